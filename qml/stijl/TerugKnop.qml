import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// The back button of a screen: on the left, 8/6 units from its neighbours.
Button {
    Layout.alignment: Qt.AlignLeft
    Layout.leftMargin: 8
    Layout.topMargin: 6
    Layout.rightMargin: 8
    Layout.bottomMargin: 6
    leftPadding: 8
    rightPadding: 8
    topPadding: 4
    bottomPadding: 4
    Accessible.name: text
}
