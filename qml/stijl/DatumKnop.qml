import QtQuick
import QtQuick.Controls
import Vededuvezi
import QtQuick.Controls.Universal as U

// The button that opens a date picker's calendar: a 16 × 16 calendar icon.
Button {
    id: control
    hoverEnabled: true
    horizontalPadding: 5
    verticalPadding: 4
    ToolTip.visible: hovered
    ToolTip.text: "Kies datum"
    ToolTip.delay: 500

    contentItem: Icoon {
        geometrie: Stijl.kalenderGeometry
        kleur: control.U.Universal.foreground
        implicitWidth: 16
        implicitHeight: 16
    }
    background: Rectangle {
        objectName: "Root"
        radius: 4
        color: control.down ? Stijl.subtleFillTertiary : control.hovered ? Stijl.subtleFillSecondary : "transparent"
    }
    Accessible.name: ToolTip.text
}
