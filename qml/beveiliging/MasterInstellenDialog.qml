import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vededuvezi

// A first master password, twice, with its strength. Enter saves, Escape cancels.
Dialoogvenster {
    id: venster
    required property MasterInstellenDialogViewModel vm
    dialoog: vm
    width: 360
    // The size of the layout, higher when a language needs more lines.
    height: Math.max(310, inhoud.implicitHeight + 40)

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
            text: venster.vm.uitleg
            font.pixelSize: Stijl.kleinGrootte
            opacity: 0.75
            wrapMode: Text.Wrap
            Layout.fillWidth: true
            Layout.bottomMargin: 10
        }
        Label {
            objectName: "NieuwLabel"
            text: venster.vm.nieuwLabel
            font.pixelSize: Stijl.tekstGrootte
            opacity: 0.75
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
            focus: true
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
        Label {
            objectName: "BevestigLabel"
            text: venster.vm.bevestigLabel
            font.pixelSize: Stijl.tekstGrootte
            opacity: 0.75
            Layout.bottomMargin: 4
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
            Layout.fillWidth: true
            Layout.bottomMargin: 8
            Accessible.name: venster.vm.bevestigLabel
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
                highlighted: true
                Layout.minimumWidth: 100
                Accessible.name: text
                onClicked: venster.vm.ok()
            }
            Button {
                objectName: "SlaOverKnop"
                text: venster.vm.annuleerTekst
                Layout.minimumWidth: 90
                Accessible.name: text
                onClicked: venster.vm.annuleer()
            }
        }
    }

    standaardActie: function () { venster.vm.ok() }
    annuleerActie: function () { venster.vm.annuleer() }
}
