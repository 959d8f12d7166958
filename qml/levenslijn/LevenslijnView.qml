pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vededuvezi
import QtQuick.Controls.Universal as U

// The life-line screen: back button and title band (the person, the chart's type line), the
// options (birth date, the age to go up to, the progressed lunation with or without its
// quarters, solar and lunar returns, firdaria, the true node) that wrap to the window, the
// status line with the copy button and the error lines, then two tabs: the milestones and the
// explanations. The table's date and age columns are fixed; the type and theme columns are as
// wide as their longest text while there is room (the theme up to 260), and give it up down
// to 130 and 120 in a narrow window, wrapping their texts; the label takes the rest (at least
// 140) and wraps. Only below that does the table scroll sideways. Under the list the legend of
// the marks that occur.
Item {
    id: scherm
    objectName: "levenslijnView"
    required property LevenslijnViewModel vm
    readonly property var s: vm.Strings
    readonly property int datumBreedte: 100
    readonly property int leeftijdBreedte: 72
    readonly property int kolomMarge: 10
    readonly property real minLabelBreedte: 140
    // The widths the longest texts ask for, and the room beside the date and age.
    readonly property real typeGewenst: Math.max(130, typeMaat.implicitWidth + 2 * kolomMarge)
    readonly property real themaGewenst: Math.max(132, Math.min(260, themaMaat.implicitWidth) + 2 * kolomMarge)
    readonly property real ruimte: lijst.width - 14 - 8 - datumBreedte - leeftijdBreedte
    readonly property real typeBreedte: Math.max(130, Math.min(typeGewenst, ruimte - 132 - minLabelBreedte))
    readonly property real themaBreedte: Math.max(132, Math.min(themaGewenst, ruimte - typeBreedte - minLabelBreedte))
    readonly property real tabelMinBreedte: datumBreedte + leeftijdBreedte + typeBreedte + themaBreedte + minLabelBreedte
                                            + 8

    // The longest type and theme of the rows, measured as they are drawn.
    Column {
        id: typeMaat
        visible: false
        Repeater {
            model: scherm.vm.typeTeksten
            delegate: Label {
                required property string modelData
                text: modelData
                font.pixelSize: Stijl.tekstGrootte
            }
        }
        Label { text: scherm.s.KolType; font.pixelSize: Stijl.kleinGrootte; font.weight: Font.Medium }
    }
    Column {
        id: themaMaat
        visible: false
        Repeater {
            model: scherm.vm.themaTeksten
            delegate: Label {
                required property string modelData
                text: modelData
                font.pixelSize: Stijl.tekstGrootte
            }
        }
        Label { text: scherm.s.KolThema; font.pixelSize: Stijl.kleinGrootte; font.weight: Font.Medium }
    }

    component Optie: CheckBox {
        property string tip
        // Compact, so that the options take few lines in a small window.
        topPadding: 2
        bottomPadding: 2
        rightPadding: 10
        font.pixelSize: Stijl.tekstGrootte
        Accessible.name: text
        ToolTip.visible: tip.length > 0 && hovered
        ToolTip.text: tip
        ToolTip.delay: 500
    }

    // Lower than its top, the legend and 300 pixels for the milestones (seven rows or more),
    // the screen scrolls as a page (beside the side bar of the smallest window).
    SchermScroll {
        anchors.fill: parent
        minimumHoogte: tabInhoud.y + 8 + 8 + kolomKoppen.height + legenda.height + 1 + 3 * 4 + 300

        ColumnLayout {
            anchors.fill: parent
            spacing: 0

            SchermKop {
                titel: scherm.s.MenuLevenslijn
                naam: scherm.vm.naam
                commando: scherm.vm.terugCommand
                Label {
                    objectName: "horoscooptype"
                    Layout.fillWidth: true
                    text: scherm.vm.horoscooptypeRegel
                    font.pixelSize: Stijl.kleinGrootte
                    opacity: 0.7
                    elide: Text.ElideRight
                }
            }

            // ---- The options ---------------------------------------------------------------------
            Flow {
                objectName: "opties"
                Layout.fillWidth: true
                Layout.leftMargin: 12
                Layout.rightMargin: 12
                Layout.topMargin: 6
                Layout.bottomMargin: 2
                spacing: 4

                Row {
                    spacing: 6
                    rightPadding: 12
                    height: jarenVeld.height
                    Label {
                        text: scherm.s.LevenslijnGeboren
                        font.pixelSize: Stijl.tekstGrootte
                        anchors.verticalCenter: parent.verticalCenter
                    }
                    Label {
                        objectName: "geboorteDatum"
                        text: scherm.vm.geboorteDatum
                        font.pixelSize: Stijl.tekstGrootte
                        anchors.verticalCenter: parent.verticalCenter
                    }
                }
                Row {
                    spacing: 6
                    rightPadding: 12
                    Label {
                        text: scherm.s.LevenslijnTotLeeftijd
                        font.pixelSize: Stijl.tekstGrootte
                        anchors.verticalCenter: parent.verticalCenter
                    }
                    CompacteSpinBox {
                        id: jarenVeld
                        objectName: "aantalJaren"
                        width: 100
                        from: scherm.vm.minJaren
                        to: scherm.vm.maxJaren
                        stepSize: scherm.vm.stapJaren
                        editable: true
                        value: scherm.vm.aantalJaren
                        Accessible.name: scherm.s.LevenslijnTotLeeftijd
                        onValueModified: scherm.vm.aantalJaren = value
                    }
                    Label {
                        text: scherm.s.LevenslijnJaar
                        font.pixelSize: Stijl.tekstGrootte
                        anchors.verticalCenter: parent.verticalCenter
                    }
                }
                Optie {
                    objectName: "toonProgNieuweEMaan"
                    text: scherm.s.LevenslijnToonProgNieuweEMaan
                    tip: scherm.s.LevenslijnTooltipProgMaan
                    checked: scherm.vm.toonProgNieuweEMaan
                    onToggled: scherm.vm.toonProgNieuweEMaan = checked
                }
                Optie {
                    objectName: "toonProgVierkanten"
                    text: scherm.s.LevenslijnToonProgVierkanten
                    tip: scherm.s.LevenslijnTooltipProgVierkanten
                    enabled: scherm.vm.toonProgNieuweEMaan
                    checked: scherm.vm.toonProgVierkanten
                    onToggled: scherm.vm.toonProgVierkanten = checked
                }
                Optie {
                    objectName: "toonZonneReturns"
                    text: scherm.s.LevenslijnToonZonneReturns
                    checked: scherm.vm.toonZonneReturns
                    onToggled: scherm.vm.toonZonneReturns = checked
                }
                Optie {
                    objectName: "toonMaanReturns"
                    text: scherm.s.LevenslijnToonMaanReturns
                    checked: scherm.vm.toonMaanReturns
                    onToggled: scherm.vm.toonMaanReturns = checked
                }
                Optie {
                    objectName: "toonFirdaria"
                    text: scherm.s.LevenslijnToonFirdaria
                    checked: scherm.vm.toonFirdaria
                    onToggled: scherm.vm.toonFirdaria = checked
                }
                Optie {
                    objectName: "gebruikWareKnoop"
                    text: scherm.s.LevenslijnWareKnoop
                    tip: scherm.s.LevenslijnTooltipWareKnoop
                    checked: scherm.vm.gebruikWareKnoop
                    onToggled: scherm.vm.gebruikWareKnoop = checked
                }
                ProgressBar {
                    objectName: "bezig"
                    indeterminate: true
                    width: 80
                    height: jarenVeld.height
                    visible: scherm.vm.isBezig
                }
            }

            Label {
                objectName: "foutmelding"
                Layout.fillWidth: true
                Layout.leftMargin: 12
                Layout.rightMargin: 12
                visible: scherm.vm.heeftFoutmelding
                text: scherm.vm.foutmelding
                color: Stijl.foutTekst
                wrapMode: Text.Wrap
            }
            Label {
                objectName: "ontbrekendMelding"
                Layout.fillWidth: true
                Layout.leftMargin: 12
                Layout.rightMargin: 12
                visible: text.length > 0
                text: scherm.vm.ontbrekendMelding
                color: Stijl.waarschuwingTekst
                font.pixelSize: Stijl.kleinGrootte
                wrapMode: Text.Wrap
            }

            // ---- The tabs ----------------------------------------------------------------------
            // The tabs, with the status of the run and the copy button on their row.
            RowLayout {
                Layout.fillWidth: true
                Layout.leftMargin: 12
                Layout.rightMargin: 12
                Layout.topMargin: 4
                spacing: 12
                TabBalk {
                    id: tabs
                    objectName: "levenslijnTabs"
                    Layout.alignment: Qt.AlignBottom
                    TabKnop { objectName: "tabMijlpalen"; text: scherm.s.MenuLevenslijn }
                    TabKnop { objectName: "tabEducatie"; text: scherm.s.TabEducatie }
                }
                KopieerBalk {
                    statusEerst: true
                    compact: false
                    commando: scherm.vm.kopieerCommand
                    status: scherm.vm.statusTekst
                }
            }

            TabInhoud {
                id: tabInhoud
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.leftMargin: 12
                Layout.rightMargin: 12
                Layout.bottomMargin: 8

                StackLayout {
                    anchors.fill: parent
                    anchors.margins: 4
                    currentIndex: tabs.currentIndex

                    // ---- The milestones -------------------------------------------------------
                    ColumnLayout {
                        objectName: "mijlpalenPagina"
                        spacing: 4

                        // The column header over the list, moved sideways with it.
                        Rectangle {
                            id: kolomKoppen
                            objectName: "kolomKoppen"
                            Layout.fillWidth: true
                            implicitHeight: koppen.implicitHeight + 6
                            clip: true
                            color: scherm.U.Universal.chromeMediumLowColor
                            Row {
                                id: koppen
                                x: 4 - lijst.contentX
                                y: 3
                                Label {
                                    width: scherm.datumBreedte
                                    text: scherm.s.KolDatum
                                    font.pixelSize: Stijl.kleinGrootte
                                    font.weight: Font.Medium
                                }
                                Label {
                                    width: scherm.leeftijdBreedte
                                    text: scherm.s.KolLeeftijd
                                    horizontalAlignment: Text.AlignHCenter
                                    font.pixelSize: Stijl.kleinGrootte
                                    font.weight: Font.Medium
                                }
                                Label {
                                    width: scherm.typeBreedte
                                    leftPadding: scherm.kolomMarge
                                    text: scherm.s.KolType
                                    font.pixelSize: Stijl.kleinGrootte
                                    font.weight: Font.Medium
                                }
                                Label {
                                    width: scherm.themaBreedte
                                    leftPadding: scherm.kolomMarge
                                    text: scherm.s.KolThema
                                    font.pixelSize: Stijl.kleinGrootte
                                    font.weight: Font.Medium
                                }
                                Label {
                                    width: lijst.labelBreedte
                                    text: scherm.s.KolLabel
                                    font.pixelSize: Stijl.kleinGrootte
                                    font.weight: Font.Medium
                                }
                            }
                        }

                        ListView {
                            id: lijst
                            objectName: "mijlpalenLijst"
                            Layout.fillWidth: true
                            Layout.fillHeight: true
                            clip: true
                            model: scherm.vm.mijlpalen
                            boundsBehavior: Flickable.StopAtBounds
                            // Beside the side bar in a small window the table keeps its columns and scrolls sideways.
                            readonly property real inhoudBreedte: Math.max(width - 14, scherm.tabelMinBreedte)
                            contentWidth: inhoudBreedte
                            flickableDirection: Flickable.AutoFlickIfNeeded
                            ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }
                            ScrollBar.horizontal: ScrollBar {
                                policy: lijst.inhoudBreedte > lijst.width - 14 ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
                            }
                            readonly property real labelBreedte: inhoudBreedte - scherm.datumBreedte - scherm.leeftijdBreedte
                                                                 - scherm.typeBreedte - scherm.themaBreedte - 8
                            delegate: Item {
                                id: rij
                                required property var modelData
                                objectName: "mijlpaalRij"
                                width: lijst.inhoudBreedte
                                implicitHeight: Math.max(typeLabel.implicitHeight, thema.implicitHeight, label.implicitHeight) + 4
                                Row {
                                    x: 4
                                    y: 2
                                    Label {
                                        objectName: "datum"
                                        width: scherm.datumBreedte
                                        text: rij.modelData.datum
                                        font.pixelSize: Stijl.tekstGrootte
                                        ToolTip.visible: rij.modelData.tooltip.length > 0 && datumMuis.containsMouse
                                        ToolTip.text: rij.modelData.tooltip
                                        ToolTip.delay: 300
                                        MouseArea {
                                            id: datumMuis
                                            anchors.fill: parent
                                            hoverEnabled: rij.modelData.tooltip.length > 0
                                            acceptedButtons: Qt.NoButton
                                        }
                                    }
                                    Item {
                                        width: scherm.leeftijdBreedte
                                        height: jaren.implicitHeight
                                        Label {
                                            id: jaren
                                            x: (scherm.leeftijdBreedte - 64) / 2
                                            width: 30
                                            horizontalAlignment: Text.AlignRight
                                            text: rij.modelData.jaren
                                            font.pixelSize: Stijl.tekstGrootte
                                            opacity: 0.75
                                        }
                                        Label {
                                            x: (scherm.leeftijdBreedte - 64) / 2 + 34
                                            width: 30
                                            horizontalAlignment: Text.AlignRight
                                            text: rij.modelData.maanden
                                            font.pixelSize: Stijl.tekstGrootte
                                            opacity: 0.75
                                        }
                                    }
                                    Label {
                                        id: typeLabel
                                        objectName: "type"
                                        width: scherm.typeBreedte
                                        leftPadding: scherm.kolomMarge
                                        rightPadding: scherm.kolomMarge
                                        text: rij.modelData.type
                                        color: Stijl.donker ? rij.modelData.kleurDonker : rij.modelData.kleurLicht
                                        wrapMode: Text.Wrap
                                        font.pixelSize: Stijl.tekstGrootte
                                    }
                                    Label {
                                        id: thema
                                        objectName: "thema"
                                        width: scherm.themaBreedte
                                        leftPadding: scherm.kolomMarge
                                        rightPadding: scherm.kolomMarge
                                        text: rij.modelData.thema
                                        wrapMode: Text.Wrap
                                        font.pixelSize: Stijl.tekstGrootte
                                        opacity: 0.85
                                    }
                                    Label {
                                        id: label
                                        objectName: "label"
                                        width: lijst.labelBreedte
                                        text: rij.modelData.label
                                        wrapMode: Text.Wrap
                                        font.pixelSize: Stijl.tekstGrootte
                                    }
                                }
                            }
                        }

                        // The list ends at the line; the legend stands below it.
                        Scheiding { objectName: "legendaLijn" }
                        Column {
                            id: legenda
                            objectName: "legenda"
                            Layout.fillWidth: true
                            Layout.leftMargin: 4
                            spacing: 2
                            Label {
                                objectName: "legendaGeschat"
                                width: parent.width
                                visible: scherm.vm.heeftGeschatteRijen
                                text: scherm.s.LevenslijnLegendaGeschat
                                font.pixelSize: Stijl.kleinGrootte
                                opacity: 0.7
                                wrapMode: Text.Wrap
                            }
                            Label {
                                objectName: "legendaMeerdereDoorgangen"
                                width: parent.width
                                visible: scherm.vm.heeftMeerdereDoorgangenRijen
                                text: scherm.s.LevenslijnLegendaMeerdereDoorgangen
                                font.pixelSize: Stijl.kleinGrootte
                                opacity: 0.7
                                wrapMode: Text.Wrap
                            }
                            Label {
                                objectName: "legendaBeperkteDekking"
                                width: parent.width
                                visible: scherm.vm.heeftOngeteldeTypen
                                text: scherm.s.LevenslijnLegendaBeperkteDekking
                                font.pixelSize: Stijl.kleinGrootte
                                opacity: 0.7
                                wrapMode: Text.Wrap
                            }
                        }

                    }

                    // ---- Explanations ----------------------------------------------------------
                    EducatieTab {
                        objectName: "educatiePagina"
                        items: scherm.vm.educatieItems
                    }
                }
            }
        }
    }
}
