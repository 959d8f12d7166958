pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vededuvezi
import QtQuick.Controls.Universal as U

// The aspect patterns screen: back button and title band (with the copy button), then the
// wheel on the left and beside it two tabs. The first holds the choice of points, the
// warning of a failed detection, the aspect school, the filter per kind (folded at first)
// and the table of figures, each with its apex and its points; the radio button of a row
// draws that figure alone on the wheel, "Show all" the whole chart again. The second tab is
// the education panel. Without a wheel the tabs keep the right half.
Item {
    id: scherm
    objectName: "aspectPatronenView"
    required property AspectPatronenViewModel vm
    readonly property var s: scherm.vm.Strings
    // Radio button, name, apex; the points take the rest. Narrower names and apexes in a
    // narrow window, so the points keep room to be read.
    readonly property real paginaBreedte: pagina.availableWidth - 16
    readonly property var breedtes: [32, Math.max(120, Math.min(190, paginaBreedte * 0.32)),
                                     Math.max(70, Math.min(90, paginaBreedte * 0.18))]

    component Kop: Label {
        font.pixelSize: Stijl.kleinGrootte
        font.weight: Font.DemiBold
        opacity: 0.7
        elide: Text.ElideRight
    }
    component Groep: Rectangle {
        default property alias inhoud: groepKolom.data
        Layout.fillWidth: true
        implicitHeight: groepKolom.implicitHeight + 16
        radius: 4
        color: scherm.U.Universal.chromeMediumLowColor
        ColumnLayout {
            id: groepKolom
            x: 10
            y: 8
            width: parent.width - 20
            spacing: 4
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        SchermKop {
            titel: scherm.s.MenuAspectpatronen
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
                        KolomDefinitie { minimum: scherm.vm.heeftWiel ? Math.min(520, scherm.width * 0.6) : 0 } ]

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
                    TabKnop { objectName: "tabPatronen"; text: scherm.s.MenuAspectpatronen }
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

                        ScrollView {
                            id: pagina
                            objectName: "patronenPagina"
                            clip: true
                            contentWidth: availableWidth
                            ScrollBar.horizontal.policy: ScrollBar.AlwaysOff

                            ColumnLayout {
                                width: pagina.availableWidth - 16
                                x: 8
                                spacing: 10

                                Item { implicitHeight: 0 }

                                Groep {
                                    objectName: "puntenGroep"
                                    Kop { text: scherm.s.LabelPuntenInPatronen; opacity: 0.55 }
                                    Flow {
                                        Layout.fillWidth: true
                                        spacing: 12
                                        CheckBox {
                                            objectName: "gebruikChiron"
                                            text: scherm.s.ToggleChironAsteroiden
                                            font.pixelSize: Stijl.tekstGrootte
                                            checked: scherm.vm.gebruikChiron
                                            onToggled: scherm.vm.gebruikChiron = checked
                                            Accessible.name: text
                                        }
                                        CheckBox {
                                            objectName: "gebruikAsteroiden"
                                            text: scherm.s.ToggleAsteroiden
                                            font.pixelSize: Stijl.tekstGrootte
                                            checked: scherm.vm.gebruikAsteroiden
                                            onToggled: scherm.vm.gebruikAsteroiden = checked
                                            Accessible.name: text
                                        }
                                        CheckBox {
                                            objectName: "gebruikHoeken"
                                            text: scherm.s.ToggleHoeken
                                            font.pixelSize: Stijl.tekstGrootte
                                            checked: scherm.vm.gebruikHoeken
                                            onToggled: scherm.vm.gebruikHoeken = checked
                                            Accessible.name: text
                                        }
                                        CheckBox {
                                            objectName: "gebruikMaansknoop"
                                            text: scherm.s.ToggleMaansknoop
                                            font.pixelSize: Stijl.tekstGrootte
                                            checked: scherm.vm.gebruikMaansknoop
                                            onToggled: scherm.vm.gebruikMaansknoop = checked
                                            Accessible.name: text
                                        }
                                    }
                                    Label {
                                        objectName: "toelichtingHoeken"
                                        Layout.fillWidth: true
                                        visible: scherm.vm.gebruikHoeken
                                        text: scherm.s.ToelichtingHoekenTijdgevoelig
                                        font.pixelSize: Stijl.tabelGrootte
                                        opacity: 0.7
                                        wrapMode: Text.WordWrap
                                    }
                                    Label {
                                        objectName: "toelichtingMaansknoop"
                                        Layout.fillWidth: true
                                        visible: scherm.vm.gebruikMaansknoop
                                        text: scherm.s.ToelichtingMaansknoopBeweging
                                        font.pixelSize: Stijl.tabelGrootte
                                        opacity: 0.7
                                        wrapMode: Text.WordWrap
                                    }
                                }

                                Label {
                                    objectName: "detectieMislukt"
                                    Layout.fillWidth: true
                                    visible: scherm.vm.detectieMislukt
                                    text: scherm.s.WaarschuwingPatroonDetectieMislukt
                                    color: Stijl.aandachtTekst
                                    font.pixelSize: Stijl.tekstGrootte
                                    wrapMode: Text.WordWrap
                                }

                                Groep {
                                    objectName: "schoolGroep"
                                    Kop { text: scherm.s.LabelAspectSchool; opacity: 0.55 }
                                    Flow {
                                        Layout.fillWidth: true
                                        spacing: 12
                                        RadioButton {
                                            objectName: "schoolHarmonisch"
                                            text: scherm.s.LabelAspectSchoolHarmonisch
                                            font.pixelSize: Stijl.tekstGrootte
                                            checked: scherm.vm.isHarmonisch
                                            onToggled: scherm.vm.isHarmonisch = checked
                                            Accessible.name: text
                                        }
                                        RadioButton {
                                            id: ptolemaeisch
                                            objectName: "schoolPtolemaeisch"
                                            text: scherm.s.LabelAspectSchoolPtolemaisch
                                            font.pixelSize: Stijl.tekstGrootte
                                            checked: scherm.vm.isPtolemaeisch
                                            onToggled: scherm.vm.isPtolemaeisch = checked
                                            Accessible.name: text
                                            Accessible.description: scherm.s.ToelichtingAspectSchoolPtolemaisch
                                            ToolTip.visible: hovered
                                            ToolTip.delay: 500
                                            ToolTip.text: scherm.s.ToelichtingAspectSchoolPtolemaisch
                                        }
                                    }
                                }

                                Uitklapper {
                                    id: filterUitklapper
                                    objectName: "filterUitklapper"
                                    property bool geopend: false
                                    Layout.fillWidth: true
                                    titel: scherm.s.LabelPatroonFilter
                                    onOpenChanged: if (open) geopend = true
                                    Flow {
                                        width: parent.width
                                        spacing: 2
                                        // The check boxes are made when the list is first unfolded.
                                        Repeater {
                                            model: filterUitklapper.geopend ? scherm.vm.filters : null
                                            CheckBox {
                                                id: filter
                                                required property var modelData
                                                required property int index
                                                objectName: "filter" + index
                                                width: 220
                                                text: filter.modelData.naam
                                                font.pixelSize: Stijl.tekstGrootte
                                                checked: filter.modelData.isAangevinkt
                                                onToggled: filter.modelData.isAangevinkt = checked
                                                Accessible.name: text
                                            }
                                        }
                                    }
                                }

                                BusyIndicator {
                                    objectName: "bezig"
                                    Layout.alignment: Qt.AlignHCenter
                                    visible: scherm.vm.isBezig && scherm.vm.patronen.count === 0
                                    running: visible
                                }

                                Label {
                                    objectName: "geenPatronen"
                                    visible: scherm.vm.geenPatronen
                                    text: scherm.s.LabelGeenPatronen
                                    font.pixelSize: 13
                                    opacity: 0.5
                                }

                                ColumnLayout {
                                    objectName: "tabel"
                                    Layout.fillWidth: true
                                    visible: scherm.vm.patronen.count > 0
                                    spacing: 2

                                    RadioButton {
                                        objectName: "allesTonen"
                                        text: scherm.s.LabelAllesTonen
                                        font.pixelSize: Stijl.tekstGrootte
                                        font.weight: Font.Medium
                                        checked: scherm.vm.geenPatroonGeselecteerd
                                        autoExclusive: false
                                        onClicked: {
                                            scherm.vm.selecteerGeenCommand.execute()
                                            checked = Qt.binding(() => scherm.vm.geenPatroonGeselecteerd)
                                        }
                                        Accessible.name: text
                                    }

                                    Row {
                                        objectName: "kolomKop"
                                        Layout.fillWidth: true
                                        Item { width: scherm.breedtes[0]; height: 1 }
                                        Kop { width: scherm.breedtes[1]; text: scherm.s.LabelPatroonNaam }
                                        Kop { width: scherm.breedtes[2]; text: scherm.s.LabelApex }
                                        Kop { text: scherm.s.LabelBetrokkenPunten }
                                    }

                                    Repeater {
                                        model: scherm.vm.patronen
                                        Item {
                                            id: rij
                                            required property var modelData
                                            required property int index
                                            objectName: "patroonRij" + index
                                            Layout.fillWidth: true
                                            implicitHeight: Math.max(knop.implicitHeight, naam.implicitHeight, punten.implicitHeight) + 4
                                            Rectangle {
                                                anchors.fill: parent
                                                visible: rij.index === scherm.vm.geselecteerdeIndex
                                                color: Stijl.actiefAchtergrond
                                                opacity: 0.2
                                            }
                                            Row {
                                                anchors.verticalCenter: parent.verticalCenter
                                                RadioButton {
                                                    id: knop
                                                    objectName: "kies"
                                                    width: scherm.breedtes[0]
                                                    padding: 0
                                                    anchors.verticalCenter: parent.verticalCenter
                                                    autoExclusive: false
                                                    checked: rij.index === scherm.vm.geselecteerdeIndex
                                                    onClicked: {
                                                        scherm.vm.geselecteerdeIndex = rij.index
                                                        checked = Qt.binding(() => rij.index === scherm.vm.geselecteerdeIndex)
                                                    }
                                                    Accessible.name: rij.modelData.naam + " " + rij.modelData.puntenTekst
                                                }
                                                Label {
                                                    id: naam
                                                    width: scherm.breedtes[1]
                                                    anchors.verticalCenter: parent.verticalCenter
                                                    text: rij.modelData.naam
                                                    font.pixelSize: Stijl.tekstGrootte
                                                    font.weight: Font.Medium
                                                    wrapMode: Text.WordWrap
                                                    rightPadding: 6
                                                }
                                                Label {
                                                    width: scherm.breedtes[2]
                                                    anchors.verticalCenter: parent.verticalCenter
                                                    text: rij.modelData.apexTekst
                                                    font.pixelSize: Stijl.tekstGrootte
                                                    opacity: 0.7
                                                    elide: Text.ElideRight
                                                    rightPadding: 6
                                                }
                                                Label {
                                                    id: punten
                                                    width: rij.width - scherm.breedtes[0] - scherm.breedtes[1] - scherm.breedtes[2]
                                                    anchors.verticalCenter: parent.verticalCenter
                                                    text: rij.modelData.puntenTekst
                                                    font.pixelSize: Stijl.tekstGrootte
                                                    opacity: 0.85
                                                    wrapMode: Text.WordWrap
                                                }
                                            }
                                        }
                                    }
                                }

                                Item { implicitHeight: 4 }
                            }
                        }

                        // Its 25 items are made when the tab is first shown.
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
