import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vededuvezi

// One message and an OK button.
Dialoogvenster {
    id: venster
    required property BerichtDialogViewModel vm
    dialoog: vm
    width: 380
    // The size of the layout, higher when a language needs more lines.
    height: Math.max(170, inhoud.implicitHeight + 40)

    ColumnLayout {
        id: inhoud
        anchors.fill: parent
        anchors.leftMargin: 28
        anchors.rightMargin: 28
        anchors.topMargin: 20
        anchors.bottomMargin: 20
        spacing: 16

        Label {
            objectName: "BerichtText"
            text: venster.vm.berichtWeergave
            font.pixelSize: Stijl.kopGrootte
            wrapMode: Text.Wrap
            Layout.preferredHeight: contentHeight
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            Layout.fillWidth: true
            Layout.fillHeight: true
        }
        Button {
            objectName: "OkKnop"
            text: venster.vm.okTekst
            Layout.preferredWidth: 120
            Layout.alignment: Qt.AlignHCenter
            focus: true
            Accessible.name: text
            onClicked: venster.vm.ok()
        }
    }

    // The one button: Enter and Escape press it.
    standaardActie: function () { venster.vm.ok() }
    annuleerActie: function () { venster.vm.ok() }
}
