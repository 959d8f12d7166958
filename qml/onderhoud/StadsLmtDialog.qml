pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Window
import Vededuvezi

// Whether the charts computed with a zone city's mean time are computed again with their
// birthplace's own: why, the charts (one block each, its lines wrapping), the question and its
// two answers. The window's size is fixed before it is shown, within the screen (the host
// centres it on what it is then), and the list scrolls where the charts need more room than
// it leaves them. Recompute has the focus; Escape and the close control leave the question
// unanswered.
Dialoogvenster {
    id: venster
    objectName: "stadsLmt"
    required property StadsLmtDialogViewModel vm
    dialoog: vm
    width: Math.min(760, Screen.desktopAvailableWidth - 40)
    height: Math.min(620, Screen.desktopAvailableHeight - 60)

    ColumnLayout {
        id: inhoud
        anchors.fill: parent
        anchors.leftMargin: 28
        anchors.rightMargin: 28
        anchors.topMargin: 24
        anchors.bottomMargin: 24
        spacing: 12

        Label {
            objectName: "kop"
            text: venster.vm.kop
            font.pixelSize: Stijl.kopGrootte
            font.weight: Font.DemiBold
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }
        Label {
            objectName: "uitleg"
            text: venster.vm.uitleg
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }
        ListView {
            id: lijst
            objectName: "kaarten"
            model: venster.vm.rijen
            clip: true
            spacing: 8
            boundsBehavior: Flickable.StopAtBounds
            activeFocusOnTab: true
            Accessible.role: Accessible.List
            Accessible.name: venster.vm.kop
            // Shown for as long as charts lie out of view, so that they are not missed.
            ScrollBar.vertical: ScrollBar {
                policy: lijst.contentHeight > lijst.height ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded
            }
            Layout.fillWidth: true
            Layout.fillHeight: true

            delegate: Column {
                id: rij
                required property var modelData
                required property int index
                objectName: "kaart_" + index
                width: lijst.width - 16
                spacing: 2
                Accessible.role: Accessible.ListItem
                Accessible.name: rij.modelData.kop + ", " + rij.modelData.regel
                Label {
                    text: rij.modelData.kop
                    font.weight: Font.DemiBold
                    wrapMode: Text.Wrap
                    width: rij.width
                }
                Label {
                    text: rij.modelData.regel
                    wrapMode: Text.Wrap
                    width: rij.width
                }
            }
        }
        Label {
            objectName: "verborgen"
            visible: venster.vm.heeftVerborgen
            text: venster.vm.verborgenTekst
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }
        Label {
            objectName: "vraag"
            text: venster.vm.vraag
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }
        RowLayout {
            Layout.alignment: Qt.AlignRight
            spacing: 8
            Button {
                id: herberekenen
                objectName: "herberekenKnop"
                text: venster.vm.jaTekst
                Layout.minimumWidth: 110
                focus: true
                Accessible.name: text
                onClicked: venster.vm.ja()
            }
            Button {
                id: laten
                objectName: "latenKnop"
                text: venster.vm.neeTekst
                Layout.minimumWidth: 110
                Accessible.name: text
                onClicked: venster.vm.nee()
            }
        }
    }

    // Enter answers with the button that has the focus, Recompute unless Keep has it.
    standaardActie: function () { if (laten.activeFocus) venster.vm.nee(); else venster.vm.ja() }
    annuleerActie: function () { venster.vm.sluit() }
}
