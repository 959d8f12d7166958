pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vededuvezi

// The retrograde periods screen: back button and title band, the year bar (previous, the
// year, next, the busy note, the zone of the times), then four tabs: the year timeline with
// its legend, the month timeline with its month bar, the table of periods and the
// explanations at two levels; under them the copy button. Both timelines have the planet
// labels beside their eight lanes, lined up with the canvas below its 22-pixel scale band.
Item {
    id: scherm
    objectName: "retrogradePeriodesView"
    required property RetrogradePeriodesViewModel vm
    readonly property var s: vm.Strings
    // The table's columns: planet, station retrograde, position, station direct, position,
    // length, arc, shadow period (the last takes what is left, at least its own width).
    readonly property var kolommen: [120, 140, 134, 140, 134, 66, 60, 170]
    readonly property real tabelBreedte: 964

    component JaarOfMaandKnop: Button {
        padding: 8
        topPadding: 4
        bottomPadding: 4
        font.pixelSize: Stijl.tekstGrootte
    }

    // The planet labels and a timeline, 300 high.
    component Tijdlijn: RowLayout {
        id: tijdlijn
        property alias canvas: doek
        // The month timeline's window (the year timeline keeps the canvas's own).
        property alias venster: doek.venster
        spacing: 0
        Layout.fillWidth: true
        Layout.preferredHeight: 300

        ColumnLayout {
            Layout.preferredWidth: 92
            Layout.fillWidth: false
            Layout.fillHeight: true
            spacing: 0
            Item { Layout.preferredHeight: doek.kopHoogte }
            Repeater {
                model: scherm.vm.planeetLabels
                delegate: Item {
                    id: label
                    required property var modelData
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Row {
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 5
                        Label {
                            text: label.modelData.symbool
                            color: Stijl.leesbaar(label.modelData.kleur)
                            font.pixelSize: Stijl.kopGrootte
                            anchors.verticalCenter: parent.verticalCenter
                        }
                        Label {
                            text: label.modelData.naam
                            font.pixelSize: Stijl.tabelGrootte
                            opacity: 0.8
                            anchors.verticalCenter: parent.verticalCenter
                        }
                    }
                }
            }
        }

        RetrogradeTijdlijnCanvas {
            id: doek
            Layout.fillWidth: true
            Layout.fillHeight: true
            perioden: scherm.vm.tijdlijnPerioden
            jaar: scherm.vm.jaar
            voorgrond: scherm.palette.windowText
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        SchermKop {
            titel: scherm.vm.schermTitel
            commando: scherm.vm.terugCommand
        }

        // ---- The year bar ------------------------------------------------------------------
        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 40
            Layout.rightMargin: 40
            Layout.topMargin: 8
            spacing: 8

            JaarOfMaandKnop {
                objectName: "vorigJaarKnop"
                text: "◀"
                enabled: scherm.vm.vorigJaarCommand.canExecute
                Accessible.name: scherm.s.RetrogradeVorigJaar
                onClicked: scherm.vm.vorigJaarCommand.execute()
            }
            CompacteSpinBox {
                objectName: "jaarVeld"
                from: 1800
                to: 2400
                stepSize: 1
                editable: true
                value: scherm.vm.jaar
                Layout.minimumWidth: 110
                textFromValue: function(waarde) { return String(waarde) }
                valueFromText: function(tekst) { return parseInt(tekst) }
                Accessible.name: scherm.s.RetrogradeJaar
                onValueModified: scherm.vm.jaar = value
            }
            JaarOfMaandKnop {
                objectName: "volgendJaarKnop"
                text: "▶"
                enabled: scherm.vm.volgendJaarCommand.canExecute
                Accessible.name: scherm.s.RetrogradeVolgendJaar
                onClicked: scherm.vm.volgendJaarCommand.execute()
            }
            Label {
                objectName: "bezigTekst"
                text: scherm.s.RetrogradeBezig
                visible: scherm.vm.isBezig
                font.pixelSize: Stijl.tekstGrootte
                opacity: 0.55
                Layout.leftMargin: 12
            }
            Label {
                objectName: "zoneTekst"
                text: scherm.vm.tijdenInZoneTekst
                visible: !scherm.vm.isBezig
                font.pixelSize: Stijl.tekstGrootte
                opacity: 0.55
                Layout.leftMargin: 12
            }
            Item { Layout.fillWidth: true }
        }

        Label {
            objectName: "foutmelding"
            Layout.fillWidth: true
            Layout.leftMargin: 40
            Layout.rightMargin: 40
            Layout.topMargin: 6
            visible: scherm.vm.heeftFoutmelding
            text: scherm.vm.foutmelding
            color: Stijl.foutTekst
            wrapMode: Text.Wrap
        }

        // ---- The tabs ----------------------------------------------------------------------
        TabBalk {
            id: tabs
            objectName: "retrogradeTabs"
            Layout.fillWidth: true
            Layout.leftMargin: 40
            Layout.rightMargin: 40
            Layout.topMargin: 8
            TabKnop { objectName: "tabJaar"; text: scherm.s.RetrogradeTabJaar }
            TabKnop { objectName: "tabMaand"; text: scherm.s.RetrogradeTabMaand }
            TabKnop { objectName: "tabTabel"; text: scherm.s.RetrogradeTabTabel }
            TabKnop { objectName: "tabEducatie"; text: scherm.s.RetrogradeTabEducatie }
        }

        TabInhoud {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.leftMargin: 40
            Layout.rightMargin: 40

            StackLayout {
                anchors.fill: parent
                anchors.margins: 8
                currentIndex: tabs.currentIndex

                // ---- Year timeline ---------------------------------------------------------
                ColumnLayout {
                    objectName: "jaarPagina"
                    spacing: 8

                    Tijdlijn { id: jaarTijdlijn; objectName: "jaarTijdlijn" }

                    Flow {
                        objectName: "legenda"
                        Layout.fillWidth: true
                        Layout.leftMargin: 92
                        spacing: 16
                        Row {
                            spacing: 5
                            Rectangle {
                                width: 20; height: 11; radius: 2
                                anchors.verticalCenter: parent.verticalCenter
                                color: scherm.palette.windowText
                                opacity: 0.67
                            }
                            Label {
                                text: scherm.s.RetrogradeLegendaKern
                                font.pixelSize: Stijl.kleinGrootte
                                opacity: 0.8
                            }
                        }
                        Row {
                            spacing: 5
                            Rectangle {
                                width: 20; height: 8; radius: 2
                                anchors.verticalCenter: parent.verticalCenter
                                color: scherm.palette.windowText
                                opacity: 0.25
                            }
                            Label {
                                text: scherm.s.RetrogradeLegendaSchaduw
                                font.pixelSize: Stijl.kleinGrootte
                                opacity: 0.8
                            }
                        }
                        Row {
                            spacing: 5
                            Rectangle {
                                width: 20; height: 2
                                anchors.verticalCenter: parent.verticalCenter
                                color: jaarTijdlijn.canvas.nuKleur
                            }
                            Label {
                                text: scherm.s.RetrogradeLegendaVandaag
                                font.pixelSize: Stijl.kleinGrootte
                                opacity: 0.8
                            }
                        }
                    }
                    Item { Layout.fillHeight: true }
                }

                // ---- Month timeline --------------------------------------------------------
                ColumnLayout {
                    objectName: "maandPagina"
                    spacing: 8

                    RowLayout {
                        spacing: 8
                        JaarOfMaandKnop {
                            objectName: "vorigeMaandKnop"
                            text: "◀"
                            enabled: scherm.vm.vorigeMaandCommand.canExecute
                            Accessible.name: scherm.s.RetrogradeVorigeMaand
                            onClicked: scherm.vm.vorigeMaandCommand.execute()
                        }
                        KeuzeLijst {
                            objectName: "maandKeuze"
                            model: scherm.vm.maandNamen
                            gekozen: scherm.vm.maandIndex
                            Layout.minimumWidth: 130
                            Accessible.name: scherm.s.RetrogradeMaand
                            onActivated: function(index) { scherm.vm.maandIndex = index }
                        }
                        JaarOfMaandKnop {
                            objectName: "volgendeMaandKnop"
                            text: "▶"
                            enabled: scherm.vm.volgendeMaandCommand.canExecute
                            Accessible.name: scherm.s.RetrogradeVolgendeMaand
                            onClicked: scherm.vm.volgendeMaandCommand.execute()
                        }
                    }

                    Tijdlijn {
                        id: maandTijdlijn
                        objectName: "maandTijdlijn"
                        venster: scherm.vm.maandVenster
                    }
                    Item { Layout.fillHeight: true }
                }

                // ---- Table -----------------------------------------------------------------
                ScrollView {
                    id: tabelScroll
                    objectName: "tabelPagina"
                    clip: true
                    contentWidth: Math.max(availableWidth, scherm.tabelBreedte)
                    ScrollBar.horizontal.policy: contentWidth > availableWidth ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded

                    ColumnLayout {
                        width: tabelScroll.contentWidth
                        spacing: 0

                        RowLayout {
                            objectName: "kolomKoppen"
                            spacing: 0
                            Layout.topMargin: 4
                            Layout.bottomMargin: 4
                            Repeater {
                                model: [scherm.s.RetrogradeKolPlaneet, scherm.s.RetrogradeKolStatieRx,
                                        scherm.s.RetrogradeKolPositie, scherm.s.RetrogradeKolStatieDirect,
                                        scherm.s.RetrogradeKolPositie, scherm.s.RetrogradeKolDuur,
                                        scherm.s.RetrogradeKolBoog, scherm.s.RetrogradeKolSchaduw]
                                delegate: Label {
                                    required property string modelData
                                    required property int index
                                    text: modelData
                                    font.pixelSize: Stijl.kleinGrootte
                                    font.weight: Font.DemiBold
                                    opacity: 0.7
                                    elide: Text.ElideRight
                                    Layout.preferredWidth: scherm.kolommen[index]
                                    Layout.fillWidth: index === 7
                                }
                            }
                        }

                        Repeater {
                            objectName: "periodeRijen"
                            model: scherm.vm.perioden
                            delegate: RowLayout {
                                id: rij
                                required property var modelData
                                objectName: "periodeRij"
                                spacing: 0
                                Layout.topMargin: 3
                                Layout.bottomMargin: 3
                                Row {
                                    spacing: 5
                                    Layout.preferredWidth: scherm.kolommen[0]
                                    Label {
                                        text: rij.modelData.planeetSymbool
                                        color: Stijl.leesbaar(rij.modelData.kleur)
                                        font.pixelSize: Stijl.tekstGrootte
                                        anchors.verticalCenter: parent.verticalCenter
                                    }
                                    Label {
                                        text: rij.modelData.planeetNaam
                                        font.pixelSize: Stijl.tekstGrootte
                                        anchors.verticalCenter: parent.verticalCenter
                                    }
                                }
                                Label { text: rij.modelData.rxDatum; font.pixelSize: Stijl.tekstGrootte; Layout.preferredWidth: scherm.kolommen[1] }
                                Label { text: rij.modelData.rxPositie; font.pixelSize: Stijl.tekstGrootte; opacity: 0.85; Layout.preferredWidth: scherm.kolommen[2] }
                                Label { text: rij.modelData.directDatum; font.pixelSize: Stijl.tekstGrootte; Layout.preferredWidth: scherm.kolommen[3] }
                                Label { text: rij.modelData.directPositie; font.pixelSize: Stijl.tekstGrootte; opacity: 0.85; Layout.preferredWidth: scherm.kolommen[4] }
                                Label { text: rij.modelData.duur; font.pixelSize: Stijl.tekstGrootte; Layout.preferredWidth: scherm.kolommen[5] }
                                Label { text: rij.modelData.boog; font.pixelSize: Stijl.tekstGrootte; Layout.preferredWidth: scherm.kolommen[6] }
                                Label {
                                    text: rij.modelData.schaduw
                                    font.pixelSize: Stijl.tekstGrootte
                                    opacity: 0.85
                                    Layout.preferredWidth: scherm.kolommen[7]
                                    Layout.fillWidth: true
                                }
                            }
                        }
                    }
                }

                // ---- Explanations ----------------------------------------------------------
                EducatieTab {
                    objectName: "educatiePagina"
                    niveaus: scherm.vm.educatie
                }
            }
        }

        // ---- The action bar ----------------------------------------------------------------
        RowLayout {
            Layout.leftMargin: 40
            Layout.rightMargin: 40
            Layout.topMargin: 12
            Layout.bottomMargin: 16
            spacing: 8
            KopieerBalk {
                compact: false
                statusGrootte: Stijl.tekstGrootte
                commando: scherm.vm.kopieerCommand
                status: scherm.vm.statusTekst
            }
        }
    }
}
