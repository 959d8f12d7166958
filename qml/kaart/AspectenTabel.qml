pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vededuvezi

// The aspects of the chart: the two points, the aspect and its orb. The glyph columns are as
// wide as a glyph; the aspect's name takes the rest and wraps where even that is too narrow.
ColumnLayout {
    id: tabel
    required property ChartViewModel vm
    readonly property int orbBreedte: 56
    // A glyph's width, or the heading's where that is wider, with room on either side; the
    // aspect's heading and names stand a little in from their column, clear of "Point A".
    readonly property int glyphBreedte: Math.max(30, kopA.implicitWidth + 12, kopB.implicitWidth + 12)
    readonly property int naamInspringing: 6
    spacing: 0

    KolomRaster {
        Layout.fillWidth: true
        Layout.leftMargin: 6
        Layout.topMargin: 4
        Layout.rightMargin: 14
        Layout.bottomMargin: 2
        implicitHeight: 16
        kolommen: [ KolomDefinitie { breedte: tabel.glyphBreedte; eenheid: KolomDefinitie.Pixels }, KolomDefinitie {},
                    KolomDefinitie { breedte: tabel.glyphBreedte; eenheid: KolomDefinitie.Pixels },
                    KolomDefinitie { breedte: tabel.orbBreedte; eenheid: KolomDefinitie.Pixels } ]
        KolomKop { id: kopA; objectName: "kopPuntA"; KolomRaster.kolom: 0; text: tabel.vm.Strings.KolPuntA; horizontalAlignment: Text.AlignHCenter }
        KolomKop { objectName: "kopAspect"; KolomRaster.kolom: 1; text: tabel.vm.Strings.KolAspect; leftPadding: tabel.naamInspringing }
        KolomKop { id: kopB; objectName: "kopPuntB"; KolomRaster.kolom: 2; text: tabel.vm.Strings.KolPuntB; horizontalAlignment: Text.AlignHCenter }
        KolomKop { KolomRaster.kolom: 3; text: tabel.vm.Strings.KolOrb; leftPadding: 4; rightPadding: 4 }
    }
    ListView {
        objectName: "aspectenLijst"
        Layout.fillWidth: true
        Layout.fillHeight: true
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}
        model: tabel.vm.aspects
        delegate: KolomRaster {
            id: rij
            required property var modelData
            width: ListView.view.width - 12
            x: 6
            implicitHeight: Math.max(puntA.implicitHeight, aspectNaam.implicitHeight) + 2
            kolommen: [ KolomDefinitie { breedte: tabel.glyphBreedte; eenheid: KolomDefinitie.Pixels }, KolomDefinitie {},
                        KolomDefinitie { breedte: tabel.glyphBreedte; eenheid: KolomDefinitie.Pixels },
                        KolomDefinitie { breedte: tabel.orbBreedte; eenheid: KolomDefinitie.Pixels } ]
            Label {
                id: puntA
                KolomRaster.kolom: 0
                text: rij.modelData.puntA
                font.pixelSize: Stijl.kopGrootte
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
            Label {
                id: aspectNaam
                objectName: "aspectNaam"
                KolomRaster.kolom: 1
                text: rij.modelData.type
                font.pixelSize: Stijl.tekstGrootte
                leftPadding: tabel.naamInspringing
                wrapMode: Text.Wrap
                verticalAlignment: Text.AlignVCenter
            }
            Label {
                KolomRaster.kolom: 2
                text: rij.modelData.puntB
                font.pixelSize: Stijl.kopGrootte
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
            Label {
                KolomRaster.kolom: 3
                text: rij.modelData.orb
                font.pixelSize: Stijl.tekstGrootte
                opacity: 0.7
                leftPadding: 4
                rightPadding: 4
                verticalAlignment: Text.AlignVCenter
            }
        }
    }
}
