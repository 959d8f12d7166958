import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// The back button of a screen: on the left, 8/6 units from its neighbours, with a padding of
// its own (8/4) in place of the plain button's; corners and dimming as every button.
Button {
    Layout.alignment: Qt.AlignLeft
    Layout.leftMargin: 8
    Layout.topMargin: 6
    Layout.rightMargin: 8
    Layout.bottomMargin: 6
    horizontalPadding: 8
    verticalPadding: 4
    Accessible.name: text
}
