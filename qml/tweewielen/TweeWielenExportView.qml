import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vededuvezi

// The two-wheel export: back button and title band; on the left a column of 280 with the
// colour scheme, the wheel, symbol and sign sizes (label and value, slider, − and +), the
// options and the birth data lines, and under them the status line over the export button;
// on the right the preview of the page (PdfVoorvertoning: fitted or zoomed, with its zoom
// bar). Everything it shows and does is the view model's.
Item {
    id: scherm
    objectName: "tweeWielenExportView"
    required property TweeWielenExportViewModel vm
    readonly property var s: vm.Strings

    component Kop: Label {
        Layout.topMargin: 4
        font.pixelSize: Stijl.tabelGrootte
        font.weight: Font.DemiBold
        opacity: 0.55
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        SchermKop {
            titel: scherm.s.TweeWielenExportTitel
            commando: scherm.vm.terugCommand
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 0

            // The options.
            ColumnLayout {
                Layout.preferredWidth: 280
                Layout.maximumWidth: 280
                Layout.fillHeight: true
                Layout.leftMargin: 32
                Layout.topMargin: 30
                Layout.rightMargin: 16
                Layout.bottomMargin: 30
                spacing: 0

                ScrollView {
                    objectName: "opties"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    contentWidth: availableWidth
                    clip: true

                    ColumnLayout {
                        width: parent.width
                        spacing: 14

                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 4
                            Kop { text: scherm.s.KleurSchema; Layout.topMargin: 0 }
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
                        ExportGrootte {
                            naam: "wielGrootte"
                            label: scherm.s.LabelWielGrootte
                            waardeTekst: scherm.vm.wielGrootteTekst
                            waarde: scherm.vm.wielGroottePt
                            maat: scherm.vm.wielMaat
                            kleiner: scherm.vm.wielKleinerCommand
                            groter: scherm.vm.wielGroterCommand
                            tip: scherm.s.TooltipWielGrootteMaximum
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
                            Kop { text: scherm.s.HeaderOpties }
                            ExportVak {
                                objectName: "inclAspecten"
                                text: scherm.s.SectiePdfAspectenInWiel
                                checked: scherm.vm.inclAspecten
                                onToggled: scherm.vm.inclAspecten = checked
                            }
                            ExportVak {
                                objectName: "graadBijPlaneet"
                                text: scherm.s.LaagGraadBijPlaneet
                                checked: scherm.vm.graadBijPlaneet
                                onToggled: scherm.vm.graadBijPlaneet = checked
                            }
                            ExportVak {
                                objectName: "inclHuisVerschillen"
                                text: scherm.s.TweeWielenHuisverschillenKop
                                checked: scherm.vm.inclHuisVerschillen
                                enabled: scherm.vm.heeftHuisVerschillen
                                onToggled: scherm.vm.inclHuisVerschillen = checked
                            }
                        }

                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 4
                            Kop { text: scherm.s.HeaderMetadata }
                            ExportVak {
                                objectName: "inclDatumTijd"
                                text: scherm.s.ToggleDatumTijd
                                checked: scherm.vm.inclDatumTijd
                                onToggled: scherm.vm.inclDatumTijd = checked
                            }
                            ExportVak {
                                objectName: "inclUtcTijd"
                                Layout.leftMargin: 20
                                text: scherm.s.ToggleUtcTijd
                                font.pixelSize: Stijl.kleinGrootte
                                Layout.fillWidth: false
                                checked: scherm.vm.inclUtcTijd
                                enabled: scherm.vm.inclDatumTijd
                                onToggled: scherm.vm.inclUtcTijd = checked
                            }
                            ExportVak {
                                objectName: "inclGeboorteplaats"
                                text: scherm.s.ToggleGeboorteplaats
                                checked: scherm.vm.inclGeboorteplaats
                                onToggled: scherm.vm.inclGeboorteplaats = checked
                            }
                            ExportVak {
                                objectName: "inclExacteLocatie"
                                text: scherm.s.ToggleExacteLocatie
                                checked: scherm.vm.inclExacteLocatie
                                onToggled: scherm.vm.inclExacteLocatie = checked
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
                                tip: scherm.s.TooltipBedrijfsgegevensLeeg
                                alleenUit: true
                                onToggled: scherm.vm.toonBedrijfsgegevens = checked
                            }
                        }
                    }
                }

                // Status and export: the status line over the button, as the chart export has
                // it, so a saved file's path reads whole and the button stays where it was
                // clicked when the line appears (what the line needs is taken from the options).
                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.topMargin: 16
                    spacing: 8
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 4
                        ProgressBar {
                            objectName: "exportBezig"
                            indeterminate: true
                            visible: scherm.vm.isBezig
                            Layout.preferredWidth: 140
                            Layout.preferredHeight: 3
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

            // The preview.
            PdfVoorvertoning {
                vm: scherm.vm
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.topMargin: 30
                Layout.rightMargin: 32
                Layout.bottomMargin: 30
            }
        }
    }
}
