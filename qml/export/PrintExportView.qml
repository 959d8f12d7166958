import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vededuvezi

// The PDF export of a chart as a multi-page report, in the chart export's frame
// (KaartExportKader: the title band, the chart's name and birth line, the status line and the
// preview). The options are the wheel with its colour scheme, layers and sizes, the
// birth-data lines, the sections with their sub-options and the sections of the technique
// screens. Everything it shows and does is the view model's.
Item {
    id: scherm
    objectName: "printExportView"
    required property PrintExportViewModel vm
    readonly property var s: vm.Strings

    KaartExportKader {
        anchors.fill: parent
        vm: scherm.vm
        titel: scherm.s.TitelExporteerPdf
        knoppen: [
            Button {
                objectName: "exporteerPdf"
                text: scherm.s.TitelExporteerPdf
                font.weight: Font.DemiBold
                enabled: scherm.vm.exporteerPdfCommand.canExecute
                onClicked: scherm.vm.exporteerPdfCommand.execute()
                Accessible.name: text
            }
        ]

        // The wheel.
        ExportKop {
            text: scherm.s.HeaderBerekeningsmethode
            Layout.topMargin: 0
        }
        ExportVak {
            objectName: "inclWiel"
            text: scherm.s.SectiePdfWiel
            checked: scherm.vm.inclWiel
            onToggled: scherm.vm.inclWiel = checked
        }
        ColumnLayout {
            objectName: "wielOpties"
            visible: scherm.vm.inclWiel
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
                KeuzeLijst {
                    objectName: "kleurSchema"
                    Layout.fillWidth: true
                    Layout.minimumWidth: 120
                    font.pixelSize: Stijl.kleinGrootte
                    model: scherm.vm.wielSchemaNamen
                    gekozen: scherm.vm.wielSchemaIndex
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
            ExportGrootte {
                naam: "buitenRingGrootte"
                visible: scherm.vm.heeftBuitenRing
                label: scherm.s.LabelBuitenringSymboolgrootte
                waardeTekst: scherm.vm.buitenRingSymboolGrootteTekst
                waarde: scherm.vm.getekendeBuitenRingSymboolGrootte
                maat: scherm.vm.buitenRingMaat
                kleiner: scherm.vm.buitenRingSymboolKleinerCommand
                groter: scherm.vm.buitenRingSymboolGroterCommand
                onGekozen: waarde => scherm.vm.buitenRingSymboolGrootte = waarde
            }
        }

        // The header's birth data.
        ColumnLayout {
            objectName: "metadataOpties"
            Layout.fillWidth: true
            spacing: 6
            ExportKop {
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
            Layout.topMargin: 8
            text: scherm.s.TabPosities
            checked: scherm.vm.inclPosities
            onToggled: scherm.vm.inclPosities = checked
        }
        ExportVak {
            objectName: "inclAspecten"
            text: scherm.s.TabAspecten
            checked: scherm.vm.inclAspecten
            onToggled: scherm.vm.inclAspecten = checked
        }
        ExportVak {
            objectName: "inclHuizen"
            text: scherm.s.TabHuizen
            checked: scherm.vm.inclHuizen
            onToggled: scherm.vm.inclHuizen = checked
        }
        ColumnLayout {
            objectName: "huisOpties"
            visible: scherm.vm.inclHuizen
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
            text: scherm.s.TabStatistieken
            checked: scherm.vm.inclStatistieken
            enabled: scherm.vm.heeftStatistieken
            onToggled: scherm.vm.inclStatistieken = checked
        }
        ColumnLayout {
            objectName: "statistiekOpties"
            visible: scherm.vm.inclStatistieken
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
            spacing: 8
            Layout.topMargin: 12
            ExportKop {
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
            text: scherm.s.MenuProgressies
            checked: scherm.vm.inclProgressies
            enabled: scherm.vm.heeftProgressies
            tip: scherm.s.TooltipSectieNietBeschikbaar
            alleenUit: true
            onToggled: scherm.vm.inclProgressies = checked
        }
        ExportVak {
            objectName: "inclTransities"
            text: scherm.s.MenuTransits
            checked: scherm.vm.inclTransities
            enabled: scherm.vm.heeftTransities
            tip: scherm.s.TooltipSectieNietBeschikbaar
            alleenUit: true
            onToggled: scherm.vm.inclTransities = checked
        }
        ExportVak {
            objectName: "inclLevenslijn"
            text: scherm.s.LevenslijnTitel
            checked: scherm.vm.inclLevenslijn
            enabled: scherm.vm.heeftLevenslijn
            tip: scherm.s.TooltipSectieNietBeschikbaar
            alleenUit: true
            onToggled: scherm.vm.inclLevenslijn = checked
        }
        ExportVak {
            objectName: "inclHalfsommen"
            text: scherm.s.HeaderHalfsommen
            checked: scherm.vm.inclHalfsommen
            enabled: scherm.vm.heeftHalfsommen
            tip: scherm.s.TooltipSectieNietBeschikbaar
            alleenUit: true
            onToggled: scherm.vm.inclHalfsommen = checked
        }
        ExportVak {
            objectName: "inclAspectPatronen"
            text: scherm.s.MenuAspectpatronen
            checked: scherm.vm.inclAspectPatronen
            enabled: scherm.vm.heeftAspectPatronen
            tip: scherm.s.TooltipSectieNietBeschikbaar
            alleenUit: true
            onToggled: scherm.vm.inclAspectPatronen = checked
        }
    }
}
