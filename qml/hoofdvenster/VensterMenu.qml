import QtQuick
import QtQuick.Controls

// A menu of the main window: as wide as its widest item, so no text is cut off in any
// language; a sub-menu entry looks like the other items.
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
}
