pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vededuvezi

// One block of the statistics tab: a caption, a row per category (the colour of its slice,
// name, share, glyphs of the points counted) and the pie chart given as its child. The
// swatch is the pie's key; the names keep the text colour, which reads in every scheme.
ColumnLayout {
    id: blok
    property string kop
    // {naam, pct, symb} per category, top to bottom.
    property var rijen: []
    // The pie's colours, one per row ("#RRGGBB"; the control's `kleuren`): the key.
    property var kleuren: []
    // The width of the name column; 0 fits the names (with 8 px before the share).
    property int naamBreedte: 56
    // The chart data screen shows the same blocks larger.
    property int pctBreedte: 30
    property int tekstGrootte: Stijl.kleinGrootte
    property int kopGrootte: Stijl.tabelGrootte
    property int diagramGrootte: 110
    default property alias diagram: diagramPlek.data
    spacing: 4

    Label {
        text: blok.kop
        font.pixelSize: blok.kopGrootte
        font.italic: true
        opacity: 0.6
        elide: Text.ElideRight
        Layout.fillWidth: true
    }
    GridLayout {
        columns: 4
        rowSpacing: 1
        columnSpacing: 0
        Layout.fillWidth: true
        Repeater {
            model: blok.rijen
            delegate: Rectangle {
                required property var modelData
                required property int index
                objectName: "sleutel" + index
                Layout.row: index
                Layout.column: 0
                Layout.alignment: Qt.AlignVCenter
                Layout.rightMargin: 5
                implicitWidth: blok.tekstGrootte - 2
                implicitHeight: blok.tekstGrootte - 2
                visible: index < blok.kleuren.length
                color: index < blok.kleuren.length ? blok.kleuren[index] : "transparent"
                border.width: 1
                border.color: Qt.darker(color, 1.3)
            }
        }
        Repeater {
            model: blok.rijen
            delegate: Label {
                required property var modelData
                required property int index
                Layout.row: index
                Layout.column: 1
                Layout.preferredWidth: blok.naamBreedte > 0 ? blok.naamBreedte : implicitWidth
                Layout.rightMargin: blok.naamBreedte > 0 ? 0 : 8
                text: modelData.naam
                font.pixelSize: blok.tekstGrootte
                elide: Text.ElideRight
            }
        }
        Repeater {
            model: blok.rijen
            delegate: Label {
                required property var modelData
                required property int index
                Layout.row: index
                Layout.column: 2
                Layout.preferredWidth: blok.pctBreedte
                text: modelData.pct
                font.pixelSize: blok.tekstGrootte
                font.weight: Font.Medium
            }
        }
        Repeater {
            model: blok.rijen
            delegate: Label {
                required property var modelData
                required property int index
                Layout.row: index
                Layout.column: 3
                Layout.fillWidth: true
                text: modelData.symb
                font.pixelSize: blok.tekstGrootte
                opacity: 0.7
                elide: Text.ElideRight
            }
        }
    }
    Item {
        id: diagramPlek
        Layout.preferredWidth: blok.diagramGrootte
        Layout.preferredHeight: blok.diagramGrootte
        Layout.alignment: Qt.AlignLeft
    }
}
