import QtQuick
import QtQuick.Controls
import Vededuvezi
import QtQuick.Controls.Universal as U

// One tab: font size 11, a border without bottom edge and rounded top corners; the
// selected one is semi-bold, takes the selected colour and lies one unit over the
// content border (its bottom margin is -1) above its neighbours. Every tab is as wide as
// its semi-bold text, so selecting one moves nothing in a row or a wrapping strip.
TabButton {
    id: control
    hoverEnabled: true
    font.pixelSize: Stijl.kleinGrootte
    font.weight: checked ? Font.DemiBold : Font.Normal
    leftPadding: 10
    rightPadding: 10
    topPadding: 4
    bottomPadding: 4
    leftInset: 2
    topInset: 4
    bottomInset: -1
    // A list view lifts its items to 1; the selected tab lies above them.
    z: checked ? 2 : 1
    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            Math.ceil(vet.advanceWidth) + leftPadding + rightPadding)
    width: implicitWidth

    TextMetrics {
        id: vet
        font.family: control.font.family
        font.pixelSize: control.font.pixelSize
        font.weight: Font.DemiBold
        text: control.text
    }

    contentItem: Text {
        objectName: "ContentSite"
        text: control.text
        font: control.font
        color: control.U.Universal.foreground
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        topPadding: control.topInset
    }
    background: Item {
        objectName: "Root"
        readonly property color achtergrond: control.checked ? Stijl.tabSelectedBg
                                           : control.hovered ? Stijl.tabHoverBg : "transparent"
        // Rounded at the top only: a rounded rectangle whose lower corners are cut off.
        clip: true
        Rectangle {
            width: parent.width
            height: parent.height + 4
            radius: 4
            color: parent.achtergrond
            border.width: 1
            border.color: Stijl.tabBorderBrush
        }
    }
    Accessible.name: text
}
