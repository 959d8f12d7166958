import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vededuvezi
import QtQuick.Controls.Universal as U

// The top of a screen: the back button and the title band (the theme's medium chrome
// background, 16/12 inside) with the screen's title at 18 medium, the chart's name at 13
// under it (hidden while empty) and whatever further lines the screen puts in it (its
// children: a chart-type line, the inputs of a search). The first item of the screen's
// ColumnLayout:
//
//   SchermKop {
//       titel: vm.Strings.MenuLevenslijn; naam: vm.naam; commando: vm.terugCommand
//       Label { text: vm.typeRegel }
//   }
//
// `commando` is the screen's back command (a Command: the button follows its canExecute
// and runs it); `regelAfstand` the space between the lines of the band (2, 4 or 8).
ColumnLayout {
    id: kop
    property string titel
    property string naam
    property var commando: null
    property bool metTerugKnop: true
    property real regelAfstand: 2
    default property alias regels: extra.data

    Layout.fillWidth: true
    spacing: 0

    TerugKnop {
        objectName: "terugKnop"
        visible: kop.metTerugKnop
        text: Strings.NavTerug
        enabled: kop.commando !== null && kop.commando.canExecute
        onClicked: kop.commando.execute()
    }

    Rectangle {
        objectName: "titelBand"
        Layout.fillWidth: true
        implicitHeight: band.implicitHeight + 24
        color: kop.U.Universal.chromeMediumColor

        ColumnLayout {
            id: band
            x: 16
            y: 12
            width: parent.width - 32
            spacing: kop.regelAfstand

            Label {
                objectName: "titel"
                Layout.fillWidth: true
                text: kop.titel
                font.pixelSize: Stijl.titelGrootte
                font.weight: Font.Medium
                // A long title or name (two persons of a combination) wraps rather than
                // losing its end.
                wrapMode: Text.Wrap
            }
            Label {
                objectName: "naam"
                Layout.fillWidth: true
                visible: text.length > 0
                text: kop.naam
                font.pixelSize: 13
                opacity: 0.8
                wrapMode: Text.Wrap
            }
            ColumnLayout {
                id: extra
                Layout.fillWidth: true
                visible: children.length > 0
                spacing: kop.regelAfstand
            }
        }
    }
}
