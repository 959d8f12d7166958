pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vededuvezi
import QtQuick.Controls.Universal as U

// The lunar-return location finder: back button and title band with the inputs (year, theme,
// smallest population, places per return, search or stop), the theme's explanation, the
// progress bar while a search runs and the status line; the warning band that the lunar return
// works inside the solar return, with the button to the solar-return finder; then two tabs:
// one row per lunar return (number, date, best place) folding out into its best places, each
// of those folding out into its rules, and the explanations at two levels.
Item {
    id: scherm
    objectName: "lunaarLocatieZoekerView"
    required property LunaarLocatieZoekerViewModel vm
    readonly property var s: scherm.vm.Strings
    // The place rows: arrow, rank, coordinates, population, plus, minus, total, rule count.
    readonly property var vast: [18, 26, 116, 80, 40, 40, 46, 52]
    readonly property real vastBreedte: 418

    component KolomLabel: Label {
        property bool rechts: false
        rightPadding: rechts ? 4 : 0
        horizontalAlignment: rechts ? Text.AlignRight : Text.AlignLeft
        font.pixelSize: Stijl.kleinGrootte
        font.weight: Font.DemiBold
        opacity: 0.75
        elide: Text.ElideRight
    }

    component InvoerLabel: Label {
        anchors.verticalCenter: parent.verticalCenter
        font.pixelSize: Stijl.tekstGrootte
        opacity: 0.75
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        SchermKop {
            titel: scherm.s.LunaarLocatieZoekerTitel
            naam: scherm.vm.naam
            commando: scherm.vm.terugCommand
            regelAfstand: 8

            // The birth time is not known: the returns are cast for the 12:00 the chart assumes.
            Label {
                objectName: "tijdAangenomen"
                Layout.fillWidth: true
                visible: scherm.vm.isTijdOnbekend
                text: scherm.s.KaartTijdAangenomen
                font.pixelSize: Stijl.kleinGrootte
                color: Stijl.waarschuwingTekst
                wrapMode: Text.Wrap
            }

            Flow {
                objectName: "invoer"
                Layout.fillWidth: true
                spacing: 14

                Row {
                    spacing: 6
                    InvoerLabel { text: scherm.s.LabelSolaarJaar }
                    CompacteSpinBox {
                        objectName: "jaar"
                        width: 90
                        from: scherm.vm.minJaar
                        to: scherm.vm.maxJaar
                        editable: true
                        value: scherm.vm.lunaarJaar
                        textFromValue: (v) => String(v)
                        onValueModified: scherm.vm.lunaarJaar = value
                        Accessible.name: scherm.s.LabelSolaarJaar
                    }
                }
                Row {
                    spacing: 6
                    InvoerLabel { text: scherm.s.LabelThema }
                    KeuzeLijst {
                        objectName: "thema"
                        width: 150
                        font.pixelSize: Stijl.tekstGrootte
                        model: scherm.vm.themaOpties
                        gekozen: scherm.vm.thema
                        onActivated: (i) => scherm.vm.thema = i
                        Accessible.name: scherm.s.LabelThema
                    }
                }
                Row {
                    spacing: 6
                    InvoerLabel { text: scherm.s.LabelMinInwoners }
                    CompacteSpinBox {
                        objectName: "minInwoners"
                        width: 110
                        from: 5000
                        to: 1000000
                        stepSize: 5000
                        editable: true
                        value: scherm.vm.minInwoners
                        textFromValue: (v) => String(v)
                        onValueModified: scherm.vm.minInwoners = value
                        Accessible.name: scherm.s.LabelMinInwoners
                    }
                }
                Row {
                    spacing: 6
                    InvoerLabel { text: scherm.s.LabelTopPerReturn }
                    CompacteSpinBox {
                        objectName: "topPerReturn"
                        width: 70
                        from: 5
                        to: 100
                        stepSize: 5
                        editable: true
                        value: scherm.vm.topPerReturn
                        textFromValue: (v) => String(v)
                        onValueModified: scherm.vm.topPerReturn = value
                        Accessible.name: scherm.s.LabelTopPerReturn
                    }
                }
                Knop {
                    objectName: "zoekKnop"
                    actief: true
                    visible: !scherm.vm.isBezig
                    text: scherm.s.ZoekBesteLunaarLocaties
                    font.pixelSize: Stijl.tekstGrootte
                    enabled: scherm.vm.zoekBesteLunaarLocatiesCommand.canExecute
                    onClicked: scherm.vm.zoekBesteLunaarLocatiesCommand.execute()
                    Accessible.name: text
                }
                Button {
                    objectName: "stopKnop"
                    visible: scherm.vm.isBezig
                    text: scherm.s.StopZoeken
                    font.pixelSize: Stijl.tekstGrootte
                    onClicked: scherm.vm.stopZoekenCommand.execute()
                    Accessible.name: text
                }
            }
            Label {
                objectName: "themaUitleg"
                Layout.fillWidth: true
                Layout.maximumWidth: 820
                text: scherm.vm.themaUitleg
                wrapMode: Text.Wrap
                font.pixelSize: Stijl.kleinGrootte
                opacity: 0.75
            }
            ProgressBar {
                objectName: "voortgang"
                Layout.fillWidth: true
                Layout.preferredHeight: 4
                visible: scherm.vm.isBezig
                from: 0
                to: 100
                value: scherm.vm.voortgang
            }
            Label {
                objectName: "statusTekst"
                Layout.fillWidth: true
                visible: text.length > 0
                text: scherm.vm.statusTekst
                wrapMode: Text.Wrap
                font.pixelSize: Stijl.kleinGrootte
                font.italic: true
                opacity: 0.75
            }
        }

        // The lunar return works inside the solar return: always said, with the way there.
        Rectangle {
            objectName: "waarschuwingsBand"
            Layout.fillWidth: true
            implicitHeight: band.implicitHeight + 16
            color: Stijl.waarschuwingBand
            border.width: 0
            RowLayout {
                id: band
                x: 14
                y: 8
                width: parent.width - 28
                spacing: 12
                Label {
                    text: "⚠"
                    font.pixelSize: 16
                    color: Stijl.waarschuwingBandTekst
                }
                Label {
                    Layout.fillWidth: true
                    Layout.maximumWidth: 680
                    text: scherm.s.WaarschuwingLr1Tekst
                    wrapMode: Text.Wrap
                    font.pixelSize: Stijl.tekstGrootte
                    color: Stijl.waarschuwingBandTekst
                }
                Button {
                    objectName: "solaarZoekerKnop"
                    text: scherm.s.BekijkSolaarZoeker
                    font.pixelSize: Stijl.kleinGrootte
                    onClicked: scherm.vm.solaarZoekerOpenenCommand.execute()
                    Accessible.name: text
                }
                Item { Layout.fillWidth: true }
            }
            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: 1
                color: Stijl.waarschuwingBandRand
            }
        }

        TabBalk {
            id: tabs
            objectName: "zoekerTabs"
            Layout.leftMargin: 12
            Layout.topMargin: 6
            TabKnop { objectName: "tabResultaten"; text: scherm.s.AcgLunaarZoekerKnop }
            TabKnop { objectName: "tabEducatie"; text: scherm.s.TabEducatie }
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

                // ---- The lunar returns --------------------------------------------------------
                ColumnLayout {
                    objectName: "resultatenPagina"
                    spacing: 2

                    Rectangle {
                        objectName: "kolomKoppen"
                        Layout.fillWidth: true
                        implicitHeight: koppen.implicitHeight + 6
                        color: scherm.U.Universal.chromeMediumLowColor
                        Row {
                            id: koppen
                            x: 4
                            y: 3
                            KolomLabel { width: 18; text: "" }
                            KolomLabel { width: 60; text: scherm.s.KolLrNummer }
                            KolomLabel { width: 170; text: scherm.s.KolLrDatum }
                            KolomLabel { width: lijst.width - 270; text: scherm.s.KolBesteLocatie }
                        }
                    }

                    ListView {
                        id: lijst
                        objectName: "returnsLijst"
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        clip: true
                        model: scherm.vm.returns
                        boundsBehavior: Flickable.StopAtBounds
                        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }
                        readonly property real plaatsRest: Math.max(250, width - 14 - 42 - scherm.vastBreedte)
                        delegate: Column {
                            id: ret
                            required property var modelData
                            objectName: "returnRij"
                            width: lijst.width - 14

                            ItemDelegate {
                                objectName: "returnKnop"
                                width: ret.width
                                padding: 0
                                topPadding: 3
                                bottomPadding: 3
                                onClicked: scherm.vm.klapUitCommand.execute(ret.modelData)
                                Accessible.name: ret.modelData.datumTekst
                                contentItem: Row {
                                    x: 4
                                    Label {
                                        width: 18
                                        text: ret.modelData.isUitgeklapt ? "▼" : "▶"
                                        font.pixelSize: Stijl.tabelGrootte
                                        opacity: 0.6
                                        anchors.verticalCenter: parent.verticalCenter
                                    }
                                    Label {
                                        width: 60
                                        text: ret.modelData.nummerTekst
                                        font.pixelSize: Stijl.tekstGrootte
                                        font.weight: Font.DemiBold
                                    }
                                    Label {
                                        width: 170
                                        text: ret.modelData.datumTekst
                                        font.pixelSize: Stijl.tekstGrootte
                                        opacity: 0.8
                                    }
                                    Label {
                                        objectName: "besteLocatie"
                                        width: ret.width - 270
                                        text: ret.modelData.besteLocatieTekst
                                        elide: Text.ElideRight
                                        font.pixelSize: Stijl.tekstGrootte
                                    }
                                }
                            }

                            // The best places of the return, made only while it is folded out.
                            Rectangle {
                                objectName: "plaatsenPaneel"
                                x: 12
                                width: ret.width - 24
                                visible: ret.modelData.isUitgeklapt
                                height: visible ? plaatsenVlak.height + 8 : 0
                                radius: 3
                                color: scherm.U.Universal.chromeMediumLowColor
                                // Where the panel is narrower than the table (beside the side bar
                                // of a small window) the table scrolls sideways, its last column
                                // in reach.
                                Flickable {
                                    id: plaatsenVlak
                                    objectName: "plaatsenVlak"
                                    x: 8
                                    y: 4
                                    width: parent.width - 16
                                    height: plaatsen.implicitHeight + (breder ? 10 : 0)
                                    readonly property bool breder: contentWidth > width + 0.5
                                    contentWidth: plaatsen.width
                                    contentHeight: plaatsen.implicitHeight
                                    clip: true
                                    boundsBehavior: Flickable.StopAtBounds
                                    flickableDirection: Flickable.HorizontalFlick
                                    interactive: breder
                                    ScrollBar.horizontal: ScrollBar {
                                        policy: plaatsenVlak.breder ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
                                    }
                                    Column {
                                        id: plaatsen
                                        // The place and the country share what the fixed columns
                                        // leave, down to 160 pixels, their names wrapping.
                                        width: Math.max(plaatsenVlak.width, scherm.vastBreedte + 160)
                                        readonly property real rest: width - scherm.vastBreedte
                                        readonly property real plaatsBreedte: Math.round(rest * 0.6)
                                        readonly property real landBreedte: rest - plaatsBreedte
                                        Row {
                                            Item { width: scherm.vast[0]; height: 1 }
                                            KolomLabel { width: scherm.vast[1]; text: scherm.s.KolRang; rechts: true }
                                            KolomLabel { width: plaatsen.plaatsBreedte; text: scherm.s.KolStad; leftPadding: 4 }
                                            KolomLabel { width: plaatsen.landBreedte; text: scherm.s.KolLand }
                                            KolomLabel { width: scherm.vast[2]; text: scherm.s.KolCoordinaten }
                                            KolomLabel { width: scherm.vast[3]; text: scherm.s.KolInwoners }
                                            KolomLabel { width: scherm.vast[4]; text: scherm.s.KolScorePos; rechts: true }
                                            KolomLabel { width: scherm.vast[5]; text: scherm.s.KolScoreNeg; rechts: true }
                                            KolomLabel { width: scherm.vast[6]; text: scherm.s.KolScore; rechts: true }
                                            KolomLabel { width: scherm.vast[7]; text: scherm.s.KolRegelTelling; leftPadding: 8 }
                                        }
                                        Repeater {
                                            model: ret.modelData.isUitgeklapt ? ret.modelData.topLocaties : null
                                            delegate: Column {
                                                id: plaats
                                                required property var modelData
                                                objectName: "plaatsRij"
                                                width: plaatsen.width
                                                ItemDelegate {
                                                    objectName: "plaatsKnop"
                                                    width: plaats.width
                                                    padding: 0
                                                    topPadding: 1
                                                    bottomPadding: 1
                                                    onClicked: scherm.vm.klapUitCommand.execute(plaats.modelData)
                                                    Accessible.name: plaats.modelData.stad
                                                    contentItem: Row {
                                                        Label {
                                                            width: scherm.vast[0]
                                                            text: plaats.modelData.isUitgeklapt ? "▼" : "▶"
                                                            font.pixelSize: Stijl.tabelGrootte
                                                            opacity: 0.6
                                                            anchors.verticalCenter: parent.verticalCenter
                                                        }
                                                        Label {
                                                            width: scherm.vast[1]
                                                            rightPadding: 4
                                                            horizontalAlignment: Text.AlignRight
                                                            text: plaats.modelData.rang
                                                            font.pixelSize: Stijl.kleinGrootte
                                                            opacity: 0.7
                                                        }
                                                        Label {
                                                            width: plaatsen.plaatsBreedte
                                                            leftPadding: 4
                                                            rightPadding: 8
                                                            text: plaats.modelData.stad
                                                            wrapMode: Text.Wrap
                                                            font.pixelSize: Stijl.kleinGrootte
                                                        }
                                                        Label {
                                                            width: plaatsen.landBreedte
                                                            rightPadding: 8
                                                            text: plaats.modelData.land
                                                            wrapMode: Text.Wrap
                                                            font.pixelSize: Stijl.kleinGrootte
                                                            opacity: 0.8
                                                        }
                                                        Label {
                                                            width: scherm.vast[2]
                                                            text: plaats.modelData.latLonTekst
                                                            font.pixelSize: Stijl.kleinGrootte
                                                            opacity: 0.75
                                                        }
                                                        Label {
                                                            width: scherm.vast[3]
                                                            text: plaats.modelData.inwonersTekst
                                                            font.pixelSize: Stijl.kleinGrootte
                                                            opacity: 0.75
                                                        }
                                                        Label {
                                                            width: scherm.vast[4]
                                                            rightPadding: 4
                                                            horizontalAlignment: Text.AlignRight
                                                            text: plaats.modelData.positieveScoreDisplay
                                                            color: Stijl.leesbaar("#339933")
                                                            font.pixelSize: Stijl.kleinGrootte
                                                        }
                                                        Label {
                                                            width: scherm.vast[5]
                                                            rightPadding: 4
                                                            horizontalAlignment: Text.AlignRight
                                                            text: plaats.modelData.negatieveScoreDisplay
                                                            color: Stijl.leesbaar("#CC3333")
                                                            font.pixelSize: Stijl.kleinGrootte
                                                        }
                                                        Label {
                                                            width: scherm.vast[6]
                                                            rightPadding: 4
                                                            horizontalAlignment: Text.AlignRight
                                                            text: plaats.modelData.scoreDisplay
                                                            font.pixelSize: Stijl.kleinGrootte
                                                            font.weight: Font.DemiBold
                                                        }
                                                        Label {
                                                            width: scherm.vast[7]
                                                            leftPadding: 8
                                                            text: plaats.modelData.regelTelling
                                                            font.pixelSize: Stijl.kleinGrootte
                                                            opacity: 0.75
                                                        }
                                                    }
                                                }
                                                Column {
                                                    id: regels
                                                    objectName: "regelsPaneel"
                                                    x: 44
                                                    width: plaats.width - 44
                                                    visible: plaats.modelData.isUitgeklapt
                                                    Repeater {
                                                        model: plaats.modelData.isUitgeklapt ? plaats.modelData.regels : null
                                                        delegate: Row {
                                                            id: regel
                                                            required property var modelData
                                                            Label {
                                                                width: 80
                                                                text: regel.modelData.id
                                                                font.pixelSize: Stijl.kleinGrootte
                                                                font.weight: Font.DemiBold
                                                                opacity: 0.85
                                                            }
                                                            Label {
                                                                width: regels.width - 128
                                                                text: regel.modelData.omschrijving
                                                                wrapMode: Text.Wrap
                                                                font.pixelSize: Stijl.kleinGrootte
                                                            }
                                                            Label {
                                                                width: 48
                                                                horizontalAlignment: Text.AlignRight
                                                                text: regel.modelData.scoreDisplay
                                                                font.pixelSize: Stijl.kleinGrootte
                                                                font.weight: Font.DemiBold
                                                            }
                                                        }
                                                    }
                                                }
                                            }
                                        }
                                    }
                                }
                            }
                        }
                    }
                }

                // ---- Explanations ------------------------------------------------------------
                EducatieTab {
                    objectName: "educatiePagina"
                    niveaus: scherm.vm.educatie
                }
            }
        }
    }
}
