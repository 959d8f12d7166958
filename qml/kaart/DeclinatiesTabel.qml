pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vededuvezi

// The declinations of the chart's points; one out of bounds shows in red with its mark.
ColumnLayout {
    id: tabel
    required property var vm
    readonly property color buitenGrenzen: Stijl.waarschuwingTekst
    spacing: 0

    KolomRaster {
        Layout.fillWidth: true
        Layout.leftMargin: 6
        Layout.topMargin: 4
        Layout.rightMargin: 14
        Layout.bottomMargin: 2
        implicitHeight: 16
        kolommen: [ KolomDefinitie { breedte: 2 }, KolomDefinitie { breedte: 1 },
                    KolomDefinitie { breedte: 50; eenheid: KolomDefinitie.Pixels } ]
        KolomKop { KolomRaster.kolom: 0; text: tabel.vm.Strings.KolPunt }
        KolomKop { KolomRaster.kolom: 1; text: tabel.vm.Strings.KolDeclinatie; horizontalAlignment: Text.AlignRight }
        KolomKop {
            KolomRaster.kolom: 2; text: tabel.vm.Strings.LabelOutOfBounds; horizontalAlignment: Text.AlignHCenter
        }
    }
    ListView {
        objectName: "declinatiesLijst"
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
            kolommen: [ KolomDefinitie { breedte: 2 }, KolomDefinitie { breedte: 1 },
                        KolomDefinitie { breedte: 50; eenheid: KolomDefinitie.Pixels } ]
            KolomRaster {
                KolomRaster.kolom: 0
                kolommen: [ KolomDefinitie { breedte: 26; eenheid: KolomDefinitie.Pixels }, KolomDefinitie {} ]
                Label {
                    KolomRaster.kolom: 0
                    text: rij.modelData.puntSymbool
                    font.pixelSize: Stijl.tekstGrootte
                    horizontalAlignment: Text.AlignHCenter
                }
                Label {
                    id: naam
                    KolomRaster.kolom: 1
                    text: rij.modelData.puntNaam
                    font.pixelSize: Stijl.tekstGrootte
                    wrapMode: Text.Wrap
                }
            }
            Item {
                KolomRaster.kolom: 1
                Label {
                    objectName: "declinatie"
                    anchors.fill: parent
                    text: rij.modelData.declinatieTekst
                    font.pixelSize: Stijl.tekstGrootte
                    horizontalAlignment: Text.AlignRight
                    opacity: 0.85
                    visible: !rij.modelData.isOutOfBounds
                }
                Label {
                    objectName: "declinatieBuitenGrenzen"
                    anchors.fill: parent
                    text: rij.modelData.declinatieTekst
                    font.pixelSize: Stijl.tekstGrootte
                    horizontalAlignment: Text.AlignRight
                    color: tabel.buitenGrenzen
                    visible: rij.modelData.isOutOfBounds
                }
            }
            Label {
                objectName: "buitenGrenzen"
                KolomRaster.kolom: 2
                text: Strings.LabelOutOfBounds
                visible: rij.modelData.isOutOfBounds
                font.pixelSize: Stijl.tekstGrootte
                color: tabel.buitenGrenzen
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }
}
