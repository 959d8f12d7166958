pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vededuvezi
import QtQuick.Controls.Universal as U

// The composite screen: the title band, then the wheel column (beside every tab but the
// drawing, which has its own wheel between the two source tables) and eleven tabs of
// results, the error and status lines, the options bar (composite or Davison options, then
// the lots, major-only and orb reduction) and the action bar (to either source chart, copy;
// export, save under either person, close). Everything it shows and does is the view
// model's.
Item {
    id: scherm
    objectName: "composietHoroscoopView"
    required property ComposietHoroscoopViewModel vm
    readonly property var s: vm.Strings

    // A header row and a list of value rows under it. Each column is {kop, veld, breedte,
    // gedimd}: its header text, the row's field, its width (none: a share of what the fixed
    // columns leave) and whether it is dimmed.
    component Tabel: ColumnLayout {
        id: tabel
        property var model
        property var kolommen: []
        spacing: 0
        RowLayout {
            objectName: "kop"
            Layout.fillWidth: true
            Layout.leftMargin: 10
            Layout.rightMargin: 10 + (rijenLijst.schuift ? rijenLijst.ScrollBar.vertical.width : 0)
            Layout.topMargin: 4
            Layout.bottomMargin: 2
            spacing: 6
            Repeater {
                model: tabel.kolommen
                delegate: Label {
                    id: kopTekst
                    required property var modelData
                    Layout.preferredWidth: kopTekst.modelData.breedte ? kopTekst.modelData.breedte : 60
                    Layout.fillWidth: !kopTekst.modelData.breedte
                    text: kopTekst.modelData.kop || ""
                    font.pixelSize: Stijl.kleinGrootte
                    font.weight: Font.DemiBold
                    opacity: 0.7
                    elide: Text.ElideRight
                }
            }
        }
        ListView {
            id: rijenLijst
            objectName: "rijen"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            flickableDirection: Flickable.VerticalFlick
            boundsBehavior: Flickable.StopAtBounds
            model: tabel.model
            readonly property bool schuift: contentHeight > height
            ScrollBar.vertical: ScrollBar { policy: rijenLijst.schuift ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff }
            delegate: RowLayout {
                id: rij
                required property var modelData
                width: rijenLijst.width - 20 - (rijenLijst.schuift ? rijenLijst.ScrollBar.vertical.width : 0)
                x: 10
                spacing: 6
                Repeater {
                    model: tabel.kolommen
                    delegate: Label {
                        id: cel
                        required property var modelData
                        Layout.preferredWidth: cel.modelData.breedte ? cel.modelData.breedte : 60
                        Layout.fillWidth: !cel.modelData.breedte
                        Layout.topMargin: 2
                        Layout.bottomMargin: 2
                        text: rij.modelData[cel.modelData.veld]
                        font.pixelSize: Stijl.tekstGrootte
                        opacity: cel.modelData.gedimd ? 0.7 : 1.0
                        elide: Text.ElideRight
                    }
                }
            }
        }
    }

    // The wheel of the result, or the busy indicator while it computes.
    component WielCel: Item {
        BusyIndicator {
            anchors.centerIn: parent
            running: scherm.vm.isBezig
            visible: scherm.vm.isBezig
        }
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: parent.verticalCenter
            anchors.topMargin: 40
            visible: scherm.vm.isBezig
            text: scherm.s.MessageBerekenen
            font.pixelSize: Stijl.tekstGrootte
        }
        Horoscoopwiel {
            objectName: "wiel"
            anchors.fill: parent
            anchors.margins: 8
            visible: !scherm.vm.isBezig
            chartData: scherm.vm.renderData
            settings: scherm.vm.displaySettings
            omgeving: scherm.vm.wielOmgeving
        }
    }

    // One source chart's panel of the drawing tab: its house system, name and positions.
    component BronPaneel: ColumnLayout {
        id: paneel
        property string naam
        property var posities
        property int huisSysteem
        property bool rechts: false
        // The house column is as wide as its heading.
        readonly property real huisBreedte: Math.max(16, kopHuis.implicitWidth)
        signal huisSysteemGekozen(int index)
        spacing: 0
        KeuzeLijst {
            objectName: "huisSysteem"
            Layout.fillWidth: true
            Layout.margins: 4
            model: scherm.vm.huisSysteemNamen
            gekozen: paneel.huisSysteem
            font.pixelSize: Stijl.tabelGrootte
            onActivated: (index) => paneel.huisSysteemGekozen(index)
            Accessible.name: paneel.naam
        }
        Label {
            Layout.fillWidth: true
            Layout.leftMargin: 4
            Layout.rightMargin: 4
            text: paneel.naam
            horizontalAlignment: paneel.rechts ? Text.AlignRight : Text.AlignLeft
            font.pixelSize: Stijl.kleinGrootte
            font.weight: Font.Medium
            elide: Text.ElideRight
        }
        // The column headers, as wide as the columns of the rows below.
        RowLayout {
            objectName: "bronKop"
            Layout.fillWidth: true
            Layout.leftMargin: 4
            Layout.rightMargin: 4 + (bronLijst.schuift ? bronLijst.ScrollBar.vertical.width : 0)
            Layout.topMargin: 2
            spacing: 2
            Item { Layout.preferredWidth: 14 }
            KolomKop {
                objectName: "kopPunt"
                Layout.fillWidth: true
                text: scherm.s.KolPunt
            }
            KolomKop {
                objectName: "kopPositie"
                Layout.preferredWidth: 92
                text: scherm.s.KolPositie
            }
            KolomKop {
                id: kopHuis
                objectName: "kopHuis"
                Layout.preferredWidth: paneel.huisBreedte
                horizontalAlignment: Text.AlignRight
                text: scherm.s.KolHuis
            }
        }
        // Taller than its place, the table shows its scroll bar beside its rows.
        ListView {
            id: bronLijst
            objectName: "bronPosities"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            flickableDirection: Flickable.VerticalFlick
            boundsBehavior: Flickable.StopAtBounds
            model: paneel.posities
            readonly property bool schuift: contentHeight > height
            ScrollBar.vertical: ScrollBar {
                objectName: "bronSchuifbalk"
                policy: bronLijst.schuift ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
            }
            delegate: RowLayout {
                id: bronRij
                required property var modelData
                width: bronLijst.width - 8 - (bronLijst.schuift ? bronLijst.ScrollBar.vertical.width : 0)
                x: 4
                spacing: 2
                Label {
                    Layout.preferredWidth: 14
                    text: bronRij.modelData.motion
                    font.pixelSize: Stijl.tabelGrootte
                    opacity: 0.6
                }
                Label {
                    Layout.fillWidth: true
                    text: bronRij.modelData.puntNaam
                    font.pixelSize: Stijl.tabelGrootte
                    elide: Text.ElideRight
                }
                Label {
                    Layout.preferredWidth: 92
                    text: bronRij.modelData.lengteTekst
                    font.pixelSize: Stijl.tabelGrootte
                }
                Label {
                    Layout.preferredWidth: paneel.huisBreedte
                    text: bronRij.modelData.huisNummerTekst
                    horizontalAlignment: Text.AlignRight
                    font.pixelSize: Stijl.tabelGrootte
                    opacity: 0.6
                }
            }
        }
    }

    // One group of the statistics: its heading and a column per member with its name, the
    // result's percentage and the glyphs of its planets.
    component StatistiekGroep: ColumnLayout {
        id: groep
        property string kop
        property int van
        property int aantal
        Layout.fillWidth: true
        spacing: 4
        Label {
            text: groep.kop
            font.pixelSize: 13
            font.weight: Font.DemiBold
        }
        RowLayout {
            Layout.fillWidth: true
            Repeater {
                model: groep.aantal
                delegate: ColumnLayout {
                    id: lid
                    required property int index
                    readonly property int g: groep.van + lid.index
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    spacing: 2
                    Label {
                        text: scherm.vm.groepNamen[lid.g]
                        font.pixelSize: Stijl.kleinGrootte
                        opacity: 0.6
                    }
                    Label {
                        objectName: "procent" + lid.g
                        text: scherm.vm.resultaatProcent[lid.g]
                        font.pixelSize: Stijl.titelGrootte
                        font.bold: true
                    }
                    Label {
                        Layout.fillWidth: true
                        text: scherm.vm.resultaatSymbolen[lid.g]
                        font.pixelSize: Stijl.kleinGrootte
                        wrapMode: Text.Wrap
                    }
                }
            }
        }
    }

    // Lower than its top, its option and action bars and 300 pixels for the tabs, the
    // screen scrolls as a page (beside the side bar of the smallest window in French).
    SchermScroll {
        anchors.fill: parent
        minimumHoogte: schermKop.implicitHeight + tabs.implicitHeight + optieBalk.implicitHeight
                       + actieBalk.implicitHeight + 9 + 300
        ColumnLayout {
            anchors.fill: parent
            spacing: 0

            SchermKop {
                id: schermKop
                titel: scherm.vm.kopTitel
                naam: scherm.vm.naam
                commando: scherm.vm.sluitenCommand
                regelAfstand: 4
            }

            TabBalk {
                id: tabs
                objectName: "compTabs"
                Layout.fillWidth: true
                currentIndex: scherm.vm.geselecteerdTabIndex
                onCurrentIndexChanged: scherm.vm.geselecteerdTabIndex = currentIndex
                TabKnop { objectName: "tabTekening"; text: scherm.s.MenuTekening }
                TabKnop { objectName: "tabPosities"; text: scherm.s.TabPosities }
                TabKnop { objectName: "tabAspecten"; text: scherm.s.TabAspecten }
                TabKnop { objectName: "tabVergelijking"; text: scherm.s.TabVergelijking }
                TabKnop { objectName: "tabSynastrie"; text: scherm.s.TabSynastrieAspecten }
                TabKnop { objectName: "tabHuizen"; text: scherm.s.TabHuizen }
                TabKnop { objectName: "tabHeersers"; text: scherm.s.TabHeersers }
                TabKnop { objectName: "tabP1"; text: scherm.vm.isDavison ? scherm.s.TabSynastrieP1Davison : scherm.s.TabSynastrieP1Composiet }
                TabKnop { objectName: "tabP2"; text: scherm.vm.isDavison ? scherm.s.TabSynastrieP2Davison : scherm.s.TabSynastrieP2Composiet }
                TabKnop { objectName: "tabStatistieken"; text: scherm.s.TabStatistieken }
                TabKnop { objectName: "tabEducatie"; text: scherm.s.TabEducatie }
            }

            // Wheel | splitter | tabs; a double tap on the splitter gives the wheel and the tabs
            // equal halves.
            SplitView {
                id: wielTabGrid
                objectName: "wielTabGrid"
                Layout.fillWidth: true
                Layout.fillHeight: true
                orientation: Qt.Horizontal
                readonly property real wielVoorkeur: Math.min(560, scherm.width * 0.42)

                handle: SplitserGreep {
                    objectName: "splitser"
                    visible: scherm.vm.toonWielLinks
                    kolom: wielKolom
                    herstelBreedte: (wielTabGrid.width - width) / 2
                }

                WielCel {
                    id: wielKolom
                    objectName: "wielKolom"
                    visible: scherm.vm.toonWielLinks
                    SplitView.preferredWidth: wielTabGrid.wielVoorkeur
                    SplitView.minimumWidth: 200
                }

                ColumnLayout {
                    SplitView.fillWidth: true
                    spacing: 0

                    TabInhoud {
                        Layout.fillWidth: true
                        Layout.fillHeight: true

                        StackLayout {
                            anchors.fill: parent
                            currentIndex: tabs.currentIndex

                            // 0: the drawing: the source tables, where the house systems of the
                            // source charts are chosen, on either side of the wheel where they
                            // leave it its legible size; else both beside it, one over the other.
                            GridLayout {
                                id: tekeningTab
                                objectName: "tekeningTab"
                                readonly property int bronBreedte: 235
                                readonly property bool bronnenNaastWiel: width - 2 * bronBreedte >= Stijl.wielLeesbaar
                                rowSpacing: 0
                                columnSpacing: 0
                                BronPaneel {
                                    objectName: "bron1"
                                    Layout.row: 0
                                    Layout.column: tekeningTab.bronnenNaastWiel ? 0 : 1
                                    Layout.fillWidth: false
                                    Layout.preferredWidth: tekeningTab.bronBreedte
                                    Layout.fillHeight: true
                                    naam: scherm.vm.label1
                                    posities: scherm.vm.posities1
                                    huisSysteem: scherm.vm.huisSysteemKaart1
                                    onHuisSysteemGekozen: (index) => scherm.vm.huisSysteemKaart1 = index
                                }
                                WielCel {
                                    Layout.row: 0
                                    Layout.column: tekeningTab.bronnenNaastWiel ? 1 : 0
                                    Layout.rowSpan: tekeningTab.bronnenNaastWiel ? 1 : 2
                                    Layout.fillWidth: true
                                    Layout.fillHeight: true
                                }
                                BronPaneel {
                                    objectName: "bron2"
                                    Layout.row: tekeningTab.bronnenNaastWiel ? 0 : 1
                                    Layout.column: tekeningTab.bronnenNaastWiel ? 2 : 1
                                    Layout.fillWidth: false
                                    Layout.preferredWidth: tekeningTab.bronBreedte
                                    Layout.fillHeight: true
                                    rechts: tekeningTab.bronnenNaastWiel
                                    naam: scherm.vm.label2
                                    posities: scherm.vm.posities2
                                    huisSysteem: scherm.vm.huisSysteemKaart2
                                    onHuisSysteemGekozen: (index) => scherm.vm.huisSysteemKaart2 = index
                                }
                            }

                            // 1: positions of the result, with the Davison moment and place.
                            TabPagina {
                                pagina: Component {
                                    ColumnLayout {
                                        objectName: "positiesTab"
                                        spacing: 0
                                        ColumnLayout {
                                            Layout.margins: 8
                                            visible: scherm.vm.isDavison
                                            spacing: 2
                                            Label {
                                                text: scherm.s.DavisonGegevens
                                                font.pixelSize: 13
                                                font.bold: true
                                            }
                                            Label {
                                                text: scherm.vm.methodeLabel
                                                font.pixelSize: Stijl.kleinGrootte
                                                opacity: 0.65
                                            }
                                            RowLayout {
                                                spacing: 16
                                                RowLayout {
                                                    spacing: 4
                                                    Label { text: scherm.s.LabelDatumTijd; font.pixelSize: Stijl.tekstGrootte; font.weight: Font.DemiBold }
                                                    Label { objectName: "davisonDatumTijd"; text: scherm.vm.davisonDatumTijd; font.pixelSize: Stijl.tekstGrootte }
                                                }
                                                RowLayout {
                                                    spacing: 4
                                                    Label { text: scherm.s.LabelLocatie; font.pixelSize: Stijl.tekstGrootte; font.weight: Font.DemiBold }
                                                    Label { objectName: "davisonLocatie"; text: scherm.vm.davisonLocatie; font.pixelSize: Stijl.tekstGrootte }
                                                }
                                            }
                                        }
                                        Label {
                                            Layout.margins: 8
                                            visible: !scherm.vm.isDavison
                                            text: scherm.vm.methodeLabel
                                            font.pixelSize: 13
                                            font.bold: true
                                        }
                                        Tabel {
                                            objectName: "resultPosities"
                                            Layout.fillWidth: true
                                            Layout.fillHeight: true
                                            model: scherm.vm.resultPosities
                                            kolommen: [
                                                { veld: "motion", breedte: 30, gedimd: true },
                                                { kop: scherm.s.KolPunt, veld: "puntNaam", breedte: 180 },
                                                { kop: scherm.s.KolPositie, veld: "lengteTekst" }
                                            ]
                                        }
                                    }
                                }
                            }

                            TabPagina {
                                pagina: Component {
                                    Tabel {
                                        objectName: "resultAspecten"
                                        model: scherm.vm.resultAspecten
                                        kolommen: [
                                            { kop: scherm.s.KolPuntA, veld: "puntA" },
                                            { kop: scherm.s.KolAspect, veld: "type" },
                                            { kop: scherm.s.KolPuntB, veld: "puntB" },
                                            { kop: scherm.s.KolOrb, veld: "orb", breedte: 60, gedimd: true }
                                        ]
                                    }
                                }
                            }

                            TabPagina {
                                pagina: Component {
                                    Tabel {
                                        objectName: "vergelijking"
                                        model: scherm.vm.vergelijking
                                        kolommen: [
                                            { kop: scherm.s.KolPunt, veld: "puntNaam" },
                                            { kop: scherm.s.LabelKolomP1, veld: "p1Positie" },
                                            { kop: scherm.s.LabelKolomP2, veld: "p2Positie" },
                                            { kop: scherm.s.KolPositie, veld: "resultaatPositie" }
                                        ]
                                    }
                                }
                            }

                            TabPagina {
                                pagina: Component {
                                    Tabel {
                                        objectName: "synastrieAspecten"
                                        model: scherm.vm.synastrieAspecten
                                        kolommen: [
                                            { kop: scherm.s.KolPuntA, veld: "puntA" },
                                            { kop: scherm.s.KolAspect, veld: "type" },
                                            { kop: scherm.s.KolPuntB, veld: "puntB" },
                                            { kop: scherm.s.KolOrb, veld: "orb", breedte: 60, gedimd: true }
                                        ]
                                    }
                                }
                            }

                            TabPagina {
                                pagina: Component {
                                    Tabel {
                                        objectName: "huizen"
                                        model: scherm.vm.huizen
                                        kolommen: [
                                            { kop: scherm.s.KolHuis, veld: "label", breedte: 140 },
                                            { kop: scherm.s.KolPositie, veld: "position" }
                                        ]
                                    }
                                }
                            }

                            TabPagina {
                                pagina: Component {
                                    Tabel {
                                        objectName: "heersers"
                                        model: scherm.vm.heersers
                                        kolommen: [
                                            { kop: scherm.s.KolHuis, veld: "huis", breedte: 50 },
                                            { kop: scherm.s.KolTeken, veld: "teken", breedte: 90 },
                                            { kop: scherm.s.KolKlassiek, veld: "klassiekNaam", breedte: 90 },
                                            { kop: scherm.s.KolPositie, veld: "klassiekPos", breedte: 96 },
                                            { kop: scherm.s.KolInHuis, veld: "klassiekHuis", breedte: 66, gedimd: true },
                                            { kop: scherm.s.KolModern, veld: "modernNaam", breedte: 90 },
                                            { kop: scherm.s.KolPositie, veld: "modernPos", breedte: 96 },
                                            { kop: scherm.s.KolInHuis, veld: "modernHuis", breedte: 66, gedimd: true }
                                        ]
                                    }
                                }
                            }

                            TabPagina {
                                pagina: Component {
                                    Tabel {
                                        objectName: "synastrieP1"
                                        model: scherm.vm.synastrieP1Composiet
                                        kolommen: [
                                            { kop: scherm.s.KolPuntA, veld: "puntA" },
                                            { kop: scherm.s.KolAspect, veld: "type" },
                                            { kop: scherm.s.KolPuntB, veld: "puntB" },
                                            { kop: scherm.s.KolOrb, veld: "orb", breedte: 60, gedimd: true }
                                        ]
                                    }
                                }
                            }

                            TabPagina {
                                pagina: Component {
                                    Tabel {
                                        objectName: "synastrieP2"
                                        model: scherm.vm.synastrieP2Composiet
                                        kolommen: [
                                            { kop: scherm.s.KolPuntA, veld: "puntA" },
                                            { kop: scherm.s.KolAspect, veld: "type" },
                                            { kop: scherm.s.KolPuntB, veld: "puntB" },
                                            { kop: scherm.s.KolOrb, veld: "orb", breedte: 60, gedimd: true }
                                        ]
                                    }
                                }
                            }

                            // 9: statistics of the result and of both persons.
                            TabPagina {
                                pagina: Component {
                                    ColumnLayout {
                                        objectName: "statistiekTab"
                                        spacing: 0
                                        TabBalk {
                                            id: statTabs
                                            objectName: "statistiekTabs"
                                            Layout.fillWidth: true
                                            TabKnop { objectName: "statResultaat"; text: scherm.vm.methodeLabel }
                                            TabKnop { objectName: "statPersonen"; text: scherm.s.HeaderSynastrieStatistieken }
                                        }
                                        StackLayout {
                                            Layout.fillWidth: true
                                            Layout.fillHeight: true
                                            currentIndex: statTabs.currentIndex
                                            ScrollView {
                                                contentWidth: availableWidth
                                                ColumnLayout {
                                                    x: 12
                                                    y: 10
                                                    width: parent.width - 24
                                                    spacing: 16
                                                    StatistiekGroep { kop: scherm.s.HeaderElementen; van: 0; aantal: 4 }
                                                    StatistiekGroep { kop: scherm.s.HeaderModaliteiten; van: 4; aantal: 3 }
                                                    StatistiekGroep { kop: scherm.s.HeaderPolariteiten; van: 7; aantal: 2 }
                                                    Label {
                                                        text: scherm.s.StatistiekVoetnoot
                                                        font.pixelSize: Stijl.tabelGrootte
                                                        opacity: 0.5
                                                    }
                                                }
                                            }
                                            ScrollView {
                                                contentWidth: availableWidth
                                                GridLayout {
                                                    objectName: "personenStatistiek"
                                                    x: 12
                                                    y: 10
                                                    width: parent.width - 24
                                                    columns: 3
                                                    columnSpacing: 8
                                                    rowSpacing: 6
                                                    Item { Layout.preferredWidth: 120; Layout.preferredHeight: 1 }
                                                    Label {
                                                        Layout.fillWidth: true
                                                        text: scherm.vm.label1
                                                        horizontalAlignment: Text.AlignHCenter
                                                        font.pixelSize: Stijl.tekstGrootte
                                                        font.weight: Font.DemiBold
                                                        elide: Text.ElideRight
                                                    }
                                                    Label {
                                                        Layout.fillWidth: true
                                                        text: scherm.vm.label2
                                                        horizontalAlignment: Text.AlignHCenter
                                                        font.pixelSize: Stijl.tekstGrootte
                                                        font.weight: Font.DemiBold
                                                        elide: Text.ElideRight
                                                    }
                                                    Repeater {
                                                        model: 9
                                                        delegate: Label {
                                                            id: persoonNaam
                                                            required property int index
                                                            Layout.row: 1 + persoonNaam.index
                                                            Layout.column: 0
                                                            text: scherm.vm.groepNamen[persoonNaam.index]
                                                            font.pixelSize: Stijl.kleinGrootte
                                                            opacity: 0.6
                                                        }
                                                    }
                                                    Repeater {
                                                        model: 9
                                                        delegate: Label {
                                                            id: p1
                                                            required property int index
                                                            objectName: "p1Procent" + p1.index
                                                            Layout.row: 1 + p1.index
                                                            Layout.column: 1
                                                            Layout.fillWidth: true
                                                            horizontalAlignment: Text.AlignHCenter
                                                            text: scherm.vm.p1Procent[p1.index]
                                                            font.pixelSize: 13
                                                            font.bold: true
                                                        }
                                                    }
                                                    Repeater {
                                                        model: 9
                                                        delegate: Label {
                                                            id: p2
                                                            required property int index
                                                            objectName: "p2Procent" + p2.index
                                                            Layout.row: 1 + p2.index
                                                            Layout.column: 2
                                                            Layout.fillWidth: true
                                                            horizontalAlignment: Text.AlignHCenter
                                                            text: scherm.vm.p2Procent[p2.index]
                                                            font.pixelSize: 13
                                                            font.bold: true
                                                        }
                                                    }
                                                    Label {
                                                        Layout.row: 10
                                                        Layout.column: 0
                                                        Layout.columnSpan: 3
                                                        Layout.topMargin: 8
                                                        text: scherm.s.StatistiekVoetnoot
                                                        font.pixelSize: Stijl.tabelGrootte
                                                        opacity: 0.5
                                                    }
                                                }
                                            }
                                        }
                                    }
                                }
                            }

                            TabPagina {
                                pagina: Component {
                                    EducatieTab {
                                        objectName: "educatieTab"
                                        niveaus: scherm.vm.educatie
                                    }
                                }
                            }
                        }
                    }
                }
            }

            Label {
                objectName: "foutmelding"
                Layout.fillWidth: true
                Layout.leftMargin: 8
                Layout.rightMargin: 8
                Layout.topMargin: 4
                visible: scherm.vm.heeftFoutmelding
                text: scherm.vm.foutmelding
                color: Stijl.foutTekst
                font.pixelSize: Stijl.tekstGrootte
                wrapMode: Text.Wrap
            }
            Label {
                objectName: "status"
                Layout.fillWidth: true
                Layout.leftMargin: 8
                Layout.rightMargin: 8
                visible: text.length > 0
                text: scherm.vm.statusTekst
                font.pixelSize: Stijl.kleinGrootte
                opacity: 0.6
                // A saved file's path in full; its lines are taken from the tabs above, so
                // the bars under it do not move.
                wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            }

            // The options bar.
            Item {
                id: optieBalk
                Layout.fillWidth: true
                implicitHeight: opties.implicitHeight + 9
                Rectangle {
                    width: parent.width
                    height: 1
                    color: scherm.U.Universal.chromeDisabledLowColor
                }
                Flow {
                    id: opties
                    objectName: "optiesBalk"
                    x: 8
                    y: 5
                    width: parent.width - 16
                    spacing: 12
                    CheckBox {
                        objectName: "mcMiddelpunt"
                        visible: !scherm.vm.isDavison
                        text: scherm.s.LabelMcMiddelpuntMethode
                        font.pixelSize: Stijl.tekstGrootte
                        checked: scherm.vm.gebruikMcMiddelpuntMethode
                        onToggled: scherm.vm.gebruikMcMiddelpuntMethode = checked
                        Accessible.name: text
                    }
                    CheckBox {
                        objectName: "midpoints"
                        visible: !scherm.vm.isDavison
                        text: scherm.s.LabelToonMidpoints
                        font.pixelSize: Stijl.tekstGrootte
                        checked: scherm.vm.toonMidpoints
                        onToggled: scherm.vm.toonMidpoints = checked
                        Accessible.name: text
                    }
                    CheckBox {
                        objectName: "bronkaartenInWiel"
                        visible: !scherm.vm.isDavison
                        text: scherm.s.LabelToonBronkaartenInWiel
                        font.pixelSize: Stijl.tekstGrootte
                        checked: scherm.vm.toonBronkaartenInWiel
                        onToggled: scherm.vm.toonBronkaartenInWiel = checked
                        Accessible.name: text
                    }
                    RowLayout {
                        visible: !scherm.vm.isDavison
                        spacing: 5
                        height: 40
                        Label {
                            objectName: "harmonischeFactorLabel"
                            text: scherm.s.HarmonicsHarmonisch
                            font.pixelSize: Stijl.tekstGrootte
                        }
                        CompacteSpinBox {
                            objectName: "harmonischeFactor"
                            Layout.preferredWidth: 90
                            from: 0
                            to: scherm.vm.harmonischeFactorTot
                            editable: true
                            value: scherm.vm.harmonischeFactor
                            textFromValue: (v) => String(v)
                            onValueModified: scherm.vm.harmonischeFactor = value
                            Accessible.name: scherm.s.HarmonicsHarmonisch
                        }
                    }
                    CheckBox {
                        objectName: "grootCirkel"
                        visible: scherm.vm.isDavison
                        text: scherm.s.LabelGrootCirkelMiddelpunt
                        font.pixelSize: Stijl.tekstGrootte
                        checked: scherm.vm.gebruikGrootCirkelMiddelpunt
                        onToggled: scherm.vm.gebruikGrootCirkelMiddelpunt = checked
                        Accessible.name: text
                    }
                    RowLayout {
                        visible: scherm.vm.isDavison
                        spacing: 5
                        height: 40
                        Label { text: scherm.s.LabelGewichtP1; font.pixelSize: Stijl.tekstGrootte }
                        Slider {
                            objectName: "gewichtP1"
                            Layout.preferredWidth: 80
                            from: 0
                            to: 1
                            value: scherm.vm.gewichtP1
                            onMoved: scherm.vm.gewichtP1 = value
                            Accessible.name: scherm.s.LabelGewichtP1
                        }
                        Label {
                            objectName: "gewichtP1Tekst"
                            Layout.minimumWidth: 30
                            text: scherm.vm.gewichtP1Tekst
                            font.pixelSize: Stijl.kleinGrootte
                            opacity: 0.7
                        }
                    }
                    CheckBox {
                        objectName: "parsHerberekenen"
                        text: scherm.s.LabelHerberekeningArabischeDelen
                        font.pixelSize: Stijl.tekstGrootte
                        checked: scherm.vm.herberekeningArabischeDelen
                        onToggled: scherm.vm.herberekeningArabischeDelen = checked
                        Accessible.name: text
                    }
                    CheckBox {
                        objectName: "alleenMajeur"
                        text: scherm.s.LabelAlleenMajeureAspecten
                        font.pixelSize: Stijl.tekstGrootte
                        checked: scherm.vm.alleenMajeureAspecten
                        onToggled: scherm.vm.alleenMajeureAspecten = checked
                        Accessible.name: text
                    }
                    RowLayout {
                        spacing: 5
                        height: 40
                        Label { text: scherm.s.LabelOrbReductie; font.pixelSize: Stijl.tekstGrootte }
                        CompacteSpinBox {
                            objectName: "orbReductie"
                            Layout.preferredWidth: 95
                            from: 0
                            to: scherm.vm.orbReductieTot
                            stepSize: scherm.vm.orbReductieStap
                            editable: true
                            value: scherm.vm.orbReductie
                            textFromValue: (v) => String(v)
                            onValueModified: scherm.vm.orbReductie = value
                            Accessible.name: scherm.s.LabelOrbReductie
                        }
                    }
                }
            }

            // The action bar: to either source chart, copy and print on the left; export, the
            // saves under either person and close docked on the right, close outermost. Where
            // both do not fit on one line (beside the side bar at the smallest window in French)
            // the right-hand group takes a second line, still docked on the right.
            // Placed by hand: a layout of the two groups would shrink to the wider group on two
            // lines, so that the right-hand group no longer reached the bar's right edge.
            Item {
                id: actieBalk
                objectName: "actieBalk"
                Layout.fillWidth: true
                Layout.leftMargin: 8
                Layout.rightMargin: 8
                Layout.topMargin: 4
                Layout.bottomMargin: 5
                readonly property real afstand: 4
                readonly property bool opEenRegel: width >= actiesLinks.implicitWidth + actiesRechts.implicitWidth + 2 * afstand
                implicitHeight: opEenRegel ? Math.max(actiesLinks.implicitHeight, actiesRechts.implicitHeight)
                                           : actiesLinks.implicitHeight + afstand + actiesRechts.implicitHeight
                RowLayout {
                    id: actiesLinks
                    x: 0
                    y: actieBalk.opEenRegel ? (actieBalk.height - height) / 2 : 0
                    width: implicitWidth
                    height: implicitHeight
                    spacing: 4
                    Button {
                        objectName: "naarKaart1"
                        visible: scherm.vm.kanOpenBronkaart
                        text: scherm.s.LabelOpenBronkaart1
                        enabled: scherm.vm.openBronkaart1Command.canExecute
                        onClicked: scherm.vm.openBronkaart1Command.execute()
                        Accessible.name: text
                    }
                    Button {
                        objectName: "naarKaart2"
                        visible: scherm.vm.kanOpenBronkaart
                        text: scherm.s.LabelOpenBronkaart2
                        enabled: scherm.vm.openBronkaart2Command.canExecute
                        onClicked: scherm.vm.openBronkaart2Command.execute()
                        Accessible.name: text
                    }
                    Button {
                        objectName: "kopieer"
                        text: scherm.s.Kopieren
                        onClicked: scherm.vm.kopieerCommand.execute()
                        Accessible.name: text
                    }
                    Button {
                        objectName: "afdrukken"
                        visible: scherm.vm.kanAfdrukken
                        text: scherm.s.Afdrukken
                        enabled: scherm.vm.afdrukkenCommand.canExecute
                        onClicked: scherm.vm.afdrukkenCommand.execute()
                        Accessible.name: text
                    }
                }
                RowLayout {
                    id: actiesRechts
                    objectName: "actiesRechts"
                    x: actieBalk.width - width
                    y: actieBalk.opEenRegel ? (actieBalk.height - height) / 2 : actiesLinks.height + actieBalk.afstand
                    width: implicitWidth
                    height: implicitHeight
                    spacing: 6
                    Button {
                        objectName: "exporteerCsv"
                        visible: scherm.vm.kanExporteren
                        text: scherm.s.LabelExporteerCsv
                        enabled: scherm.vm.exporteerCsvCommand.canExecute
                        onClicked: scherm.vm.exporteerCsvCommand.execute()
                        Accessible.name: text
                    }
                    ColumnLayout {
                        Layout.fillWidth: false
                        visible: scherm.vm.kanOpslaan
                        spacing: 2
                        Button {
                            objectName: "opslaanBij1"
                            Layout.fillWidth: true
                            padding: 3
                            leftPadding: 8
                            rightPadding: 8
                            text: scherm.vm.opslaanBijLabel1
                            font.pixelSize: Stijl.kleinGrootte
                            enabled: scherm.vm.opslaanBijPersoon1Command.canExecute
                            onClicked: scherm.vm.opslaanBijPersoon1Command.execute()
                            Accessible.name: text
                        }
                        Button {
                            objectName: "opslaanBij2"
                            Layout.fillWidth: true
                            padding: 3
                            leftPadding: 8
                            rightPadding: 8
                            text: scherm.vm.opslaanBijLabel2
                            font.pixelSize: Stijl.kleinGrootte
                            enabled: scherm.vm.opslaanBijPersoon2Command.canExecute
                            onClicked: scherm.vm.opslaanBijPersoon2Command.execute()
                            Accessible.name: text
                        }
                    }
                    Button {
                        objectName: "sluiten"
                        text: scherm.s.Sluiten
                        onClicked: scherm.vm.sluitenCommand.execute()
                        Accessible.name: text
                    }
                }
            }
        }
    }
}
