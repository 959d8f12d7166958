import QtQuick
import QtQuick.Controls

// The scroll view of a form: it keeps the field that takes the keyboard focus in view, so
// that Tab through a form taller than the window never leaves the typing out of sight.
ScrollView {
    id: scroll
    contentWidth: availableWidth
    clip: true

    // The space kept above and below a field scrolled into view.
    property real focusMarge: 16

    readonly property Item focusItem: Window.activeFocusItem
    // Looked at after the focus change has settled (a field's layout may still move).
    onFocusItemChanged: focusUitstel.restart()
    Timer {
        id: focusUitstel
        interval: 0
        onTriggered: scroll.toonFocus()
    }

    function toonFocus() {
        const veld = scroll.focusItem
        const flick = scroll.contentItem as Flickable
        if (veld === null || flick === null || !scroll.bevat(flick.contentItem, veld)) return
        const p = veld.mapToItem(flick.contentItem, 0, 0)
        const boven = p.y - scroll.focusMarge
        const onder = p.y + veld.height + scroll.focusMarge
        const maxY = Math.max(0, flick.contentHeight - flick.height)
        if (boven < flick.contentY)
            flick.contentY = Math.max(0, boven)
        else if (onder > flick.contentY + flick.height)
            flick.contentY = Math.min(maxY, onder - flick.height)
    }

    function bevat(ouder, item) {
        for (let i = item; i !== null; i = i.parent)
            if (i === ouder) return true
        return false
    }
}
