import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vededuvezi
import QtQuick.Controls.Universal as U

// Qt 6.4's ListView makes its header and footer in a context of their own, so this file's
// components cannot be bound to it (pragma ComponentBehavior: Bound, which lets qmllint see
// a component reach the file's ids): the lines of its components that read ids of the file
// say so to the check.

// The progressions and directions of one chart: the screen's top, the option band (the five
// methods, the primary method with its description, the converse box, the age and the date,
// the status line), the chart's facts, then the natal wheel beside four tabs: the progressed
// positions, their aspects to the natal chart, the directions table (primary directions
// only) and the education panel. When the view model asks for it (directieScrollTeller),
// the directions list brings the selected row into view, after the current notification.
Item {
    id: scherm
    objectName: "progressiesView"
    required property ProgressiesViewModel vm

    // The method's member name and its text, in the order of the line.
    readonly property var methoden: [
        { naam: "Primair", tekst: scherm.vm.Strings.MenuPrimaireDirecties },
        { naam: "Secundair", tekst: scherm.vm.Strings.MenuSecundaireDirecties },
        { naam: "Tertiair", tekst: scherm.vm.Strings.MenuTertiaireDirecties },
        { naam: "SolaireArc", tekst: scherm.vm.Strings.MenuZonneboogDirecties },
        { naam: "MinEen", tekst: scherm.vm.Strings.MenuMinEenSysteemDirecties }
    ]

    component Kop: Label {
        font.pixelSize: 11
        font.weight: Font.DemiBold
        opacity: 0.7
        elide: Text.ElideRight
    }
    component Cel: Label {
        font.pixelSize: 12
        elide: Text.ElideRight
    }
    // The positions table's columns are as wide as their headings and their longest cells in
    // the language shown (a switch of language makes the rows anew); the wheel gives up room to
    // the table. The version counter follows the list, which is replaced whole or grows.
    Cel { id: celVoorbeeld; visible: false }
    Cel { id: tekenVoorbeeld; visible: false; font.bold: true }
    Kop { id: kopVoorbeeld; visible: false }
    FontMetrics { id: celMaat; font: celVoorbeeld.font }
    FontMetrics { id: tekenMaat; font: tekenVoorbeeld.font }
    FontMetrics { id: kopMaat; font: kopVoorbeeld.font }
    property int positiesVersie: 0
    Connections {
        target: scherm.vm.posities
        function onModelReset() { ++scherm.positiesVersie }
        function onRowsInserted() { ++scherm.positiesVersie }
    }
    // Name, progressed longitude (its figures, 4 pixels and the sign glyph), natal longitude;
    // 8 pixels apart and 2 for the last glyph's overhang.
    readonly property var positieMaten: {
        const s = scherm.vm.Strings
        const uit = [s.KolPlaneet, s.KolGeprogresseerd, s.LabelRadix].map(k => Math.ceil(kopMaat.advanceWidth(k)) + 8)
        const lijst = scherm.vm.posities
        for (let i = 0; scherm.positiesVersie >= 0 && i < lijst.count; ++i) {
            const r = lijst.at(i)
            uit[0] = Math.max(uit[0], Math.ceil(celMaat.advanceWidth(r.puntNaam)) + 10)
            uit[1] = Math.max(uit[1], Math.ceil(celMaat.advanceWidth(r.lengteTekst) + 4 + tekenMaat.advanceWidth(r.lengteTeken)) + 10)
            uit[2] = Math.max(uit[2], Math.ceil(celMaat.advanceWidth(r.radixLengte) + 4 + tekenMaat.advanceWidth(r.radixTeken)) + 10)
        }
        return uit
    }
    // The glyph column, the three above, the two marks, the rows' margins (12 on either side)
    // and the scroll bar (14).
    readonly property real positiesNodig: 24 + positieMaten[0] + positieMaten[1] + positieMaten[2] + 40 + 24 + 14

    // The directions table's columns as wide as their headings and their longest cells, 8
    // pixels apart; while that table is shown the tabs take what it needs beside the wheel.
    property int directiesVersie: 0
    Connections {
        target: scherm.vm.directieRijen
        function onModelReset() { ++scherm.directiesVersie }
        function onRowsInserted() { ++scherm.directiesVersie }
        function onRowsRemoved() { ++scherm.directiesVersie }
    }
    readonly property var directieMaten: {
        const s = scherm.vm.Strings
        const uit = [s.KolLeeftijd, s.KolDatum, s.KolPromissor, s.KolAspect, s.KolSignificator, s.KolRichting,
                     s.KolBoog].map(k => Math.ceil(kopMaat.advanceWidth(k)) + 8)
        const lijst = scherm.vm.directieRijen
        for (let i = 0; scherm.directiesVersie >= 0 && i < lijst.count; ++i) {
            const r = lijst.at(i)
            const cellen = [r.leeftijdTekst, r.datumTekst, r.promissorTekst, r.aspectTekst, r.significatorTekst,
                            r.richtingTekst, r.boogTekst]
            for (let k = 0; k < cellen.length; ++k) uit[k] = Math.max(uit[k], Math.ceil(celMaat.advanceWidth(cellen[k])) + 8)
        }
        return uit
    }
    // The columns, the rows' margins (12 on either side) and the scroll bar (14).
    readonly property real directiesNodig: directieMaten.reduce((a, b) => a + b, 0) + 24 + 14

    // A selectable row of a result list: the list's `gekozen` row is highlighted, a click
    // chooses it.
    component Rij: Item {
        id: rij
        required property int index
        property int gekozen: -1
        property alias kolommen: raster.kolommen
        default property alias cellen: raster.data
        signal gekozenDoorKlik(int index)
        width: ListView.view ? ListView.view.width : 0
        implicitHeight: 22
        Rectangle {
            anchors.fill: parent
            visible: rij.index === rij.gekozen
            color: Stijl.actiefAchtergrond
            opacity: 0.25
        }
        KolomRaster {
            id: raster
            anchors.fill: parent
            anchors.leftMargin: 12
            anchors.rightMargin: 12
            anchors.topMargin: 2
            anchors.bottomMargin: 2
        }
        TapHandler { onTapped: rij.gekozenDoorKlik(rij.index) }
    }

    Connections {
        target: scherm.vm
        function onDirectieScrollTellerChanged() {
            const rij = scherm.vm.geselecteerdeDirectieIndex
            if (rij >= 0) Qt.callLater(() => directieLijst.positionViewAtIndex(rij, ListView.Contain))
        }
    }

    // Lower than its top and the room the tabs and their tables need, the screen scrolls as a
    // page (beside the side bar of the smallest window), so the tables keep that room.
    SchermScroll {
        id: pagina
        objectName: "progressiesPagina"
        anchors.fill: parent
        minimumHoogte: kop.implicitHeight + optieBand.implicitHeight + 340
        ColumnLayout {
            anchors.fill: parent
            spacing: 0

            SchermKop {
                id: kop
                titel: scherm.vm.Strings.MenuProgressies
                naam: scherm.vm.naam
                commando: scherm.vm.terugCommand
                regelAfstand: 4
                // The chart's facts.
                Flow {
                    Layout.fillWidth: true
                    spacing: 20
                    Row {
                        spacing: 6
                        Cel { text: scherm.vm.Strings.Geboortedatum; opacity: 0.7 }
                        Cel { objectName: "geboorteTekst"; text: scherm.vm.datumLokaal }
                    }
                    Row {
                        spacing: 6
                        Cel { text: scherm.vm.Strings.HuisSysteem; opacity: 0.7 }
                        Cel { objectName: "huissysteemTekst"; text: scherm.vm.huissysteem }
                    }
                }
            }

            // The option band: method, moment, status.
            Rectangle {
                id: optieBand
                objectName: "optieBand"
                Layout.fillWidth: true
                implicitHeight: opties.implicitHeight + 12
                color: scherm.U.Universal.chromeMediumColor

                ColumnLayout {
                    id: opties
                    x: 10
                    y: 6
                    width: parent.width - 20
                    spacing: 6

                    Flow {
                        Layout.fillWidth: true
                        spacing: 12

                        ButtonGroup { id: methodeGroep }
                        Repeater {
                            model: scherm.methoden
                            delegate: RadioButton {
                                required property var modelData
                                objectName: "methode" + modelData.naam
                                ButtonGroup.group: methodeGroep // qmllint disable unqualified
                                text: modelData.tekst
                                font.pixelSize: 12
                                checked: scherm.vm.progressieType === modelData.naam // qmllint disable unqualified
                                onToggled: if (checked) scherm.vm.progressieType = modelData.naam // qmllint disable unqualified
                                Accessible.name: modelData.tekst
                            }
                        }
                        Column {
                            objectName: "primaireMethodeGroep"
                            visible: scherm.vm.toonPrimaireMethode
                            spacing: 2
                            KeuzeLijst {
                                objectName: "primaireMethode"
                                font.pixelSize: 12
                                model: [ scherm.vm.Strings.ProgressiePtolemeisch, scherm.vm.Strings.ProgressiePlacidus,
                                         scherm.vm.Strings.ProgressieRegiomontanus ]
                                gekozen: scherm.vm.primaireMethodeIndex
                                onActivated: (index) => scherm.vm.primaireMethodeIndex = index
                                Accessible.name: scherm.vm.Strings.MenuPrimaireDirecties
                            }
                        }
                        CheckBox {
                            objectName: "conversiefVak"
                            text: scherm.vm.Strings.LabelConversief
                            font.pixelSize: 12
                            checked: scherm.vm.isConversief
                            onToggled: scherm.vm.isConversief = checked
                            Accessible.name: scherm.vm.Strings.LabelConversief
                        }
                        ProgressBar {
                            objectName: "bezigBalk"
                            indeterminate: true
                            width: 80
                            height: 4
                            visible: scherm.vm.isBezig
                        }
                    }

                    Label {
                        objectName: "methodeBeschrijving"
                        Layout.fillWidth: true
                        visible: scherm.vm.toonPrimaireMethode
                        text: scherm.vm.methodeBeschrijving
                        font.pixelSize: 10
                        opacity: 0.6
                        wrapMode: Text.WordWrap
                    }

                    Flow {
                        Layout.fillWidth: true
                        spacing: 20
                        Row {
                            spacing: 8
                            Label {
                                anchors.verticalCenter: parent.verticalCenter
                                text: scherm.vm.Strings.LabelLeeftijd
                                font.pixelSize: 12
                            }
                            DecimaalSpinBox {
                                objectName: "leeftijdInvoer"
                                width: 130
                                font.pixelSize: 12
                                van: scherm.vm.leeftijdVan
                                tot: scherm.vm.leeftijdTot
                                stap: 0.1
                                decimalen: 2
                                waarde: scherm.vm.leeftijdJaren
                                onBewerkt: (w) => scherm.vm.leeftijdJaren = w
                                Accessible.name: scherm.vm.Strings.LabelLeeftijd
                            }
                            Label {
                                anchors.verticalCenter: parent.verticalCenter
                                text: scherm.vm.Strings.LevenslijnJaar
                                font.pixelSize: 12
                            }
                        }
                        Row {
                            spacing: 8
                            Label {
                                anchors.verticalCenter: parent.verticalCenter
                                text: scherm.vm.Strings.LabelOfDatum
                                font.pixelSize: 12
                            }
                            DatumKiezer {
                                objectName: "datumInvoer"
                                width: Math.max(210, implicitWidth)
                                datum: scherm.vm.progressieDatum // qmllint disable type
                                onBewerkt: (d) => scherm.vm.progressieDatum = d
                            }
                        }
                    }

                    Label {
                        objectName: "statusTekst"
                        Layout.fillWidth: true
                        Layout.topMargin: 2
                        visible: scherm.vm.statusTekst.length > 0
                        text: scherm.vm.statusTekst
                        font.pixelSize: 11
                        font.italic: true
                        opacity: 0.65
                        wrapMode: Text.WordWrap
                    }
                    Label {
                        objectName: "foutmelding"
                        Layout.fillWidth: true
                        visible: scherm.vm.heeftFoutmelding
                        text: scherm.vm.foutmelding
                        color: Stijl.foutTekst
                        font.pixelSize: 12
                        wrapMode: Text.WordWrap
                    }
                }
            }

            // Wheel | splitter | tabs: half the width each, the tabs at least what the positions
            // table needs; where that leaves the wheel less than its legible width, the wheel and
            // the splitter give way. A double tap on the splitter makes both halves equal again.
            KolomRaster {
                id: lichaam
                objectName: "progressiesLichaam"
                Layout.fillWidth: true
                Layout.fillHeight: true
                kolommen: [ KolomDefinitie { leesbaar: Stijl.wielLeesbaar },
                            KolomDefinitie { breedte: 4; eenheid: KolomDefinitie.Pixels; hoortBij: 0 },
                            KolomDefinitie { minimum: Math.max(520, scherm.positiesNodig,
                                                               scherm.vm.geselecteerdTabIndex === 2 ? scherm.directiesNodig : 0) } ]

                Item {
                    KolomRaster.kolom: 0
                    Horoscoopwiel {
                        objectName: "progressiesWiel"
                        anchors.fill: parent
                        anchors.margins: 8
                        visible: scherm.vm.heeftWiel
                        chartData: scherm.vm.wielData
                        settings: scherm.vm.displaySettings
                        omgeving: scherm.vm.wielOmgeving
                    }
                }

                KolomSplitser {
                    objectName: "splitser"
                    KolomRaster.kolom: 1
                    visible: scherm.vm.heeftWiel
                    KolomSplitserHerstel.herstelenOp: 0
                }

                ColumnLayout {
                    KolomRaster.kolom: 2
                    spacing: 0

                    Flow {
                        objectName: "tabs"
                        Layout.fillWidth: true
                        Repeater {
                            model: [ scherm.vm.Strings.TabPositiesLabel, scherm.vm.Strings.TabAspecten,
                                     scherm.vm.Strings.TabDirectietabel, Strings.TabEducatie ]
                            delegate: TabKnop {
                                required property string modelData
                                required property int index
                                objectName: "tab" + index
                                text: modelData
                                autoExclusive: false
                                visible: index !== 2 || scherm.vm.toonDirectieTabblad // qmllint disable unqualified
                                checked: scherm.vm.geselecteerdTabIndex === index // qmllint disable unqualified
                                onClicked: scherm.vm.geselecteerdTabIndex = index // qmllint disable unqualified
                                Accessible.name: modelData
                            }
                        }
                    }

                    TabInhoud {
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        StackLayout {
                            objectName: "tabPaginas"
                            anchors.fill: parent
                            currentIndex: scherm.vm.geselecteerdTabIndex

                            // Positions.
                            ColumnLayout {
                                spacing: 0
                                KolomRaster {
                                    Layout.fillWidth: true
                                    Layout.leftMargin: 12
                                    Layout.topMargin: 6
                                    Layout.rightMargin: 26
                                    Layout.bottomMargin: 2
                                    implicitHeight: 16
                                    kolommen: [ KolomDefinitie { breedte: 24; eenheid: KolomDefinitie.Pixels },
                                                KolomDefinitie { breedte: scherm.positieMaten[0]; eenheid: KolomDefinitie.Pixels },
                                                KolomDefinitie { breedte: scherm.positieMaten[1]; eenheid: KolomDefinitie.Pixels },
                                                KolomDefinitie { breedte: scherm.positieMaten[2]; eenheid: KolomDefinitie.Pixels },
                                                KolomDefinitie { breedte: 20; eenheid: KolomDefinitie.Pixels },
                                                KolomDefinitie { breedte: 20; eenheid: KolomDefinitie.Pixels },
                                                KolomDefinitie { breedte: 1 } ]
                                    Kop { KolomRaster.kolom: 1; text: scherm.vm.Strings.KolPlaneet }
                                    Kop { KolomRaster.kolom: 2; text: scherm.vm.Strings.KolGeprogresseerd }
                                    Kop { KolomRaster.kolom: 3; text: scherm.vm.Strings.LabelRadix }
                                    Label { KolomRaster.kolom: 4; text: "\u2295"; font.pixelSize: 11; opacity: 0.4 }
                                    Label { KolomRaster.kolom: 5; text: "\u2302"; font.pixelSize: 11; opacity: 0.4 }
                                }
                                ListView {
                                    objectName: "positiesLijst"
                                    Layout.fillWidth: true
                                    Layout.fillHeight: true
                                    clip: true
                                    boundsBehavior: Flickable.StopAtBounds
                                    ScrollBar.vertical: ScrollBar {}
                                    model: scherm.vm.posities
                                    delegate: Rij {
                                        id: positieRij
                                        required property var modelData
                                        gekozen: scherm.vm.geselecteerdeProgressieIndex // qmllint disable unqualified
                                        onGekozenDoorKlik: (i) => scherm.vm.geselecteerdeProgressieIndex = i
                                        kolommen: [ KolomDefinitie { breedte: 24; eenheid: KolomDefinitie.Pixels },
                                                    KolomDefinitie { breedte: scherm.positieMaten[0]; eenheid: KolomDefinitie.Pixels }, // qmllint disable unqualified
                                                    KolomDefinitie { breedte: scherm.positieMaten[1]; eenheid: KolomDefinitie.Pixels }, // qmllint disable unqualified
                                                    KolomDefinitie { breedte: scherm.positieMaten[2]; eenheid: KolomDefinitie.Pixels }, // qmllint disable unqualified
                                                    KolomDefinitie { breedte: 20; eenheid: KolomDefinitie.Pixels },
                                                    KolomDefinitie { breedte: 20; eenheid: KolomDefinitie.Pixels },
                                                    KolomDefinitie { breedte: 1 } ]
                                        Cel { KolomRaster.kolom: 0; text: positieRij.modelData.puntSymbool; opacity: 0.6 }
                                        Cel { objectName: "puntNaam"; KolomRaster.kolom: 1; text: positieRij.modelData.puntNaam }
                                        Row {
                                            KolomRaster.kolom: 2
                                            spacing: 4
                                            opacity: 0.85
                                            Cel { objectName: "lengteTekst"; text: positieRij.modelData.lengteTekst }
                                            Cel { text: positieRij.modelData.lengteTeken; font.bold: true }
                                        }
                                        Row {
                                            KolomRaster.kolom: 3
                                            spacing: 4
                                            opacity: 0.7
                                            Cel { objectName: "radixTekst"; text: positieRij.modelData.radixLengte }
                                            Cel { text: positieRij.modelData.radixTeken; font.bold: true }
                                        }
                                        Cel {
                                            objectName: "tekenwissel"
                                            KolomRaster.kolom: 4
                                            text: positieRij.modelData.wisselMark
                                            color: Stijl.kaartOverrideBadgeBrush
                                            visible: positieRij.modelData.isTekenwissel
                                            ToolTip.visible: tekenTip.hovered
                                            ToolTip.text: Strings.ProgressieTekenwissel
                                            HoverHandler { id: tekenTip }
                                        }
                                        Cel {
                                            objectName: "huiswissel"
                                            KolomRaster.kolom: 5
                                            text: positieRij.modelData.huisMark
                                            color: Stijl.accentLicht1
                                            visible: positieRij.modelData.isHuiswissel
                                            ToolTip.visible: huisTip.hovered
                                            ToolTip.text: Strings.ProgressieHuiswissel
                                            HoverHandler { id: huisTip }
                                        }
                                    }
                                }
                            }

                            // Aspects.
                            ColumnLayout {
                                spacing: 0
                                KolomRaster {
                                    Layout.fillWidth: true
                                    Layout.leftMargin: 12
                                    Layout.topMargin: 6
                                    Layout.rightMargin: 26
                                    Layout.bottomMargin: 2
                                    implicitHeight: 16
                                    kolommen: [ KolomDefinitie {}, KolomDefinitie {}, KolomDefinitie {},
                                                KolomDefinitie { breedte: 55; eenheid: KolomDefinitie.Pixels } ]
                                    Kop { KolomRaster.kolom: 0; text: scherm.vm.Strings.KolGeprogresseerd }
                                    Kop { KolomRaster.kolom: 1; text: scherm.vm.Strings.KolAspect }
                                    Kop { KolomRaster.kolom: 2; text: scherm.vm.Strings.LabelRadix }
                                    Kop { KolomRaster.kolom: 3; text: scherm.vm.Strings.KolOrb }
                                }
                                ListView {
                                    objectName: "aspectenLijst"
                                    Layout.fillWidth: true
                                    Layout.fillHeight: true
                                    clip: true
                                    boundsBehavior: Flickable.StopAtBounds
                                    ScrollBar.vertical: ScrollBar {}
                                    model: scherm.vm.aspecten
                                    delegate: Rij {
                                        id: aspectRij
                                        required property var modelData
                                        gekozen: scherm.vm.geselecteerdAspectIndex // qmllint disable unqualified
                                        onGekozenDoorKlik: (i) => scherm.vm.geselecteerdAspectIndex = i
                                        kolommen: [ KolomDefinitie {}, KolomDefinitie {}, KolomDefinitie {},
                                                    KolomDefinitie { breedte: 55; eenheid: KolomDefinitie.Pixels } ]
                                        Cel { KolomRaster.kolom: 0; text: aspectRij.modelData.puntA; verticalAlignment: Text.AlignVCenter }
                                        Cel { KolomRaster.kolom: 1; text: aspectRij.modelData.type; verticalAlignment: Text.AlignVCenter }
                                        Cel { KolomRaster.kolom: 2; text: aspectRij.modelData.puntB; verticalAlignment: Text.AlignVCenter }
                                        Cel { KolomRaster.kolom: 3; text: aspectRij.modelData.orb; opacity: 0.7; verticalAlignment: Text.AlignVCenter }
                                    }
                                }
                            }

                            // The directions table. The table keeps at least half the page: its
                            // notes and filters above it take what the other half leaves beside the
                            // actions and the column heads, and scroll there when they need more
                            // (the method's note runs long in French). The actions and their
                            // outcome line stay in view between them and the table; the outcome
                            // line keeps its room while it is empty, so the buttons never move when
                            // it fills.
                            ColumnLayout {
                                id: directiePagina
                                objectName: "directiePagina"
                                spacing: 0
                                // What the notes and filters may take: half the page, less the
                                // buttons, one line of their outcome, the note when there is one
                                // and the column heads. A longer outcome takes its lines from the
                                // table, never from above the buttons.
                                readonly property real kopRuimte: Math.max(0, height / 2 - knoppen.implicitHeight - 4
                                                                              - eenRegel.implicitHeight
                                                                              - (notitie.visible ? notitie.implicitHeight + 4 : 0)
                                                                              - acties.Layout.topMargin - acties.Layout.bottomMargin
                                                                              - directieKoppen.implicitHeight
                                                                              - directieKoppen.Layout.topMargin
                                                                              - directieKoppen.Layout.bottomMargin)

                                // Tab through the filters keeps the one with the focus in view.
                                FormulierScroll {
                                    id: directieKop
                                    objectName: "directieKop"
                                    Layout.fillWidth: true
                                    Layout.preferredHeight: Math.min(kopKolom.implicitHeight, directiePagina.kopRuimte)
                                    focusMarge: 4
                                    // While they scroll, their bar says so.
                                    ScrollBar.vertical.policy: contentHeight > height ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded

                                    ColumnLayout {
                                        id: kopKolom
                                        width: directieKop.availableWidth
                                        spacing: 0
                                        Column {
                                            Layout.fillWidth: true
                                            Layout.leftMargin: 10
                                            Layout.rightMargin: 10
                                            Layout.topMargin: 6
                                            Layout.bottomMargin: 2
                                            spacing: 4
                                            Label {
                                                objectName: "directieMethodeTekst"
                                                width: parent.width
                                                text: scherm.vm.directieMethodeTekst
                                                font.pixelSize: 11
                                                opacity: 0.75
                                                wrapMode: Text.WordWrap
                                            }
                                            Label {
                                                objectName: "placidusConversTekst"
                                                width: parent.width
                                                visible: scherm.vm.toonDirectiePlacidusConvers
                                                text: scherm.vm.directiePlacidusConversTekst
                                                font.pixelSize: 11
                                                opacity: 0.75
                                                wrapMode: Text.WordWrap
                                            }
                                        }
                                        Rectangle {
                                            objectName: "geboortetijdWaarschuwing"
                                            Layout.fillWidth: true
                                            Layout.leftMargin: 10
                                            Layout.rightMargin: 10
                                            Layout.topMargin: 2
                                            Layout.bottomMargin: 2
                                            visible: scherm.vm.toonGeboortetijdOnbekend
                                            implicitHeight: waarschuwing.implicitHeight + 8
                                            radius: 3
                                            color: "transparent"
                                            border.color: Stijl.kaartOverrideBadgeBrush
                                            Label {
                                                id: waarschuwing
                                                x: 8
                                                y: 4
                                                width: parent.width - 16
                                                text: scherm.vm.directieWaarschuwing
                                                font.pixelSize: 12
                                                wrapMode: Text.WordWrap
                                            }
                                        }
                                        Flow {
                                            objectName: "directieFilters"
                                            Layout.fillWidth: true
                                            Layout.leftMargin: 10
                                            Layout.rightMargin: 10
                                            Layout.topMargin: 4
                                            Layout.bottomMargin: 4
                                            spacing: 6

                                            Row {
                                                spacing: 6
                                                Label { anchors.verticalCenter: parent.verticalCenter; text: scherm.vm.Strings.LabelLeeftijd; font.pixelSize: 12 }
                                                Label { anchors.verticalCenter: parent.verticalCenter; text: scherm.vm.Strings.DirectieFilterVan; font.pixelSize: 12; opacity: 0.7 }
                                                DecimaalSpinBox {
                                                    objectName: "directieVan"
                                                    width: 90
                                                    font.pixelSize: 12
                                                    van: 0
                                                    tot: 120
                                                    waarde: scherm.vm.directieLeeftijdVan
                                                    onBewerkt: (w) => scherm.vm.directieLeeftijdVan = w
                                                    Accessible.name: scherm.vm.Strings.DirectieFilterVan
                                                }
                                                Label { anchors.verticalCenter: parent.verticalCenter; text: scherm.vm.Strings.DirectieFilterTot; font.pixelSize: 12; opacity: 0.7 }
                                                DecimaalSpinBox {
                                                    objectName: "directieTot"
                                                    width: 90
                                                    font.pixelSize: 12
                                                    van: 0
                                                    tot: 120
                                                    waarde: scherm.vm.directieLeeftijdTot
                                                    onBewerkt: (w) => scherm.vm.directieLeeftijdTot = w
                                                    Accessible.name: scherm.vm.Strings.DirectieFilterTot
                                                }
                                            }
                                            Flow {
                                                width: parent.width
                                                spacing: 8
                                                Label { height: 32; verticalAlignment: Text.AlignVCenter; text: scherm.vm.Strings.DirectieFilterSignificatoren; font.pixelSize: 12 }
                                                CheckBox {
                                                    objectName: "sigAscendant"; font.pixelSize: 12
                                                    text: scherm.vm.directieNaamAscendant; Accessible.name: text
                                                    checked: scherm.vm.directieSigAscendant; onToggled: scherm.vm.directieSigAscendant = checked
                                                }
                                                CheckBox {
                                                    objectName: "sigMidhemel"; font.pixelSize: 12
                                                    text: scherm.vm.directieNaamMidhemel; Accessible.name: text
                                                    checked: scherm.vm.directieSigMidhemel; onToggled: scherm.vm.directieSigMidhemel = checked
                                                }
                                                CheckBox {
                                                    objectName: "sigZon"; font.pixelSize: 12
                                                    text: scherm.vm.directieNaamZon; Accessible.name: text
                                                    checked: scherm.vm.directieSigZon; onToggled: scherm.vm.directieSigZon = checked
                                                }
                                                CheckBox {
                                                    objectName: "sigMaan"; font.pixelSize: 12
                                                    text: scherm.vm.directieNaamMaan; Accessible.name: text
                                                    checked: scherm.vm.directieSigMaan; onToggled: scherm.vm.directieSigMaan = checked
                                                }
                                                CheckBox {
                                                    objectName: "sigGelukspunt"; font.pixelSize: 12
                                                    text: scherm.vm.directieNaamGelukspunt; Accessible.name: text
                                                    checked: scherm.vm.directieSigGelukspunt; onToggled: scherm.vm.directieSigGelukspunt = checked
                                                }
                                                CheckBox {
                                                    objectName: "ookPlaneten"; font.pixelSize: 12
                                                    text: scherm.vm.Strings.DirectieFilterOokPlaneten; Accessible.name: text
                                                    checked: scherm.vm.directieOokPlaneten; onToggled: scherm.vm.directieOokPlaneten = checked
                                                }
                                            }
                                            CheckBox {
                                                objectName: "klassiekePlaneten"; font.pixelSize: 12
                                                text: scherm.vm.Strings.DirectieFilterKlassiekePlaneten; Accessible.name: text
                                                checked: scherm.vm.directieAlleenKlassiekePlaneten
                                                onToggled: scherm.vm.directieAlleenKlassiekePlaneten = checked
                                            }
                                            CheckBox {
                                                objectName: "hoofdaspecten"; font.pixelSize: 12
                                                text: scherm.vm.Strings.DirectieFilterHoofdaspecten; Accessible.name: text
                                                checked: scherm.vm.directieAlleenHoofdaspecten
                                                onToggled: scherm.vm.directieAlleenHoofdaspecten = checked
                                            }
                                            Row {
                                                spacing: 6
                                                Label { anchors.verticalCenter: parent.verticalCenter; text: scherm.vm.Strings.KolRichting; font.pixelSize: 12 }
                                                KeuzeLijst {
                                                    objectName: "richtingKeuze"
                                                    font.pixelSize: 12
                                                    model: [ scherm.vm.Strings.DirectieFilterBeide, scherm.vm.Strings.DirectieRichtingDirect,
                                                             scherm.vm.Strings.DirectieRichtingConvers ]
                                                    gekozen: scherm.vm.directieRichtingIndex
                                                    onActivated: (index) => scherm.vm.directieRichtingIndex = index
                                                    Accessible.name: scherm.vm.Strings.KolRichting
                                                }
                                            }
                                        }
                                    }
                                }

                                // One line of the outcome's font, never shown.
                                Label {
                                    id: eenRegel
                                    visible: false
                                    font: statusRegel.font
                                }

                                // The actions, their outcome (the count, a saved file, a failure)
                                // and the note on contacts that could not be computed.
                                Column {
                                    id: acties
                                    objectName: "directieActies"
                                    Layout.fillWidth: true
                                    Layout.leftMargin: 10
                                    Layout.rightMargin: 10
                                    Layout.topMargin: 2
                                    Layout.bottomMargin: 4
                                    spacing: 4
                                    Flow {
                                        id: knoppen
                                        width: parent.width
                                        spacing: 8
                                        Button {
                                            objectName: "toonOpWielKnop"
                                            font.pixelSize: 12
                                            text: scherm.vm.Strings.DirectieToonOpWiel
                                            enabled: scherm.vm.toonDirectieOpWielCommand.canExecute
                                            onClicked: scherm.vm.toonDirectieOpWielCommand.execute()
                                            Accessible.name: text
                                        }
                                        Button {
                                            objectName: "kopieerTabelKnop"
                                            font.pixelSize: 12
                                            text: scherm.vm.Strings.NotitieKopieer
                                            enabled: scherm.vm.kopieerDirectieTabelCommand.canExecute
                                            onClicked: scherm.vm.kopieerDirectieTabelCommand.execute()
                                            Accessible.name: text
                                        }
                                        Button {
                                            objectName: "exporteerCsvKnop"
                                            font.pixelSize: 12
                                            visible: scherm.vm.kanDirectieExporteren
                                            text: scherm.vm.Strings.LabelExporteerCsv
                                            enabled: scherm.vm.exporteerDirectieTabelCsvCommand.canExecute
                                            onClicked: scherm.vm.exporteerDirectieTabelCsvCommand.execute()
                                            Accessible.name: text
                                        }
                                    }
                                    // Shown while the table has rows (else the line stands over the
                                    // empty table); an empty line keeps the height of one.
                                    Label {
                                        id: statusRegel
                                        objectName: "directieStatusBoven"
                                        width: parent.width
                                        text: scherm.vm.toonDirectieStatusBoven ? scherm.vm.directieStatus : ""
                                        color: scherm.vm.directieStatusIsFout ? Stijl.foutTekst : scherm.U.Universal.foreground
                                        font.pixelSize: 11
                                        font.italic: true
                                        opacity: 0.65
                                        wrapMode: Text.WordWrap
                                        Accessible.name: text
                                    }
                                    Label {
                                        id: notitie
                                        objectName: "directieNotitie"
                                        width: parent.width
                                        visible: scherm.vm.directieNotitie.length > 0
                                        text: scherm.vm.directieNotitie
                                        font.pixelSize: 11
                                        opacity: 0.65
                                        wrapMode: Text.WordWrap
                                    }
                                }

                                KolomRaster {
                                    id: directieKoppen
                                    Layout.fillWidth: true
                                    Layout.leftMargin: 12
                                    Layout.topMargin: 6
                                    Layout.rightMargin: 26
                                    Layout.bottomMargin: 2
                                    implicitHeight: 16
                                    kolommen: [ KolomDefinitie { breedte: scherm.directieMaten[0]; eenheid: KolomDefinitie.Pixels },
                                                KolomDefinitie { breedte: scherm.directieMaten[1]; eenheid: KolomDefinitie.Pixels },
                                                KolomDefinitie { breedte: scherm.directieMaten[2]; eenheid: KolomDefinitie.Pixels },
                                                KolomDefinitie { breedte: scherm.directieMaten[3]; eenheid: KolomDefinitie.Pixels },
                                                KolomDefinitie { breedte: scherm.directieMaten[4]; eenheid: KolomDefinitie.Pixels },
                                                KolomDefinitie { breedte: scherm.directieMaten[5]; eenheid: KolomDefinitie.Pixels },
                                                KolomDefinitie { breedte: scherm.directieMaten[6]; eenheid: KolomDefinitie.Pixels },
                                                KolomDefinitie {} ]
                                    Kop { KolomRaster.kolom: 0; text: scherm.vm.Strings.KolLeeftijd }
                                    Kop { KolomRaster.kolom: 1; text: scherm.vm.Strings.KolDatum }
                                    Kop { KolomRaster.kolom: 2; text: scherm.vm.Strings.KolPromissor }
                                    Kop { KolomRaster.kolom: 3; text: scherm.vm.Strings.KolAspect }
                                    Kop { KolomRaster.kolom: 4; text: scherm.vm.Strings.KolSignificator }
                                    Kop { KolomRaster.kolom: 5; text: scherm.vm.Strings.KolRichting }
                                    Kop { KolomRaster.kolom: 6; text: scherm.vm.Strings.KolBoog }
                                }

                                Item {
                                    Layout.fillWidth: true
                                    Layout.fillHeight: true
                                    ListView {
                                        id: directieLijst
                                        objectName: "DirectieLijst"
                                        anchors.fill: parent
                                        clip: true
                                        boundsBehavior: Flickable.StopAtBounds
                                        ScrollBar.vertical: ScrollBar {}
                                        model: scherm.vm.directieRijen
                                        delegate: Rij {
                                            id: directieRij
                                            required property var modelData
                                            gekozen: scherm.vm.geselecteerdeDirectieIndex // qmllint disable unqualified
                                            onGekozenDoorKlik: (i) => scherm.vm.geselecteerdeDirectieIndex = i
                                            kolommen: [ KolomDefinitie { breedte: scherm.directieMaten[0]; eenheid: KolomDefinitie.Pixels }, // qmllint disable unqualified
                                                        KolomDefinitie { breedte: scherm.directieMaten[1]; eenheid: KolomDefinitie.Pixels }, // qmllint disable unqualified
                                                        KolomDefinitie { breedte: scherm.directieMaten[2]; eenheid: KolomDefinitie.Pixels }, // qmllint disable unqualified
                                                        KolomDefinitie { breedte: scherm.directieMaten[3]; eenheid: KolomDefinitie.Pixels }, // qmllint disable unqualified
                                                        KolomDefinitie { breedte: scherm.directieMaten[4]; eenheid: KolomDefinitie.Pixels }, // qmllint disable unqualified
                                                        KolomDefinitie { breedte: scherm.directieMaten[5]; eenheid: KolomDefinitie.Pixels }, // qmllint disable unqualified
                                                        KolomDefinitie { breedte: scherm.directieMaten[6]; eenheid: KolomDefinitie.Pixels }, // qmllint disable unqualified
                                                        KolomDefinitie {} ]
                                            Cel { objectName: "leeftijdTekst"; KolomRaster.kolom: 0; text: directieRij.modelData.leeftijdTekst }
                                            Cel { objectName: "datumTekst"; KolomRaster.kolom: 1; text: directieRij.modelData.datumTekst }
                                            Cel { objectName: "promissorTekst"; KolomRaster.kolom: 2; text: directieRij.modelData.promissorTekst }
                                            Cel { objectName: "aspectTekst"; KolomRaster.kolom: 3; text: directieRij.modelData.aspectTekst }
                                            Cel { objectName: "significatorTekst"; KolomRaster.kolom: 4; text: directieRij.modelData.significatorTekst }
                                            Cel { objectName: "richtingTekst"; KolomRaster.kolom: 5; text: directieRij.modelData.richtingTekst; opacity: 0.85 }
                                            Cel { objectName: "boogTekst"; KolomRaster.kolom: 6; text: directieRij.modelData.boogTekst; opacity: 0.7 }
                                        }
                                    }
                                    Label {
                                        objectName: "directieStatusMidden"
                                        anchors.horizontalCenter: parent.horizontalCenter
                                        y: 24
                                        width: Math.min(implicitWidth, parent.width - 20)
                                        visible: scherm.vm.heeftGeenDirectieRijen
                                        text: scherm.vm.directieStatus
                                        color: scherm.vm.directieStatusIsFout ? Stijl.foutTekst : scherm.U.Universal.foreground
                                        horizontalAlignment: Text.AlignHCenter
                                        font.pixelSize: 13
                                        opacity: 0.6
                                        wrapMode: Text.WordWrap
                                    }
                                }
                            }

                            // Education.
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
}
