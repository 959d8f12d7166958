pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vededuvezi

// The transits export: back button and title band; on the left a column of 360 with the
// lists and their order (each row ticked, with ↑ and ↓), the wheel's colour scheme, the house
// system (while house ingresses are ticked), the period with its custom dates, the wheel,
// symbol and sign sizes, the options, the birth data lines and the celestial bodies, and under
// them the progress and the status line over the export button; on the right one page of the
// document, fitted or zoomed, with its zoom bar and the page navigation. Everything it shows
// and does is the view model's.
Item {
    id: scherm
    objectName: "transitsExportView"
    required property TransitsExportViewModel vm
    readonly property var s: vm.Strings

    component Kop: Label {
        font.pixelSize: Stijl.tabelGrootte
        font.weight: Font.DemiBold
        opacity: 0.55
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        SchermKop {
            titel: scherm.vm.schermTitel
            naam: scherm.vm.naam
            commando: scherm.vm.terugCommand
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 0

            // The choices.
            ColumnLayout {
                Layout.preferredWidth: 360
                Layout.maximumWidth: 360
                Layout.fillHeight: true
                Layout.leftMargin: 32
                Layout.topMargin: 30
                Layout.rightMargin: 16
                Layout.bottomMargin: 30
                spacing: 0

                ScrollView {
                    id: opties
                    objectName: "opties"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    contentWidth: availableWidth
                    clip: true

                    ColumnLayout {
                        width: opties.availableWidth
                        spacing: 14

                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 4
                            Kop { text: scherm.s.HeaderExportOnderdelen }
                            Repeater {
                                model: scherm.vm.secties
                                RowLayout {
                                    id: sectie
                                    required property var modelData
                                    Layout.fillWidth: true
                                    Layout.topMargin: 1
                                    Layout.bottomMargin: 1
                                    CheckBox {
                                        objectName: "sectie" + sectie.modelData.naam
                                        Layout.fillWidth: true
                                        Layout.alignment: Qt.AlignVCenter
                                        text: sectie.modelData.naam
                                        font.pixelSize: Stijl.tekstGrootte
                                        checked: sectie.modelData.geselecteerd
                                        onToggled: sectie.modelData.geselecteerd = checked
                                        Accessible.name: text
                                    }
                                    Button {
                                        objectName: "omhoog" + sectie.modelData.naam
                                        text: "↑"
                                        font.pixelSize: Stijl.kleinGrootte
                                        leftPadding: 6
                                        rightPadding: 6
                                        topPadding: 2
                                        bottomPadding: 2
                                        Layout.rightMargin: 2
                                        onClicked: scherm.vm.sectieOmhoogCommand.execute(sectie.modelData)
                                        ToolTip.visible: hovered
                                        ToolTip.text: sectie.modelData.naam
                                        Accessible.name: sectie.modelData.naam + " ↑"
                                    }
                                    Button {
                                        objectName: "omlaag" + sectie.modelData.naam
                                        text: "↓"
                                        font.pixelSize: Stijl.kleinGrootte
                                        leftPadding: 6
                                        rightPadding: 6
                                        topPadding: 2
                                        bottomPadding: 2
                                        onClicked: scherm.vm.sectieOmlaagCommand.execute(sectie.modelData)
                                        ToolTip.visible: hovered
                                        ToolTip.text: sectie.modelData.naam
                                        Accessible.name: sectie.modelData.naam + " ↓"
                                    }
                                }
                            }
                        }

                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 4
                            Kop { text: scherm.s.KleurSchema }
                            KeuzeLijst {
                                objectName: "kleurSchema"
                                Layout.fillWidth: true
                                font.pixelSize: Stijl.tekstGrootte
                                model: scherm.vm.wielSchemaNamen
                                gekozen: scherm.vm.wielSchemaIndex
                                onActivated: index => scherm.vm.wielSchemaIndex = index
                                Accessible.name: scherm.s.KleurSchema
                            }
                        }

                        ColumnLayout {
                            objectName: "huissysteemGroep"
                            visible: scherm.vm.huisovergangenGeselecteerd
                            Layout.fillWidth: true
                            spacing: 4
                            Kop { text: scherm.s.LabelHuissysteem }
                            KeuzeLijst {
                                objectName: "huissysteem"
                                Layout.fillWidth: true
                                font.pixelSize: Stijl.tekstGrootte
                                model: scherm.vm.huissysteemNamen
                                gekozen: scherm.vm.gekozenHuissysteemIndex
                                onActivated: index => scherm.vm.gekozenHuissysteemIndex = index
                                Accessible.name: scherm.s.LabelHuissysteem
                            }
                        }

                        ColumnLayout {
                            objectName: "periodes"
                            Layout.fillWidth: true
                            spacing: 4
                            Kop { text: scherm.s.LabelPeriode }
                            ButtonGroup { id: periodeGroep }
                            Repeater {
                                model: [ { naam: "Week", tekst: scherm.s.PeriodeWeek },
                                         { naam: "Maand", tekst: scherm.s.PeriodeMaand },
                                         { naam: "Kwartaal", tekst: scherm.s.PeriodeKwartaal },
                                         { naam: "Jaar", tekst: scherm.s.PeriodeJaar },
                                         { naam: "Aangepast", tekst: scherm.s.PeriodeAangepast } ]
                                RadioButton {
                                    id: keuze
                                    required property var modelData
                                    objectName: "periode" + keuze.modelData.naam
                                    text: keuze.modelData.tekst
                                    font.pixelSize: Stijl.tekstGrootte
                                    ButtonGroup.group: periodeGroep
                                    checked: scherm.vm.periode === keuze.modelData.naam
                                    onToggled: if (checked) scherm.vm.periode = keuze.modelData.naam
                                    Accessible.name: text
                                }
                            }
                            ColumnLayout {
                                objectName: "eigenDatums"
                                visible: scherm.vm.toonCustomDatums
                                Layout.fillWidth: true
                                spacing: 8
                                ColumnLayout {
                                    Layout.fillWidth: true
                                    spacing: 2
                                    Label {
                                        text: scherm.s.LabelVanDatum
                                        font.pixelSize: Stijl.tabelGrootte
                                        opacity: 0.65
                                    }
                                    DatumKiezer {
                                        objectName: "vanDatum"
                                        Layout.fillWidth: true
                                        datum: scherm.vm.vanDatum // qmllint disable type
                                        onBewerkt: (d) => scherm.vm.vanDatum = d
                                    }
                                }
                                ColumnLayout {
                                    Layout.fillWidth: true
                                    spacing: 2
                                    Label {
                                        text: scherm.s.LabelTotDatum
                                        font.pixelSize: Stijl.tabelGrootte
                                        opacity: 0.65
                                    }
                                    DatumKiezer {
                                        objectName: "totDatum"
                                        Layout.fillWidth: true
                                        datum: scherm.vm.totDatum // qmllint disable type
                                        onBewerkt: (d) => scherm.vm.totDatum = d
                                    }
                                }
                            }
                        }

                        ExportGrootte {
                            naam: "wielGrootte"
                            label: scherm.s.LabelWielGrootte
                            waardeTekst: scherm.vm.wielGrootteTekst
                            waarde: scherm.vm.wielGroottePt
                            maat: scherm.vm.wielMaat
                            kleiner: scherm.vm.wielKleinerCommand
                            groter: scherm.vm.wielGroterCommand
                            onGekozen: waarde => scherm.vm.wielGroottePt = Math.round(waarde)
                        }
                        ExportGrootte {
                            naam: "symboolGrootte"
                            label: scherm.s.LabelSymboolgrootte
                            waardeTekst: scherm.vm.symboolGrootteTekst
                            waarde: scherm.vm.symboolGrootte
                            maat: scherm.vm.symboolMaat
                            kleiner: scherm.vm.symboolKleinerCommand
                            groter: scherm.vm.symboolGroterCommand
                            onGekozen: waarde => scherm.vm.symboolGrootte = waarde
                        }
                        ExportGrootte {
                            naam: "tekenGrootte"
                            label: scherm.s.LabelTekenGrootte
                            waardeTekst: scherm.vm.tekenGrootteTekst
                            waarde: scherm.vm.tekenGrootte
                            maat: scherm.vm.tekenMaat
                            kleiner: scherm.vm.tekenKleinerCommand
                            groter: scherm.vm.tekenGroterCommand
                            onGekozen: waarde => scherm.vm.tekenGrootte = waarde
                        }

                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 4
                            Kop { text: scherm.s.HeaderOpties; Layout.topMargin: 4 }
                            ExportVak {
                                objectName: "inclWiel"
                                text: scherm.s.ToggleInclWiel
                                checked: scherm.vm.inclWiel
                                onToggled: scherm.vm.inclWiel = checked
                            }
                        }

                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 4
                            Kop { text: scherm.s.HeaderMetadata; Layout.topMargin: 4 }
                            ExportVak {
                                objectName: "inclDatumTijd"
                                text: scherm.s.ToggleDatumTijd
                                checked: scherm.vm.inclDatumTijd
                                onToggled: scherm.vm.inclDatumTijd = checked
                            }
                            ExportVak {
                                objectName: "inclGeboorteplaats"
                                text: scherm.s.ToggleGeboorteplaats
                                checked: scherm.vm.inclGeboorteplaats
                                onToggled: scherm.vm.inclGeboorteplaats = checked
                            }
                            ExportVak {
                                objectName: "inclKaartType"
                                text: scherm.s.ToggleKaartType
                                checked: scherm.vm.inclKaartType
                                onToggled: scherm.vm.inclKaartType = checked
                            }
                            ExportVak {
                                objectName: "toonBedrijfsgegevens"
                                text: scherm.s.ToggleBedrijfsgegevens
                                checked: scherm.vm.toonBedrijfsgegevens
                                enabled: scherm.vm.bedrijfsgegevensBeschikbaar
                                onToggled: scherm.vm.toonBedrijfsgegevens = checked
                                tip: scherm.s.TooltipBedrijfsgegevensLeeg
                            }
                        }

                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 4
                            RowLayout {
                                Layout.fillWidth: true
                                Layout.topMargin: 4
                                Kop {
                                    text: scherm.s.HeaderPunten
                                    Layout.fillWidth: true
                                    Layout.alignment: Qt.AlignVCenter
                                }
                                Button {
                                    objectName: "standaardPunten"
                                    text: scherm.s.KnopStandaard
                                    font.pixelSize: Stijl.tabelGrootte
                                    leftPadding: 6
                                    rightPadding: 6
                                    topPadding: 2
                                    bottomPadding: 2
                                    Layout.rightMargin: 4
                                    onClicked: scherm.vm.standaardHerstellenCommand.execute()
                                    Accessible.name: text
                                }
                                Button {
                                    objectName: "allePunten"
                                    text: scherm.s.KnopAllesTonen
                                    font.pixelSize: Stijl.tabelGrootte
                                    leftPadding: 6
                                    rightPadding: 6
                                    topPadding: 2
                                    bottomPadding: 2
                                    onClicked: scherm.vm.allesTonenCommand.execute()
                                    Accessible.name: text
                                }
                            }
                            Repeater {
                                model: scherm.vm.puntGroepen
                                ColumnLayout {
                                    id: groep
                                    required property var modelData
                                    Layout.fillWidth: true
                                    Layout.topMargin: 4
                                    spacing: 2
                                    Label {
                                        text: groep.modelData.titel
                                        font.pixelSize: Stijl.tabelGrootte
                                        font.weight: Font.DemiBold
                                        opacity: 0.45
                                        Layout.bottomMargin: 2
                                    }
                                    Repeater {
                                        model: groep.modelData.punten
                                        CheckBox {
                                            id: punt
                                            required property var modelData
                                            objectName: "punt_" + punt.modelData.label
                                            text: punt.modelData.label
                                            font.pixelSize: Stijl.kleinGrootte
                                            padding: 4
                                            topPadding: 1
                                            bottomPadding: 1
                                            checked: punt.modelData.geselecteerd
                                            onToggled: punt.modelData.geselecteerd = checked
                                            Accessible.name: text
                                        }
                                    }
                                }
                            }
                        }
                    }
                }

                // Progress, status and export: the lines over the button, as the chart export
                // has them, so a saved file's path reads whole and the button stays where it was
                // clicked when a line appears (what the lines need is taken from the options).
                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.topMargin: 16
                    spacing: 8
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 2
                        ProgressBar {
                            objectName: "berekeningBezig"
                            indeterminate: true
                            visible: scherm.vm.isVoorvertoningBezig
                            Layout.preferredWidth: 140
                            Layout.preferredHeight: 3
                        }
                        Label {
                            objectName: "voortgangTekst"
                            text: scherm.vm.voortgangTekst
                            visible: scherm.vm.isVoorvertoningBezig && text.length > 0
                            font.pixelSize: Stijl.tabelGrootte
                            opacity: 0.55
                        }
                        // Laid out while empty too: the button keeps its place on the right.
                        Label {
                            objectName: "statusTekst"
                            text: scherm.vm.statusTekst
                            font.pixelSize: Stijl.kleinGrootte
                            opacity: 0.65
                            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                            Layout.fillWidth: true
                        }
                    }
                    Button {
                        objectName: "exporteerPdf"
                        Layout.alignment: Qt.AlignRight
                        text: scherm.s.TitelExporteerPdf
                        font.weight: Font.DemiBold
                        enabled: scherm.vm.exporteerPdfCommand.canExecute
                        onClicked: scherm.vm.exporteerPdfCommand.execute()
                        Accessible.name: text
                    }
                }
            }

            PdfVoorvertoning {
                vm: scherm.vm
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.leftMargin: 60
                Layout.topMargin: 30
                Layout.rightMargin: 32
                Layout.bottomMargin: 30
            }
        }
    }
}
