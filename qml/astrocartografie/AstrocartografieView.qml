pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vededuvezi
import QtQuick.Controls.Universal as U

// The astrocartography screen: back button and title band with the source of the lines
// (natal chart, solar return, comparison, cyclocartography) and the inputs of the chosen
// source; then two tabs. The map tab holds the planets and display options on the left, the
// world map with its zoom buttons and status box, and the explanation of the clicked line
// (on the right, or below the map where the window is narrow, only while a line is chosen). The education tab holds the
// explanations at two levels.
//
// The layout forwards only: the map's clicks to selecteerLijnCommand, the view model's
// requests to centre and zoom to the map.
Item {
    id: scherm
    objectName: "astrocartografieView"
    required property AstrocartografieViewModel vm
    readonly property var s: scherm.vm.Strings
    // Beside the map from this width on; below it where the window is narrower.
    readonly property bool detailErnaast: scherm.width >= 1000
    readonly property string plusGeometrie: "M11 5h2v14h-2zM5 11h14v2H5z"
    readonly property string minGeometrie: "M5 11h14v2H5z"
    readonly property string huisGeometrie: "M12 3 2 12h3v8h6v-6h2v6h6v-8h3z"
    // The colour modes and the projections are two choices of their own, in one column.
    readonly property ButtonGroup kleurGroep: ButtonGroup {}
    readonly property ButtonGroup projectieGroep: ButtonGroup {}

    // A sample of a kind of line, as the map draws it: solid, or dashes of `streep` pixels
    // with gaps of `gat` (the pens of AstrocartoTekening).
    component LijnMonster: Row {
        id: monster
        property real streep: 0
        property real gat: 0
        property real dikte: 1.5
        readonly property int lengte: 24
        spacing: monster.gat
        Repeater {
            model: monster.streep > 0 ? Math.round((monster.lengte + monster.gat) / (monster.streep + monster.gat)) : 1
            delegate: Rectangle {
                width: monster.streep > 0 ? monster.streep : monster.lengte
                height: monster.dikte
                color: monster.U.Universal.foreground
            }
        }
    }
    // The legend of the natal lines and of the overlay's dashed lines.
    component LijnLegenda: Row {
        id: legenda
        property string overlay
        property real streep
        property real gat
        property real dikte
        height: 32
        spacing: 6
        LijnMonster { objectName: "monsterNataal"; anchors.verticalCenter: parent.verticalCenter; dikte: 1.8 }
        Label {
            objectName: "legendaNataal"
            anchors.verticalCenter: parent.verticalCenter
            text: scherm.vm.legendaNataal
            font.pixelSize: Stijl.kleinGrootte
        }
        Item { width: 12; height: 1 }
        LijnMonster {
            objectName: "monsterOverlay"
            anchors.verticalCenter: parent.verticalCenter
            streep: legenda.streep
            gat: legenda.gat
            dikte: legenda.dikte
        }
        Label {
            objectName: "legendaOverlay"
            anchors.verticalCenter: parent.verticalCenter
            text: legenda.overlay
            font.pixelSize: Stijl.kleinGrootte
        }
    }

    // Where the window is low (the cyclocartography inputs wrap onto three lines beside the
    // side bar) the page scrolls, so the map keeps room for a map.
    SchermScroll {
        anchors.fill: parent
        minimumHoogte: kop.implicitHeight + tabs.implicitHeight + 340

        ColumnLayout {
            anchors.fill: parent
            spacing: 0

            SchermKop {
                id: kop
                objectName: "kop"
                titel: scherm.s.MenuAstrocartografie
                naam: scherm.vm.naam
                commando: scherm.vm.terugCommand
                regelAfstand: 6

                Flow {
                    objectName: "werkbalk"
                    Layout.fillWidth: true
                    spacing: 12

                    Label {
                        height: 32
                        verticalAlignment: Text.AlignVCenter
                        text: scherm.s.LabelBronModus
                        font.pixelSize: Stijl.tekstGrootte
                        font.weight: Font.DemiBold
                    }
                    Repeater {
                        model: scherm.vm.bronModusOpties
                        RadioButton {
                            id: bron
                            required property int index
                            required property string modelData
                            objectName: "bron" + index
                            text: modelData
                            font.pixelSize: Stijl.tekstGrootte
                            checked: scherm.vm.bronModus === index
                            onToggled: if (checked) scherm.vm.bronModus = bron.index
                            Accessible.name: text
                        }
                    }

                    Row {
                        objectName: "solaarGroep"
                        visible: scherm.vm.isSolaarModus
                        spacing: 6
                        Label {
                            anchors.verticalCenter: parent.verticalCenter
                            text: scherm.s.LabelSolaarJaar
                            font.pixelSize: Stijl.tekstGrootte
                        }
                        CompacteSpinBox {
                            objectName: "solaarJaar"
                            width: 96
                            from: scherm.vm.minJaar
                            to: scherm.vm.maxJaar
                            editable: true
                            value: scherm.vm.solaarJaar
                            textFromValue: (v) => String(v)
                            onValueModified: scherm.vm.solaarJaar = value
                            Accessible.name: scherm.s.LabelSolaarJaar
                        }
                    }
                    Label {
                        objectName: "gebruiktMoment"
                        height: 32
                        verticalAlignment: Text.AlignVCenter
                        visible: scherm.vm.isSolaarModus && text.length > 0
                        text: scherm.vm.gebruiktMomentTekst
                        font.pixelSize: Stijl.kleinGrootte
                        font.italic: true
                    }
                    LijnLegenda {
                        objectName: "legendaSolaar"
                        visible: scherm.vm.isVergelijkenModus
                        overlay: scherm.vm.legendaSolaar
                        streep: 6
                        gat: 4
                        dikte: 1.5
                    }

                    Row {
                        objectName: "ccgGroep"
                        visible: scherm.vm.isCcgModus
                        spacing: 8
                        Label {
                            anchors.verticalCenter: parent.verticalCenter
                            text: scherm.s.CcgDatumLabel
                            font.pixelSize: Stijl.tekstGrootte
                        }
                        DatumKiezer {
                            id: ccgDatum
                            objectName: "ccgDatum"
                            // As wide as the language's longest date, with the field's padding
                            // and the calendar button.
                            width: Math.max(170, datumMaat.advanceWidth + ccgDatum.veld.leftPadding
                                                 + ccgDatum.veld.rightPadding + 48)
                            anchors.verticalCenter: parent.verticalCenter
                            // The engine makes the date a date value; Qt 6.4's qmllint knows no QDate.
                            datum: scherm.vm.ccgDatumGeselecteerd // qmllint disable type
                            onBewerkt: (d) => scherm.vm.ccgDatumGeselecteerd = d
                        }
                        TextMetrics {
                            id: datumMaat
                            font: ccgDatum.veld.font
                            text: scherm.vm.ccgBreedsteDatumTekst
                        }
                        Slider {
                            objectName: "ccgSlider"
                            width: 200
                            anchors.verticalCenter: parent.verticalCenter
                            from: scherm.vm.ccgSliderMin
                            to: scherm.vm.ccgSliderMax
                            value: scherm.vm.ccgSliderWaarde
                            onMoved: scherm.vm.ccgSliderWaarde = value
                            Accessible.name: scherm.s.CcgDatumLabel
                        }
                    }
                    Row {
                        objectName: "ccgTeksten"
                        visible: scherm.vm.isCcgModus
                        spacing: 8
                        height: 32
                        Label {
                            objectName: "ccgDatumTekst"
                            anchors.verticalCenter: parent.verticalCenter
                            text: scherm.vm.ccgDatumTekst
                            font.pixelSize: Stijl.kleinGrootte
                        }
                        Label {
                            objectName: "ccgLeeftijd"
                            anchors.verticalCenter: parent.verticalCenter
                            text: scherm.vm.ccgLeeftijdTekst
                            font.pixelSize: Stijl.kleinGrootte
                            font.italic: true
                        }
                    }
                    Row {
                        objectName: "ccgSpelen"
                        visible: scherm.vm.isCcgModus
                        spacing: 8
                        Button {
                            objectName: "ccgStart"
                            visible: !scherm.vm.ccgSpeelt
                            text: scherm.s.CcgSpeelStart
                            font.pixelSize: Stijl.tekstGrootte
                            onClicked: scherm.vm.startCcgCommand.execute()
                            Accessible.name: text
                        }
                        Button {
                            objectName: "ccgStop"
                            visible: scherm.vm.ccgSpeelt
                            text: scherm.s.CcgSpeelStop
                            font.pixelSize: Stijl.tekstGrootte
                            onClicked: scherm.vm.stopCcgCommand.execute()
                            Accessible.name: text
                        }
                        Label {
                            anchors.verticalCenter: parent.verticalCenter
                            text: scherm.s.CcgSnelheidLabel
                            font.pixelSize: Stijl.kleinGrootte
                        }
                        KeuzeLijst {
                            objectName: "CcgSnelheidCombo"
                            width: 96
                            font.pixelSize: Stijl.tekstGrootte
                            model: scherm.vm.ccgSnelheidOpties
                            gekozen: scherm.vm.ccgSnelheidIndex
                            onActivated: (i) => scherm.vm.ccgSnelheidIndex = i
                            Accessible.name: scherm.s.CcgSnelheidLabel
                        }
                    }
                    LijnLegenda {
                        objectName: "legendaCcg"
                        visible: scherm.vm.isCcgModus
                        overlay: scherm.vm.legendaCcg
                        streep: 4
                        gat: 3
                        dikte: 1.2
                    }

                    Row {
                        objectName: "zoekers"
                        visible: scherm.vm.heeftLocatieZoekers
                        spacing: 8
                        Rectangle {
                            width: 1
                            height: 18
                            anchors.verticalCenter: parent.verticalCenter
                            color: scherm.U.Universal.baseLowColor
                        }
                        Button {
                            objectName: "solaarZoeker"
                            visible: scherm.vm.heeftSolaarZoeker
                            text: scherm.s.AcgSolaarZoekerKnop
                            font.pixelSize: Stijl.tekstGrootte
                            onClicked: scherm.vm.solaarZoekerOpenenCommand.execute()
                            Accessible.name: text
                        }
                        Button {
                            objectName: "lunaarZoeker"
                            visible: scherm.vm.heeftLunaarZoeker
                            text: scherm.s.AcgLunaarZoekerKnop
                            font.pixelSize: Stijl.tekstGrootte
                            onClicked: scherm.vm.lunaarZoekerOpenenCommand.execute()
                            Accessible.name: text
                        }
                    }
                }
            }

            TabBalk {
                id: tabs
                objectName: "astroTabs"
                Layout.leftMargin: 12
                Layout.topMargin: 4
                TabKnop { objectName: "tabKaart"; text: scherm.s.TabKaart }
                TabKnop { objectName: "tabEducatie"; text: scherm.s.HeersersEducatie }
            }

            TabInhoud {
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.leftMargin: 12
                Layout.rightMargin: 12
                Layout.bottomMargin: 8

                StackLayout {
                    anchors.fill: parent
                    anchors.margins: 4
                    currentIndex: tabs.currentIndex

                    // ---- The map ------------------------------------------------------------------
                    RowLayout {
                        objectName: "kaartPagina"
                        spacing: 8

                        Rectangle {
                            objectName: "opties"
                            Layout.preferredWidth: 220
                            Layout.fillHeight: true
                            radius: 4
                            color: scherm.U.Universal.chromeMediumLowColor

                            ScrollView {
                                id: optiesScroll
                                anchors.fill: parent
                                anchors.margins: 8
                                contentWidth: availableWidth
                                clip: true

                                Column {
                                    width: optiesScroll.availableWidth
                                    spacing: 2

                                    Label {
                                        text: scherm.s.LabelKiesPlaneten
                                        font.pixelSize: Stijl.tekstGrootte
                                        font.weight: Font.DemiBold
                                    }
                                    // Two columns, so the display options below stay in
                                    // view at 1280 × 800.
                                    Grid {
                                        id: planeten
                                        objectName: "planeten"
                                        width: parent.width
                                        columns: 2
                                        columnSpacing: 2
                                        Repeater {
                                            model: scherm.vm.planeetToggles
                                            CheckBox {
                                                id: planeet
                                                required property var modelData
                                                objectName: "planeet" + index
                                                required property int index
                                                width: (planeten.width - planeten.columnSpacing) / 2
                                                text: planeet.modelData.naam
                                                font.pixelSize: Stijl.tekstGrootte
                                                checked: planeet.modelData.zichtbaar
                                                onToggled: planeet.modelData.zichtbaar = checked
                                                topPadding: 2
                                                bottomPadding: 2
                                                leftPadding: 0
                                                Accessible.name: text
                                            }
                                        }
                                    }
                                    Scheiding { width: parent.width }
                                    Label {
                                        topPadding: 6
                                        text: scherm.s.LabelKleurmodus
                                        font.pixelSize: Stijl.tekstGrootte
                                        font.weight: Font.DemiBold
                                    }
                                    RadioButton {
                                        objectName: "kleurPerPlaneet"
                                        ButtonGroup.group: scherm.kleurGroep
                                        width: parent.width
                                        text: scherm.s.KleurmodusPerPlaneet
                                        checked: scherm.vm.kleurmodus === 0
                                        onToggled: if (checked) scherm.vm.kleurmodus = 0
                                        Accessible.name: text
                                    }
                                    RadioButton {
                                        objectName: "kleurPerLijntype"
                                        ButtonGroup.group: scherm.kleurGroep
                                        width: parent.width
                                        text: scherm.s.KleurmodusPerLijntype
                                        checked: scherm.vm.kleurmodus === 1
                                        onToggled: if (checked) scherm.vm.kleurmodus = 1
                                        Accessible.name: text
                                    }
                                    Scheiding { width: parent.width }
                                    Label {
                                        topPadding: 6
                                        text: scherm.s.LabelProjectie
                                        font.pixelSize: Stijl.tekstGrootte
                                        font.weight: Font.DemiBold
                                    }
                                    RadioButton {
                                        objectName: "projectiePlat"
                                        ButtonGroup.group: scherm.projectieGroep
                                        width: parent.width
                                        text: scherm.s.ProjectieEquirectangular
                                        checked: scherm.vm.projectie === 0
                                        onToggled: if (checked) scherm.vm.projectie = 0
                                        Accessible.name: text
                                    }
                                    RadioButton {
                                        objectName: "projectieMercator"
                                        ButtonGroup.group: scherm.projectieGroep
                                        width: parent.width
                                        text: scherm.s.ProjectieMercator
                                        checked: scherm.vm.projectie === 1
                                        onToggled: if (checked) scherm.vm.projectie = 1
                                        Accessible.name: text
                                    }
                                    Scheiding { width: parent.width }
                                    CheckBox {
                                        objectName: "referentielijnen"
                                        width: parent.width
                                        text: scherm.s.LabelReferentielijnen
                                        checked: scherm.vm.referentieLijnenZichtbaar
                                        onToggled: scherm.vm.referentieLijnenZichtbaar = checked
                                        Accessible.name: text
                                    }
                                    CheckBox {
                                        objectName: "parans"
                                        width: parent.width
                                        text: scherm.s.LabelParans
                                        checked: scherm.vm.paransZichtbaar
                                        onToggled: scherm.vm.paransZichtbaar = checked
                                        Accessible.name: text
                                    }
                                }
                            }
                        }

                        ColumnLayout {
                            Layout.fillWidth: true
                            Layout.fillHeight: true
                            spacing: 8

                            Item {
                                objectName: "kaartVlak"
                                Layout.fillWidth: true
                                Layout.fillHeight: true

                                Rectangle {
                                    anchors.fill: parent
                                    radius: 6
                                    color: "#161624"
                                    clip: true

                                    AstrocartografieControl {
                                        id: kaart
                                        objectName: "KaartControl"
                                        anchors.fill: parent
                                        anchors.margins: 2
                                        omgeving: scherm.vm.wielOmgeving
                                        lijnen: scherm.vm.zichtbareLijnen
                                        kleurmodus: scherm.vm.kleurmodus
                                        geselecteerdeLijn: scherm.vm.geselecteerdeLijn
                                        referentieLijnenZichtbaar: scherm.vm.referentieLijnenZichtbaar
                                        parans: scherm.vm.parans
                                        paransZichtbaar: scherm.vm.paransZichtbaar
                                        overlayLijnen: scherm.vm.overlayLijnen
                                        overlayActief: scherm.vm.isVergelijkenModus
                                        ccgLijnen: scherm.vm.ccgLijnen
                                        projectie: scherm.vm.projectie
                                        geboorteplaats: scherm.vm.geboorteplaats
                                        // The zoom buttons lie over the map's top right corner.
                                        labelVrij: Qt.rect(zoomKnoppen.x - 2, zoomKnoppen.y - 2,
                                                           zoomKnoppen.width + 4, zoomKnoppen.height + 4)
                                        onLijnGeklikt: (index) => scherm.vm.selecteerLijnCommand.execute(index)
                                        Component.onCompleted: scherm.vm.koppelKaart()
                                        Accessible.name: scherm.s.MenuAstrocartografie
                                        Accessible.role: Accessible.Graphic
                                    }
                                }

                                Connections {
                                    target: scherm.vm
                                    function onKaartNaarLocatie(lat: real, lon: real, zoom: int) {
                                        kaart.zoomNaarLocatie(lat, lon, zoom)
                                    }
                                    function onKaartZoomIn() { kaart.zoomIn() }
                                    function onKaartZoomUit() { kaart.zoomUit() }
                                }

                                Column {
                                    id: zoomKnoppen
                                    anchors.top: parent.top
                                    anchors.right: parent.right
                                    anchors.topMargin: 10
                                    anchors.rightMargin: 12
                                    spacing: 4
                                    Repeater {
                                        model: [
                                            { naam: "zoomIn", geometrie: scherm.plusGeometrie,
                                              tip: scherm.s.TooltipInzoomen, commando: scherm.vm.zoomInCommand },
                                            { naam: "zoomUit", geometrie: scherm.minGeometrie,
                                              tip: scherm.s.TooltipUitzoomen, commando: scherm.vm.zoomUitCommand },
                                            { naam: "naarGeboorteplaats", geometrie: scherm.huisGeometrie,
                                              tip: scherm.s.NaarGeboorteplaats,
                                              commando: scherm.vm.naarGeboorteplaatsCommand }
                                        ]
                                        Button {
                                            id: zoomKnop
                                            required property var modelData
                                            objectName: modelData.naam
                                            width: 30
                                            height: 30
                                            padding: 5
                                            hoverEnabled: true
                                            ToolTip.visible: hovered
                                            ToolTip.text: modelData.tip
                                            ToolTip.delay: 500
                                            onClicked: zoomKnop.modelData.commando.execute()
                                            Accessible.name: modelData.tip
                                            // Solid, so it shows over the dark map in both themes.
                                            background: Rectangle {
                                                radius: 4
                                                color: zoomKnop.down ? zoomKnop.U.Universal.chromeHighColor
                                                     : zoomKnop.hovered ? zoomKnop.U.Universal.chromeMediumLowColor
                                                     : zoomKnop.U.Universal.chromeMediumColor
                                                border.color: zoomKnop.U.Universal.baseMediumLowColor
                                                border.width: 1
                                            }
                                            contentItem: Icoon {
                                                geometrie: zoomKnop.modelData.geometrie
                                                kleur: zoomKnop.U.Universal.foreground
                                                implicitWidth: 18
                                                implicitHeight: 18
                                            }
                                        }
                                    }
                                }

                                Rectangle {
                                    objectName: "statusVak"
                                    visible: scherm.vm.heeftStatus || scherm.vm.isBezig
                                    anchors.top: parent.top
                                    anchors.horizontalCenter: parent.horizontalCenter
                                    anchors.topMargin: 10
                                    width: Math.min(520, parent.width - 2 * 56)
                                    height: statusTekst.implicitHeight + 16
                                    radius: 4
                                    color: scherm.U.Universal.chromeMediumColor
                                    border.color: scherm.U.Universal.baseMediumColor
                                    border.width: 1
                                    Label {
                                        id: statusTekst
                                        objectName: "statusTekst"
                                        anchors.fill: parent
                                        anchors.margins: 8
                                        horizontalAlignment: Text.AlignHCenter
                                        verticalAlignment: Text.AlignVCenter
                                        wrapMode: Text.Wrap
                                        font.pixelSize: Stijl.tekstGrootte
                                        text: scherm.vm.heeftStatus ? scherm.vm.statusTekst : scherm.s.Bezig
                                    }
                                }
                            }

                            Rectangle {
                                objectName: "detailOnder"
                                // Only for a clicked line: the map keeps its height otherwise.
                                visible: !scherm.detailErnaast && scherm.vm.detailKop.length > 0
                                Layout.fillWidth: true
                                Layout.preferredHeight: Math.min(detailOnder.implicitHeight + 16, 96)
                                radius: 4
                                color: scherm.U.Universal.chromeMediumLowColor
                                ScrollView {
                                    id: detailOnderScroll
                                    anchors.fill: parent
                                    anchors.margins: 8
                                    contentWidth: availableWidth
                                    clip: true
                                    Column {
                                        id: detailOnder
                                        width: detailOnderScroll.availableWidth
                                        spacing: 4
                                        Label {
                                            width: parent.width
                                            visible: text.length > 0
                                            text: scherm.vm.detailKop
                                            font.pixelSize: Stijl.kopGrootte
                                            font.weight: Font.DemiBold
                                            wrapMode: Text.Wrap
                                        }
                                        Label {
                                            width: parent.width
                                            text: scherm.vm.detailTekst
                                            font.pixelSize: Stijl.tekstGrootte
                                            wrapMode: Text.Wrap
                                        }
                                    }
                                }
                            }
                        }

                        Rectangle {
                            objectName: "detailErnaast"
                            visible: scherm.detailErnaast
                            Layout.preferredWidth: 260
                            Layout.fillHeight: true
                            radius: 4
                            color: scherm.U.Universal.chromeMediumLowColor
                            ScrollView {
                                id: detailScroll
                                anchors.fill: parent
                                anchors.margins: 10
                                contentWidth: availableWidth
                                clip: true
                                Column {
                                    width: detailScroll.availableWidth
                                    spacing: 10
                                    Label {
                                        objectName: "detailKop"
                                        width: parent.width
                                        visible: text.length > 0
                                        text: scherm.vm.detailKop
                                        font.pixelSize: Stijl.kopGrootte
                                        font.weight: Font.DemiBold
                                        wrapMode: Text.Wrap
                                    }
                                    Label {
                                        objectName: "detailTekst"
                                        width: parent.width
                                        text: scherm.vm.detailTekst
                                        font.pixelSize: Stijl.tekstGrootte
                                        wrapMode: Text.Wrap
                                    }
                                }
                            }
                        }
                    }

                    // ---- The explanations ---------------------------------------------------------
                    TabPagina {
                        pagina: Component {
                            EducatieTab {
                                objectName: "educatiePagina"
                                niveaus: scherm.vm.educatie
                            }
                        }
                    }
                }
            }
        }
    }
}
