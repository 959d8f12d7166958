import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Universal as U

// A single-selection list of the persons management screen whose selection lives in the
// view model; the arrow keys move it as a click does.
ListView {
    id: lijst
    required property int gekozen
    signal kies(var item)
    clip: true
    focus: true
    activeFocusOnTab: true
    currentIndex: gekozen
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBar {}
    Keys.onUpPressed: if (gekozen > 0) kies(model.at(gekozen - 1))
    Keys.onDownPressed: if (gekozen < count - 1) kies(model.at(gekozen + 1))
    Rectangle {
        anchors.fill: parent
        color: "transparent"
        border.width: 1
        border.color: lijst.activeFocus ? lijst.U.Universal.accent : lijst.U.Universal.baseLowColor
        z: -1
    }
}
