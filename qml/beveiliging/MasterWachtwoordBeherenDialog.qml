import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vededuvezi

// The current master password, then a new one (twice, with its strength) or its removal.
// Escape cancels (after a running check).
Dialoogvenster {
    id: venster
    required property MasterWachtwoordBeherenDialogViewModel vm
    dialoog: vm
    width: 380
    // The size of the layout, higher when a language needs more lines.
    height: Math.max(370, inhoud.implicitHeight + 40)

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
            objectName: "StatusText"
            text: venster.vm.statusTekst
            font.pixelSize: Stijl.kleinGrootte
            opacity: 0.75
            wrapMode: Text.Wrap
            Layout.fillWidth: true
            Layout.bottomMargin: 10
        }
        Label {
            objectName: "HuidigLabel"
            text: venster.vm.huidigLabel
            font.pixelSize: Stijl.tekstGrootte
            opacity: 0.75
            Layout.bottomMargin: 4
        }
        TextField {
            id: huidigBox
            objectName: "HuidigBox"
            text: venster.vm.huidig
            onTextEdited: venster.vm.huidig = text
            echoMode: TextInput.Password
            passwordCharacter: "\u25CF"
            inputMethodHints: Qt.ImhSensitiveData | Qt.ImhNoPredictiveText
            font.pixelSize: Stijl.kopGrootte
            horizontalAlignment: TextInput.AlignHCenter
            enabled: venster.vm.invoerActief
            focus: true
            Layout.fillWidth: true
            Layout.bottomMargin: 8
            Accessible.name: venster.vm.huidigLabel
        }
        Label {
            objectName: "NieuwLabel"
            text: venster.vm.nieuwLabel
            font.pixelSize: Stijl.tekstGrootte
            opacity: 0.75
            wrapMode: Text.Wrap
            Layout.fillWidth: true
            Layout.bottomMargin: 4
        }
        TextField {
            objectName: "NieuwBox"
            text: venster.vm.nieuw
            onTextEdited: venster.vm.nieuw = text
            echoMode: TextInput.Password
            passwordCharacter: "\u25CF"
            inputMethodHints: Qt.ImhSensitiveData | Qt.ImhNoPredictiveText
            font.pixelSize: Stijl.kopGrootte
            horizontalAlignment: TextInput.AlignHCenter
            enabled: venster.vm.invoerActief
            Layout.fillWidth: true
            Layout.bottomMargin: 4
            Accessible.name: venster.vm.nieuwLabel
        }
        SterkteBalk {
            niveau: venster.vm.sterkteNiveau
            tekst: venster.vm.sterkteTekst
            kleur: venster.vm.sterkteKleur
            Layout.bottomMargin: 6
        }
        TextField {
            objectName: "BevestigBox"
            text: venster.vm.bevestiging
            onTextEdited: venster.vm.bevestiging = text
            echoMode: TextInput.Password
            passwordCharacter: "\u25CF"
            inputMethodHints: Qt.ImhSensitiveData | Qt.ImhNoPredictiveText
            font.pixelSize: Stijl.kopGrootte
            horizontalAlignment: TextInput.AlignHCenter
            enabled: venster.vm.invoerActief
            Layout.fillWidth: true
            Layout.bottomMargin: 8
            Accessible.name: venster.vm.bevestigLabel
        }
        Label {
            objectName: "FoutText"
            text: venster.vm.foutmelding
            visible: text.length > 0
            color: Stijl.foutTekst
            font.pixelSize: Stijl.kleinGrootte
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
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
            horizontalAlignment: Text.AlignHCenter
            Layout.fillWidth: true
            Layout.bottomMargin: 8
        }
        Item { Layout.fillHeight: true }
        RowLayout {
            spacing: 8
            Layout.alignment: Qt.AlignHCenter
            Button {
                objectName: "WijzigenKnop"
                text: venster.vm.wijzigenTekst
                enabled: venster.vm.invoerActief
                Layout.minimumWidth: 100
                Accessible.name: text
                onClicked: venster.vm.wijzigen()
            }
            Button {
                objectName: "VerwijderenKnop"
                text: venster.vm.verwijderenTekst
                enabled: venster.vm.invoerActief
                Layout.minimumWidth: 110
                Accessible.name: text
                onClicked: venster.vm.verwijderen()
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
        function onInvoerFocus() { huidigBox.forceActiveFocus() }
    }

    annuleerActie: function () { venster.vm.annuleer() }
}
