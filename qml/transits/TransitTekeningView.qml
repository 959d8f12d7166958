import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vededuvezi
import QtQuick.Controls.Universal as U

// The transit drawing: back button and title band, the time band (step back, date, time,
// step forward, now; play backwards and forwards with the speed; the busy bar and the chart
// line), then the natal wheel with the transit ring on the left and three tabs of tables in a
// column of at least 300 on the right (natal positions, transit positions, transit aspects),
// and the status line. Everything it shows and does is the view model's.
Item {
    id: scherm
    objectName: "transitTekeningView"
    required property TransitTekeningViewModel vm
    readonly property var s: vm.Strings

    // One point of a position table: name, longitude in a fixed-width font from 150 on (room
    // for the longest point name of the four languages, the German corrected Black Moon),
    // motion dimmed.
    component PositieRij: RowLayout {
        id: positie
        required property var modelData
        width: ListView.view ? ListView.view.width : implicitWidth
        spacing: 0
        Label {
            objectName: "puntNaam"
            Layout.preferredWidth: 150
            Layout.topMargin: 1
            Layout.bottomMargin: 1
            text: positie.modelData.puntNaam
            font.pixelSize: 11
            elide: Text.ElideRight
        }
        Label {
            objectName: "lengte"
            Layout.preferredWidth: 95
            text: positie.modelData.lengteTekst
            font: Weergaven.vasteBreedteLettertype(["Courier New", "Consolas", "monospace"], 11)
        }
        Label {
            objectName: "beweging"
            Layout.preferredWidth: 30
            text: positie.modelData.motion
            font.pixelSize: 11
            opacity: 0.55
        }
        Item { Layout.fillWidth: true }
    }

    component AspectRegel: RowLayout {
        id: aspect
        required property var modelData
        width: ListView.view ? ListView.view.width : implicitWidth
        spacing: 0
        Label {
            objectName: "puntA"
            Layout.preferredWidth: 90
            Layout.topMargin: 2
            Layout.bottomMargin: 2
            text: aspect.modelData.puntA
            font.pixelSize: 11
            elide: Text.ElideRight
        }
        Label {
            objectName: "type"
            Layout.preferredWidth: 75
            text: aspect.modelData.type
            font.pixelSize: 11
            elide: Text.ElideRight
        }
        Label {
            objectName: "puntB"
            Layout.preferredWidth: 90
            text: aspect.modelData.puntB
            font.pixelSize: 11
            elide: Text.ElideRight
        }
        Label {
            objectName: "orb"
            Layout.preferredWidth: 40
            text: aspect.modelData.orb
            font.pixelSize: 11
            opacity: 0.7
        }
    }

    // A thin upright line between the groups of the time band, 4 from its neighbours.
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

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        SchermKop {
            titel: scherm.s.MenuHoroscoopPlusTransits
            naam: scherm.vm.naam
            commando: scherm.vm.terugCommand
            regelAfstand: 4
        }

        // The time band: the moment with its steps, playing with its speed, and the busy bar
        // with the chart line; a group that does not fit goes onto the next line whole.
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
                    objectName: "kaartGroep"
                    spacing: 8
                    Item {
                        // The busy bar takes no room while nothing is computed.
                        objectName: "bezigPlek"
                        visible: scherm.vm.isBezig
                        width: 80
                        height: snelheid.height
                        ProgressBar {
                            objectName: "bezigBalk"
                            indeterminate: true
                            width: 80
                            height: 4
                            anchors.verticalCenter: parent.verticalCenter
                        }
                    }
                    Row {
                        objectName: "kaartRegel"
                        height: snelheid.height
                        leftPadding: 4
                        spacing: 4
                        opacity: 0.75
                        Label {
                            objectName: "kaartRegelNaam"
                            anchors.verticalCenter: parent.verticalCenter
                            text: scherm.vm.naam
                            font.pixelSize: 12
                            font.weight: Font.Medium
                        }
                        Label {
                            objectName: "kaartRegelTransits"
                            anchors.verticalCenter: parent.verticalCenter
                            text: scherm.s.PlusTransits
                            font.pixelSize: 12
                        }
                    }
                }
            }
        }

        // The wheel takes what the column of tables leaves (300), 8 pixels from it, and, being
        // round, no more than the height it has; the tables take the rest. Where that is less
        // than the legible width of a wheel with the transit ring, the wheel gives way and the
        // tables take the whole width, rather than the wheel piling its glyphs.
        KolomRaster {
            id: splitGebied
            objectName: "splitGebied"
            Layout.fillWidth: true
            Layout.fillHeight: true
            readonly property real wielBreedte: Math.max(0, Math.min(width - 8 - 300, height))
            kolommen: [ KolomDefinitie { breedte: splitGebied.wielBreedte; eenheid: KolomDefinitie.Pixels;
                                         leesbaar: Stijl.wielMetRingLeesbaar },
                        KolomDefinitie { breedte: 8; eenheid: KolomDefinitie.Pixels; hoortBij: 0 },
                        KolomDefinitie { minimum: 300 } ]

            Item {
                KolomRaster.kolom: 0
                Horoscoopwiel {
                    objectName: "wiel"
                    anchors.fill: parent
                    chartData: scherm.vm.renderData
                    settings: scherm.vm.displaySettings
                    omgeving: scherm.vm.wielOmgeving
                }
            }

            ColumnLayout {
                objectName: "tabelKolom"
                KolomRaster.kolom: 2
                spacing: 0

                TabBalk {
                    id: tabs
                    objectName: "tabs"
                    Layout.fillWidth: true
                    TabKnop { objectName: "tabRadix"; text: scherm.s.LabelRadix }
                    TabKnop { objectName: "tabTransit"; text: scherm.s.LabelTransit }
                    TabKnop { objectName: "tabAspecten"; text: scherm.s.TabAspecten }
                }

                TabInhoud {
                    Layout.fillWidth: true
                    Layout.fillHeight: true

                    StackLayout {
                        anchors.fill: parent
                        currentIndex: tabs.currentIndex

                        ListView {
                            objectName: "nataalLijst"
                            clip: true
                            leftMargin: 6
                            rightMargin: 6
                            topMargin: 4
                            bottomMargin: 4
                            model: scherm.vm.nataalWeergave
                            delegate: PositieRij {}
                            ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }
                        }
                        ListView {
                            objectName: "transitLijst"
                            clip: true
                            leftMargin: 6
                            rightMargin: 6
                            topMargin: 4
                            bottomMargin: 4
                            model: scherm.vm.transitPosities
                            delegate: PositieRij {}
                            ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }
                        }
                        ListView {
                            objectName: "aspectLijst"
                            clip: true
                            leftMargin: 6
                            rightMargin: 6
                            topMargin: 4
                            bottomMargin: 4
                            model: scherm.vm.transitAspecten
                            delegate: AspectRegel {}
                            ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }
                        }
                    }
                }
            }
        }

        // The error line of a failed computation (the wheel keeps the last good moment), else
        // the screen's status.
        Label {
            objectName: "foutmelding"
            Layout.fillWidth: true
            Layout.leftMargin: 8
            Layout.rightMargin: 8
            Layout.topMargin: 6
            visible: scherm.vm.heeftFoutmelding
            text: scherm.vm.foutmelding
            color: Stijl.foutTekst
            font.pixelSize: 11
            wrapMode: Text.Wrap
        }
        Label {
            objectName: "status"
            Layout.fillWidth: true
            Layout.leftMargin: 8
            Layout.rightMargin: 8
            Layout.topMargin: 6
            Layout.bottomMargin: 6
            text: scherm.vm.statusTekst
            font.pixelSize: 11
            opacity: 0.6
            elide: Text.ElideRight
        }
    }
}
