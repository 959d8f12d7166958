import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vededuvezi

// The PDF export of a chart: back button and title band (the chart report, or the dashboard
// on one landscape page); on the left a column of 300 with the chart's name and birth line,
// the options in a scrolling list and under them the status line with the export button; on
// the right the preview with its zoom bar and page navigation. The report's options are the
// wheel with its colour scheme, layers and sizes, the birth-data lines, the sections with
// their sub-options and the sections of the technique screens; the dashboard's are its check
// boxes, the wheel's sizes, the aspect grid's size, the zodiac colours, the statistics style
// and the layout button, which puts the zone designer in the preview's place. Everything it
// shows and does is the view model's.
Item {
    id: scherm
    objectName: "printExportView"
    required property PrintExportViewModel vm
    readonly property var s: vm.Strings

    component Kop: Label {
        font.pixelSize: Stijl.tabelGrootte
        font.weight: Font.DemiBold
        opacity: 0.55
        Layout.topMargin: 8
        Layout.bottomMargin: 2
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        SchermKop {
            titel: scherm.vm.isDashboardModus ? scherm.s.TitelExporteerStatistieken : scherm.s.TitelExporteerPdf
            commando: scherm.vm.terugCommand
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 0

            // The options.
            ColumnLayout {
                Layout.preferredWidth: 300
                Layout.maximumWidth: 300
                Layout.fillHeight: true
                Layout.leftMargin: 40
                Layout.topMargin: 30
                Layout.rightMargin: 20
                Layout.bottomMargin: 30
                spacing: 0

                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.bottomMargin: 20
                    spacing: 2
                    Label {
                        objectName: "radixNaam"
                        text: scherm.vm.naam
                        font.pixelSize: 13
                        font.weight: Font.Medium
                        elide: Text.ElideRight
                        Layout.fillWidth: true
                    }
                    Label {
                        objectName: "geboorteInfo"
                        text: scherm.vm.geboorteInfo
                        font.pixelSize: Stijl.kleinGrootte
                        opacity: 0.6
                        wrapMode: Text.Wrap
                        Layout.fillWidth: true
                    }
                }

                ScrollView {
                    objectName: "opties"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    contentWidth: availableWidth
                    clip: true

                    ColumnLayout {
                        width: parent.width - 22
                        spacing: 6

                        // The dashboard.
                        ColumnLayout {
                            objectName: "dashboardPaneel"
                            visible: scherm.vm.isDashboardModus
                            Layout.fillWidth: true
                            Layout.bottomMargin: 6
                            spacing: 6
                            ExportVak {
                                objectName: "inclDashboardAspecten"
                                text: scherm.s.LabelToonAspectenInWiel
                                font.pixelSize: Stijl.kleinGrootte
                                checked: scherm.vm.inclDashboardAspecten
                                onToggled: scherm.vm.inclDashboardAspecten = checked
                            }
                            ExportVak {
                                objectName: "inclDashboardPercentages"
                                text: scherm.s.LabelToonPercentages
                                font.pixelSize: Stijl.kleinGrootte
                                tip: scherm.s.TooltipPercentagesAlleenInPdf
                                checked: scherm.vm.inclDashboardPercentages
                                onToggled: scherm.vm.inclDashboardPercentages = checked
                            }
                            ExportVak {
                                objectName: "dashboardBedrijfsgegevens"
                                text: scherm.s.ToggleBedrijfsgegevens
                                font.pixelSize: Stijl.kleinGrootte
                                checked: scherm.vm.toonBedrijfsgegevens
                                enabled: scherm.vm.bedrijfsgegevensBeschikbaar
                                tip: scherm.s.TooltipBedrijfsgegevensLeeg
                                alleenUit: true
                                onToggled: scherm.vm.toonBedrijfsgegevens = checked
                            }
                            ColumnLayout {
                                Layout.fillWidth: true
                                Layout.topMargin: 6
                                spacing: 4
                                Kop {
                                    text: scherm.s.SectieDashboardWiel
                                    Layout.topMargin: 2
                                    Layout.bottomMargin: 0
                                }
                                ExportGrootte {
                                    naam: "dashboardSymboolGrootte"
                                    compact: true
                                    label: scherm.s.LabelSymboolgrootte
                                    waardeTekst: scherm.vm.dashboardSymboolGrootteTekst
                                    waarde: scherm.vm.dashboardSymboolGrootte
                                    van: 8
                                    tot: 28
                                    stap: 1
                                    kleiner: scherm.vm.dashboardSymboolKleinerCommand
                                    groter: scherm.vm.dashboardSymboolGroterCommand
                                    onGekozen: waarde => scherm.vm.dashboardSymboolGrootte = waarde
                                }
                                ExportGrootte {
                                    naam: "dashboardTekenGrootte"
                                    compact: true
                                    label: scherm.s.LabelTekenGrootte
                                    waardeTekst: scherm.vm.dashboardTekenGrootteTekst
                                    waarde: scherm.vm.dashboardTekenGrootte
                                    van: 10
                                    tot: 48
                                    stap: 1
                                    kleiner: scherm.vm.dashboardTekenKleinerCommand
                                    groter: scherm.vm.dashboardTekenGroterCommand
                                    onGekozen: waarde => scherm.vm.dashboardTekenGrootte = waarde
                                }
                                ExportGrootte {
                                    naam: "dashboardBuitenRingGrootte"
                                    compact: true
                                    visible: scherm.vm.heeftBuitenRing
                                    label: scherm.s.LabelBuitenringSymboolgrootte
                                    waardeTekst: scherm.vm.buitenRingSymboolGrootteTekst
                                    waarde: scherm.vm.buitenRingSymboolGrootte > 0 ? scherm.vm.buitenRingSymboolGrootte
                                                                                    : 0.85 * scherm.vm.symboolGrootte
                                    van: 6
                                    tot: 28
                                    stap: 1
                                    kleiner: scherm.vm.buitenRingSymboolKleinerCommand
                                    groter: scherm.vm.buitenRingSymboolGroterCommand
                                    onGekozen: waarde => scherm.vm.buitenRingSymboolGrootte = waarde
                                }
                                Kop {
                                    text: scherm.s.LabelAspectgridGrootte
                                    Layout.topMargin: 4
                                    Layout.bottomMargin: 0
                                }
                                ExportGrootte {
                                    naam: "dashboardAspectgridGrootte"
                                    compact: true
                                    label: scherm.s.LabelMiniAspectGrid
                                    waardeTekst: scherm.vm.dashboardAspectgridGrootteTekst
                                    waarde: scherm.vm.dashboardAspectgridGrootte
                                    van: 150
                                    tot: 400
                                    stap: 10
                                    kleiner: scherm.vm.dashboardGridKleinerCommand
                                    groter: scherm.vm.dashboardGridGroterCommand
                                    onGekozen: waarde => scherm.vm.dashboardAspectgridGrootte = waarde
                                }
                                Kop {
                                    text: scherm.s.SectieDierenriemkleuren
                                    Layout.topMargin: 4
                                    Layout.bottomMargin: 0
                                }
                                // Each group in a column of its own: radio buttons exclude
                                // the others of their parent.
                                ColumnLayout {
                                    spacing: 0
                                    RadioButton {
                                        objectName: "wielKleurPastel"
                                        text: scherm.s.PresetPastel
                                        font.pixelSize: Stijl.kleinGrootte
                                        checked: scherm.vm.wielKleurPastel
                                        onToggled: if (checked) scherm.vm.wielKleurPastel = true
                                        Accessible.name: text
                                    }
                                    RadioButton {
                                        objectName: "wielKleurHeldereKleuren"
                                        text: scherm.s.PresetHeldereKleuren
                                        font.pixelSize: Stijl.kleinGrootte
                                        checked: scherm.vm.wielKleurHeldereKleuren
                                        onToggled: if (checked) scherm.vm.wielKleurHeldereKleuren = true
                                        Accessible.name: text
                                    }
                                    RadioButton {
                                        objectName: "wielKleurZwartWit"
                                        text: scherm.s.PresetZwartWit
                                        font.pixelSize: Stijl.kleinGrootte
                                        checked: scherm.vm.wielKleurZwartWit
                                        onToggled: if (checked) scherm.vm.wielKleurZwartWit = true
                                        Accessible.name: text
                                    }
                                }
                                Kop {
                                    text: scherm.s.SectieStatistiekWeergave
                                    Layout.topMargin: 4
                                    Layout.bottomMargin: 0
                                }
                                ColumnLayout {
                                    spacing: 0
                                    RadioButton {
                                        objectName: "statistiekKleur"
                                        text: scherm.s.OptieKleur
                                        font.pixelSize: Stijl.kleinGrootte
                                        checked: scherm.vm.statistiekKleur
                                        onToggled: if (checked) scherm.vm.statistiekKleur = true
                                        Accessible.name: text
                                    }
                                    RadioButton {
                                        objectName: "statistiekZwartWit"
                                        text: scherm.s.OptieZwartWitGrijstinten
                                        font.pixelSize: Stijl.kleinGrootte
                                        checked: scherm.vm.statistiekZwartWit
                                        onToggled: if (checked) scherm.vm.statistiekZwartWit = true
                                        Accessible.name: text
                                    }
                                }
                            }
                            Button {
                                objectName: "layoutKnop"
                                text: scherm.vm.layoutKnopLabel
                                checkable: true
                                checked: scherm.vm.isEditModus
                                onToggled: scherm.vm.isEditModus = checked
                                font.pixelSize: Stijl.kleinGrootte
                                Layout.alignment: Qt.AlignLeft
                                Layout.topMargin: 6
                                Accessible.name: text
                            }
                            Rectangle {
                                // The panel's bottom rule.
                                Layout.fillWidth: true
                                Layout.topMargin: 4
                                Layout.preferredHeight: 1
                                color: Qt.rgba(scherm.palette.windowText.r, scherm.palette.windowText.g,
                                               scherm.palette.windowText.b, 0.19)
                            }
                        }

                        // The wheel (the chart report only).
                        Kop {
                            visible: !scherm.vm.isDashboardModus
                            text: scherm.s.HeaderBerekeningsmethode
                            Layout.topMargin: 0
                        }
                        ExportVak {
                            objectName: "inclWiel"
                            visible: !scherm.vm.isDashboardModus
                            text: scherm.s.SectiePdfWiel
                            checked: scherm.vm.inclWiel
                            onToggled: scherm.vm.inclWiel = checked
                        }
                        ColumnLayout {
                            objectName: "wielOpties"
                            visible: !scherm.vm.isDashboardModus && scherm.vm.inclWiel
                            Layout.fillWidth: true
                            Layout.leftMargin: 24
                            spacing: 6
                            RowLayout {
                                Layout.fillWidth: true
                                spacing: 8
                                Label {
                                    text: scherm.s.KleurSchema
                                    font.pixelSize: Stijl.kleinGrootte
                                    opacity: 0.7
                                }
                                ComboBox {
                                    objectName: "kleurSchema"
                                    Layout.fillWidth: true
                                    Layout.minimumWidth: 120
                                    font.pixelSize: Stijl.kleinGrootte
                                    model: scherm.vm.wielSchemaNamen
                                    currentIndex: scherm.vm.wielSchemaIndex
                                    onActivated: index => scherm.vm.wielSchemaIndex = index
                                    Accessible.name: scherm.s.KleurSchema
                                }
                            }
                            ExportVak {
                                objectName: "inclAspectenInWiel"
                                text: scherm.s.SectiePdfAspectenInWiel
                                font.pixelSize: Stijl.kleinGrootte
                                checked: scherm.vm.inclAspectenInWiel
                                onToggled: scherm.vm.inclAspectenInWiel = checked
                            }
                            ExportVak {
                                objectName: "graadBijPlaneet"
                                text: scherm.s.LaagGraadBijPlaneet
                                font.pixelSize: Stijl.kleinGrootte
                                checked: scherm.vm.graadBijPlaneet
                                onToggled: scherm.vm.graadBijPlaneet = checked
                            }
                            ExportGrootte {
                                naam: "wielGrootte"
                                label: scherm.s.LabelWielGrootte
                                waardeTekst: scherm.vm.wielGrootteTekst
                                waarde: scherm.vm.wielGroottePt
                                van: 150
                                tot: 520
                                stap: 5
                                kleiner: scherm.vm.wielKleinerCommand
                                groter: scherm.vm.wielGroterCommand
                                onGekozen: waarde => scherm.vm.wielGroottePt = Math.round(waarde)
                            }
                            ExportGrootte {
                                naam: "symboolGrootte"
                                label: scherm.s.LabelSymboolgrootte
                                waardeTekst: scherm.vm.symboolGrootteTekst
                                waarde: scherm.vm.symboolGrootte
                                van: 8
                                tot: 28
                                stap: 1
                                kleiner: scherm.vm.symboolKleinerCommand
                                groter: scherm.vm.symboolGroterCommand
                                onGekozen: waarde => scherm.vm.symboolGrootte = waarde
                            }
                            ExportGrootte {
                                naam: "tekenGrootte"
                                label: scherm.s.LabelTekenGrootte
                                waardeTekst: scherm.vm.tekenGrootteTekst
                                waarde: scherm.vm.tekenGrootte
                                van: 10
                                tot: 48
                                stap: 1
                                kleiner: scherm.vm.tekenKleinerCommand
                                groter: scherm.vm.tekenGroterCommand
                                onGekozen: waarde => scherm.vm.tekenGrootte = waarde
                            }
                            ExportGrootte {
                                naam: "buitenRingGrootte"
                                visible: scherm.vm.heeftBuitenRing
                                label: scherm.s.LabelBuitenringSymboolgrootte
                                waardeTekst: scherm.vm.buitenRingSymboolGrootteTekst
                                waarde: scherm.vm.buitenRingSymboolGrootte > 0 ? scherm.vm.buitenRingSymboolGrootte
                                                                                : 0.85 * scherm.vm.symboolGrootte
                                van: 6
                                tot: 28
                                stap: 1
                                kleiner: scherm.vm.buitenRingSymboolKleinerCommand
                                groter: scherm.vm.buitenRingSymboolGroterCommand
                                onGekozen: waarde => scherm.vm.buitenRingSymboolGrootte = waarde
                            }
                        }

                        // The header's birth data (the chart report only).
                        ColumnLayout {
                            objectName: "metadataOpties"
                            visible: !scherm.vm.isDashboardModus
                            Layout.fillWidth: true
                            spacing: 6
                            Kop {
                                text: scherm.s.HeaderMetadata
                                Layout.topMargin: 8
                            }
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
                                onToggled: scherm.vm.toonBedrijfsgegevens = checked
                            }
                        }

                        // The sections of the report.
                        ExportVak {
                            objectName: "inclPosities"
                            visible: !scherm.vm.isDashboardModus
                            Layout.topMargin: 8
                            text: scherm.s.TabPosities
                            checked: scherm.vm.inclPosities
                            onToggled: scherm.vm.inclPosities = checked
                        }
                        ExportVak {
                            objectName: "inclAspecten"
                            visible: !scherm.vm.isDashboardModus
                            text: scherm.s.TabAspecten
                            checked: scherm.vm.inclAspecten
                            onToggled: scherm.vm.inclAspecten = checked
                        }
                        ExportVak {
                            objectName: "inclHuizen"
                            visible: !scherm.vm.isDashboardModus
                            text: scherm.s.TabHuizen
                            checked: scherm.vm.inclHuizen
                            onToggled: scherm.vm.inclHuizen = checked
                        }
                        ColumnLayout {
                            objectName: "huisOpties"
                            visible: !scherm.vm.isDashboardModus && scherm.vm.inclHuizen
                            Layout.fillWidth: true
                            Layout.leftMargin: 24
                            spacing: 4
                            ExportVak {
                                objectName: "inclKlassiekeHeersersInHuizen"
                                text: scherm.s.LabelToonKlassiekeHuisheersers
                                font.pixelSize: Stijl.kleinGrootte
                                checked: scherm.vm.inclKlassiekeHeersersInHuizen
                                onToggled: scherm.vm.inclKlassiekeHeersersInHuizen = checked
                            }
                            ExportVak {
                                objectName: "inclModerneHeersersInHuizen"
                                text: scherm.s.LabelToonModerneHuisheersers
                                font.pixelSize: Stijl.kleinGrootte
                                checked: scherm.vm.inclModerneHeersersInHuizen
                                onToggled: scherm.vm.inclModerneHeersersInHuizen = checked
                            }
                        }
                        ExportVak {
                            objectName: "inclStatistieken"
                            visible: !scherm.vm.isDashboardModus
                            text: scherm.s.TabStatistieken
                            checked: scherm.vm.inclStatistieken
                            enabled: scherm.vm.heeftStatistieken
                            onToggled: scherm.vm.inclStatistieken = checked
                        }
                        ColumnLayout {
                            objectName: "statistiekOpties"
                            visible: !scherm.vm.isDashboardModus && scherm.vm.inclStatistieken
                            Layout.fillWidth: true
                            Layout.leftMargin: 20
                            Layout.topMargin: 2
                            spacing: 4
                            ExportVak {
                                objectName: "inclStatistiekenElement"
                                text: scherm.s.HeaderElementen
                                font.pixelSize: Stijl.kleinGrootte
                                checked: scherm.vm.inclStatistiekenElement
                                onToggled: scherm.vm.inclStatistiekenElement = checked
                            }
                            ExportVak {
                                objectName: "inclStatistiekenKwaliteit"
                                text: scherm.s.HeaderModaliteiten
                                font.pixelSize: Stijl.kleinGrootte
                                checked: scherm.vm.inclStatistiekenKwaliteit
                                onToggled: scherm.vm.inclStatistiekenKwaliteit = checked
                            }
                            ExportVak {
                                objectName: "inclStatistiekenPolariteit"
                                text: scherm.s.HeaderPolariteiten
                                font.pixelSize: Stijl.kleinGrootte
                                checked: scherm.vm.inclStatistiekenPolariteit
                                onToggled: scherm.vm.inclStatistiekenPolariteit = checked
                            }
                        }

                        // The sections of the technique screens computed for this chart.
                        // With the way to compute them: the header, the calculate button and
                        // its progress; without: the header alone.
                        RowLayout {
                            visible: !scherm.vm.isDashboardModus
                            spacing: 8
                            Layout.topMargin: 12
                            Kop {
                                text: scherm.s.HeaderBerekend
                                Layout.topMargin: 0
                                Layout.bottomMargin: 0
                                Layout.alignment: Qt.AlignVCenter
                            }
                            Button {
                                objectName: "berekenSecties"
                                visible: scherm.vm.kanBerekenSecties
                                text: scherm.s.ButtonBerekenSecties
                                font.pixelSize: 10
                                topPadding: 2
                                bottomPadding: 2
                                leftPadding: 6
                                rightPadding: 6
                                enabled: scherm.vm.berekenSectiesCommand.canExecute
                                onClicked: scherm.vm.berekenSectiesCommand.execute()
                                Accessible.name: text
                                Layout.alignment: Qt.AlignVCenter
                            }
                            ProgressBar {
                                objectName: "sectiesBezig"
                                indeterminate: true
                                visible: scherm.vm.isBerekenen
                                Layout.preferredWidth: 60
                                Layout.preferredHeight: 3
                                Layout.alignment: Qt.AlignVCenter
                            }
                        }
                        ExportVak {
                            objectName: "inclProgressies"
                            visible: !scherm.vm.isDashboardModus
                            text: scherm.s.MenuProgressies
                            checked: scherm.vm.inclProgressies
                            enabled: scherm.vm.heeftProgressies
                            tip: scherm.s.TooltipSectieNietBeschikbaar
                            alleenUit: true
                            onToggled: scherm.vm.inclProgressies = checked
                        }
                        ExportVak {
                            objectName: "inclTransities"
                            visible: !scherm.vm.isDashboardModus
                            text: scherm.s.MenuTransits
                            checked: scherm.vm.inclTransities
                            enabled: scherm.vm.heeftTransities
                            tip: scherm.s.TooltipSectieNietBeschikbaar
                            alleenUit: true
                            onToggled: scherm.vm.inclTransities = checked
                        }
                        ExportVak {
                            objectName: "inclLevenslijn"
                            visible: !scherm.vm.isDashboardModus
                            text: scherm.s.LevenslijnTitel
                            checked: scherm.vm.inclLevenslijn
                            enabled: scherm.vm.heeftLevenslijn
                            tip: scherm.s.TooltipSectieNietBeschikbaar
                            alleenUit: true
                            onToggled: scherm.vm.inclLevenslijn = checked
                        }
                        ExportVak {
                            objectName: "inclHalfsommen"
                            visible: !scherm.vm.isDashboardModus
                            text: scherm.s.HeaderHalfsommen
                            checked: scherm.vm.inclHalfsommen
                            enabled: scherm.vm.heeftHalfsommen
                            tip: scherm.s.TooltipSectieNietBeschikbaar
                            alleenUit: true
                            onToggled: scherm.vm.inclHalfsommen = checked
                        }
                        ExportVak {
                            objectName: "inclAspectPatronen"
                            visible: !scherm.vm.isDashboardModus
                            text: scherm.s.MenuAspectpatronen
                            checked: scherm.vm.inclAspectPatronen
                            enabled: scherm.vm.heeftAspectPatronen
                            tip: scherm.s.TooltipSectieNietBeschikbaar
                            alleenUit: true
                            onToggled: scherm.vm.inclAspectPatronen = checked
                        }
                    }
                }

                // Status and export: the status line over the buttons, so a saved file's path
                // reads whole beside two buttons too.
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
                            Layout.preferredWidth: 160
                            Layout.maximumWidth: 160
                            Layout.preferredHeight: 3
                        }
                        Label {
                            objectName: "statusTekst"
                            text: scherm.vm.statusTekst
                            visible: text.length > 0
                            font.pixelSize: Stijl.kleinGrootte
                            opacity: 0.65
                            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                            Layout.fillWidth: true
                        }
                    }
                    RowLayout {
                        Layout.alignment: Qt.AlignRight
                        spacing: 8
                        Button {
                            objectName: "resetLayout"
                            visible: scherm.vm.isDashboardModus
                            text: scherm.s.ButtonResetLayout
                            font.pixelSize: Stijl.kleinGrootte
                            opacity: 0.7
                            enabled: scherm.vm.resetDashboardLayoutCommand.canExecute
                            onClicked: scherm.vm.resetDashboardLayoutCommand.execute()
                            Accessible.name: text
                        }
                        Button {
                            objectName: "exporteerDashboard"
                            visible: scherm.vm.isDashboardModus
                            text: scherm.s.TitelExporteerPdf
                            font.weight: Font.DemiBold
                            enabled: scherm.vm.exporteerDashboardCommand.canExecute
                            onClicked: scherm.vm.exporteerDashboardCommand.execute()
                            Accessible.name: text
                        }
                        Button {
                            objectName: "exporteerPdf"
                            visible: !scherm.vm.isDashboardModus
                            text: scherm.s.TitelExporteerPdf
                            font.weight: Font.DemiBold
                            enabled: scherm.vm.exporteerPdfCommand.canExecute
                            onClicked: scherm.vm.exporteerPdfCommand.execute()
                            Accessible.name: text
                        }
                    }
                }
            }

            // The preview, or in its place the zone designer while the layout is edited.
            PdfVoorvertoning {
                visible: !scherm.vm.isEditModus
                vm: scherm.vm
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.topMargin: 30
                Layout.rightMargin: 40
                Layout.bottomMargin: 30
            }
            ColumnLayout {
                visible: scherm.vm.isEditModus
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.topMargin: 30
                Layout.rightMargin: 40
                Layout.bottomMargin: 30
                spacing: 0
                Label {
                    text: scherm.s.TitelVoorvertoning
                    font.pixelSize: 15
                    font.weight: Font.DemiBold
                    Layout.bottomMargin: 14
                }
                DashboardPreview {
                    objectName: "dashboardOntwerper"
                    vm: scherm.vm
                    omgeving: scherm.vm.wielOmgeving
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                }
            }
        }
    }
}
