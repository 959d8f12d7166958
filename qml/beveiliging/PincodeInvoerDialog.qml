import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vededuvezi

// Asks for a folder's PIN: Enter checks, Escape closes (after a running check). A running
// lock-out shows until when, with the box disabled.
Dialoogvenster {
    id: venster
    required property PincodeInvoerDialogViewModel vm
    dialoog: vm
    width: 320
    // The size of the layout, higher when a language needs more lines.
    height: Math.max(220, inhoud.implicitHeight + 40)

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
            Layout.bottomMargin: 12
        }
        Label {
            objectName: "InstructieText"
            text: venster.vm.instructie
            font.pixelSize: Stijl.tekstGrootte
            opacity: 0.75
            wrapMode: Text.Wrap
            Layout.fillWidth: true
            Layout.bottomMargin: 6
        }
        TextField {
            id: pincodeBox
            objectName: "PincodeBox"
            text: venster.vm.pincode
            onTextEdited: venster.vm.pincode = text
            echoMode: TextInput.Password
            passwordCharacter: "\u25CF"
            maximumLength: 4
            inputMethodHints: Qt.ImhDigitsOnly | Qt.ImhSensitiveData | Qt.ImhNoPredictiveText
            font.pixelSize: Stijl.titelGrootte
            horizontalAlignment: TextInput.AlignHCenter
            enabled: venster.vm.invoerActief
            focus: true
            Layout.fillWidth: true
            Layout.bottomMargin: 4
            Accessible.name: venster.vm.instructie
        }
        ColumnLayout {
            spacing: 2
            Layout.fillWidth: true
            Label {
                objectName: "FoutText"
                text: venster.vm.foutmelding
                visible: text.length > 0
                color: Stijl.foutTekst
                font.pixelSize: Stijl.kleinGrootte
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }
            Label {
                objectName: "VergrendeldText"
                text: venster.vm.vergrendeldTekst
                visible: venster.vm.vergrendeld
                color: Stijl.aandachtTekst
                font.pixelSize: Stijl.kleinGrootte
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }
        }
        Button {
            objectName: "VergetenKnop"
            text: venster.vm.vergetenTekst
            visible: venster.vm.vergetenZichtbaar
            flat: true
            font.pixelSize: Stijl.kleinGrootte
            opacity: 0.7
            topPadding: 4
            leftPadding: 0
            Layout.alignment: Qt.AlignLeft
            Accessible.name: text
            onClicked: venster.vm.vergeten()
        }
        Item { Layout.fillHeight: true }
    }

    Connections {
        target: venster.vm
        function onInvoerFocus() { pincodeBox.forceActiveFocus() }
    }

    standaardActie: function () { venster.vm.bevestig() }
    annuleerActie: function () { venster.vm.annuleer() }
}
