import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vededuvezi

// The disk holding the user's data is nearly full.
Dialoogvenster {
    id: venster
    required property SchijfRuimteWaarschuwingDialogViewModel vm
    dialoog: vm
    width: 460
    // The size of the layout, higher when a language needs more lines.
    height: Math.max(220, inhoud.implicitHeight + 48)

    ColumnLayout {
        id: inhoud
        anchors.fill: parent
        anchors.leftMargin: 32
        anchors.rightMargin: 32
        anchors.topMargin: 24
        anchors.bottomMargin: 24
        spacing: 0

        Label {
            objectName: "TitelText"
            text: venster.vm.kop
            font.pixelSize: 16
            font.weight: Font.DemiBold
            Layout.bottomMargin: 12
        }
        Label {
            objectName: "BerichtText"
            text: venster.vm.bericht
            wrapMode: Text.Wrap
            Layout.preferredHeight: contentHeight
            opacity: 0.8
            verticalAlignment: Text.AlignVCenter
            Layout.fillWidth: true
            Layout.fillHeight: true
        }
        Button {
            objectName: "SluitenKnop"
            text: venster.vm.sluitenTekst
            Layout.minimumWidth: 100
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 16
            focus: true
            Accessible.name: text
            onClicked: venster.vm.sluit()
        }
    }

    // The one button: Enter and Escape press it.
    standaardActie: function () { venster.vm.sluit() }
    annuleerActie: function () { venster.vm.sluit() }
}
