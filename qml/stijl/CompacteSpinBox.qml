pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Shapes
import QtQuick.Controls.Universal as U

// The compact number box: 26 high, with spinner buttons 12 wide holding 7 × 6 arrows.
SpinBox {
    id: control
    implicitHeight: 26
    topPadding: 0
    bottomPadding: 0

    component Pijl: Item {
        id: pijl
        property bool omhoog
        property var knop
        implicitWidth: 12
        height: control.height
        Rectangle {
            anchors.fill: parent
            color: pijl.knop.pressed ? control.U.Universal.baseMediumLowColor : control.U.Universal.baseLowColor
            visible: pijl.knop.pressed || pijl.knop.hovered
        }
        Shape {
            width: 7
            height: 6
            anchors.centerIn: parent
            ShapePath {
                fillColor: control.enabled ? control.U.Universal.baseHighColor : control.U.Universal.chromeDisabledLowColor
                strokeColor: "transparent"
                startX: 0; startY: pijl.omhoog ? 6 : 0
                PathLine { x: 7; y: pijl.omhoog ? 6 : 0 }
                PathLine { x: 3.5; y: pijl.omhoog ? 0 : 6 }
                PathLine { x: 0; y: pijl.omhoog ? 6 : 0 }
            }
        }
    }

    up.indicator: Pijl {
        omhoog: true
        knop: control.up
        x: control.mirrored ? 0 : control.width - width
    }
    down.indicator: Pijl {
        omhoog: false
        knop: control.down
        x: control.mirrored ? control.width - width : 0
    }
}
