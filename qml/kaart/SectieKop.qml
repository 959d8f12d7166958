import QtQuick
import QtQuick.Controls

// The title of a section of the statistics tab.
Label {
    font.pixelSize: 11
    font.weight: Font.Medium
    opacity: 0.7
}
