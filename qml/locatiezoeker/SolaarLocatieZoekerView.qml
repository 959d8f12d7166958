pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vededuvezi
import QtQuick.Controls.Universal as U

// The solar-return location finder: back button and title band with the inputs (year, theme,
// smallest population, places kept, search or stop), the theme's explanation, the progress
// bar while a search runs and the status line; then two tabs: the ranked places and the
// explanations at two levels. A place's row folds out into the rules that made its score.
// The number columns are fixed; the place and its country share the rest (the place the
// larger part), and below that the table scrolls sideways.
Item {
    id: scherm
    objectName: "solaarLocatieZoekerView"
    required property SolaarLocatieZoekerViewModel vm
    readonly property var s: scherm.vm.Strings
    // Arrow, rank, coordinates, population, plus, minus, total, rule count.
    readonly property var vast: [18, 30, 116, 80, 40, 40, 46, 52]
    readonly property real vastBreedte: 422
    // The place and the country share what the fixed columns leave, down to 180 pixels, their
    // names wrapping: so beside the side bar of the smallest window every column is in view.
    readonly property real tabelMinBreedte: vastBreedte + 8 + 180
    // The colours of the result rows, looked up once for all of them.
    readonly property color voorgrond: U.Universal.foreground
    readonly property color rijOnderAanwijzer: U.Universal.listLowColor
    readonly property color rijIngedrukt: U.Universal.listMediumColor
    readonly property color plusKleur: Stijl.leesbaar("#339933")
    readonly property color minKleur: Stijl.leesbaar("#CC3333")

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        SchermKop {
            titel: scherm.s.SolaarLocatieZoekerTitel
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
                    Label {
                        anchors.verticalCenter: parent.verticalCenter
                        text: scherm.s.LabelSolaarJaar
                        font.pixelSize: Stijl.tekstGrootte
                        opacity: 0.75
                    }
                    CompacteSpinBox {
                        objectName: "jaar"
                        width: 90
                        from: scherm.vm.minJaar
                        to: scherm.vm.maxJaar
                        editable: true
                        value: scherm.vm.solaarJaar
                        textFromValue: (v) => String(v)
                        onValueModified: scherm.vm.solaarJaar = value
                        Accessible.name: scherm.s.LabelSolaarJaar
                    }
                }
                Row {
                    spacing: 6
                    Label {
                        anchors.verticalCenter: parent.verticalCenter
                        text: scherm.s.LabelThema
                        font.pixelSize: Stijl.tekstGrootte
                        opacity: 0.75
                    }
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
                    Label {
                        anchors.verticalCenter: parent.verticalCenter
                        text: scherm.s.LabelMinInwoners
                        font.pixelSize: Stijl.tekstGrootte
                        opacity: 0.75
                    }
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
                    Label {
                        anchors.verticalCenter: parent.verticalCenter
                        text: scherm.s.LabelTopN
                        font.pixelSize: Stijl.tekstGrootte
                        opacity: 0.75
                    }
                    CompacteSpinBox {
                        objectName: "topN"
                        width: 80
                        from: 100
                        to: 1000
                        stepSize: 100
                        editable: true
                        value: scherm.vm.topN
                        textFromValue: (v) => String(v)
                        onValueModified: scherm.vm.topN = value
                        Accessible.name: scherm.s.LabelTopN
                    }
                }
                Knop {
                    objectName: "zoekKnop"
                    actief: true
                    visible: !scherm.vm.isBezig
                    text: scherm.s.ZoekBeste
                    font.pixelSize: Stijl.tekstGrootte
                    enabled: scherm.vm.zoekBesteLocatiesCommand.canExecute
                    onClicked: scherm.vm.zoekBesteLocatiesCommand.execute()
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

        TabBalk {
            id: tabs
            objectName: "zoekerTabs"
            Layout.leftMargin: 12
            Layout.topMargin: 6
            TabKnop { objectName: "tabResultaten"; text: scherm.s.AcgSolaarZoekerKnop }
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

                // ---- The ranked places --------------------------------------------------------
                ColumnLayout {
                    objectName: "resultatenPagina"
                    spacing: 2

                    Rectangle {
                        objectName: "kolomKoppen"
                        Layout.fillWidth: true
                        implicitHeight: koppen.implicitHeight + 6
                        clip: true
                        color: scherm.U.Universal.chromeMediumLowColor
                        Row {
                            id: koppen
                            x: 4 - lijst.contentX
                            y: 3
                            Item { width: scherm.vast[0]; height: 1 }
                            KolomLabel { width: scherm.vast[1]; text: scherm.s.KolRang; rechts: true }
                            KolomLabel { width: lijst.plaatsBreedte; text: scherm.s.KolStad }
                            KolomLabel { width: lijst.landBreedte; text: scherm.s.KolLand }
                            KolomLabel { width: scherm.vast[2]; text: scherm.s.KolCoordinaten }
                            KolomLabel { width: scherm.vast[3]; text: scherm.s.KolInwoners }
                            KolomLabel { width: scherm.vast[4]; text: scherm.s.KolScorePos; rechts: true }
                            KolomLabel { width: scherm.vast[5]; text: scherm.s.KolScoreNeg; rechts: true }
                            KolomLabel { width: scherm.vast[6]; text: scherm.s.KolScore; rechts: true }
                            KolomLabel { width: scherm.vast[7]; text: scherm.s.KolRegelTelling; leftPadding: 8 }
                        }
                    }

                    ListView {
                        id: lijst
                        objectName: "resultatenLijst"
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        clip: true
                        model: scherm.vm.resultaten
                        // Only the rows in view are made: Qt 6.4 makes the rows of a cache
                        // buffer beyond the view at once with the rest when hundreds of
                        // results come, which nearly doubled the work of showing them.
                        cacheBuffer: 0
                        boundsBehavior: Flickable.StopAtBounds
                        readonly property real inhoudBreedte: Math.max(width - 14, scherm.tabelMinBreedte)
                        readonly property real rest: inhoudBreedte - scherm.vastBreedte - 8
                        readonly property real plaatsBreedte: Math.round(rest * 0.6)
                        readonly property real landBreedte: rest - plaatsBreedte
                        contentWidth: inhoudBreedte
                        flickableDirection: Flickable.AutoFlickIfNeeded
                        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }
                        ScrollBar.horizontal: ScrollBar {
                            policy: lijst.inhoudBreedte > lijst.width - 14 ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
                        }
                        delegate: Column {
                            id: rij
                            required property var modelData
                            objectName: "resultaatRij"
                            width: lijst.inhoudBreedte

                            // The row looks as a list row does (lit under the pointer, darker
                            // while pressed) without being a control: a control per row was a
                            // good part of the time the rows took when the results came.
                            Rectangle {
                                objectName: "rijKnop"
                                width: rij.width
                                implicitHeight: cellen.implicitHeight + 4
                                color: knop.pressed ? scherm.rijIngedrukt : knop.containsMouse ? scherm.rijOnderAanwijzer : "transparent"
                                Accessible.role: Accessible.ListItem
                                Accessible.name: rij.modelData.stad
                                Accessible.onPressAction: scherm.vm.klapUitCommand.execute(rij.modelData)
                                Row {
                                    id: cellen
                                    y: 2
                                    Cel {
                                        width: scherm.vast[0]
                                        text: rij.modelData.isUitgeklapt ? "▼" : "▶"
                                        font.pixelSize: Stijl.tabelGrootte
                                        opacity: 0.6
                                        anchors.verticalCenter: parent.verticalCenter
                                    }
                                    Cel {
                                        width: scherm.vast[1]
                                        rightPadding: 4
                                        horizontalAlignment: Text.AlignRight
                                        text: rij.modelData.rang
                                        font.pixelSize: Stijl.tekstGrootte
                                        opacity: 0.7
                                    }
                                    Cel {
                                        objectName: "stad"
                                        width: lijst.plaatsBreedte
                                        leftPadding: 4
                                        rightPadding: 8
                                        text: rij.modelData.stad
                                        wrapMode: Text.Wrap
                                        font.pixelSize: Stijl.tekstGrootte
                                    }
                                    Cel {
                                        width: lijst.landBreedte
                                        rightPadding: 8
                                        text: rij.modelData.land
                                        wrapMode: Text.Wrap
                                        font.pixelSize: Stijl.tekstGrootte
                                        opacity: 0.8
                                    }
                                    Cel {
                                        width: scherm.vast[2]
                                        text: rij.modelData.latLonTekst
                                        font.pixelSize: Stijl.kleinGrootte
                                        opacity: 0.75
                                    }
                                    Cel {
                                        width: scherm.vast[3]
                                        text: rij.modelData.inwonersTekst
                                        font.pixelSize: Stijl.kleinGrootte
                                        opacity: 0.75
                                    }
                                    Cel {
                                        width: scherm.vast[4]
                                        rightPadding: 4
                                        horizontalAlignment: Text.AlignRight
                                        text: rij.modelData.positieveScoreDisplay
                                        color: scherm.plusKleur
                                        font.pixelSize: Stijl.kleinGrootte
                                    }
                                    Cel {
                                        width: scherm.vast[5]
                                        rightPadding: 4
                                        horizontalAlignment: Text.AlignRight
                                        text: rij.modelData.negatieveScoreDisplay
                                        color: scherm.minKleur
                                        font.pixelSize: Stijl.kleinGrootte
                                    }
                                    Cel {
                                        objectName: "score"
                                        width: scherm.vast[6]
                                        rightPadding: 4
                                        horizontalAlignment: Text.AlignRight
                                        text: rij.modelData.scoreDisplay
                                        font.pixelSize: Stijl.tekstGrootte
                                        font.weight: Font.DemiBold
                                    }
                                    Cel {
                                        width: scherm.vast[7]
                                        leftPadding: 8
                                        text: rij.modelData.regelTelling
                                        font.pixelSize: Stijl.kleinGrootte
                                        opacity: 0.75
                                    }
                                }
                                MouseArea {
                                    id: knop
                                    anchors.fill: parent
                                    hoverEnabled: true
                                    onClicked: scherm.vm.klapUitCommand.execute(rij.modelData)
                                }
                            }

                            // The rules of the place, made only while it is folded out.
                            Repeater {
                                model: rij.modelData.isUitgeklapt ? 1 : 0
                                delegate: Rectangle {
                                    objectName: "regelsPaneel"
                                    x: 30
                                    width: rij.width - 42
                                    height: regels.implicitHeight + 8
                                    radius: 3
                                    color: scherm.U.Universal.chromeMediumLowColor
                                    Column {
                                        id: regels
                                        x: 8
                                        y: 4
                                        width: parent.width - 16
                                        Row {
                                            KolomLabel { width: 80; text: scherm.s.KolRang }
                                            KolomLabel { width: regels.width - 128; text: scherm.s.KolOmschrijving }
                                            KolomLabel { width: 48; text: scherm.s.KolScore; rechts: true }
                                        }
                                        Repeater {
                                            model: rij.modelData.regels
                                            delegate: Row {
                                                id: regel
                                                objectName: "regelRij"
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

                // ---- Explanations ------------------------------------------------------------
                EducatieTab {
                    objectName: "educatiePagina"
                    niveaus: scherm.vm.educatie
                }
            }
        }
    }

    // A cell of a result row: a bare text, lighter to make than a label, as dozens of rows are
    // made at once when the results come; plain, so a name shows as written.
    component Cel: Text {
        color: scherm.voorgrond
        textFormat: Text.PlainText
    }

    component KolomLabel: Label {
        property bool rechts: false
        rightPadding: rechts ? 4 : 0
        horizontalAlignment: rechts ? Text.AlignRight : Text.AlignLeft
        font.pixelSize: Stijl.kleinGrootte
        font.weight: Font.DemiBold
        opacity: 0.75
        elide: Text.ElideRight
    }
}
