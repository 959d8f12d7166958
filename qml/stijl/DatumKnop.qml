import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Universal

// The button that opens a date picker's calendar: a 16 × 16 calendar icon.
Button {
    id: control
    hoverEnabled: true
    padding: 0
    leftPadding: 5
    rightPadding: 5
    topPadding: 4
    bottomPadding: 4
    ToolTip.visible: hovered
    ToolTip.text: "Kies datum"
    ToolTip.delay: 500

    contentItem: Icoon {
        geometrie: Stijl.kalenderGeometry
        kleur: control.Universal.foreground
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
