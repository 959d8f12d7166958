import QtQuick
import QtQuick.Controls

// The entries of a menu of the main window (VensterMenu's content): a list that scrolls,
// with its scroll bar shown, once the window gives it less room than its entries need, and
// that starts at its first entry every time the menu opens. The arrow keys are the menu's
// alone: a list that scrolls would otherwise take them for itself and move its own current
// entry, not the menu's, so Enter chose an entry the presses had not reached.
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
    Connections {
        target: lijst.menu
        function onAboutToShow() { lijst.positionViewAtBeginning() }
    }
}
