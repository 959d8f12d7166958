pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Universal as U

// A vertical line between groups of the tool bar.
Rectangle {
    implicitWidth: 1
    Layout.fillHeight: true
    Layout.leftMargin: 4
    Layout.rightMargin: 4
    color: U.Universal.baseMediumLowColor
}
