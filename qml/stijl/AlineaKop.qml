pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Universal as U

// The heading of a paragraph in an explanation: selectable, semi-bold.
TextEdit {
    readOnly: true
    selectByMouse: true
    wrapMode: TextEdit.Wrap
    font.weight: Font.DemiBold
    color: U.Universal.foreground
}
