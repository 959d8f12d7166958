import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vededuvezi

// The PDF export of a chart as the one-page landscape dashboard, in the chart export's frame
// (KaartExportKader: the title band, the chart's name and birth line, the status line and the
// preview). The options are its check boxes, the wheel's sizes, the aspect grid's size, the
// zodiac colours, the statistics style and the layout button, which puts the zone designer
// in the preview's place. Everything it shows and does is the view model's.
Item {
    id: scherm
    objectName: "dashboardExportView"
    required property DashboardExportViewModel vm
    readonly property var s: vm.Strings

    KaartExportKader {
        anchors.fill: parent
        vm: scherm.vm
        titel: scherm.s.TitelExporteerStatistieken
        ontwerpen: scherm.vm.isEditModus
        knoppen: [
            Button {
                objectName: "resetLayout"
                text: scherm.s.ButtonResetLayout
                font.pixelSize: Stijl.kleinGrootte
                opacity: 0.7
                enabled: scherm.vm.resetDashboardLayoutCommand.canExecute
                onClicked: scherm.vm.resetDashboardLayoutCommand.execute()
                Accessible.name: text
            },
            Button {
                objectName: "exporteerDashboard"
                text: scherm.s.TitelExporteerPdf
                font.weight: Font.DemiBold
                enabled: scherm.vm.exporteerDashboardCommand.canExecute
                onClicked: scherm.vm.exporteerDashboardCommand.execute()
                Accessible.name: text
            }
        ]
        ontwerper: [
            ColumnLayout {
                anchors.fill: parent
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
        ]

        // The dashboard.
        ColumnLayout {
            objectName: "dashboardPaneel"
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
                ExportKop {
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
                    maat: scherm.vm.symboolMaat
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
                    maat: scherm.vm.tekenMaat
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
                    waarde: scherm.vm.getekendeBuitenRingSymboolGrootte
                    maat: scherm.vm.buitenRingMaat
                    kleiner: scherm.vm.buitenRingSymboolKleinerCommand
                    groter: scherm.vm.buitenRingSymboolGroterCommand
                    onGekozen: waarde => scherm.vm.buitenRingSymboolGrootte = waarde
                }
                ExportKop {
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
                    maat: scherm.vm.aspectgridMaat
                    kleiner: scherm.vm.dashboardGridKleinerCommand
                    groter: scherm.vm.dashboardGridGroterCommand
                    onGekozen: waarde => scherm.vm.dashboardAspectgridGrootte = waarde
                }
                ExportKop {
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
                ExportKop {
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

    }
}
