import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vededuvezi

// The frame of the chart export's two screens (the chart report and the dashboard): back
// button and title band; on the left a column of 300 with the chart's name and birth line,
// the screen's options (the frame's children) in a scrolling list and under them the status
// line over the screen's buttons (`knoppen`); on the right the preview with its zoom bar and
// page navigation, or, while `ontwerpen`, what `ontwerper` holds in its place.
//
//   KaartExportKader { vm: scherm.vm; titel: ...; knoppen: [ Button { ... } ]; ExportVak { ... } }
Item {
    id: kader
    required property KaartExportBasis vm
    required property string titel
    default property alias opties: optieKolom.data
    property alias knoppen: knopRij.data
    property bool ontwerpen: false
    property alias ontwerper: ontwerpVak.data

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        SchermKop {
            titel: kader.titel
            commando: kader.vm.terugCommand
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
                        text: kader.vm.naam
                        font.pixelSize: 13
                        font.weight: Font.Medium
                        elide: Text.ElideRight
                        Layout.fillWidth: true
                    }
                    Label {
                        objectName: "geboorteInfo"
                        text: kader.vm.geboorteInfo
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
                        id: optieKolom
                        width: parent.width - 22
                        spacing: 6
                    }
                }

                // Status and export: the status line over the buttons, so a saved file's path
                // reads whole beside two buttons too. The line keeps its room while it is empty:
                // the buttons stay on the right and where they were clicked when it fills (a
                // block without it would shrink to the buttons and put them on the left).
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
                            visible: kader.vm.isBezig
                            Layout.preferredWidth: 160
                            Layout.maximumWidth: 160
                            Layout.preferredHeight: 3
                        }
                        Label {
                            objectName: "statusTekst"
                            text: kader.vm.statusTekst
                            font.pixelSize: Stijl.kleinGrootte
                            opacity: 0.65
                            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                            Layout.fillWidth: true
                        }
                    }
                    RowLayout {
                        id: knopRij
                        Layout.alignment: Qt.AlignRight
                        spacing: 8
                    }
                }
            }

            // The preview, or in its place the zone designer while the layout is edited.
            PdfVoorvertoning {
                visible: !kader.ontwerpen
                vm: kader.vm
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.topMargin: 30
                Layout.rightMargin: 40
                Layout.bottomMargin: 30
            }
            Item {
                id: ontwerpVak
                visible: kader.ontwerpen
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.topMargin: 30
                Layout.rightMargin: 40
                Layout.bottomMargin: 30
            }
        }
    }
}
