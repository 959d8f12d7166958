import QtQuick
import QtQuick.Controls

// The entries of a menu of the main window (VensterMenu's content): a list that scrolls,
// with its scroll bar shown, once the window gives it less room than its entries need, and
// that starts at its first entry every time the menu opens. The arrow keys are the menu's
// alone: a list that scrolls would otherwise take them for itself and move its own current
// entry, not the menu's, so Enter chose an entry the presses had not reached.
//
// The pointer chooses an entry only once it moves over the menu (`wijzerKiest`), and a key
// press gives the choice back to the keyboard: a menu opened by the keyboard under a pointer
// at rest, or scrolled under it by the keys, keeps the entry the keys chose, as a desktop
// menu does (an entry hovered becomes the menu's current one).
ListView {
    id: lijst
    objectName: "menuLijst"
    required property Menu menu
    implicitHeight: contentHeight
    model: menu.contentModel
    // Shorter than its entries once the window gives it less room than they need.
    interactive: height > 0 && contentHeight > height + 0.5
    clip: true
    currentIndex: menu.currentIndex
    keyNavigationEnabled: false
    ScrollBar.vertical: ScrollBar { policy: lijst.interactive ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded }
    property bool wijzerKiest: false
    onWijzerKiestChanged: volgWijzer()

    function volgWijzer() {
        for (let i = 0; i < menu.count; ++i)
            zetWijzer(menu.itemAt(i))
    }
    function zetWijzer(item) {
        if (item)
            item.hoverEnabled = wijzerKiest
    }

    Connections {
        target: lijst.menu
        function onAboutToShow() {
            lijst.positionViewAtBeginning()
            wijzer.plek = Qt.point(-1, -1)
            lijst.wijzerKiest = false
            lijst.volgWijzer()
        }
        // Entries made as the menu first opens.
        function onCountChanged() { lijst.volgWijzer() }
    }
    // A key gives the choice to the keyboard; the menu itself goes on to handle the key.
    Keys.onPressed: (toets) => {
        lijst.wijzerKiest = false
        toets.accepted = false
    }
    // The pointer moved over the menu (not the list under a pointer at rest): it chooses.
    HoverHandler {
        id: wijzer
        property point plek: Qt.point(-1, -1)
        onPointChanged: {
            const p = point.scenePosition
            if (wijzer.plek.x >= 0 && (p.x !== wijzer.plek.x || p.y !== wijzer.plek.y))
                lijst.wijzerKiest = true
            wijzer.plek = p
        }
    }
}
