pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vededuvezi

// The harmonics screen: back button and title band, the option bar (the harmonic factor, the
// copy button and the status), then the wheel on the left and beside it three tabs: the
// positions (natal and harmonic longitude of each point), the aspects between the harmonic
// positions and the education panel. A selected position marks its point on the wheel, a
// selected aspect both of its points. Without a wheel the tabs keep the right half; every
// column is as wide as its texts and the wheel gives way to the table shown.
Item {
    id: scherm
    objectName: "harmonicsView"
    required property HarmonicsViewModel vm
    readonly property var s: scherm.vm.Strings
    // A column is as wide as its heading and its longest cell in the language shown (a switch
    // of language makes the rows anew): `maten` gives per column of a list the width it needs,
    // from the headings and the widths `breedtes(rij)` gives of a row's cells; 12 pixels apart.
    // The version counters follow the lists, which are replaced whole or grow at the end.
    Cel { id: celVoorbeeld; visible: false }
    Kop { id: kopVoorbeeld; visible: false }
    FontMetrics { id: celMaat; font: celVoorbeeld.font }
    FontMetrics { id: kopMaat; font: kopVoorbeeld.font }
    function maat(tekst) { return celMaat.advanceWidth(tekst) }
    function maten(lijst, versie, koppen, breedtes) {
        const uit = koppen.map(k => Math.ceil(kopMaat.advanceWidth(k)) + 12)
        for (let i = 0; versie >= 0 && i < lijst.count; ++i) {
            const rij = breedtes(lijst.at(i))
            for (let k = 0; k < rij.length; ++k)
                uit[k] = Math.max(uit[k], Math.ceil(rij[k]) + 15)
        }
        return uit
    }
    function som(lijst) { return lijst.reduce((a, b) => a + b, 0) }
    property int positiesVersie: 0
    property int aspectenVersie: 0
    Connections {
        target: scherm.vm.posities
        function onModelReset() { ++scherm.positiesVersie }
        function onRowsInserted() { ++scherm.positiesVersie }
    }
    Connections {
        target: scherm.vm.aspecten
        function onModelReset() { ++scherm.aspectenVersie }
        function onRowsInserted() { ++scherm.aspectenVersie }
    }
    // The glyph, 6 pixels and the name; the natal and the harmonic longitude.
    readonly property var positieBreedtes: maten(vm.posities, positiesVersie,
        [s.KolPlaneet, s.HarmonicsRadix, s.HarmonicsHarmonisch],
        r => [maat(r.puntSymbool) + 6 + maat(r.puntNaam), maat(r.radixLengte), maat(r.harmonicsLengte)])
    readonly property var aspectBreedtes: maten(vm.aspecten, aspectenVersie,
        [s.KolPlaneetA, s.KolPlaneetB, s.KolAspect, s.KolOrb],
        r => [maat(r.puntA), maat(r.puntB), maat(r.aspect), maat(r.orb)])
    // The table of the tab shown with the margins of its list (12 on either side) and of the tab
    // column (8 on the right); the education wraps its lines.
    readonly property real tabelNodig: [som(positieBreedtes), som(aspectBreedtes)][tabs.currentIndex] + 24 + 8 || 0

    component Kop: Label {
        font.pixelSize: Stijl.kleinGrootte
        font.weight: Font.DemiBold
        opacity: 0.7
        elide: Text.ElideRight
    }
    component Cel: Label {
        font.pixelSize: Stijl.tekstGrootte
        elide: Text.ElideRight
    }
    component Selectie: Rectangle {
        anchors.fill: parent
        color: Stijl.actiefAchtergrond
        opacity: 0.25
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        SchermKop {
            titel: scherm.s.MenuHarmonics
            naam: scherm.vm.naam
            commando: scherm.vm.terugCommand
            regelAfstand: 4
        }

        Row {
            objectName: "optieBalk"
            Layout.leftMargin: 12
            Layout.rightMargin: 12
            Layout.topMargin: 8
            Layout.bottomMargin: 8
            spacing: 12
            Label {
                anchors.verticalCenter: parent.verticalCenter
                text: scherm.s.HarmonicsFactorLabel
                font.pixelSize: Stijl.tekstGrootte
            }
            KeuzeLijst {
                objectName: "factorKeuze"
                width: 70
                font.pixelSize: Stijl.tekstGrootte
                model: scherm.vm.beschikbareFactoren
                gekozen: scherm.vm.factorIndex
                onActivated: index => scherm.vm.factorIndex = index
                Accessible.name: scherm.s.HarmonicsFactorLabel
            }
            KopieerBalk {
                anchors.verticalCenter: parent.verticalCenter
                statusGrootte: Stijl.tekstGrootte
                commando: scherm.vm.kopieerCommand
                status: scherm.vm.statusTekst
            }
        }

        KolomRaster {
            id: lichaam
            objectName: "lichaam"
            Layout.fillWidth: true
            Layout.fillHeight: true
            // The wheel takes no more width than it can fill (it is round) and gives up room to
            // the table of the tab shown; where less than 100 pixels would be left, or the body
            // is too low for a legible wheel, the table takes the whole width.
            readonly property real wielRuimte: width - 4 - scherm.tabelNodig
            readonly property real wielBreedte: !scherm.vm.heeftWiel ? (width - 4) / 2
                                              : height < 220 || wielRuimte < 100 ? 0
                                              : Math.min((width - 4) / 2, height, wielRuimte)
            kolommen: [ KolomDefinitie { breedte: lichaam.wielBreedte; eenheid: KolomDefinitie.Pixels },
                        KolomDefinitie { breedte: 4; eenheid: KolomDefinitie.Pixels },
                        KolomDefinitie { minimum: 0 } ]

            Item {
                KolomRaster.kolom: 0
                Horoscoopwiel {
                    objectName: "wiel"
                    anchors.fill: parent
                    anchors.margins: 8
                    visible: scherm.vm.heeftWiel
                    chartData: scherm.vm.wielData
                    settings: scherm.vm.displaySettings
                    omgeving: scherm.vm.wielOmgeving
                }
            }

            KolomSplitser {
                objectName: "splitter"
                KolomRaster.kolom: 1
                visible: scherm.vm.heeftWiel
                KolomSplitserHerstel.herstelenOp: 0
            }

            ColumnLayout {
                objectName: "tabKolom"
                KolomRaster.kolom: 2
                spacing: 0

                TabBalk {
                    id: tabs
                    objectName: "tabs"
                    Layout.fillWidth: true
                    Layout.rightMargin: 8
                    TabKnop { objectName: "tabPosities"; text: scherm.s.HarmonicsTabPosities }
                    TabKnop { objectName: "tabAspecten"; text: scherm.s.HarmonicsTabAspecten }
                    TabKnop { objectName: "tabEducatie"; text: scherm.s.HeersersEducatie }
                }

                TabInhoud {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.rightMargin: 8
                    Layout.bottomMargin: 8

                    StackLayout {
                        objectName: "tabPaginas"
                        anchors.fill: parent
                        currentIndex: tabs.currentIndex

                        ColumnLayout {
                            spacing: 0
                            Row {
                                objectName: "positieKop"
                                Layout.leftMargin: 12
                                Layout.topMargin: 4
                                Layout.bottomMargin: 2
                                Repeater {
                                    model: [ scherm.s.KolPlaneet, scherm.s.HarmonicsRadix, scherm.s.HarmonicsHarmonisch ]
                                    Kop {
                                        required property string modelData
                                        required property int index
                                        width: scherm.positieBreedtes[index]
                                        text: modelData
                                    }
                                }
                            }
                            ListView {
                                id: posities
                                objectName: "positieLijst"
                                Layout.fillWidth: true
                                Layout.fillHeight: true
                                Layout.leftMargin: 12
                                Layout.rightMargin: 12
                                Layout.bottomMargin: 4
                                clip: true
                                boundsBehavior: Flickable.StopAtBounds
                                ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }
                                model: scherm.vm.posities
                                currentIndex: scherm.vm.geselecteerdePositie
                                activeFocusOnTab: true
                                Accessible.name: scherm.s.HarmonicsTabPosities
                                Accessible.role: Accessible.List
                                Keys.onUpPressed: scherm.vm.geselecteerdePositie = Math.max(0, scherm.vm.geselecteerdePositie - 1)
                                Keys.onDownPressed: scherm.vm.geselecteerdePositie = Math.min(posities.count - 1, scherm.vm.geselecteerdePositie + 1)
                                Keys.onEscapePressed: scherm.vm.geselecteerdePositie = -1
                                delegate: Item {
                                    id: positie
                                    required property var modelData
                                    required property int index
                                    objectName: "positieRij" + index
                                    width: posities.width
                                    height: 22
                                    Selectie { visible: positie.index === scherm.vm.geselecteerdePositie }
                                    Row {
                                        anchors.verticalCenter: parent.verticalCenter
                                        Row {
                                            width: scherm.positieBreedtes[0]
                                            spacing: 6
                                            Cel { id: symbool; text: positie.modelData.puntSymbool }
                                            Cel { text: positie.modelData.puntNaam; width: Math.min(implicitWidth, scherm.positieBreedtes[0] - symbool.width - 6) }
                                        }
                                        Cel { width: scherm.positieBreedtes[1]; text: positie.modelData.radixLengte }
                                        Cel { width: scherm.positieBreedtes[2]; text: positie.modelData.harmonicsLengte }
                                    }
                                    TapHandler {
                                        onTapped: {
                                            posities.forceActiveFocus()
                                            scherm.vm.geselecteerdePositie = positie.index === scherm.vm.geselecteerdePositie ? -1 : positie.index
                                        }
                                    }
                                }
                            }
                        }

                        ColumnLayout {
                            spacing: 0
                            Row {
                                objectName: "aspectKop"
                                Layout.leftMargin: 12
                                Layout.topMargin: 4
                                Layout.bottomMargin: 2
                                Repeater {
                                    model: [ scherm.s.KolPlaneetA, scherm.s.KolPlaneetB, scherm.s.KolAspect, scherm.s.KolOrb ]
                                    Kop {
                                        required property string modelData
                                        required property int index
                                        width: scherm.aspectBreedtes[index]
                                        text: modelData
                                    }
                                }
                            }
                            ListView {
                                id: aspecten
                                objectName: "aspectLijst"
                                Layout.fillWidth: true
                                Layout.fillHeight: true
                                Layout.leftMargin: 12
                                Layout.rightMargin: 12
                                Layout.bottomMargin: 4
                                clip: true
                                boundsBehavior: Flickable.StopAtBounds
                                ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }
                                model: scherm.vm.aspecten
                                currentIndex: scherm.vm.geselecteerdAspect
                                activeFocusOnTab: true
                                Accessible.name: scherm.s.HarmonicsTabAspecten
                                Accessible.role: Accessible.List
                                Keys.onUpPressed: scherm.vm.geselecteerdAspect = Math.max(0, scherm.vm.geselecteerdAspect - 1)
                                Keys.onDownPressed: scherm.vm.geselecteerdAspect = Math.min(aspecten.count - 1, scherm.vm.geselecteerdAspect + 1)
                                Keys.onEscapePressed: scherm.vm.geselecteerdAspect = -1
                                delegate: Item {
                                    id: aspect
                                    required property var modelData
                                    required property int index
                                    objectName: "aspectRij" + index
                                    width: aspecten.width
                                    height: 22
                                    Selectie { visible: aspect.index === scherm.vm.geselecteerdAspect }
                                    Row {
                                        anchors.verticalCenter: parent.verticalCenter
                                        Cel { width: scherm.aspectBreedtes[0]; text: aspect.modelData.puntA }
                                        Cel { width: scherm.aspectBreedtes[1]; text: aspect.modelData.puntB }
                                        Cel { width: scherm.aspectBreedtes[2]; text: aspect.modelData.aspect }
                                        Cel { width: scherm.aspectBreedtes[3]; text: aspect.modelData.orb; opacity: 0.7 }
                                    }
                                    TapHandler {
                                        onTapped: {
                                            aspecten.forceActiveFocus()
                                            scherm.vm.geselecteerdAspect = aspect.index === scherm.vm.geselecteerdAspect ? -1 : aspect.index
                                        }
                                    }
                                }
                            }
                        }

                        TabPagina {
                            pagina: Component {
                                EducatieTab {
                                    objectName: "educatiePagina"
                                    items: scherm.vm.educatieItems
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
