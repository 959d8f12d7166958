import QtQuick
import QtQuick.Controls
import Vededuvezi

// The title of a section of the statistics tab.
Label {
    font.pixelSize: Stijl.kleinGrootte
    font.weight: Font.Medium
    opacity: 0.7
}
