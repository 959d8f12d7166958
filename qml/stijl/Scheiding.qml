pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Universal as U

// A horizontal line between the sections of a tab.
Rectangle {
    Layout.fillWidth: true
    implicitHeight: 1
    color: U.Universal.baseLowColor
}
