import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// A vertical line between groups of the tool bar.
Rectangle {
    implicitWidth: 1
    Layout.fillHeight: true
    Layout.leftMargin: 4
    Layout.rightMargin: 4
    color: Universal.baseMediumLowColor
}
