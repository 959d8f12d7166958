import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vededuvezi

// Shown instead of the splash when the user database cannot be used.
ApplicationWindow {
    id: venster
    objectName: "databaseHerstel"
    required property DatabaseHerstelViewModel vm

    title: vm.titel
    width: 560
    height: 340
    minimumWidth: 460
    minimumHeight: 300

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 24
        spacing: 12

        Label {
            objectName: "kop"
            text: venster.vm.kop
            font.pixelSize: Stijl.titelGrootte
            font.weight: Font.DemiBold
            Layout.fillWidth: true
            wrapMode: Text.Wrap
        }
        Label {
            objectName: "uitleg"
            text: venster.vm.uitleg
            visible: text.length > 0
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }
        TextEdit {
            objectName: "databasePad"
            text: venster.vm.databasePad
            readOnly: true
            selectByMouse: true
            wrapMode: TextEdit.WrapAnywhere
            color: palette.text
            font.family: "monospace"
            Layout.fillWidth: true
        }
        Label {
            objectName: "oorzaak"
            text: venster.vm.oorzaak
            visible: text.length > 0
            wrapMode: Text.Wrap
            opacity: 0.75
            Layout.fillWidth: true
        }
        Item { Layout.fillHeight: true }
        RowLayout {
            Layout.alignment: Qt.AlignRight
            spacing: 8
            Button {
                objectName: "logOpenenKnop"
                text: venster.vm.logOpenenTekst
                visible: venster.vm.kanLogOpenen
                Accessible.name: text
                onClicked: venster.vm.logOpenen()
            }
            Button {
                objectName: "afsluitenKnop"
                text: venster.vm.afsluitenTekst
                focus: true
                Accessible.name: text
                onClicked: venster.vm.afsluiten()
            }
        }
    }
}
