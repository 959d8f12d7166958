pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Vededuvezi

// The symbol legend beside the rulership screens: an expander (collapsed at first) with one
// row per mark, its symbol in a column 32 wide, its name beside it, and its explanation as
// the row's tooltip; at most 320 wide. `symbolen` is a list of objects with `symbool`,
// `naam` and `uitleg` (Weergaven.symboolRijen of a view model's legend rows).
//
//   SymbolenLegendaPaneel { symbolen: Weergaven.symboolRijen(vm.legenda); titel: Strings.LegendaTitel }
Uitklapper {
    id: root
    property var symbolen: []
    titel: Strings.LegendaTitel
    inhoudMarge: 4
    implicitWidth: 320
    kop.font.pixelSize: Stijl.kleinGrootte

    Column {
        id: lijst
        objectName: "legendaRijen"
        width: Math.min(root.width, 320)
        // The rows are made while the legend is open: a screen opens with it closed.
        Repeater {
            model: root.open ? root.symbolen : []
            Item {
                id: rij
                required property var modelData
                width: lijst.width
                height: Math.max(symbool.implicitHeight, naam.implicitHeight) + 4
                ToolTip.visible: uitlegMuis.containsMouse && modelData.uitleg.length > 0
                ToolTip.text: modelData.uitleg
                ToolTip.delay: 400
                Accessible.name: modelData.naam
                Accessible.description: modelData.uitleg
                Label {
                    id: symbool
                    objectName: "legendaSymbool"
                    y: 2
                    width: 32
                    text: rij.modelData.symbool
                    font.pixelSize: Stijl.kopGrootte
                    font.weight: Font.Medium
                    horizontalAlignment: Text.AlignHCenter
                }
                Label {
                    id: naam
                    objectName: "legendaNaam"
                    x: 32
                    width: parent.width - 32
                    anchors.verticalCenter: parent.verticalCenter
                    text: rij.modelData.naam
                    font.pixelSize: Stijl.kleinGrootte
                    wrapMode: Text.Wrap
                }
                MouseArea {
                    id: uitlegMuis
                    anchors.fill: parent
                    hoverEnabled: true
                    acceptedButtons: Qt.NoButton
                }
            }
        }
    }
}
