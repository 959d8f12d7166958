import QtQuick
import QtQuick.Controls

// A row of a list of the persons management screen, marked while it is the selection.
ItemDelegate {
    id: rij
    required property int index
    required property var modelData
    property bool gekozen: false
    readonly property color selectieKleur: Qt.rgba(Universal.accent.r, Universal.accent.g, Universal.accent.b, 0.35)
    width: ListView.view ? ListView.view.width : implicitWidth
    topPadding: 4
    bottomPadding: 4
    focusPolicy: Qt.NoFocus
    background: Rectangle {
        color: rij.gekozen ? rij.selectieKleur : rij.down ? rij.Universal.baseLowColor : "transparent"
    }
}
