import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vededuvezi

// A check box of an export screen whose text wraps within the options column; `tip` shows
// when the pointer rests on it, also while it is disabled (`alleenUit`: only then).
CheckBox {
    id: vak
    property string tip: ""
    property bool alleenUit: false
    Layout.fillWidth: true
    font.pixelSize: Stijl.tekstGrootte
    Accessible.name: text
    contentItem: Label {
        text: vak.text
        font: vak.font
        wrapMode: Text.Wrap
        leftPadding: vak.indicator.width + vak.spacing
        verticalAlignment: Text.AlignVCenter
        opacity: vak.enabled ? 1.0 : 0.4
    }
    ToolTip.visible: vakTip.hovered && vak.tip.length > 0 && (!vak.alleenUit || !vak.enabled)
    ToolTip.text: vak.tip
    // A disabled control takes no pointer; the tip listens above it.
    HoverHandler { id: vakTip; enabled: true }
}
