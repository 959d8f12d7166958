pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vededuvezi
import QtQuick.Controls.Universal as U

// The local-space screen: back button and title band; a side column of four dark cards
// (the birth place, the place the chart is seen from with the relocated badge and the way
// back, the place search, the display options of compass and map); beside it three tabs: the
// compass with its export and background buttons, the world map with its zoom buttons and the
// details of the clicked line, and the explanations at two levels. In a narrow window the
// side column narrows and the details go under the map.
Item {
    id: scherm
    objectName: "localSpaceView"
    required property LocalSpaceViewModel vm
    readonly property var s: scherm.vm.Strings
    readonly property bool smal: scherm.width < 1000
    readonly property real zijBreedte: scherm.smal ? 230 : 320

    component Kaartje: Rectangle {
        id: kaartje
        default property alias inhoud: kolom.data
        // The cards are dark in either theme, their controls with them.
        U.Universal.theme: U.Universal.Dark
        property real afstand: 6
        Layout.fillWidth: true
        implicitHeight: kolom.implicitHeight + 16
        radius: 4
        color: "#FF1A1A2A"
        ColumnLayout {
            id: kolom
            x: 10
            y: 8
            width: kaartje.width - 20
            spacing: kaartje.afstand
        }
    }

    component KaartLabel: Label {
        Layout.fillWidth: true
        font.pixelSize: Stijl.kleinGrootte
        color: "#FFC8C8D8"
        wrapMode: Text.Wrap
    }

    component KaartTekst: Label {
        Layout.fillWidth: true
        font.pixelSize: Stijl.tekstGrootte
        font.weight: Font.DemiBold
        color: "#FFF0F0FF"
        wrapMode: Text.Wrap
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        SchermKop {
            titel: scherm.s.MenuLocalSpace
            naam: scherm.vm.naam
            commando: scherm.vm.terugCommand
            Label {
                objectName: "foutmelding"
                Layout.fillWidth: true
                visible: scherm.vm.heeftFoutmelding
                text: scherm.vm.foutmelding
                color: Stijl.foutTekst
                wrapMode: Text.Wrap
                font.pixelSize: Stijl.tekstGrootte
            }
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 0

            // ---- The side column ------------------------------------------------------------------
            ScrollView {
                id: zijkolom
                objectName: "zijkolom"
                implicitWidth: scherm.zijBreedte
                Layout.preferredWidth: scherm.zijBreedte
                Layout.minimumWidth: scherm.zijBreedte
                Layout.maximumWidth: scherm.zijBreedte
                Layout.fillHeight: true
                Layout.leftMargin: scherm.smal ? 10 : 20
                Layout.rightMargin: 12
                Layout.bottomMargin: 16
                Layout.topMargin: 8
                clip: true
                contentWidth: availableWidth
                ScrollBar.horizontal.policy: ScrollBar.AlwaysOff

                ColumnLayout {
                    width: zijkolom.availableWidth
                    spacing: 14

                    Kaartje {
                        objectName: "geboorteplaatsKaart"
                        afstand: 4
                        KaartLabel { text: scherm.s.Geboorteplaats }
                        KaartTekst { objectName: "geboorteplaats"; text: scherm.vm.geboorteplaatsLabel }
                    }

                    Kaartje {
                        objectName: "bekijkVanuitKaart"
                        RowLayout {
                            Layout.fillWidth: true
                            KaartLabel { text: scherm.s.LabelBekijkVanuit }
                            Rectangle {
                                objectName: "gerelokaliseerdBadge"
                                visible: scherm.vm.isGerelokaliseerd
                                radius: 3
                                color: "#FF3A3A60"
                                implicitWidth: badge.implicitWidth + 12
                                implicitHeight: badge.implicitHeight + 4
                                Label {
                                    id: badge
                                    anchors.centerIn: parent
                                    text: scherm.s.LabelGerelocaliseerd
                                    font.pixelSize: Stijl.tabelGrootte
                                    color: "#FFFFE060"
                                }
                            }
                        }
                        KaartTekst { objectName: "actievePlaats"; text: scherm.vm.actievePlaatsLabel }
                        Button {
                            objectName: "resetKnop"
                            Layout.fillWidth: true
                            Layout.topMargin: 4
                            text: scherm.s.LabelResetNaarGeboorteplaats
                            font.pixelSize: Stijl.kleinGrootte
                            enabled: scherm.vm.resetNaarGeboorteplaatsCommand.canExecute
                            onClicked: scherm.vm.resetNaarGeboorteplaatsCommand.execute()
                            Accessible.name: text
                        }
                    }

                    Kaartje {
                        objectName: "zoekKaart"
                        KaartLabel { text: scherm.s.Zoeken }
                        PlaatsZoekVeld {
                            objectName: "plaatsZoeken"
                            Layout.fillWidth: true
                            zoekterm: scherm.vm.plaats.zoekterm
                            suggesties: scherm.vm.plaats.suggesties
                            toonSuggesties: scherm.vm.plaats.toonSuggesties
                            onZoektermBewerkt: (t) => scherm.vm.plaats.zoekterm = t
                            onZoek: (t) => scherm.vm.plaats.zoekCommand.execute(t)
                            onGekozen: (i) => scherm.vm.plaats.kies(i)
                        }
                        KaartLabel {
                            objectName: "plaatsMelding"
                            visible: text.length > 0
                            text: scherm.vm.plaatsMelding
                            color: "#FFFF9A8A"
                        }
                    }

                    Kaartje {
                        objectName: "weergaveKaart"
                        afstand: 8
                        CheckBox {
                            objectName: "hulpringen"
                            text: scherm.s.LabelHulpringen
                            checked: scherm.vm.toonHulpringen
                            onToggled: scherm.vm.toonHulpringen = checked
                            Accessible.name: text
                        }
                        RowLayout {
                            Layout.fillWidth: true
                            Label {
                                Layout.fillWidth: true
                                text: scherm.s.LabelKompasrichtingenAantal
                                color: "#FFF0F0FF"
                                wrapMode: Text.Wrap
                                font.pixelSize: Stijl.tekstGrootte
                            }
                            KeuzeLijst {
                                objectName: "kompasrichtingen"
                                implicitWidth: 72
                                model: scherm.vm.kompasrichtingKeuzes
                                gekozen: scherm.vm.aantalKompasrichtingen < 9 ? 0 : 1
                                onActivated: (i) => scherm.vm.aantalKompasrichtingen = scherm.vm.kompasrichtingKeuzes[i]
                                Accessible.name: scherm.s.LabelKompasrichtingenAantal
                            }
                        }
                        KaartLabel { text: scherm.s.LabelProjectie }
                        RadioButton {
                            objectName: "projectieVlak"
                            text: scherm.s.ProjectieEquirectangular
                            checked: scherm.vm.projectie === 0
                            onToggled: if (checked) scherm.vm.projectie = 0
                            Accessible.name: text
                        }
                        RadioButton {
                            objectName: "projectieMercator"
                            text: scherm.s.ProjectieMercator
                            checked: scherm.vm.projectie === 1
                            onToggled: if (checked) scherm.vm.projectie = 1
                            Accessible.name: text
                        }
                    }
                }
            }

            // ---- The tabs -------------------------------------------------------------------------
            ColumnLayout {
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.rightMargin: scherm.smal ? 10 : 20
                Layout.bottomMargin: 16
                spacing: 0

                TabBalk {
                    id: tabs
                    objectName: "localSpaceTabs"
                    Layout.fillWidth: true
                    Layout.topMargin: 6
                    TabKnop { objectName: "tabKompas"; text: scherm.s.TabKompas }
                    TabKnop { objectName: "tabKaart"; text: scherm.s.TabKaart }
                    TabKnop { objectName: "tabEducatie"; text: scherm.s.HeersersEducatie }
                }

                TabInhoud {
                    Layout.fillWidth: true
                    Layout.fillHeight: true

                    StackLayout {
                        anchors.fill: parent
                        anchors.margins: 4
                        currentIndex: tabs.currentIndex

                        // ---- Compass ----
                        // In a low window the page scrolls, so the compass keeps its size and
                        // every button and the outcome line under them stay reachable: the page
                        // is never lower than the compass's least height and the whole tool bar.
                        // The page takes the height the tab gives it; the page's own height does
                        // not feed back into the tab's (a loop).
                        ScrollView {
                            id: kompasScroll
                            objectName: "kompasScroll"
                            implicitWidth: 0
                            implicitHeight: 0
                            clip: true
                            contentWidth: availableWidth
                            contentHeight: kompasPagina.height
                            ScrollBar.horizontal.policy: ScrollBar.AlwaysOff

                        ColumnLayout {
                            id: kompasPagina
                            objectName: "kompasPagina"
                            width: kompasScroll.availableWidth
                            height: Math.max(kompasScroll.height, 460,
                                             kompasDoel.Layout.minimumHeight + kompasWerkbalk.implicitHeight)
                            spacing: 0

                            Rectangle {
                                id: kompasDoel
                                objectName: "KompasExportDoel"
                                Layout.fillWidth: true
                                Layout.fillHeight: true
                                Layout.minimumHeight: 160
                                radius: 6
                                color: "#FF161624"
                                LocalSpaceKompasControl {
                                    id: kompas
                                    objectName: "kompas"
                                    anchors.fill: parent
                                    anchors.margins: 6
                                    azimuten: scherm.vm.azimuten
                                    toonHulpringen: scherm.vm.toonHulpringen
                                    aantalKompasrichtingen: scherm.vm.aantalKompasrichtingen
                                    achtergrond: scherm.vm.achtergrond
                                    achtergrondTransparantie: scherm.vm.achtergrondTransparantie
                                    achtergrondRotatie: scherm.vm.achtergrondRotatie
                                    achtergrondZoom: scherm.vm.achtergrondZoom
                                    achtergrondOffsetX: scherm.vm.achtergrondOffsetX
                                    achtergrondOffsetY: scherm.vm.achtergrondOffsetY
                                    omgeving: scherm.vm.wielOmgeving
                                    onAchtergrondGezoomd: (z) => scherm.vm.achtergrondZoom = z
                                    onAchtergrondVerschoven: (x, y) => scherm.vm.verschuifAchtergrond(x, y)
                                    DiagramTooltip {}
                                }
                            }

                            Rectangle {
                                id: kompasWerkbalk
                                objectName: "kompasWerkbalk"
                                U.Universal.theme: U.Universal.Dark
                                Layout.fillWidth: true
                                implicitHeight: balk.implicitHeight + 14
                                color: "#FF0A0A18"
                                ColumnLayout {
                                    id: balk
                                    x: 10
                                    y: 7
                                    width: parent.width - 20
                                    spacing: 8

                                    Flow {
                                        Layout.fillWidth: true
                                        spacing: 8
                                        Button {
                                            objectName: "kompasKopieren"
                                            text: scherm.s.LocalSpaceKompasKopieren
                                            enabled: scherm.vm.kopieerKompasCommand.canExecute
                                            onClicked: scherm.vm.kopieerKompasCommand.execute(Qt.size(kompasDoel.width, kompasDoel.height))
                                            ToolTip.visible: hovered
                                            ToolTip.text: text
                                            Accessible.name: text
                                        }
                                        Button {
                                            objectName: "kompasOpslaan"
                                            text: scherm.s.LocalSpaceKompasOpslaan
                                            enabled: scherm.vm.opslaanKompasCommand.canExecute
                                            onClicked: scherm.vm.opslaanKompasCommand.execute(Qt.size(kompasDoel.width, kompasDoel.height))
                                            Accessible.name: text
                                        }
                                        Button {
                                            objectName: "kompasPdf"
                                            text: scherm.s.LocalSpaceKompasPdf
                                            enabled: scherm.vm.pdfKompasCommand.canExecute
                                            onClicked: scherm.vm.pdfKompasCommand.execute(Qt.size(kompasDoel.width, kompasDoel.height))
                                            Accessible.name: text
                                        }
                                    }
                                    Flow {
                                        Layout.fillWidth: true
                                        spacing: 8
                                        Button {
                                            objectName: "achtergrondKiezen"
                                            text: scherm.s.LocalSpaceAchtergrondKiezen
                                            onClicked: scherm.vm.kiesAchtergrondCommand.execute()
                                            Accessible.name: text
                                        }
                                        Button {
                                            objectName: "achtergrondVerwijderen"
                                            text: scherm.s.LocalSpaceAchtergrondVerwijderen
                                            enabled: scherm.vm.verwijderAchtergrondCommand.canExecute
                                            onClicked: scherm.vm.verwijderAchtergrondCommand.execute()
                                            Accessible.name: text
                                        }
                                        Button {
                                            objectName: "achtergrondDraaien"
                                            text: scherm.s.LocalSpaceAchtergrondDraaien
                                            enabled: scherm.vm.draaiAchtergrondCommand.canExecute
                                            onClicked: scherm.vm.draaiAchtergrondCommand.execute()
                                            Accessible.name: text
                                        }
                                        Button {
                                            objectName: "achtergrondZoomIn"
                                            text: "+"
                                            font.bold: true
                                            implicitWidth: Math.max(32, implicitContentWidth + leftPadding + rightPadding)
                                            enabled: scherm.vm.zoomInAchtergrondCommand.canExecute
                                            onClicked: scherm.vm.zoomInAchtergrondCommand.execute()
                                            ToolTip.visible: hovered
                                            ToolTip.text: scherm.s.LocalSpaceAchtergrondZoomInTooltip
                                            Accessible.name: scherm.s.LocalSpaceAchtergrondZoomInTooltip
                                        }
                                        Button {
                                            objectName: "achtergrondZoomUit"
                                            text: "−"
                                            font.bold: true
                                            implicitWidth: Math.max(32, implicitContentWidth + leftPadding + rightPadding)
                                            enabled: scherm.vm.zoomUitAchtergrondCommand.canExecute
                                            onClicked: scherm.vm.zoomUitAchtergrondCommand.execute()
                                            ToolTip.visible: hovered
                                            ToolTip.text: scherm.s.LocalSpaceAchtergrondZoomUitTooltip
                                            Accessible.name: scherm.s.LocalSpaceAchtergrondZoomUitTooltip
                                        }
                                        Button {
                                            objectName: "achtergrondHerstellen"
                                            text: scherm.s.LocalSpaceAchtergrondHerstellen
                                            enabled: scherm.vm.herstelAchtergrondWeergaveCommand.canExecute
                                            onClicked: scherm.vm.herstelAchtergrondWeergaveCommand.execute()
                                            Accessible.name: text
                                        }
                                    }
                                    Label {
                                        objectName: "achtergrondHint"
                                        Layout.fillWidth: true
                                        visible: scherm.vm.heeftAchtergrond
                                        text: scherm.s.LocalSpaceAchtergrondHint
                                        font.pixelSize: Stijl.kleinGrootte
                                        color: "#FFC8C8D8"
                                        wrapMode: Text.Wrap
                                    }
                                    RowLayout {
                                        objectName: "transparantieRij"
                                        Layout.fillWidth: true
                                        visible: scherm.vm.heeftAchtergrond
                                        Label {
                                            text: scherm.s.LocalSpaceAchtergrondTransparantie
                                            font.pixelSize: Stijl.kleinGrootte
                                            color: "#FFC8C8D8"
                                            Layout.rightMargin: 8
                                        }
                                        Slider {
                                            objectName: "transparantie"
                                            Layout.fillWidth: true
                                            from: 0.1
                                            to: 1
                                            stepSize: 0.05
                                            value: scherm.vm.achtergrondTransparantie
                                            onMoved: scherm.vm.achtergrondTransparantie = value
                                            Accessible.name: scherm.s.LocalSpaceAchtergrondTransparantie
                                        }
                                    }
                                    // The outcome of a copy or an export (where the file went, or
                                    // why it did not). Its line keeps its room while it is empty,
                                    // so the buttons do not move when it fills; a path too long
                                    // for it loses its middle, and the whole is in its tip.
                                    Label {
                                        objectName: "statusTekst"
                                        Layout.fillWidth: true
                                        text: scherm.vm.statusTekst
                                        font.pixelSize: Stijl.kleinGrootte
                                        color: "#FFC8C8D8"
                                        elide: Text.ElideMiddle
                                        Accessible.name: text
                                        ToolTip.visible: truncated && statusTip.hovered
                                        ToolTip.text: text
                                        HoverHandler { id: statusTip }
                                    }
                                }
                            }
                        }

                        }

                        // ---- Map ----
                        GridLayout {
                            objectName: "kaartPagina"
                            columns: scherm.smal ? 1 : 2
                            columnSpacing: 8
                            rowSpacing: 8

                            Rectangle {
                                Layout.fillWidth: true
                                Layout.fillHeight: true
                                Layout.minimumHeight: 160
                                radius: 6
                                color: "#FF161624"
                                clip: true
                                U.Universal.theme: U.Universal.Dark
                                LocalSpaceKaartControl {
                                    id: kaart
                                    objectName: "LocalSpaceKaart"
                                    anchors.fill: parent
                                    lijnen: scherm.vm.kaartlijnen
                                    actieveLocatie: scherm.vm.actieveLocatie
                                    projectie: scherm.vm.projectie
                                    geselecteerdeLijn: scherm.vm.geselecteerdeLijn
                                    omgeving: scherm.vm.wielOmgeving
                                    onLijnGeklikt: (i) => scherm.vm.selecteerAzimutCommand.execute(i)
                                }
                                Connections {
                                    target: scherm.vm
                                    function onKaartZoomInGevraagd() { kaart.zoomIn() }
                                    function onKaartZoomUitGevraagd() { kaart.zoomUit() }
                                    function onKaartNaarLocatieGevraagd() { kaart.naarActieveLocatie() }
                                }
                                Column {
                                    anchors.top: parent.top
                                    anchors.right: parent.right
                                    anchors.topMargin: 8
                                    anchors.rightMargin: 8
                                    spacing: 4
                                    Button {
                                        objectName: "kaartZoomIn"
                                        width: 32
                                        height: 32
                                        padding: 0
                                        text: "+"
                                        font.pixelSize: 16
                                        font.bold: true
                                        onClicked: scherm.vm.zoomInCommand.execute()
                                        ToolTip.visible: hovered
                                        ToolTip.text: scherm.s.TooltipZoomIn
                                        Accessible.name: scherm.s.TooltipZoomIn
                                    }
                                    Button {
                                        objectName: "kaartZoomUit"
                                        width: 32
                                        height: 32
                                        padding: 0
                                        text: "−"
                                        font.pixelSize: 16
                                        font.bold: true
                                        onClicked: scherm.vm.zoomUitCommand.execute()
                                        ToolTip.visible: hovered
                                        ToolTip.text: scherm.s.TooltipZoomUit
                                        Accessible.name: scherm.s.TooltipZoomUit
                                    }
                                    Button {
                                        objectName: "kaartNaarLocatie"
                                        width: 32
                                        height: 32
                                        padding: 0
                                        text: "⌂"
                                        font.pixelSize: 16
                                        onClicked: scherm.vm.naarActieveLocatieCommand.execute()
                                        ToolTip.visible: hovered
                                        ToolTip.text: scherm.s.NaarActieveLocatie
                                        Accessible.name: scherm.s.NaarActieveLocatie
                                    }
                                }
                            }

                            Rectangle {
                                objectName: "detailPaneel"
                                U.Universal.theme: U.Universal.Dark
                                Layout.preferredWidth: scherm.smal ? -1 : 260
                                Layout.fillWidth: scherm.smal
                                Layout.fillHeight: !scherm.smal
                                Layout.maximumHeight: scherm.smal ? 150 : -1
                                implicitHeight: detail.implicitHeight + 20
                                radius: 4
                                color: "#FF1A1A2A"
                                ScrollView {
                                    anchors.fill: parent
                                    anchors.margins: 10
                                    anchors.leftMargin: 12
                                    anchors.rightMargin: 12
                                    clip: true
                                    contentWidth: availableWidth
                                    ScrollBar.horizontal.policy: ScrollBar.AlwaysOff
                                    ColumnLayout {
                                        id: detail
                                        width: parent.width
                                        spacing: 10
                                        Label {
                                            objectName: "detailKop"
                                            Layout.fillWidth: true
                                            visible: text.length > 0
                                            text: scherm.vm.detailKop
                                            font.pixelSize: 13
                                            font.weight: Font.DemiBold
                                            color: "#FFF0F0FF"
                                            wrapMode: Text.Wrap
                                        }
                                        Label {
                                            objectName: "detailTekst"
                                            Layout.fillWidth: true
                                            text: scherm.vm.detailTekst
                                            font.pixelSize: Stijl.tekstGrootte
                                            color: "#FFE0E0EC"
                                            wrapMode: Text.Wrap
                                        }
                                    }
                                }
                            }
                        }

                        // ---- Education ----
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
