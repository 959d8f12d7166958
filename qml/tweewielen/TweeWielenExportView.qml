import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vededuvezi

// The two-wheel export: back button and title band; on the left a column of 280 with the
// colour scheme, the wheel, symbol and sign sizes (label and value, slider, − and +), the
// options and the birth data lines, and under them the status line and the export button;
// on the right the preview page, fitted or zoomed, with its zoom bar. Everything it shows and
// does is the view model's.
Item {
    id: scherm
    objectName: "tweeWielenExportView"
    required property TweeWielenExportViewModel vm
    readonly property var s: vm.Strings

    // A size: its label and value, a slider that snaps to its step, and − and +.
    component Grootte: ColumnLayout {
        id: grootte
        required property string naam
        required property string label
        required property string waardeTekst
        required property real waarde
        required property real van
        required property real tot
        required property real stap
        required property Command kleiner
        required property Command groter
        property string tip: ""
        signal gekozen(real waarde)
        spacing: 4
        Layout.fillWidth: true

        RowLayout {
            Layout.fillWidth: true
            Label {
                text: grootte.label
                Layout.fillWidth: true
                font.pixelSize: Stijl.tabelGrootte
                font.weight: Font.DemiBold
                opacity: 0.55
                elide: Text.ElideRight
            }
            Label {
                objectName: grootte.naam + "Tekst"
                text: grootte.waardeTekst
                font.pixelSize: Stijl.tabelGrootte
                opacity: 0.65
            }
        }
        Slider {
            objectName: grootte.naam + "Schuif"
            Layout.fillWidth: true
            from: grootte.van
            to: grootte.tot
            stepSize: grootte.stap
            snapMode: Slider.SnapAlways
            value: grootte.waarde
            onMoved: grootte.gekozen(value)
            Accessible.name: grootte.label
            ToolTip.visible: hovered && grootte.tip.length > 0
            ToolTip.text: grootte.tip
        }
        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: 6
            Button {
                objectName: grootte.naam + "Kleiner"
                text: "−"
                font.pixelSize: Stijl.kopGrootte
                leftPadding: 10
                rightPadding: 10
                topPadding: 4
                bottomPadding: 4
                enabled: grootte.kleiner.canExecute
                onClicked: grootte.kleiner.execute()
                Accessible.name: grootte.label + " −"
            }
            Button {
                objectName: grootte.naam + "Groter"
                text: "+"
                font.pixelSize: Stijl.kopGrootte
                leftPadding: 10
                rightPadding: 10
                topPadding: 4
                bottomPadding: 4
                enabled: grootte.groter.canExecute
                onClicked: grootte.groter.execute()
                Accessible.name: grootte.label + " +"
            }
        }
    }

    // A check box whose text wraps within the column.
    component Vak: CheckBox {
        id: vak
        Layout.fillWidth: true
        font.pixelSize: Stijl.tekstGrootte
        Accessible.name: text
        contentItem: Label {
            text: vak.text
            font: vak.font
            wrapMode: Text.Wrap
            leftPadding: vak.indicator.width + vak.spacing
            verticalAlignment: Text.AlignVCenter
            opacity: vak.enabled ? 1.0 : 0.4
        }
    }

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
                            ComboBox {
                                objectName: "kleurSchema"
                                Layout.fillWidth: true
                                font.pixelSize: Stijl.tekstGrootte
                                model: scherm.vm.wielSchemaNamen
                                currentIndex: scherm.vm.wielSchemaIndex
                                onActivated: index => scherm.vm.wielSchemaIndex = index
                                Accessible.name: scherm.s.KleurSchema
                            }
                        }
                        Grootte {
                            naam: "wielGrootte"
                            label: scherm.s.LabelWielGrootte
                            waardeTekst: scherm.vm.wielGrootteTekst
                            waarde: scherm.vm.wielGroottePt
                            van: 150
                            tot: 400
                            stap: 5
                            kleiner: scherm.vm.wielKleinerCommand
                            groter: scherm.vm.wielGroterCommand
                            tip: scherm.s.TooltipWielGrootteMaximum
                            onGekozen: waarde => scherm.vm.wielGroottePt = Math.round(waarde)
                        }
                        Grootte {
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
                        Grootte {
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

                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 4
                            Kop { text: scherm.s.HeaderOpties }
                            Vak {
                                objectName: "inclAspecten"
                                text: scherm.s.SectiePdfAspectenInWiel
                                checked: scherm.vm.inclAspecten
                                onToggled: scherm.vm.inclAspecten = checked
                            }
                            Vak {
                                objectName: "graadBijPlaneet"
                                text: scherm.s.LaagGraadBijPlaneet
                                checked: scherm.vm.graadBijPlaneet
                                onToggled: scherm.vm.graadBijPlaneet = checked
                            }
                            Vak {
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
                            Vak {
                                objectName: "inclDatumTijd"
                                text: scherm.s.ToggleDatumTijd
                                checked: scherm.vm.inclDatumTijd
                                onToggled: scherm.vm.inclDatumTijd = checked
                            }
                            Vak {
                                objectName: "inclUtcTijd"
                                Layout.leftMargin: 20
                                text: scherm.s.ToggleUtcTijd
                                font.pixelSize: Stijl.kleinGrootte
                                Layout.fillWidth: false
                                checked: scherm.vm.inclUtcTijd
                                enabled: scherm.vm.inclDatumTijd
                                onToggled: scherm.vm.inclUtcTijd = checked
                            }
                            Vak {
                                objectName: "inclGeboorteplaats"
                                text: scherm.s.ToggleGeboorteplaats
                                checked: scherm.vm.inclGeboorteplaats
                                onToggled: scherm.vm.inclGeboorteplaats = checked
                            }
                            Vak {
                                objectName: "inclExacteLocatie"
                                text: scherm.s.ToggleExacteLocatie
                                checked: scherm.vm.inclExacteLocatie
                                onToggled: scherm.vm.inclExacteLocatie = checked
                            }
                            Vak {
                                objectName: "inclKaartType"
                                text: scherm.s.ToggleKaartType
                                checked: scherm.vm.inclKaartType
                                onToggled: scherm.vm.inclKaartType = checked
                            }
                            Vak {
                                id: bedrijf
                                objectName: "toonBedrijfsgegevens"
                                text: scherm.s.ToggleBedrijfsgegevens
                                checked: scherm.vm.toonBedrijfsgegevens
                                enabled: scherm.vm.bedrijfsgegevensBeschikbaar
                                onToggled: scherm.vm.toonBedrijfsgegevens = checked
                                ToolTip.visible: bedrijfTip.hovered && !bedrijf.enabled
                                ToolTip.text: scherm.s.TooltipBedrijfsgegevensLeeg
                                // A disabled control takes no pointer; the tip listens above it.
                                HoverHandler { id: bedrijfTip; enabled: true }
                            }
                        }
                    }
                }

                // Status and export.
                RowLayout {
                    Layout.fillWidth: true
                    Layout.topMargin: 16
                    ColumnLayout {
                        Layout.fillWidth: true
                        Layout.alignment: Qt.AlignVCenter
                        spacing: 4
                        ProgressBar {
                            objectName: "exportBezig"
                            indeterminate: true
                            visible: scherm.vm.isBezig
                            Layout.preferredWidth: 140
                            Layout.preferredHeight: 3
                        }
                        Label {
                            objectName: "statusTekst"
                            text: scherm.vm.statusTekst
                            visible: text.length > 0
                            font.pixelSize: Stijl.kleinGrootte
                            opacity: 0.65
                            wrapMode: Text.Wrap
                            Layout.maximumWidth: 200
                        }
                    }
                    Button {
                        objectName: "exporteerPdf"
                        text: scherm.s.TitelExporteerPdf
                        font.weight: Font.DemiBold
                        enabled: !scherm.vm.isBezig && scherm.vm.exporteerPdfCommand.canExecute
                        onClicked: scherm.vm.exporteerPdfCommand.execute()
                        Accessible.name: text
                    }
                }
            }

            // The preview.
            ColumnLayout {
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.topMargin: 30
                Layout.rightMargin: 32
                Layout.bottomMargin: 30
                spacing: 0

                RowLayout {
                    Layout.bottomMargin: 14
                    spacing: 10
                    Label {
                        objectName: "voorvertoningKop"
                        text: scherm.s.TitelVoorvertoning
                        font.pixelSize: 15
                        font.weight: Font.DemiBold
                    }
                    ProgressBar {
                        objectName: "voorvertoningBezig"
                        indeterminate: true
                        visible: scherm.vm.isVoorvertoningBezig
                        Layout.preferredWidth: 80
                        Layout.preferredHeight: 3
                    }
                }

                Item {
                    objectName: "voorvertoningVak"
                    Layout.fillWidth: true
                    Layout.fillHeight: true

                    // Fitted: the white page hugs the image in the middle of the cell.
                    Rectangle {
                        objectName: "pasPagina"
                        anchors.centerIn: parent
                        visible: !scherm.vm.isPreviewZoomed && scherm.vm.heeftVoorvertoning
                        width: Math.min(parent.width, parent.height / 1.414)
                        height: width * 1.414
                        color: Stijl.voorbeeldPagina
                        border.width: 1
                        border.color: Stijl.voorbeeldPaginaRand
                    }
                    // Zoomed: the page as wide as the zoom says, scrolled.
                    ScrollView {
                        objectName: "zoomPagina"
                        anchors.fill: parent
                        visible: scherm.vm.isPreviewZoomed && scherm.vm.heeftVoorvertoning
                        contentWidth: Math.max(width, scherm.vm.previewZoomBreedte)
                        contentHeight: scherm.vm.previewZoomBreedte * 1.414
                        Rectangle {
                            x: Math.max(0, (parent.width - width) / 2)
                            width: scherm.vm.previewZoomBreedte
                            height: width * 1.414
                            color: Stijl.voorbeeldPagina
                            border.width: 1
                            border.color: Stijl.voorbeeldPaginaRand
                        }
                    }
                }

                RowLayout {
                    Layout.alignment: Qt.AlignHCenter
                    Layout.topMargin: 6
                    spacing: 4
                    Button {
                        objectName: "zoomUit"
                        text: "−"
                        leftPadding: 8
                        rightPadding: 8
                        topPadding: 2
                        bottomPadding: 2
                        enabled: scherm.vm.previewZoomUitCommand.canExecute
                        onClicked: scherm.vm.previewZoomUitCommand.execute()
                        Accessible.name: scherm.s.TitelVoorvertoning + " −"
                    }
                    Label {
                        objectName: "zoomTekst"
                        text: scherm.vm.previewZoomLabel
                        Layout.minimumWidth: 38
                        horizontalAlignment: Text.AlignHCenter
                        font.pixelSize: Stijl.kleinGrootte
                        opacity: 0.7
                    }
                    Button {
                        objectName: "zoomIn"
                        text: "+"
                        leftPadding: 8
                        rightPadding: 8
                        topPadding: 2
                        bottomPadding: 2
                        enabled: scherm.vm.previewZoomInCommand.canExecute
                        onClicked: scherm.vm.previewZoomInCommand.execute()
                        Accessible.name: scherm.s.TitelVoorvertoning + " +"
                    }
                    Button {
                        objectName: "zoomPassend"
                        text: scherm.s.ZoomAanpassen
                        visible: scherm.vm.isPreviewZoomed
                        font.pixelSize: Stijl.tabelGrootte
                        leftPadding: 6
                        rightPadding: 6
                        topPadding: 2
                        bottomPadding: 2
                        onClicked: scherm.vm.previewZoomResetCommand.execute()
                        Accessible.name: text
                    }
                }
            }
        }
    }
}
