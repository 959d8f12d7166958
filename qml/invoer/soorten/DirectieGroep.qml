import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vededuvezi

// The year of a progression or direction, a step back and forth, and the converse
// direction, bound to the kind's DirectieSoort `soort`.
GroupBox {
    id: groep
    required property var soort

    title: Strings.HeaderDirectiejaar
    ColumnLayout {
        anchors.fill: parent
        spacing: 8
        RowLayout {
            spacing: 8
            Button {
                objectName: "vorigJaar"
                text: "◀"
                enabled: groep.soort.vorigDirectieJaarCommand.canExecute
                onClicked: groep.soort.vorigDirectieJaarCommand.execute()
            }
            CompacteSpinBox {
                objectName: "directieJaar"
                Layout.preferredWidth: 130
                from: groep.soort.jaarVan
                to: groep.soort.jaarTot
                editable: true
                value: groep.soort.directieJaar
                textFromValue: (v) => String(v)
                onValueModified: groep.soort.directieJaar = value
            }
            Button {
                objectName: "volgendJaar"
                text: "▶"
                enabled: groep.soort.volgendDirectieJaarCommand.canExecute
                onClicked: groep.soort.volgendDirectieJaarCommand.execute()
            }
        }
        CheckBox {
            objectName: "conversief"
            text: Strings.LabelConversief
            font.pixelSize: Stijl.tekstGrootte
            checked: groep.soort.isConversief
            onToggled: groep.soort.isConversief = checked
        }
    }
}
