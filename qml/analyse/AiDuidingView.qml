import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vededuvezi
import QtQuick.Controls.Universal as U

// The AI interpretation prompt: back button and title band with the chart's name, the focus
// question and the four switches, the prompt itself (selectable, not editable, in a fixed-
// width font, wrapping and scrolling inside its area), and at the foot the copy button with
// the warning that the copied text holds personal data beside it.
Item {
    id: scherm
    objectName: "aiDuidingView"
    required property AiDuidingViewModel vm
    readonly property var s: scherm.vm.Strings

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        SchermKop {
            titel: scherm.s.MenuAiDuiding
            naam: scherm.vm.naam
            commando: scherm.vm.terugCommand
            regelAfstand: 4
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            Layout.topMargin: 10
            Layout.bottomMargin: 6
            spacing: 4

            Label {
                text: scherm.s.AiDuidingFocusvraagLabel
                font.pixelSize: Stijl.kleinGrootte
                font.weight: Font.DemiBold
                opacity: 0.6
            }
            TextField {
                objectName: "focusvraag"
                Layout.fillWidth: true
                text: scherm.vm.focusvraag
                placeholderText: scherm.s.AiDuidingFocusvraagWatermark
                font.pixelSize: Stijl.tekstGrootte
                selectByMouse: true
                onTextEdited: scherm.vm.focusvraag = text
                Accessible.name: scherm.s.AiDuidingFocusvraagLabel
            }
        }

        Flow {
            objectName: "opties"
            Layout.fillWidth: true
            Layout.leftMargin: 12
            Layout.rightMargin: 16
            Layout.bottomMargin: 6
            spacing: 8

            CheckBox {
                objectName: "metStructuuroverzicht"
                text: scherm.s.AiDuidingToggleStructuuroverzicht
                font.pixelSize: Stijl.tekstGrootte
                checked: scherm.vm.metStructuuroverzicht
                onToggled: scherm.vm.metStructuuroverzicht = checked
                Accessible.name: text
            }
            CheckBox {
                objectName: "metMajeureAspecten"
                text: scherm.s.AiDuidingToggleAspecten
                font.pixelSize: Stijl.tekstGrootte
                checked: scherm.vm.metMajeureAspecten
                onToggled: scherm.vm.metMajeureAspecten = checked
                Accessible.name: text
            }
            CheckBox {
                objectName: "metToepassing"
                text: scherm.s.AiDuidingToggleToepassing
                font.pixelSize: Stijl.tekstGrootte
                enabled: scherm.vm.metMajeureAspecten
                checked: scherm.vm.metToepassing
                onToggled: scherm.vm.metToepassing = checked
                Accessible.name: text
                UitTip { objectName: "metToepassingTip"; tekst: scherm.s.TooltipToepassingZonderAspecten }
            }
            CheckBox {
                objectName: "metHuiscuspen"
                text: scherm.s.AiDuidingToggleHuiscuspen
                font.pixelSize: Stijl.tekstGrootte
                checked: scherm.vm.metHuiscuspen
                onToggled: scherm.vm.metHuiscuspen = checked
                Accessible.name: text
            }
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            Layout.topMargin: 4
            color: "transparent"
            radius: 4
            border.width: 1
            border.color: scherm.U.Universal.baseMediumLowColor

            ScrollView {
                id: promptVlak
                objectName: "promptVlak"
                anchors.fill: parent
                anchors.margins: 1
                clip: true
                ScrollBar.horizontal.policy: ScrollBar.AlwaysOff
                ScrollBar.vertical.policy: ScrollBar.AsNeeded

                TextEdit {
                    objectName: "promptTekst"
                    width: promptVlak.availableWidth
                    readOnly: true
                    selectByMouse: true
                    persistentSelection: true
                    wrapMode: TextEdit.Wrap
                    leftPadding: 10
                    topPadding: 8
                    rightPadding: 10
                    bottomPadding: 8
                    text: scherm.vm.promptTekst
                    color: scherm.U.Universal.foreground
                    selectionColor: scherm.U.Universal.accent
                    font: Weergaven.vasteBreedteLettertype(["Courier New", "Consolas", "monospace"], 12)
                    Accessible.name: scherm.s.MenuAiDuiding
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            Layout.topMargin: 8
            Layout.bottomMargin: 16
            spacing: 12

            KopieerBalk {
                Layout.fillWidth: false
                Layout.alignment: Qt.AlignTop
                onderElkaar: true
                compact: false
                commando: scherm.vm.kopieerCommand
                status: scherm.vm.statusTekst
            }

            // The copied text holds birth data: said beside the button that copies it.
            Rectangle {
                objectName: "privacyWaarschuwing"
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
                implicitHeight: waarschuwing.implicitHeight + 12
                radius: 4
                color: Stijl.waarschuwingBand
                border.width: 1
                border.color: Stijl.waarschuwingBandRand
                Label {
                    id: waarschuwing
                    objectName: "waarschuwingTekst"
                    x: 10
                    y: 6
                    width: parent.width - 20
                    text: scherm.s.AiDuidingPiiWaarschuwing
                    wrapMode: Text.WordWrap
                    font.pixelSize: Stijl.kleinGrootte
                    color: Stijl.waarschuwingBandTekst
                }
            }
        }
    }
}
