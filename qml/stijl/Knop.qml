import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Universal

// A button that can be marked as the active one of a row (`actief`).
Button {
    id: control
    hoverEnabled: true
    property bool actief: false

    contentItem: Text {
        text: control.text
        font: control.font
        color: control.actief ? Stijl.actiefTekst : control.Universal.foreground
        opacity: control.enabled ? 1.0 : 0.2
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
    background: Rectangle {
        implicitWidth: 32
        implicitHeight: 32
        color: control.actief ? Stijl.actiefAchtergrond
             : control.down ? control.Universal.baseMediumLowColor : control.Universal.baseLowColor
        Rectangle {
            anchors.fill: parent
            color: "transparent"
            visible: control.enabled && control.hovered
            border.width: 2
            border.color: control.Universal.baseMediumLowColor
        }
    }
    Accessible.name: text
}
