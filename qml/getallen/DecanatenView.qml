pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vededuvezi

// The decans screen: back button and title band (with the copy button), then the wheel on
// the left and beside it two tabs: the table (the choice of decan system, all visible points
// or the twelve main ones, and a row per point with its position, decan and the decan's
// ruler) and the education panel. The selected row's decan is marked on the wheel. Without a
// wheel the tabs keep the right half.
Item {
    id: scherm
    objectName: "decanatenView"
    required property DecanatenViewModel vm
    readonly property var s: scherm.vm.Strings
    // Point, position, decan, ruler; the header and every row alike.
    readonly property var breedtes: [140, 120, 70, 130]
    readonly property int kolomAfstand: 16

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

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        SchermKop {
            titel: scherm.s.MenuDecanaten
            naam: scherm.vm.naam
            commando: scherm.vm.terugCommand
            regelAfstand: 4
            KopieerBalk {
                commando: scherm.vm.kopieerCommand
                status: scherm.vm.statusTekst
            }
        }

        KolomRaster {
            objectName: "lichaam"
            Layout.fillWidth: true
            Layout.fillHeight: true
            kolommen: [ KolomDefinitie { minimum: 0; leesbaar: Stijl.wielLeesbaar },
                        KolomDefinitie { breedte: 4; eenheid: KolomDefinitie.Pixels; hoortBij: 0 },
                        KolomDefinitie { minimum: scherm.vm.heeftWiel ? 520 : 0 } ]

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
                    TabKnop { objectName: "tabTabel"; text: scherm.s.MenuDecanaten }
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

                            ColumnLayout {
                                objectName: "opties"
                                Layout.leftMargin: 8
                                Layout.topMargin: 8
                                Layout.bottomMargin: 12
                                spacing: 2
                                Label {
                                    text: scherm.s.LabelWeergavestijl
                                    font.pixelSize: Stijl.kleinGrootte
                                    font.weight: Font.DemiBold
                                    opacity: 0.55
                                }
                                RadioButton {
                                    objectName: "systeemKlassiek"
                                    text: scherm.s.LabelChaldeisch
                                    font.pixelSize: Stijl.tekstGrootte
                                    checked: scherm.vm.isKlassiek
                                    onToggled: scherm.vm.isKlassiek = checked
                                    Accessible.name: text
                                }
                                RadioButton {
                                    objectName: "systeemIndisch"
                                    text: scherm.s.LabelTripliciteitsStijl
                                    font.pixelSize: Stijl.tekstGrootte
                                    checked: scherm.vm.isIndisch
                                    onToggled: scherm.vm.isIndisch = checked
                                    Accessible.name: text
                                }
                                RadioButton {
                                    objectName: "systeemModern"
                                    text: scherm.s.LabelWestersModern
                                    font.pixelSize: Stijl.tekstGrootte
                                    checked: scherm.vm.isModern
                                    onToggled: scherm.vm.isModern = checked
                                    Accessible.name: text
                                }
                                CheckBox {
                                    objectName: "alleZichtbarePunten"
                                    Layout.topMargin: 4
                                    text: scherm.s.LabelAlleZichtbarePunten
                                    font.pixelSize: Stijl.tekstGrootte
                                    checked: scherm.vm.toonAlleZichtbarePunten
                                    onToggled: scherm.vm.toonAlleZichtbarePunten = checked
                                    Accessible.name: text
                                }
                            }

                            Row {
                                objectName: "kolomKop"
                                Layout.leftMargin: 12
                                Layout.bottomMargin: 4
                                spacing: scherm.kolomAfstand
                                Repeater {
                                    model: [ scherm.s.KolPlaneet, scherm.s.KolPositie, scherm.s.LabelDecanaatNummer,
                                             scherm.s.KolHeerser ]
                                    Kop {
                                        required property string modelData
                                        required property int index
                                        width: scherm.breedtes[index]
                                        text: modelData
                                    }
                                }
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
                                Accessible.name: scherm.s.MenuDecanaten
                                Accessible.role: Accessible.List
                                Keys.onUpPressed: scherm.vm.geselecteerdeIndex = Math.max(0, scherm.vm.geselecteerdeIndex - 1)
                                Keys.onDownPressed: scherm.vm.geselecteerdeIndex = Math.min(lijst.count - 1, scherm.vm.geselecteerdeIndex + 1)
                                Keys.onEscapePressed: scherm.vm.geselecteerdeIndex = -1
                                delegate: Item {
                                    id: rij
                                    required property var modelData
                                    required property int index
                                    objectName: "decanaatRij" + index
                                    width: lijst.width
                                    height: 24
                                    Rectangle {
                                        anchors.fill: parent
                                        visible: rij.index === scherm.vm.geselecteerdeIndex
                                        color: Stijl.actiefAchtergrond
                                        opacity: 0.25
                                    }
                                    Row {
                                        x: 12
                                        anchors.verticalCenter: parent.verticalCenter
                                        spacing: scherm.kolomAfstand
                                        Row {
                                            width: scherm.breedtes[0]
                                            spacing: 4
                                            Cel { text: rij.modelData.planeetSymbool }
                                            Cel { text: rij.modelData.planeet; width: Math.min(implicitWidth, scherm.breedtes[0] - 24) }
                                        }
                                        Row {
                                            width: scherm.breedtes[1]
                                            spacing: 4
                                            opacity: 0.85
                                            Cel { text: rij.modelData.positie }
                                            Cel { text: rij.modelData.teken; font.weight: Font.Bold }
                                        }
                                        Cel { width: scherm.breedtes[2]; text: rij.modelData.decanaat }
                                        Row {
                                            width: scherm.breedtes[3]
                                            spacing: 4
                                            Cel { text: rij.modelData.heerserSymbool }
                                            Cel { text: rij.modelData.heerser; width: Math.min(implicitWidth, scherm.breedtes[3] - 24) }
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
