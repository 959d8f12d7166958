pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vededuvezi

// The harmonics screen: back button and title band, the option bar (the harmonic factor, the
// copy button and the status), then the wheel on the left and beside it three tabs: the
// positions (natal and harmonic longitude of each point), the aspects between the harmonic
// positions and the education panel. A selected position marks its point on the wheel, a
// selected aspect both of its points. Without a wheel the tabs keep the right half.
Item {
    id: scherm
    objectName: "harmonicsView"
    required property HarmonicsViewModel vm
    readonly property var s: scherm.vm.Strings
    readonly property var positieBreedtes: [200, 170, 170]
    readonly property var aspectBreedtes: [200, 200, 120, 60]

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
            ComboBox {
                objectName: "factorKeuze"
                width: 70
                font.pixelSize: Stijl.tekstGrootte
                model: scherm.vm.beschikbareFactoren
                currentIndex: scherm.vm.factorIndex
                onActivated: index => scherm.vm.factorIndex = index
                Accessible.name: scherm.s.HarmonicsFactorLabel
            }
            Button {
                objectName: "kopieerKnop"
                anchors.verticalCenter: parent.verticalCenter
                text: scherm.s.Kopieren
                font.pixelSize: Stijl.kleinGrootte
                topPadding: 4
                bottomPadding: 4
                enabled: scherm.vm.kopieerCommand.canExecute
                onClicked: scherm.vm.kopieerCommand.execute()
                Accessible.name: text
            }
            Label {
                objectName: "statusTekst"
                anchors.verticalCenter: parent.verticalCenter
                text: scherm.vm.statusTekst
                font.pixelSize: Stijl.tekstGrootte
                opacity: 0.6
            }
        }

        KolomRaster {
            objectName: "lichaam"
            Layout.fillWidth: true
            Layout.fillHeight: true
            kolommen: [ KolomDefinitie { minimum: 0 },
                        KolomDefinitie { breedte: 4; eenheid: KolomDefinitie.Pixels },
                        KolomDefinitie { minimum: scherm.vm.heeftWiel ? 600 : 0 } ]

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

            GridSplitter {
                objectName: "splitter"
                KolomRaster.kolom: 1
                visible: scherm.vm.heeftWiel
                GridSplitterHerstelBehavior.herstelenOp: 0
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
                                            Cel { text: positie.modelData.puntSymbool }
                                            Cel { text: positie.modelData.puntNaam; width: Math.min(implicitWidth, scherm.positieBreedtes[0] - 26) }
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
