import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vededuvezi

// The education panels of a pre-natal chart, for the astrologer or the beginner, bound to
// its PrenataalSoort `soort`.
ScrollView {
    id: leren
    required property var soort

    contentWidth: availableWidth
    clip: true
    ColumnLayout {
        width: Math.min(leren.availableWidth - 48, 640)
        x: 24
        y: 12
        spacing: 8
        RowLayout {
            spacing: 12
            Layout.bottomMargin: 4
            RadioButton {
                objectName: "astroloog"
                text: Strings.EducatieAstroloog
                font.pixelSize: 12
                checked: leren.soort.toonAstroloog
                onClicked: leren.soort.toonBeginner = false
            }
            RadioButton {
                objectName: "beginner"
                text: Strings.EducatieBeginner
                font.pixelSize: 12
                checked: leren.soort.toonBeginner
                onClicked: leren.soort.toonBeginner = true
            }
        }
        Repeater {
            model: leren.soort.toonBeginner ? leren.soort.educatieBeginnerItems : leren.soort.educatieAstroloogItems
            EducatiePaneel {
                required property var modelData
                rij: modelData
                Layout.fillWidth: true
            }
        }
    }
}
