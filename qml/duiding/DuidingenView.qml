pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vededuvezi
import QtQuick.Controls.Universal as U

// The interpretations screen: back button and title band (the screen's name over the
// chart's, the chart type with the house system, the copy button), then the wheel on the
// left and beside it three tabs: the report, the story on a chosen life theme and the
// explanations. While no interpretation can be written the first two tabs show only the
// reason. Without a wheel the tabs take the whole width.
Item {
    id: scherm
    objectName: "duidingenView"
    required property DuidingenViewModel vm
    readonly property var s: scherm.vm.Strings

    // One line of the report or the story: a selectable text, a head at 15 bold, a heading
    // inside a section semi-bold, a paragraph plain. The story's lines carry their markup.
    component Regel: TextEdit {
        id: regel
        required property var modelData
        required property int index
        property bool metOpmaak: false
        readonly property bool isKop: regel.modelData.niveau === 0
        objectName: "regel" + index
        width: ListView.view ? ListView.view.width : 0
        topPadding: regel.modelData.ruimteBoven ? 18 : 0
        bottomPadding: regel.isKop ? 6 : (regel.metOpmaak ? 16 : 6)
        leftPadding: 20
        rightPadding: 26
        readOnly: true
        selectByMouse: true
        wrapMode: TextEdit.Wrap
        textFormat: TextEdit.PlainText
        color: U.Universal.foreground
        opacity: regel.isKop ? 1.0 : (regel.metOpmaak ? 0.92 : 0.9)
        font.pixelSize: regel.isKop ? 15 : (regel.metOpmaak ? 14 : 13)
        font.weight: regel.isKop ? Font.Bold : (regel.modelData.niveau === 1 ? Font.DemiBold : Font.Normal)
        text: regel.metOpmaak ? "" : regel.modelData.tekst
        OpmaakTekst.markup: regel.metOpmaak ? regel.modelData.tekst : ""
    }

    // In place of the report and the story while none can be written.
    component Reden: Label {
        visible: !scherm.vm.beschikbaar && text.length > 0
        text: scherm.vm.nietBeschikbaarTekst
        font.pixelSize: 14
        wrapMode: Text.WordWrap
        padding: 20
        opacity: 0.8
    }

    component BezigTeken: ProgressBar {
        implicitWidth: 200
        indeterminate: true
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        SchermKop {
            titel: scherm.s.MenuDuidingen
            naam: scherm.vm.naam
            commando: scherm.vm.terugCommand
            regelAfstand: 4

            RowLayout {
                Layout.fillWidth: true
                spacing: 8
                Label {
                    objectName: "kaartContext"
                    Layout.fillWidth: true
                    text: scherm.vm.kaartContext
                    font.pixelSize: Stijl.kleinGrootte
                    opacity: 0.6
                    elide: Text.ElideRight
                }
                KopieerBalk {
                    Layout.fillWidth: false
                    statusEerst: true
                    knopZichtbaar: scherm.vm.beschikbaar
                    commando: scherm.vm.kopieerCommand
                    status: scherm.vm.statusTekst
                }
            }
            Label {
                objectName: "foutmelding"
                Layout.fillWidth: true
                visible: scherm.vm.heeftFoutmelding
                text: scherm.vm.foutmelding
                color: Stijl.foutTekst
                font.pixelSize: Stijl.tekstGrootte
                wrapMode: Text.WordWrap
            }
        }

        // Body: wheel | splitter | tabs. A double tap on the splitter makes both halves
        // equal again.
        KolomRaster {
            objectName: "lichaam"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.leftMargin: 12
            Layout.rightMargin: 12
            Layout.bottomMargin: 12
            kolommen: [ KolomDefinitie { minimum: scherm.vm.heeftWiel ? 160 : 0; leesbaar: Stijl.wielLeesbaar },
                        KolomDefinitie { breedte: 4; eenheid: KolomDefinitie.Pixels; hoortBij: 0 },
                        KolomDefinitie { minimum: scherm.vm.heeftWiel ? 420 : 0 } ]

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
                KolomRaster.kolom: scherm.vm.heeftWiel ? 2 : 0
                KolomRaster.overspanning: scherm.vm.heeftWiel ? 1 : 3
                spacing: 0

                TabBalk {
                    id: tabs
                    objectName: "tabs"
                    Layout.fillWidth: true
                    Layout.topMargin: 8
                    currentIndex: scherm.vm.actieveTabIndex
                    onCurrentIndexChanged: scherm.vm.actieveTabIndex = currentIndex
                    TabKnop { objectName: "tabDuiding"; text: scherm.s.DuidingenTabDuiding }
                    TabKnop { objectName: "tabVerhaal"; text: scherm.s.DuidingenTabVerhaal }
                    TabKnop { objectName: "tabEducatie"; text: scherm.s.TabEducatie }
                }

                TabInhoud {
                    Layout.fillWidth: true
                    Layout.fillHeight: true

                    StackLayout {
                        objectName: "tabPaginas"
                        anchors.fill: parent
                        currentIndex: tabs.currentIndex

                        // ---- The report ---------------------------------------------
                        Item {
                            objectName: "rapportPagina"
                            Reden { objectName: "rapportReden"; width: parent.width }
                            BezigTeken {
                                objectName: "rapportBezig"
                                anchors.centerIn: parent
                                visible: scherm.vm.isBezig
                            }
                            ListView {
                                id: rapport
                                objectName: "rapport"
                                anchors.fill: parent
                                anchors.topMargin: 16
                                visible: scherm.vm.beschikbaar
                                clip: true
                                boundsBehavior: Flickable.StopAtBounds
                                ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }
                                model: scherm.vm.rapportRegels
                                activeFocusOnTab: true
                                Accessible.name: scherm.s.DuidingenTabDuiding
                                delegate: Regel {}
                            }
                        }

                        // ---- The story ----------------------------------------------
                        ColumnLayout {
                            objectName: "verhaalPagina"
                            spacing: 0
                            RowLayout {
                                objectName: "themaBalk"
                                Layout.fillWidth: true
                                Layout.leftMargin: 20
                                Layout.topMargin: 12
                                Layout.rightMargin: 26
                                Layout.bottomMargin: 8
                                spacing: 12
                                visible: scherm.vm.beschikbaar
                                Label {
                                    text: scherm.s.DuidingenThemaLabel
                                    font.pixelSize: Stijl.tekstGrootte
                                    opacity: 0.8
                                }
                                KeuzeLijst {
                                    objectName: "themaKeuze"
                                    Layout.minimumWidth: 190
                                    Layout.preferredWidth: implicitWidth
                                    // As wide as the longest theme, whichever is chosen.
                                    implicitContentWidthPolicy: ComboBox.WidestText
                                    font.pixelSize: Stijl.tekstGrootte
                                    model: scherm.vm.themaNamen
                                    gekozen: scherm.vm.geselecteerdThema
                                    onActivated: (index) => scherm.vm.geselecteerdThema = index
                                    Accessible.name: scherm.s.DuidingenThemaLabel
                                }
                                CheckBox {
                                    objectName: "moderneHeersers"
                                    visible: scherm.vm.heersersToggleRelevant
                                    text: scherm.s.DuidingenHeersersModern
                                    font.pixelSize: Stijl.tekstGrootte
                                    checked: scherm.vm.gebruikModerneHeersers
                                    onToggled: scherm.vm.gebruikModerneHeersers = checked
                                    Accessible.name: text
                                }
                                Item { Layout.fillWidth: true }
                            }
                            Item {
                                Layout.fillWidth: true
                                Layout.fillHeight: true
                                Reden { objectName: "verhaalReden"; width: parent.width }
                                BezigTeken {
                                    objectName: "verhaalBezig"
                                    anchors.centerIn: parent
                                    visible: scherm.vm.isBezig || scherm.vm.verhaalBezig
                                }
                                ListView {
                                    objectName: "verhaal"
                                    anchors.fill: parent
                                    anchors.topMargin: 4
                                    visible: scherm.vm.beschikbaar
                                    clip: true
                                    boundsBehavior: Flickable.StopAtBounds
                                    ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }
                                    model: scherm.vm.verhaalRegels
                                    activeFocusOnTab: true
                                    Accessible.name: scherm.s.DuidingenTabVerhaal
                                    delegate: Regel { metOpmaak: true }
                                }
                            }
                        }

                        // ---- Education ----------------------------------------------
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
