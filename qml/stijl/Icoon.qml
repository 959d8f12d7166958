import QtQuick
import Vededuvezi

// One of the style's icon geometries, drawn in `kleur` and scaled from its 24 × 24 grid
// (IcoonControl: the painter's antialiasing, no layer of its own).
IcoonControl {
    implicitWidth: 16
    implicitHeight: 16
}
