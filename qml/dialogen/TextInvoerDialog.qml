import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vededuvezi

// Asks for one line of text; OK waits for something other than blanks.
Dialoogvenster {
    id: venster
    required property TextInvoerDialogViewModel vm
    dialoog: vm
    width: 400
    // The size of the layout, higher when a language needs more lines.
    height: Math.max(175, inhoud.implicitHeight + 36)

    ColumnLayout {
        id: inhoud
        anchors.fill: parent
        anchors.leftMargin: 24
        anchors.rightMargin: 24
        anchors.topMargin: 20
        anchors.bottomMargin: 16
        spacing: 12

        Label {
            objectName: "VraagText"
            text: venster.vm.vraag
            font.pixelSize: 13
            wrapMode: Text.Wrap
            Layout.preferredHeight: contentHeight
            Layout.fillWidth: true
        }
        TextField {
            objectName: "InvoerVeld"
            text: venster.vm.invoer
            onTextEdited: venster.vm.invoer = text
            font.pixelSize: 13
            maximumLength: 60
            focus: true
            Layout.fillWidth: true
            Accessible.name: venster.vm.vraag
            Component.onCompleted: selectAll()
        }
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
