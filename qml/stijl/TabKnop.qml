import QtQuick
import QtQuick.Controls
import Vededuvezi
import QtQuick.Controls.Universal as U

// One tab: font size 11, a border without bottom edge and rounded top corners; the
// selected one is semi-bold, takes the selected colour and lies one unit over the
// content border (its bottom margin is -1) above its neighbours. A tab is as wide as its
// text with 10 on either side, and at least as wide as its semi-bold text with 6 on either
// side: the selected tab's text takes some of its padding, so selecting one moves nothing
// in a row or a wrapping strip. Both texts are measured in the font the tab draws in, with
// the whole list of the application's families (the first of them alone stands for
// another face, narrower than the one the text is drawn in).
TabButton {
    id: control
    hoverEnabled: true
    font.pixelSize: Stijl.kleinGrootte
    font.weight: checked ? Font.DemiBold : Font.Normal
    readonly property real gewoneBreedte: Math.ceil(Weergaven.tekstBreedte(text, font, Font.Normal))
    readonly property real vetteBreedte: Math.ceil(Weergaven.tekstBreedte(text, font, Font.DemiBold))
    readonly property real tekstBreedte: checked ? vetteBreedte : gewoneBreedte
    readonly property real knopBreedte: Math.max(gewoneBreedte + 20, vetteBreedte + 12)
    // What is left beside the text shown, half on either side.
    leftPadding: (knopBreedte - tekstBreedte) / 2
    rightPadding: (knopBreedte - tekstBreedte) / 2
    topPadding: 4
    bottomPadding: 4
    leftInset: 2
    topInset: 4
    bottomInset: -1
    // A list view lifts its items to 1; the selected tab lies above them.
    z: checked ? 2 : 1
    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset, knopBreedte)
    width: implicitWidth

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
