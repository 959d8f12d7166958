pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vededuvezi

// The positions of the chart's points: symbol and name, longitude and motion. A name too long
// for its column ("Zwarte Maan (gecorrigeerd)") takes a second line.
ColumnLayout {
    id: tabel
    required property ChartViewModel vm
    spacing: 0

    KolomRaster {
        Layout.fillWidth: true
        Layout.leftMargin: 6
        Layout.topMargin: 4
        Layout.rightMargin: 14
        Layout.bottomMargin: 2
        implicitHeight: 16
        kolommen: [ KolomDefinitie { breedte: 150; eenheid: KolomDefinitie.Pixels }, KolomDefinitie {} ]
        KolomKop { KolomRaster.kolom: 0; text: tabel.vm.Strings.KolPunt }
        KolomKop { KolomRaster.kolom: 1; text: tabel.vm.Strings.KolPositie }
    }
    ListView {
        objectName: "positiesLijst"
        Layout.fillWidth: true
        Layout.fillHeight: true
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}
        model: tabel.vm.positions
        delegate: KolomRaster {
            id: rij
            required property var modelData
            width: ListView.view.width - 12
            x: 6
            implicitHeight: naam.implicitHeight + 2
            kolommen: [ KolomDefinitie { breedte: 26; eenheid: KolomDefinitie.Pixels },
                        KolomDefinitie { breedte: 124; eenheid: KolomDefinitie.Pixels }, KolomDefinitie {} ]
            Label {
                KolomRaster.kolom: 0
                text: rij.modelData.puntSymbool
                font.pixelSize: Stijl.kleinGrootte
                horizontalAlignment: Text.AlignHCenter
            }
            Label {
                id: naam
                objectName: "puntNaam"
                KolomRaster.kolom: 1
                text: rij.modelData.puntNaam
                font.pixelSize: Stijl.kleinGrootte
                wrapMode: Text.Wrap
            }
            Row {
                KolomRaster.kolom: 2
                Label { text: rij.modelData.lengteTekst; font.pixelSize: Stijl.kleinGrootte }
                Label { text: rij.modelData.motion; font.pixelSize: Stijl.kleinGrootte; leftPadding: 16; opacity: 0.7 }
            }
        }
    }
}
