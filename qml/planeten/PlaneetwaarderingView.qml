pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Controls.Universal as U
import Vededuvezi

// The planet rating screen: back button and title band (with the copy button), then the wheel
// on the left and beside it two tabs: the table (the minor-dignities switch and a row per
// planet with its position, its major dignities, the minor ones when shown, and its score;
// what strengthens in green, what weakens in red) and the explanations. The selected row's
// planet is marked on the wheel. Without a wheel the tabs keep the right half.
Item {
    id: scherm
    objectName: "planeetwaarderingView"
    required property PlaneetwaarderingViewModel vm
    readonly property var s: scherm.vm.Strings
    // Planet, position, status, minor, score; the header and every row alike. The status
    // column takes what is left, never less than 120.
    readonly property int breedtePlaneet: 110
    readonly property int breedtePositie: 100
    readonly property int breedteMineur: scherm.vm.toonMineure ? 170 : 0
    // The score column as wide as its heading ("Punkte"), at least 40.
    readonly property int breedteScore: Math.max(40, Math.ceil(scoreKop.implicitWidth))
    readonly property int kolomAfstand: 16
    readonly property int breedteStatus: Math.max(120, lijst.width - 24 - scherm.breedtePlaneet - scherm.breedtePositie
                                                  - scherm.breedteMineur - scherm.breedteScore - 4 * scherm.kolomAfstand)

    component Kop: Label {
        font.pixelSize: Stijl.kleinGrootte
        font.weight: Font.DemiBold
        opacity: 0.7
        elide: Text.ElideRight
    }
    component Cel: Label {
        font.pixelSize: Stijl.tekstGrootte
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        SchermKop {
            titel: scherm.s.MenuPlaneetwaardering
            naam: scherm.vm.naam
            commando: scherm.vm.terugCommand
            regelAfstand: 4
            KopieerBalk {
                commando: scherm.vm.kopieerCommand
                status: scherm.vm.statusTekst
            }
        }

        Label {
            objectName: "foutmelding"
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            visible: scherm.vm.heeftFoutmelding
            text: scherm.vm.foutmelding
            color: Stijl.foutTekst
            font.pixelSize: Stijl.tekstGrootte
            wrapMode: Text.Wrap
        }

        KolomRaster {
            objectName: "lichaam"
            Layout.fillWidth: true
            Layout.fillHeight: true
            kolommen: [ KolomDefinitie { minimum: 0; leesbaar: Stijl.wielLeesbaar },
                        KolomDefinitie { breedte: 4; eenheid: KolomDefinitie.Pixels; hoortBij: 0 },
                        KolomDefinitie { minimum: scherm.vm.heeftWiel ? 450 : 0 } ]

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
                    Layout.topMargin: 8
                    Layout.rightMargin: 8
                    TabKnop { objectName: "tabTabel"; text: scherm.s.MenuPlaneetwaardering }
                    TabKnop { objectName: "tabEducatie"; text: scherm.s.TabEducatie }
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
                            objectName: "tabelPagina"
                            spacing: 0

                            CheckBox {
                                objectName: "toonMineure"
                                Layout.leftMargin: 8
                                Layout.topMargin: 8
                                Layout.bottomMargin: 6
                                text: scherm.s.LabelToonMineureWaardigheden
                                font.pixelSize: Stijl.tekstGrootte
                                checked: scherm.vm.toonMineure
                                onToggled: scherm.vm.toonMineure = checked
                                Accessible.name: text
                            }

                            Row {
                                objectName: "kolomKop"
                                Layout.leftMargin: 12
                                Layout.bottomMargin: 4
                                spacing: scherm.kolomAfstand
                                Kop { width: scherm.breedtePlaneet; text: scherm.s.KolPlaneet }
                                Kop { width: scherm.breedtePositie; text: scherm.s.KolPositie }
                                Kop { width: scherm.breedteStatus; text: scherm.s.LabelWaardigheidStatus }
                                Kop {
                                    objectName: "kopMineur"
                                    width: scherm.breedteMineur
                                    visible: scherm.vm.toonMineure
                                    text: scherm.s.LabelMineureWaardigheden
                                }
                                Kop { id: scoreKop; width: scherm.breedteScore; text: scherm.s.LabelWaardigheidScore }
                            }

                            ListView {
                                id: lijst
                                objectName: "rijenLijst"
                                Layout.fillWidth: true
                                Layout.fillHeight: true
                                clip: true
                                boundsBehavior: Flickable.StopAtBounds
                                ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }
                                model: scherm.vm.rijen
                                currentIndex: scherm.vm.geselecteerdeIndex
                                activeFocusOnTab: true
                                Accessible.name: scherm.s.MenuPlaneetwaardering
                                Accessible.role: Accessible.List
                                Keys.onUpPressed: scherm.vm.geselecteerdeIndex = Math.max(0, scherm.vm.geselecteerdeIndex - 1)
                                Keys.onDownPressed: scherm.vm.geselecteerdeIndex = Math.min(lijst.count - 1, scherm.vm.geselecteerdeIndex + 1)
                                Keys.onEscapePressed: scherm.vm.geselecteerdeIndex = -1
                                delegate: Item {
                                    id: rij
                                    required property var modelData
                                    required property int index
                                    objectName: "waarderingRij" + index
                                    width: lijst.width
                                    height: cellen.implicitHeight + 6
                                    Rectangle {
                                        anchors.fill: parent
                                        visible: rij.index === scherm.vm.geselecteerdeIndex
                                        color: Stijl.actiefAchtergrond
                                        opacity: 0.25
                                    }
                                    Row {
                                        id: cellen
                                        x: 12
                                        anchors.verticalCenter: parent.verticalCenter
                                        spacing: scherm.kolomAfstand
                                        Row {
                                            width: scherm.breedtePlaneet
                                            spacing: 4
                                            Cel { text: rij.modelData.symbool }
                                            Cel {
                                                text: rij.modelData.planeet
                                                width: Math.min(implicitWidth, scherm.breedtePlaneet - 24)
                                                elide: Text.ElideRight
                                            }
                                        }
                                        Row {
                                            width: scherm.breedtePositie
                                            spacing: 4
                                            opacity: 0.85
                                            Cel { text: rij.modelData.positie }
                                            Cel { text: rij.modelData.teken; font.weight: Font.Bold }
                                        }
                                        Cel {
                                            objectName: "majeur"
                                            width: scherm.breedteStatus
                                            wrapMode: Text.Wrap
                                            text: rij.modelData.majeureStatus
                                            color: rij.modelData.majeurNegatief ? Stijl.waardigheidNegatief
                                                 : rij.modelData.majeurPositief ? Stijl.waardigheidPositief
                                                 : scherm.U.Universal.foreground
                                        }
                                        Cel {
                                            objectName: "mineur"
                                            width: scherm.breedteMineur
                                            visible: scherm.vm.toonMineure
                                            wrapMode: Text.Wrap
                                            opacity: 0.75
                                            text: rij.modelData.mineureStatus
                                        }
                                        Cel {
                                            objectName: "score"
                                            width: scherm.breedteScore
                                            font.weight: Font.Medium
                                            text: rij.modelData.score
                                            color: rij.modelData.isNegatief ? Stijl.waardigheidNegatief
                                                 : rij.modelData.isPositief ? Stijl.waardigheidPositief
                                                 : scherm.U.Universal.foreground
                                        }
                                    }
                                    TapHandler {
                                        onTapped: {
                                            lijst.forceActiveFocus()
                                            scherm.vm.geselecteerdeIndex = rij.index === scherm.vm.geselecteerdeIndex ? -1 : rij.index
                                        }
                                    }
                                }
                            }
                        }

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
