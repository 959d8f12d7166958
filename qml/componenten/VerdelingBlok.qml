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
    // Blocks side by side start at one height, however many lines their glyphs take.
    Layout.alignment: Qt.AlignTop

    // Where the block is narrow ("Développement (maisons)" in a side panel) the caption is set
    // smaller to stand whole on its line; a second line would move the rows under the pie.
    Label {
        objectName: "kop"
        text: blok.kop
        font.pixelSize: blok.kopGrootte
        font.italic: true
        opacity: 0.6
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Math.min(9, blok.kopGrootte)
        elide: Text.ElideRight
        Layout.fillWidth: true
    }
    // A row per category, its glyphs wrapping within the block's width (under the name where
    // the block is too narrow beside the share): the rows are placed by hand, as a wrapping
    // text in a grid layout gets the height of one line.
    Column {
        id: tabel
        objectName: "tabel"
        Layout.fillWidth: true
        spacing: 1
        // The name column: as given, or as wide as the longest name.
        readonly property real naamKolom: {
            if (blok.naamBreedte > 0)
                return blok.naamBreedte
            let breedste = 0
            for (const rij of blok.rijen)
                breedste = Math.max(breedste, naamMaat.advanceWidth(rij.naam))
            return Math.ceil(breedste) + 8
        }
        FontMetrics {
            id: naamMaat
            font: letter.font
        }
        Label {
            id: letter
            visible: false
            font.pixelSize: blok.tekstGrootte
        }
        Repeater {
            model: blok.rijen
            delegate: Item {
                id: rij
                required property var modelData
                required property int index
                width: tabel.width
                // Too little room beside the share (a narrow panel): the glyphs go under the name.
                readonly property bool eronder: rij.width - pct.x - pct.width < 5 * blok.tekstGrootte
                height: glyphs.text.length === 0 ? naam.height
                        : rij.eronder ? naam.height + glyphs.height : Math.max(naam.height, glyphs.height)
                Rectangle {
                    objectName: "sleutel" + rij.index
                    y: (naam.height - height) / 2
                    width: blok.tekstGrootte - 2
                    height: blok.tekstGrootte - 2
                    visible: rij.index < blok.kleuren.length
                    color: rij.index < blok.kleuren.length ? blok.kleuren[rij.index] : "transparent"
                    border.width: 1
                    border.color: Qt.darker(color, 1.3)
                }
                Label {
                    id: naam
                    objectName: "naam" + rij.index
                    x: blok.tekstGrootte + 3
                    width: tabel.naamKolom
                    text: rij.modelData.naam
                    font.pixelSize: blok.tekstGrootte
                    elide: Text.ElideRight
                }
                Label {
                    id: pct
                    x: naam.x + naam.width
                    width: blok.pctBreedte
                    text: rij.modelData.pct
                    font.pixelSize: blok.tekstGrootte
                    font.weight: Font.Medium
                }
                Label {
                    id: glyphs
                    objectName: "glyphs" + rij.index
                    x: rij.eronder ? naam.x : pct.x + pct.width
                    y: rij.eronder ? naam.height : 0
                    width: Math.max(0, rij.width - x)
                    visible: text.length > 0
                    text: rij.modelData.symb
                    font.pixelSize: blok.tekstGrootte
                    opacity: 0.7
                    wrapMode: Text.Wrap
                }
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
