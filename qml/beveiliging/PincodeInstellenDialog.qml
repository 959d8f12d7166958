import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vededuvezi

// A new four-digit folder PIN, twice. Enter presses OK, Escape cancels.
Dialoogvenster {
    id: venster
    required property PincodeInstellenDialogViewModel vm
    dialoog: vm
    width: 360
    // The size of the layout, higher when a language needs more lines.
    height: Math.max(280, inhoud.implicitHeight + 40)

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
            objectName: "NieuwLabel"
            text: venster.vm.nieuwLabel
            font.pixelSize: Stijl.tekstGrootte
            opacity: 0.75
            Layout.bottomMargin: 4
        }
        TextField {
            id: nieuwBox
            objectName: "NieuwBox"
            text: venster.vm.nieuw
            onTextEdited: venster.vm.nieuw = text
            echoMode: TextInput.Password
            passwordCharacter: "\u25CF"
            maximumLength: 4
            inputMethodHints: Qt.ImhDigitsOnly | Qt.ImhSensitiveData | Qt.ImhNoPredictiveText
            font.pixelSize: 16
            horizontalAlignment: TextInput.AlignHCenter
            enabled: !venster.vm.isBezig
            focus: true
            Layout.fillWidth: true
            Layout.bottomMargin: 8
            Accessible.name: venster.vm.nieuwLabel
            KeyNavigation.tab: bevestigBox
        }
        Label {
            objectName: "BevestigLabel"
            text: venster.vm.bevestigLabel
            font.pixelSize: Stijl.tekstGrootte
            opacity: 0.75
            Layout.bottomMargin: 4
        }
        TextField {
            id: bevestigBox
            objectName: "BevestigBox"
            text: venster.vm.bevestiging
            onTextEdited: venster.vm.bevestiging = text
            echoMode: TextInput.Password
            passwordCharacter: "\u25CF"
            maximumLength: 4
            inputMethodHints: Qt.ImhDigitsOnly | Qt.ImhSensitiveData | Qt.ImhNoPredictiveText
            font.pixelSize: 16
            horizontalAlignment: TextInput.AlignHCenter
            enabled: !venster.vm.isBezig
            Layout.fillWidth: true
            Layout.bottomMargin: 8
            Accessible.name: venster.vm.bevestigLabel
        }
        Label {
            objectName: "WaarschuwingText"
            text: venster.vm.waarschuwingTekst
            visible: text.length > 0
            color: Stijl.aandachtTekst
            opacity: 0.85
            font.pixelSize: Stijl.tabelGrootte
            wrapMode: Text.Wrap
            Layout.fillWidth: true
            Layout.bottomMargin: 8
        }
        Item { Layout.fillHeight: true }
        Label {
            objectName: "FoutText"
            text: venster.vm.foutmelding
            visible: text.length > 0
            color: Stijl.foutTekst
            font.pixelSize: Stijl.kleinGrootte
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            Layout.fillWidth: true
            Layout.bottomMargin: 6
        }
        RowLayout {
            spacing: 8
            Layout.alignment: Qt.AlignHCenter
            Button {
                objectName: "OkKnop"
                text: venster.vm.okTekst
                enabled: !venster.vm.isBezig
                highlighted: true
                Layout.minimumWidth: 140
                Accessible.name: text
                onClicked: venster.vm.ok()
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
        function onInvoerFocus() { nieuwBox.forceActiveFocus() }
    }

    standaardActie: function () { venster.vm.ok() }
    annuleerActie: function () { venster.vm.annuleer() }
}
