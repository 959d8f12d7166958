import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vededuvezi

// The method of the primary directions with its description, bound to their
// PrimaireDirectieSoort `soort`.
GroupBox {
    id: groep
    required property var soort

    title: Strings.HeaderBerekeningsmethode
    ColumnLayout {
        anchors.fill: parent
        spacing: 6
        KeuzeLijst {
            objectName: "methode"
            Layout.fillWidth: true
            font.pixelSize: Stijl.tekstGrootte
            model: groep.soort.methodeNamen
            gekozen: groep.soort.primaireMethodeIndex
            Accessible.name: Strings.HeaderBerekeningsmethode
            onActivated: (index) => groep.soort.primaireMethodeIndex = index
        }
        Label {
            Layout.fillWidth: true
            text: groep.soort.methodeBeschrijving
            font.pixelSize: Stijl.kleinGrootte
            opacity: 0.65
            wrapMode: Text.Wrap
        }
    }
}
