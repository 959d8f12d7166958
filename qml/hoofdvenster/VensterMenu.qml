import QtQuick
import QtQuick.Controls

// A menu of the main window: as wide as its widest item, so no text is cut off in any
// language; a sub-menu entry looks like the other items. A menu taller than the window
// (the overview in German or French at the smallest window) scrolls, with its scroll bar
// shown, so its last entries are seen to be there and can be reached.
Menu {
    id: menu
    width: {
        let breedste = 160
        for (let i = 0; i < count; ++i) {
            const item = itemAt(i)
            if (item)
                breedste = Math.max(breedste, item.implicitWidth)
        }
        return breedste + leftPadding + rightPadding
    }
    delegate: MenuItem { Accessible.name: text }
    contentItem: ListView {
        id: lijst
        implicitHeight: contentHeight
        model: menu.contentModel
        interactive: Window.window ? contentHeight + menu.topPadding + menu.bottomPadding > Window.window.height : false
        clip: true
        currentIndex: menu.currentIndex
        ScrollBar.vertical: ScrollBar { policy: lijst.interactive ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded }
    }
}
