import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vededuvezi

// The master password, to remove the PIN of a folder whose PIN was forgotten. Enter checks,
// Escape cancels (after a running check).
Dialoogvenster {
    id: venster
    required property MasterResetDialogViewModel vm
    dialoog: vm
    width: 340
    // The size of the layout, higher when a language needs more lines.
    height: Math.max(200, inhoud.implicitHeight + 40)

    ColumnLayout {
        id: inhoud
        anchors.fill: parent
        anchors.leftMargin: 28
        anchors.rightMargin: 28
        anchors.topMargin: 20
        anchors.bottomMargin: 20
        spacing: 0

        Label {
            objectName: "TitelText"
            text: venster.vm.kop
            font.pixelSize: Stijl.kopGrootte
            font.weight: Font.Medium
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            Layout.fillWidth: true
            Layout.bottomMargin: 10
        }
        Label {
            objectName: "InstructieText"
            text: venster.vm.instructie
            font.pixelSize: Stijl.kleinGrootte
            opacity: 0.75
            wrapMode: Text.Wrap
            Layout.fillWidth: true
            Layout.bottomMargin: 8
        }
        TextField {
            id: masterBox
            objectName: "MasterBox"
            text: venster.vm.wachtwoord
            onTextEdited: venster.vm.wachtwoord = text
            echoMode: TextInput.Password
            passwordCharacter: "\u25CF"
            inputMethodHints: Qt.ImhSensitiveData | Qt.ImhNoPredictiveText
            font.pixelSize: Stijl.kopGrootte
            horizontalAlignment: TextInput.AlignHCenter
            enabled: venster.vm.invoerActief
            focus: true
            Layout.fillWidth: true
            Layout.bottomMargin: 6
            Accessible.name: venster.vm.kop
        }
        Label {
            objectName: "FoutText"
            text: venster.vm.foutmelding
            visible: text.length > 0
            color: Stijl.foutTekst
            font.pixelSize: Stijl.kleinGrootte
            wrapMode: Text.Wrap
            Layout.fillWidth: true
            Layout.bottomMargin: 8
        }
        Label {
            objectName: "VergrendeldText"
            text: venster.vm.vergrendeldTekst
            visible: venster.vm.vergrendeld
            color: Stijl.aandachtTekst
            font.pixelSize: Stijl.kleinGrootte
            wrapMode: Text.Wrap
            Layout.fillWidth: true
            Layout.bottomMargin: 8
        }
        Item { Layout.fillHeight: true }
        RowLayout {
            spacing: 8
            Layout.alignment: Qt.AlignHCenter
            Button {
                objectName: "OkKnop"
                text: venster.vm.okTekst
                enabled: venster.vm.invoerActief
                highlighted: true
                Layout.minimumWidth: 90
                Accessible.name: text
                onClicked: venster.vm.bevestig()
            }
            Button {
                objectName: "AnnuleerKnop"
                text: venster.vm.annuleerTekst
                Layout.minimumWidth: 90
                Accessible.name: text
                onClicked: venster.vm.annuleer()
            }
        }
    }

    Connections {
        target: venster.vm
        function onInvoerFocus() { masterBox.forceActiveFocus() }
    }

    standaardActie: function () { venster.vm.bevestig() }
    annuleerActie: function () { venster.vm.annuleer() }
}
