pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Universal as U

// The compact number box: 26 high, with its two spinner buttons 12 wide stacked at the
// trailing edge (up over down), each holding a 7 × 6 arrow.
SpinBox {
    id: control
    implicitHeight: 26
    topPadding: 0
    bottomPadding: 0
    leftPadding: control.mirrored ? 12 + 6 : 8
    rightPadding: control.mirrored ? 8 : 12 + 6

    component Pijl: Item {
        id: pijl
        property bool omhoog
        property var knop
        implicitWidth: 12
        x: control.mirrored ? 2 : control.width - width - 2
        y: omhoog ? 2 : control.height / 2
        height: control.height / 2 - 2
        Rectangle {
            anchors.fill: parent
            color: pijl.knop.pressed ? control.U.Universal.baseMediumLowColor : control.U.Universal.baseLowColor
            visible: pijl.knop.pressed || pijl.knop.hovered
        }
        // Drawn as a small image so that both arrows paint the same way on every renderer.
        Canvas {
            id: pijlVorm
            width: 7
            height: 6
            anchors.centerIn: parent
            readonly property color kleur: control.enabled ? control.U.Universal.baseHighColor
                                                           : control.U.Universal.chromeDisabledLowColor
            onKleurChanged: requestPaint()
            onPaint: {
                const g = getContext("2d")
                g.reset()
                g.fillStyle = pijlVorm.kleur
                g.beginPath()
                if (pijl.omhoog) {
                    g.moveTo(0, 6); g.lineTo(7, 6); g.lineTo(3.5, 0)
                } else {
                    g.moveTo(0, 0); g.lineTo(7, 0); g.lineTo(3.5, 6)
                }
                g.closePath()
                g.fill()
            }
        }
    }

    up.indicator: Pijl {
        omhoog: true
        knop: control.up
    }
    down.indicator: Pijl {
        omhoog: false
        knop: control.down
    }
}
