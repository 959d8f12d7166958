pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vededuvezi
import QtQuick.Controls.Universal as U

// The live chart: the time band (step back, date, time, step forward, now; play backwards
// and forwards with the speed; the clock or busy mark and the status), the place band (the
// place of the chart, the place search with its notice), then the work area: the wheel (and
// the mini aspect grid when the settings show it) on its canvas with the moment and the
// place above it, a splitter, and while the panel is shown a column of 300 (at least 200, and
// at least as wide as the planets table in the language shown) on
// the right with five tabs: positions, planets, aspects, house cusps and the wheel settings.
// The place suggestions float over the work area at its top left. Everything it shows and
// does is the view model's.
Item {
    id: scherm
    objectName: "liveHoroscoopView"
    required property LiveHoroscoopViewModel vm
    readonly property var s: vm.Strings
    readonly property font vasteBreedte: Weergaven.vasteBreedteLettertype(["Courier New", "Consolas", "monospace"], 11)

    // The planets table's columns (point, longitude, house, declination, latitude, I Ching):
    // each as wide as its heading in the language shown or its widest value, whichever is
    // wider, with a gap between, so a long heading ("Deklination", "Déclinaison") stands clear
    // of the next one. `planeetX` are their left edges; the panel is at least as wide as the
    // table (planeetBreedte, with the list's margins).
    readonly property int kolomGat: 8
    readonly property var planeetKolommen: [
        Math.ceil(Math.max(36, kopPunt.advanceWidth)),
        Math.ceil(Math.max(waardeLengte.advanceWidth, kopLengte.advanceWidth)),
        Math.ceil(Math.max(32, kopHuis.advanceWidth)),
        Math.ceil(Math.max(waardeHoek.advanceWidth, kopDeclinatie.advanceWidth)),
        Math.ceil(Math.max(waardeHoek.advanceWidth, kopBreedte.advanceWidth)),
        Math.ceil(Math.max(waardeITjing.advanceWidth, kopITjing.advanceWidth))
    ]
    readonly property var planeetX: {
        const x = [0]
        for (let i = 1; i < planeetKolommen.length; ++i)
            x.push(x[i - 1] + planeetKolommen[i - 1] + kolomGat)
        return x
    }
    readonly property int planeetBreedte: planeetX[planeetX.length - 1] + planeetKolommen[planeetKolommen.length - 1] + 12
    readonly property int paneelBegin: Math.max(300, planeetBreedte)
    component KopMaat: TextMetrics {
        font.pixelSize: Stijl.tabelGrootte
        font.weight: Font.DemiBold
    }
    KopMaat { id: kopPunt; text: scherm.s.KolPunt }
    KopMaat { id: kopLengte; text: scherm.s.KolLengte }
    KopMaat { id: kopHuis; text: scherm.s.KolHuis }
    KopMaat { id: kopDeclinatie; text: scherm.s.KolDeclinatie }
    KopMaat { id: kopBreedte; text: scherm.s.KolBreedte }
    KopMaat { id: kopITjing; text: scherm.s.KolITjing }
    TextMetrics { id: waardeLengte; font: scherm.vasteBreedte; text: "29\u00B059'59\"" }
    TextMetrics { id: waardeHoek; font: scherm.vasteBreedte; text: "-23\u00B059'" }
    TextMetrics { id: waardeITjing; font.pixelSize: Stijl.kleinGrootte; text: "64.6" }

    // A thin upright line between the groups of a band, 4 from its neighbours.
    component Scheiding: Item {
        width: 9
        height: 32
        Rectangle {
            x: 4
            width: 1
            height: parent.height
            color: scherm.U.Universal.chromeDisabledLowColor // qmllint disable unqualified
        }
    }

    component PositieRij: Item {
        id: positie
        required property var modelData
        width: ListView.view ? ListView.view.width : 280
        height: 20
        Label {
            objectName: "puntSymbool"
            x: 0
            width: 26
            anchors.verticalCenter: parent.verticalCenter
            horizontalAlignment: Text.AlignHCenter
            text: positie.modelData.puntSymbool
            font.pixelSize: Stijl.kleinGrootte
        }
        Label {
            objectName: "puntNaam"
            x: 26
            width: 124
            anchors.verticalCenter: parent.verticalCenter
            text: positie.modelData.puntNaam
            font.pixelSize: Stijl.kleinGrootte
            elide: Text.ElideRight
        }
        Label {
            objectName: "lengte"
            x: 150
            anchors.verticalCenter: parent.verticalCenter
            text: positie.modelData.lengteTekst
            font: scherm.vasteBreedte
        }
        Label {
            objectName: "beweging"
            x: 250
            anchors.verticalCenter: parent.verticalCenter
            text: positie.modelData.motion
            font.pixelSize: Stijl.kleinGrootte
            opacity: 0.7
        }
    }

    component AspectRegel: Item {
        id: aspect
        required property var modelData
        width: ListView.view ? ListView.view.width : 280
        height: 22
        Label {
            objectName: "puntA"
            x: 0
            width: 56
            anchors.verticalCenter: parent.verticalCenter
            horizontalAlignment: Text.AlignHCenter
            text: aspect.modelData.puntA
            font.pixelSize: 13
        }
        Label {
            objectName: "type"
            x: 60
            width: 120
            anchors.verticalCenter: parent.verticalCenter
            text: aspect.modelData.type
            font.pixelSize: Stijl.kleinGrootte
            elide: Text.ElideRight
        }
        Label {
            objectName: "puntB"
            x: 180
            width: 56
            anchors.verticalCenter: parent.verticalCenter
            horizontalAlignment: Text.AlignHCenter
            text: aspect.modelData.puntB
            font.pixelSize: 13
        }
        Label {
            objectName: "orb"
            x: 240
            anchors.verticalCenter: parent.verticalCenter
            text: aspect.modelData.orb
            font.pixelSize: Stijl.kleinGrootte
            opacity: 0.7
        }
    }

    component HuisRegel: Item {
        id: huis
        required property var modelData
        width: ListView.view ? ListView.view.width : 280
        height: 20
        Label {
            x: 0
            width: 150
            anchors.verticalCenter: parent.verticalCenter
            text: huis.modelData.label
            font.pixelSize: Stijl.kleinGrootte
            elide: Text.ElideRight
        }
        Label {
            x: 150
            anchors.verticalCenter: parent.verticalCenter
            text: huis.modelData.position
            font: scherm.vasteBreedte
        }
    }

    // One point of the planets tab: glyph, sign and longitude, house, R, declination (in the
    // warning colour out of bounds), latitude, I-Ching gate and line. Fixed places, one label each.
    component PlaneetRegel: Item {
        id: planeet
        required property var modelData
        width: ListView.view ? ListView.view.width : 280
        height: 20
        Label {
            objectName: "symbool"
            x: 0
            width: 22
            anchors.verticalCenter: parent.verticalCenter
            horizontalAlignment: Text.AlignHCenter
            text: planeet.modelData.symbool
            font.pixelSize: Stijl.kleinGrootte
        }
        Label {
            objectName: "teken"
            x: 22
            width: 14
            anchors.verticalCenter: parent.verticalCenter
            horizontalAlignment: Text.AlignHCenter
            text: planeet.modelData.teken
            font.pixelSize: Stijl.kleinGrootte
        }
        Label {
            objectName: "lengte"
            x: scherm.planeetX[1]
            anchors.verticalCenter: parent.verticalCenter
            text: planeet.modelData.lengte
            font: scherm.vasteBreedte
        }
        Label {
            objectName: "huis"
            x: scherm.planeetX[2]
            width: 18
            anchors.verticalCenter: parent.verticalCenter
            horizontalAlignment: Text.AlignRight
            text: planeet.modelData.huis
            font.pixelSize: Stijl.kleinGrootte
        }
        Label {
            objectName: "retrograde"
            x: scherm.planeetX[2] + 20
            width: 10
            anchors.verticalCenter: parent.verticalCenter
            text: planeet.modelData.retrograde
            font.pixelSize: Stijl.kleinGrootte
            opacity: 0.7
        }
        Label {
            objectName: "declinatie"
            x: scherm.planeetX[3]
            anchors.verticalCenter: parent.verticalCenter
            text: planeet.modelData.declinatie
            font: scherm.vasteBreedte
            color: planeet.modelData.isOutOfBounds ? Stijl.waarschuwingTekst : scherm.U.Universal.foreground // qmllint disable unqualified
        }
        Label {
            objectName: "breedte"
            x: scherm.planeetX[4]
            anchors.verticalCenter: parent.verticalCenter
            text: planeet.modelData.breedte
            font: scherm.vasteBreedte
            opacity: 0.7
        }
        Label {
            objectName: "iTjing"
            x: scherm.planeetX[5]
            anchors.verticalCenter: parent.verticalCenter
            text: planeet.modelData.iTjing
            font.pixelSize: Stijl.kleinGrootte
        }
    }

    // A column heading; a long word (French, German) shrinks a little to fit its column.
    component Kop: Label {
        font.pixelSize: Stijl.tabelGrootte
        font.weight: Font.DemiBold
        opacity: 0.7
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 8
        elide: Text.ElideRight
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        // The points the ephemeris files did not give, and the files looked for.
        WaarschuwingsBand {
            objectName: "rekenwijzeBanner"
            tekstNaam: "rekenwijzeTekst"
            Layout.fillWidth: true
            tekst: scherm.vm.rekenwijzeWaarschuwing
        }

        // ---- The time band ---------------------------------------------------------------
        Rectangle {
            objectName: "tijdBand"
            Layout.fillWidth: true
            implicitHeight: tijdRij.implicitHeight + 12
            color: scherm.U.Universal.chromeMediumColor

            Flow {
                id: tijdRij
                x: 10
                y: 6
                width: parent.width - 20
                spacing: 8
                Row {
                    objectName: "momentGroep"
                    spacing: 8
                    Button {
                        objectName: "vorigeStap"
                        text: "\u25C0"
                        width: 36
                        font.pixelSize: 13
                        enabled: scherm.vm.vorigeStapCommand.canExecute
                        onClicked: scherm.vm.vorigeStapCommand.execute()
                        ToolTip.visible: hovered
                        ToolTip.text: scherm.s.TooltipStapTerug
                        Accessible.name: scherm.s.TooltipStapTerug
                    }
                    DatumKiezer {
                        objectName: "datum"
                        width: Math.max(190, implicitWidth)
                        datum: scherm.vm.huidigDatum // qmllint disable type
                        onBewerkt: (d) => scherm.vm.huidigDatum = d
                    }
                    TijdVeld {
                        objectName: "tijd"
                        width: 120
                        font.pixelSize: 12
                        tijd: scherm.vm.huidigTijd
                        // The clock moves a second at a time: "14:00:00" keeps its seconds.
                        metSeconden: true
                        onBewerkt: (t) => scherm.vm.huidigTijd = t
                    }
                    Button {
                        objectName: "volgendeStap"
                        text: "\u25B6"
                        width: 36
                        font.pixelSize: 13
                        enabled: scherm.vm.volgendeStapCommand.canExecute
                        onClicked: scherm.vm.volgendeStapCommand.execute()
                        ToolTip.visible: hovered
                        ToolTip.text: scherm.s.TooltipStapVooruit
                        Accessible.name: scherm.s.TooltipStapVooruit
                    }
                    Button {
                        objectName: "nu"
                        text: scherm.s.ButtonNu
                        font.pixelSize: 12
                        enabled: scherm.vm.nuCommand.canExecute
                        onClicked: scherm.vm.nuCommand.execute()
                        ToolTip.visible: hovered
                        ToolTip.text: scherm.s.TooltipNaarHuidigMoment
                        Accessible.name: scherm.s.TooltipNaarHuidigMoment
                    }
                    Scheiding {}
                }
                Row {
                    objectName: "speelGroep"
                    spacing: 8
                    Button {
                        objectName: "speelTerug"
                        text: scherm.vm.speelTerugKnopTekst
                        width: 40
                        font.pixelSize: 14
                        enabled: scherm.vm.speelTerugStopCommand.canExecute
                        onClicked: scherm.vm.speelTerugStopCommand.execute()
                        ToolTip.visible: hovered
                        ToolTip.text: scherm.vm.speelTerugKnopTip
                        Accessible.name: scherm.vm.speelTerugKnopTip
                    }
                    Button {
                        objectName: "speel"
                        text: scherm.vm.speelKnopTekst
                        width: 40
                        font.pixelSize: 14
                        enabled: scherm.vm.speelStopCommand.canExecute
                        onClicked: scherm.vm.speelStopCommand.execute()
                        ToolTip.visible: hovered
                        ToolTip.text: scherm.vm.speelKnopTip
                        Accessible.name: scherm.vm.speelKnopTip
                    }
                    Label {
                        objectName: "snelheidLabel"
                        height: snelheid.height
                        verticalAlignment: Text.AlignVCenter
                        text: scherm.s.LabelSnelheid
                        font.pixelSize: 12
                    }
                    KeuzeLijst {
                        id: snelheid
                        objectName: "snelheid"
                        width: Math.max(110, implicitWidth)
                        font.pixelSize: 12
                        model: scherm.vm.snelheden
                        gekozen: scherm.vm.snelheidIndex
                        onActivated: (index) => scherm.vm.snelheidIndex = index
                        Accessible.name: scherm.s.LabelSnelheid
                    }
                    Scheiding {}
                }
                Row {
                    objectName: "toestandGroep"
                    spacing: 8
                    height: snelheid.height
                    Label {
                        // The clock mark, instead of a busy bar that would flash every second.
                        objectName: "volgtKlok"
                        visible: scherm.vm.volgtKlok
                        anchors.verticalCenter: parent.verticalCenter
                        text: "\u25CF " + scherm.s.LiveHoroscoopVolgtKlok
                        font.pixelSize: Stijl.kleinGrootte
                        color: scherm.U.Universal.accent
                    }
                    Item {
                        objectName: "bezigPlek"
                        visible: scherm.vm.isBezig && !scherm.vm.volgtKlok
                        width: 80
                        height: parent.height
                        ProgressBar {
                            objectName: "bezigBalk"
                            indeterminate: true
                            width: 80
                            height: 4
                            anchors.verticalCenter: parent.verticalCenter
                        }
                    }
                    Label {
                        objectName: "status"
                        visible: text.length > 0
                        anchors.verticalCenter: parent.verticalCenter
                        text: scherm.vm.statusTekst
                        font.pixelSize: Stijl.kleinGrootte
                        opacity: 0.75
                    }
                }
            }
        }

        // ---- The place band --------------------------------------------------------------
        Rectangle {
            objectName: "plaatsBand"
            Layout.fillWidth: true
            implicitHeight: plaatsRij.implicitHeight + 8
            color: scherm.U.Universal.chromeMediumLowColor

            Flow {
                id: plaatsRij
                x: 10
                y: 4
                width: parent.width - 20
                spacing: 8
                Row {
                    spacing: 8
                    height: zoekVeld.height
                    Label {
                        anchors.verticalCenter: parent.verticalCenter
                        text: scherm.s.LabelLocatie
                        font.pixelSize: 12
                    }
                    Label {
                        objectName: "plaatsnaam"
                        anchors.verticalCenter: parent.verticalCenter
                        width: Math.max(120, implicitWidth)
                        text: scherm.vm.plaatsnaam
                        font.pixelSize: 12
                        font.weight: Font.Medium
                    }
                    Scheiding { anchors.verticalCenter: parent.verticalCenter; height: 24 }
                }
                Row {
                    spacing: 8
                    TextField {
                        id: zoekVeld
                        objectName: "plaatsZoek"
                        width: 200
                        font.pixelSize: 12
                        selectByMouse: true
                        placeholderText: scherm.s.PlaceholderZoekStad
                        Accessible.name: scherm.s.PlaceholderZoekStad
                        text: scherm.vm.plaatsZoek
                        onTextEdited: { suggesties.weggezet = false; scherm.vm.plaatsZoek = text }
                        Keys.onEscapePressed: (event) => {
                            event.accepted = suggesties.visible
                            suggesties.weggezet = true
                        }
                        Keys.onReturnPressed: scherm.vm.zoekPlaatsCommand.execute(text)
                        Keys.onEnterPressed: scherm.vm.zoekPlaatsCommand.execute(text)
                        Keys.onDownPressed: if (suggesties.visible && lijst.count > 0) { lijst.currentIndex = 0; lijst.forceActiveFocus() }
                    }
                    Button {
                        id: zoekKnop
                        objectName: "zoekKnop"
                        text: scherm.s.ButtonZoeken
                        font.pixelSize: 12
                        Accessible.name: text
                        onClicked: { suggesties.weggezet = false; scherm.vm.zoekPlaatsCommand.execute(zoekVeld.text) }
                    }
                    Item {
                        visible: scherm.vm.isZoekend
                        width: 50
                        height: zoekVeld.height
                        ProgressBar {
                            objectName: "zoekBalk"
                            indeterminate: true
                            width: 50
                            height: 4
                            anchors.verticalCenter: parent.verticalCenter
                        }
                    }
                }
                Label {
                    objectName: "plaatsMelding"
                    visible: text.length > 0
                    height: zoekVeld.height
                    verticalAlignment: Text.AlignVCenter
                    text: scherm.vm.plaatsMelding
                    color: Stijl.foutTekst
                    font.pixelSize: Stijl.kleinGrootte
                }
            }
        }

        Label {
            objectName: "foutmelding"
            Layout.fillWidth: true
            Layout.leftMargin: 10
            Layout.rightMargin: 10
            Layout.topMargin: 4
            visible: scherm.vm.heeftFoutmelding
            text: scherm.vm.foutmelding
            color: Stijl.foutTekst
            font.pixelSize: Stijl.kleinGrootte
            wrapMode: Text.Wrap
        }

        // ---- The work area ---------------------------------------------------------------
        Item {
            objectName: "werkGebied"
            Layout.fillWidth: true
            Layout.fillHeight: true

            KolomRaster {
                id: liveLayout
                objectName: "LiveLayout"
                anchors.fill: parent
                kolommen: [ KolomDefinitie {}, KolomDefinitie { breedte: 4; eenheid: KolomDefinitie.Pixels },
                            KolomDefinitie { breedte: 300; eenheid: KolomDefinitie.Pixels; minimum: 200 } ]

                // The wheel's column: the moment and the place above the canvas.
                ColumnLayout {
                    KolomRaster.kolom: 0
                    spacing: 0
                    Label {
                        objectName: "kaartRegel"
                        Layout.fillWidth: true
                        Layout.leftMargin: 10
                        Layout.topMargin: 4
                        text: scherm.vm.kaartRegel
                        font.pixelSize: 12
                        opacity: 0.8
                        elide: Text.ElideRight
                    }
                    Item {
                        id: wielCanvas
                        objectName: "WielCanvas"
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        Layout.margins: 4
                        onWidthChanged: scherm.vm.stelCanvasBoundsIn(width, height)
                        onHeightChanged: scherm.vm.stelCanvasBoundsIn(width, height)

                        MovableObjectHost {
                            objectName: "wielPaneel"
                            layout: scherm.vm.wielLayoutEffectief
                            minimumSize: Qt.size(200, 200)
                            aspectRatioLock: 1.0
                            Horoscoopwiel {
                                objectName: "wiel"
                                chartData: scherm.vm.renderData
                                settings: scherm.vm.displaySettings
                                omgeving: scherm.vm.wielOmgeving
                            }
                        }
                        MovableObjectHost {
                            objectName: "gridPaneel"
                            visible: scherm.vm.toonMiniAspectGrid
                            layout: scherm.vm.gridLayoutEffectief
                            minimumSize: Qt.size(220, 220)
                            MiniAspectGridControl {
                                objectName: "miniAspectGrid"
                                chartData: scherm.vm.renderData
                                settings: scherm.vm.displaySettings
                                omgeving: scherm.vm.wielOmgeving
                            }
                        }
                    }
                }

                KolomSplitser {
                    objectName: "splitter"
                    KolomRaster.kolom: 1
                    visible: scherm.vm.paneelZichtbaar
                    KolomSplitserHerstel.herstelenOp: scherm.paneelBegin
                }

                ColumnLayout {
                    objectName: "zijPaneel"
                    KolomRaster.kolom: 2
                    visible: scherm.vm.paneelZichtbaar
                    spacing: 0

                    // The tabs wrap onto a second row where the panel is too narrow for one.
                    Flow {
                        id: tabs
                        objectName: "tabs"
                        Layout.fillWidth: true
                        Repeater {
                            model: scherm.vm.tabNamen
                            delegate: TabKnop {
                                required property string modelData
                                required property int index
                                objectName: "tab" + index
                                text: modelData
                                autoExclusive: false
                                checked: scherm.vm.actieveTab === index
                                onClicked: scherm.vm.actieveTab = index
                            }
                        }
                    }
                    TabInhoud {
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        // Each tab's page is made when it is first shown.
                        StackLayout {
                            objectName: "tabPaginas"
                            anchors.fill: parent
                            currentIndex: scherm.vm.actieveTab

                            TabPagina {
                                pagina: Component {
                                    ColumnLayout {
                                        spacing: 2
                                        Item {
                                            Layout.fillWidth: true
                                            Layout.leftMargin: 6
                                            Layout.topMargin: 4
                                            implicitHeight: 16
                                            Kop { x: 0; width: 150; text: scherm.s.KolPunt }
                                            Kop { x: 150; width: 130; text: scherm.s.KolPositie }
                                        }
                                        ListView {
                                            objectName: "positieLijst"
                                            Layout.fillWidth: true
                                            Layout.fillHeight: true
                                            Layout.leftMargin: 6
                                            Layout.rightMargin: 6
                                            clip: true
                                            boundsBehavior: Flickable.StopAtBounds
                                            model: scherm.vm.posities
                                            delegate: PositieRij {}
                                            ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }
                                        }
                                    }
                                }
                            }
                            TabPagina {
                                pagina: Component {
                                    ColumnLayout {
                                        spacing: 2
                                        Item {
                                            Layout.fillWidth: true
                                            Layout.leftMargin: 6
                                            Layout.topMargin: 4
                                            implicitHeight: 16
                                            Kop { objectName: "kopPunt"; x: scherm.planeetX[0]; width: scherm.planeetKolommen[0]; text: scherm.s.KolPunt }
                                            Kop { objectName: "kopLengte"; x: scherm.planeetX[1]; width: scherm.planeetKolommen[1]; text: scherm.s.KolLengte }
                                            Kop { objectName: "kopHuis"; x: scherm.planeetX[2]; width: scherm.planeetKolommen[2]; text: scherm.s.KolHuis }
                                            Kop { objectName: "kopDeclinatie"; x: scherm.planeetX[3]; width: scherm.planeetKolommen[3]; text: scherm.s.KolDeclinatie }
                                            Kop { objectName: "kopBreedte"; x: scherm.planeetX[4]; width: scherm.planeetKolommen[4]; text: scherm.s.KolBreedte }
                                            Kop { objectName: "kopITjing"; x: scherm.planeetX[5]; width: scherm.planeetKolommen[5]; text: scherm.s.KolITjing }
                                        }
                                        ListView {
                                            objectName: "planeetLijst"
                                            Layout.fillWidth: true
                                            Layout.fillHeight: true
                                            Layout.leftMargin: 6
                                            Layout.rightMargin: 6
                                            clip: true
                                            boundsBehavior: Flickable.StopAtBounds
                                            model: scherm.vm.planeten
                                            delegate: PlaneetRegel {}
                                            ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }
                                        }
                                    }
                                }
                            }
                            TabPagina {
                                pagina: Component {
                                    ColumnLayout {
                                        spacing: 2
                                        Item {
                                            Layout.fillWidth: true
                                            Layout.leftMargin: 6
                                            Layout.topMargin: 4
                                            implicitHeight: 16
                                            Kop { x: 0; width: 56; horizontalAlignment: Text.AlignHCenter; text: scherm.s.KolPuntA }
                                            Kop { x: 60; width: 120; text: scherm.s.KolAspect }
                                            Kop { x: 180; width: 56; horizontalAlignment: Text.AlignHCenter; text: scherm.s.KolPuntB }
                                            Kop { x: 240; width: 48; text: scherm.s.KolOrb }
                                        }
                                        ListView {
                                            objectName: "aspectLijst"
                                            Layout.fillWidth: true
                                            Layout.fillHeight: true
                                            Layout.leftMargin: 6
                                            Layout.rightMargin: 6
                                            clip: true
                                            boundsBehavior: Flickable.StopAtBounds
                                            model: scherm.vm.aspecten
                                            delegate: AspectRegel {}
                                            ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }
                                        }
                                    }
                                }
                            }
                            TabPagina {
                                pagina: Component {
                                    ListView {
                                        objectName: "huisLijst"
                                        leftMargin: 6
                                        rightMargin: 6
                                        topMargin: 4
                                        clip: true
                                        boundsBehavior: Flickable.StopAtBounds
                                        model: scherm.vm.huizen
                                        delegate: HuisRegel {}
                                        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }
                                    }
                                }
                            }
                            TabPagina {
                                pagina: Component {
                                    ChartSettingsPanelView {
                                        objectName: "instellingenPaneel"
                                        vm: scherm.vm.settingsPanelViewModel
                                        omgeving: scherm.vm.wielOmgeving
                                    }
                                }
                            }
                        }
                    }
                }
            }

            // The suggestions of the place search, over the work area, under the search
            // field (kept inside the area where the field stands near its right edge).
            Rectangle {
                id: suggesties
                objectName: "suggesties"
                readonly property point onderVeld: {
                    // Again whenever the bar or the area moves the field.
                    void (plaatsRij.width + plaatsRij.x + zoekVeld.x + scherm.width + scherm.height + visible)
                    return zoekVeld.mapToItem(parent, 0, zoekVeld.height)
                }
                x: Math.max(0, Math.min(onderVeld.x, parent.width - width))
                y: Math.max(2, onderVeld.y + 2)
                z: 10
                // Escape puts the list away (in the field or the list); a new text or search
                // brings it back.
                property bool weggezet: false
                visible: scherm.vm.toonLocatieLijst && !weggezet
                width: 320
                height: Math.min(lijst.contentHeight, 200) + 2
                color: scherm.U.Universal.altHighColor
                border.width: 1
                border.color: scherm.U.Universal.chromeDisabledLowColor
                ListView {
                    id: lijst
                    objectName: "plaatsSuggesties"
                    anchors.fill: parent
                    anchors.margins: 1
                    clip: true
                    model: scherm.vm.locatieVoorstellingen
                    keyNavigationEnabled: true
                    currentIndex: -1
                    Keys.onEscapePressed: {
                        suggesties.weggezet = true
                        zoekVeld.forceActiveFocus()
                    }
                    ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }
                    delegate: PlaatsSuggestieRij {
                        highlighted: ListView.isCurrentItem
                        onClicked: scherm.vm.kiesLocatie(index)
                        Keys.onReturnPressed: scherm.vm.kiesLocatie(index)
                    }
                }
            }
        }
    }

    // The panel's columns follow paneelZichtbaar: shown at the width it had (300 at first),
    // hidden at none, the wheel taking what it frees.
    ChartPaneelKolommen {
        objectName: "paneelKolommen"
        raster: liveLayout
        viewModel: scherm.vm
        beginBreedte: scherm.paneelBegin
    }
    // While the suggestions show, a press anywhere else on the screen puts them away, as
    // Escape does; the press itself goes on to what lies under it.
    MouseArea {
        objectName: "suggestiesWegKlik"
        anchors.fill: parent
        z: 100
        enabled: suggesties.visible
        acceptedButtons: Qt.AllButtons
        function binnen(item, muis) {
            return item.contains(item.mapFromItem(this, muis.x, muis.y))
        }
        onPressed: (muis) => {
            muis.accepted = false
            if (!binnen(zoekVeld, muis) && !binnen(zoekKnop, muis) && !binnen(suggesties, muis))
                suggesties.weggezet = true
        }
    }
    onVmChanged: scherm.vm.stelCanvasBoundsIn(wielCanvas.width, wielCanvas.height)
}
