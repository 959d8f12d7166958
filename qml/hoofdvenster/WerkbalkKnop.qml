import QtQuick
import QtQuick.Controls
import Vededuvezi
import QtQuick.Controls.Universal as U

// An icon button of the main window's tool bar: a 32 × 32 icon from the style's geometries,
// padding 4, the command's enabled state (dimmed by the button style while it cannot run)
// and a tool tip that a disabled button does not show.
Button {
    id: knop
    property Command commando
    property string geometrie
    property string tip

    enabled: commando !== null && commando.canExecute
    hoverEnabled: true
    padding: 4
    flat: true
    contentItem: Icoon {
        implicitWidth: 32
        implicitHeight: 32
        geometrie: knop.geometrie
        kleur: knop.U.Universal.foreground
    }
    ToolTip.visible: hovered && enabled && tip.length > 0
    ToolTip.text: tip
    ToolTip.delay: 500
    Accessible.name: tip
    onClicked: commando.execute()
}
