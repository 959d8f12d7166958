pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Universal as U

// A row of a list of the persons management screen, marked while it is the selection.
ItemDelegate {
    id: rij
    required property int index
    required property var modelData
    property bool gekozen: false
    readonly property color selectieKleur: Qt.rgba(U.Universal.accent.r, U.Universal.accent.g, U.Universal.accent.b, 0.35)
    width: ListView.view ? ListView.view.width : implicitWidth
    topPadding: 4
    bottomPadding: 4
    focusPolicy: Qt.NoFocus
    background: Rectangle {
        color: rij.gekozen ? rij.selectieKleur : rij.down ? rij.U.Universal.baseLowColor : "transparent"
    }
}
