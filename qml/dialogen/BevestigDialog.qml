import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vededuvezi

// A yes/no question; no is the default: it has the focus, and Enter and Escape answer no.
Dialoogvenster {
    id: venster
    required property BevestigDialogViewModel vm
    dialoog: vm
    width: 360
    // The size of the layout, higher when a language needs more lines.
    height: Math.max(160, inhoud.implicitHeight + 36)

    ColumnLayout {
        id: inhoud
        anchors.fill: parent
        anchors.leftMargin: 24
        anchors.rightMargin: 24
        anchors.topMargin: 20
        anchors.bottomMargin: 16
        spacing: 16

        Label {
            objectName: "VraagText"
            text: venster.vm.vraagWeergave
            font.pixelSize: Stijl.kopGrootte
            wrapMode: Text.Wrap
            Layout.preferredHeight: contentHeight
            verticalAlignment: Text.AlignVCenter
            Layout.fillWidth: true
            Layout.fillHeight: true
        }
        RowLayout {
            Layout.alignment: Qt.AlignRight
            spacing: 8
            Button {
                id: ja
                objectName: "JaKnop"
                text: venster.vm.jaTekst
                Layout.minimumWidth: 90
                Accessible.name: text
                onClicked: venster.vm.ja()
            }
            Button {
                id: nee
                objectName: "NeeKnop"
                text: venster.vm.neeTekst
                Layout.minimumWidth: 90
                focus: true
                Accessible.name: text
                onClicked: venster.vm.nee()
            }
        }
    }

    // Enter answers no, unless the yes button has the focus; Escape answers no.
    standaardActie: function () { if (ja.activeFocus) venster.vm.ja(); else venster.vm.nee() }
    annuleerActie: function () { venster.vm.nee() }
}
