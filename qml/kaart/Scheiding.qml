import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// A horizontal line between the sections of a tab.
Rectangle {
    Layout.fillWidth: true
    implicitHeight: 1
    color: Universal.baseLowColor
}
