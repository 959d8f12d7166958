import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vededuvezi

// Asks for a name; a name the caller refuses shows why under the box.
Dialoogvenster {
    id: venster
    required property NaamDialogViewModel vm
    dialoog: vm
    width: 360
    // The size of the layout, higher when a language needs more lines.
    height: Math.max(200, inhoud.implicitHeight + 36)

    ColumnLayout {
        id: inhoud
        anchors.fill: parent
        anchors.leftMargin: 24
        anchors.rightMargin: 24
        anchors.topMargin: 20
        anchors.bottomMargin: 16
        spacing: 6

        Label {
            objectName: "TitelText"
            text: venster.vm.titel
            font.pixelSize: Stijl.kopGrootte
            font.weight: Font.DemiBold
        }
        Label {
            objectName: "PromptText"
            text: venster.vm.prompt
            opacity: 0.75
            wrapMode: Text.Wrap
            Layout.preferredHeight: contentHeight
            Layout.fillWidth: true
        }
        TextField {
            objectName: "NaamBox"
            text: venster.vm.naam
            onTextEdited: venster.vm.naam = text
            font.pixelSize: Stijl.kopGrootte
            maximumLength: 60
            focus: true
            Layout.topMargin: 6
            Layout.fillWidth: true
            Accessible.name: venster.vm.prompt
            Component.onCompleted: selectAll()
        }
        Label {
            objectName: "FoutText"
            text: venster.vm.foutmelding
            visible: text.length > 0
            color: Stijl.foutTekst
            font.pixelSize: Stijl.tekstGrootte
            wrapMode: Text.Wrap
            Layout.preferredHeight: contentHeight
            Layout.fillWidth: true
        }
        Item { Layout.fillHeight: true }
        RowLayout {
            Layout.alignment: Qt.AlignRight
            spacing: 8
            Button {
                objectName: "OkKnop"
                text: venster.vm.okTekst
                Layout.minimumWidth: 90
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

    standaardActie: function () { venster.vm.ok() }
    annuleerActie: function () { venster.vm.annuleer() }
}
