import QtQuick
import QtQuick.Controls
import Vededuvezi
import QtQuick.Controls.Universal as U

// The chart wheel as screens place it: ChartWheelControl with its tooltip beside the
// pointer. The tooltip of a planet, fixed star or sign is the theme's; the tooltip of a
// mirror point is a bordered box in the mirror-point colour of the scheme, with padding
// 8, 5, 8, 5 and corner radius 4, its text dark or light for contrast. The layout gives
// the wheel its data, settings and context:
//
//   Horoscoopwiel { chartData: vm.renderData; settings: vm.displaySettings; omgeving: vm.wielOmgeving }
ChartWheelControl {
    id: wiel

    ToolTip {
        id: tip
        objectName: "wielTooltip"
        readonly property bool gekleurd: wiel.tooltipAchtergrond.a > 0

        visible: wiel.tooltipOpen && wiel.tooltipTekst.length > 0
        text: wiel.tooltipTekst
        delay: 0
        timeout: -1
        // Below and to the right of the pointer, kept inside the wheel.
        x: Math.max(0, Math.min(wiel.tooltipPositie.x + 14, wiel.width - width))
        y: wiel.tooltipPositie.y + 20 + height <= wiel.height ? wiel.tooltipPositie.y + 20
                                                              : Math.max(0, wiel.tooltipPositie.y - height - 8)
        leftPadding: 8
        rightPadding: 8
        topPadding: 5
        bottomPadding: 5

        contentItem: Text {
            objectName: "wielTooltipTekst"
            text: tip.text
            font: tip.font
            color: tip.gekleurd ? wiel.tooltipTekstKleur : tip.U.Universal.foreground
        }
        background: Rectangle {
            objectName: "wielTooltipAchtergrond"
            radius: tip.gekleurd ? 4 : 0
            color: tip.gekleurd ? wiel.tooltipAchtergrond : tip.U.Universal.chromeMediumLowColor
            border.width: 1
            border.color: tip.gekleurd ? Qt.darker(wiel.tooltipAchtergrond, 1.4) : tip.U.Universal.chromeHighColor
        }
    }
}
