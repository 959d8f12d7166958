import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vededuvezi

// The season and year of a seasonal ingress, bound to its IngresSoort `soort`.
GroupBox {
    id: groep
    required property var soort

    title: Strings.HeaderSeizoen
    RowLayout {
        anchors.fill: parent
        KeuzeLijst {
            objectName: "seizoen"
            Layout.fillWidth: true
            model: groep.soort.seizoenNamen
            gekozen: groep.soort.seizoenIndex
            Accessible.name: Strings.HeaderSeizoen
            onActivated: (index) => groep.soort.seizoenIndex = index
        }
        CompacteSpinBox {
            objectName: "ingresJaar"
            Layout.preferredWidth: 130
            Layout.leftMargin: 8
            from: groep.soort.jaarVan
            to: groep.soort.jaarTot
            editable: true
            value: groep.soort.ingresJaar
            textFromValue: (v) => String(v)
            onValueModified: groep.soort.ingresJaar = value
        }
    }
}
