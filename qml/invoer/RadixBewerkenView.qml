import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vededuvezi
import QtQuick.Controls.Universal as U

// The chart edit screen: the person, date and time with the zone, the place (searched with
// the button or Enter), then cancel or save. Bound to the RadixBewerkenViewModel `vm`.
Item {
    id: root
    required property RadixBewerkenViewModel vm

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: titel.implicitHeight + 24
            color: root.U.Universal.chromeMediumColor
            Label {
                id: titel
                objectName: "titel"
                x: 16
                anchors.verticalCenter: parent.verticalCenter
                text: Strings.TitelRadixBewerken
                font.pixelSize: Stijl.titelGrootte
                font.weight: Font.Medium
            }
        }

        FormulierScroll {
            id: scroll
            objectName: "formulierScroll"
            Layout.fillWidth: true
            Layout.fillHeight: true

            ColumnLayout {
                width: Math.min(scroll.availableWidth - 48, 560)
                x: 24
                y: 24
                spacing: 16

                GroupBox {
                    Layout.fillWidth: true
                    title: Strings.HeaderPersoon
                    Label {
                        objectName: "persoon"
                        text: root.vm.persoonNaam
                        font.pixelSize: Stijl.tekstGrootte
                    }
                }

                MomentGroep {
                    objectName: "datumGroep"
                    moment: root.vm.moment
                }

                PlaatsGroep {
                    id: locatieGroep
                    objectName: "locatieGroep"
                    plaats: root.vm.plaats
                    // A chosen place hands the keyboard on to saving; the suggestions come into view
                    // with the save button after them.
                    volgendVeld: opslaanKnop
                    onSuggestiesGetoond: scroll.toonBereik(locatieGroep.zoekVeld, opslaanKnop)
                }

                Label {
                    objectName: "foutmelding"
                    Layout.fillWidth: true
                    visible: text.length > 0
                    text: root.vm.foutmelding
                    color: Stijl.foutTekst
                    wrapMode: Text.Wrap
                }

                RowLayout {
                    Layout.alignment: Qt.AlignRight
                    Layout.bottomMargin: 24
                    spacing: 8
                    Button {
                        objectName: "annuleerKnop"
                        text: Strings.Annuleren
                        enabled: !root.vm.isBezig
                        onClicked: root.vm.terugCommand.execute()
                    }
                    Button {
                        id: opslaanKnop
                        objectName: "opslaanKnop"
                        // Enter presses it, as Space does.
                        Keys.onReturnPressed: if (enabled) root.vm.opslaanCommand.execute()
                        Keys.onEnterPressed: if (enabled) root.vm.opslaanCommand.execute()
                        text: Strings.Opslaan
                        enabled: root.vm.opslaanCommand.canExecute
                        onClicked: root.vm.opslaanCommand.execute()
                    }
                }
            }
        }
    }
}
