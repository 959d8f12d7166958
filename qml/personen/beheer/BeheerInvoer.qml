import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vededuvezi

// A text field of the persons management screen, named by its placeholder.
TextField {
    Layout.fillWidth: true
    font.pixelSize: Stijl.tekstGrootte
    Accessible.name: placeholderText
}
