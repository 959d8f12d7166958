import QtQuick
import QtQuick.Controls
import Vededuvezi

// The strength of a new password: a bar of level 0 to 4 and its word, both in the level's
// colour, the word in a shade of it that reads (no colour and no word at level 0).
Row {
    id: balk
    property int niveau: 0
    property string tekst: ""
    property string kleur: ""
    spacing: 6

    ProgressBar {
        objectName: "SterkteBar"
        from: 0
        to: 4
        value: balk.niveau
        width: 130
        height: 5
        anchors.verticalCenter: parent.verticalCenter
        Accessible.name: balk.tekst
        background: Rectangle {
            implicitWidth: 130
            implicitHeight: 5
            radius: 2
            color: Stijl.tabBorderBrush
            opacity: 0.5
        }
        contentItem: Item {
            implicitWidth: 130
            implicitHeight: 5
            Rectangle {
                width: parent.width * (balk.niveau / 4)
                height: parent.height
                radius: 2
                color: balk.kleur.length > 0 ? balk.kleur : "transparent"
            }
        }
    }
    Label {
        objectName: "SterkteText"
        text: balk.tekst
        font.pixelSize: Stijl.kleinGrootte
        // The level's colour, darkened or lightened as far as the theme's ground needs.
        color: balk.kleur.length > 0 ? Stijl.leesbaar(balk.kleur) : palette.windowText
        anchors.verticalCenter: parent.verticalCenter
    }
}
