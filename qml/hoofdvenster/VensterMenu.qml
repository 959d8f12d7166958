import QtQuick
import QtQuick.Controls

// A menu of the main window: as wide as its widest item, so no text is cut off in any
// language; a sub-menu entry looks like the other items. A menu taller than the room it
// has (the overview in German or French at the smallest window, below its title) scrolls,
// with its scroll bar shown, so its last entries are seen to be there and can be reached;
// it opens at its first entry every time. The pointer chooses an entry only once it moves
// over the menu (MenuLijst): the keys keep the entry they chose under a pointer at rest.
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
    contentItem: MenuLijst { menu: menu }
}
