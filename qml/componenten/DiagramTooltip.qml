import QtQuick
import QtQuick.Controls

// The tooltip of a small diagram (the bar panels): placed inside the control, it shows the
// control's `tooltipTekst` beside the pointer while `tooltipOpen` holds.
//
//   ModaliteitenStaafControl { telling: vm.modaliteitenData; DiagramTooltip {} }
ToolTip {
    id: tip
    objectName: "diagramTooltip"
    // The diagram control it is placed in (any kind of diagram).
    readonly property var bron: parent
    visible: bron !== null && bron.tooltipOpen && bron.tooltipTekst.length > 0
    text: bron ? bron.tooltipTekst : ""
    delay: 0
    timeout: -1
    x: bron ? Math.max(0, Math.min(bron.tooltipPositie.x + 14, bron.width - width)) : 0
    y: bron ? bron.tooltipPositie.y + 18 : 0
}
