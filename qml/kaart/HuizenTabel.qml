pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vededuvezi

// The house cusps, with the classical and modern rulers where the settings show them.
ColumnLayout {
    id: tabel
    required property ChartViewModel vm
    readonly property int heerserBreedte: 80
    // Wide enough for "House 10" and "Maison 12" at size 12.
    readonly property int huisBreedte: 66
    spacing: 0

    Label {
        objectName: "huizenTerugval"
        Layout.fillWidth: true
        Layout.leftMargin: 6
        Layout.rightMargin: 14
        Layout.topMargin: 4
        visible: text.length > 0
        text: tabel.vm.huizenMelding
        wrapMode: Text.WordWrap
        Accessible.name: text
    }

    KolomRaster {
        Layout.fillWidth: true
        Layout.leftMargin: 6
        Layout.topMargin: 4
        Layout.rightMargin: 14
        Layout.bottomMargin: 2
        implicitHeight: 16
        kolommen: [ KolomDefinitie { breedte: tabel.huisBreedte; eenheid: KolomDefinitie.Pixels }, KolomDefinitie {},
                    KolomDefinitie {
                        breedte: tabel.vm.toonKlassiekeHuisheersers ? tabel.heerserBreedte : 0
                        eenheid: KolomDefinitie.Pixels
                    },
                    KolomDefinitie {
                        breedte: tabel.vm.toonModerneHuisheersers ? tabel.heerserBreedte : 0
                        eenheid: KolomDefinitie.Pixels
                    } ]
        KolomKop { KolomRaster.kolom: 0; text: tabel.vm.Strings.KolHuis }
        KolomKop { KolomRaster.kolom: 1; text: tabel.vm.Strings.KolPositie }
        KolomKop {
            objectName: "kopKlassiek"
            KolomRaster.kolom: 2
            text: tabel.vm.Strings.HeersersKolKlassiek
            visible: tabel.vm.toonKlassiekeHuisheersers
        }
        KolomKop {
            objectName: "kopModern"
            KolomRaster.kolom: 3
            text: tabel.vm.Strings.HeersersKolModern
            visible: tabel.vm.toonModerneHuisheersers
        }
    }
    ListView {
        objectName: "huizenLijst"
        Layout.fillWidth: true
        Layout.fillHeight: true
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}
        model: tabel.vm.houses
        delegate: KolomRaster {
            id: rij
            required property var modelData
            width: ListView.view.width - 12
            x: 6
            implicitHeight: huis.implicitHeight + 2
            kolommen: [ KolomDefinitie { breedte: tabel.huisBreedte; eenheid: KolomDefinitie.Pixels }, KolomDefinitie {},
                        KolomDefinitie {
                            breedte: rij.modelData.toonKlassiekHeerser ? tabel.heerserBreedte : 0
                            eenheid: KolomDefinitie.Pixels
                        },
                        KolomDefinitie {
                            breedte: rij.modelData.toonModernHeerser ? tabel.heerserBreedte : 0
                            eenheid: KolomDefinitie.Pixels
                        } ]
            Label { id: huis; KolomRaster.kolom: 0; text: rij.modelData.label; font.pixelSize: Stijl.tekstGrootte }
            Label { KolomRaster.kolom: 1; text: rij.modelData.position; font.pixelSize: Stijl.tekstGrootte }
            Label {
                objectName: "klassiekHeerser"
                KolomRaster.kolom: 2
                text: rij.modelData.klassiekHeerser
                visible: rij.modelData.toonKlassiekHeerser
                font.pixelSize: Stijl.tekstGrootte
                opacity: 0.75
            }
            Label {
                objectName: "modernHeerser"
                KolomRaster.kolom: 3
                text: rij.modelData.modernHeerser
                visible: rij.modelData.toonModernHeerser
                font.pixelSize: Stijl.tekstGrootte
                opacity: 0.75
            }
        }
    }
}
