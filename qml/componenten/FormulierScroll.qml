import QtQuick
import QtQuick.Controls

// The scroll view of a form: it keeps the field that takes the keyboard focus in view, so
// that Tab through a form taller than the window never leaves the typing out of sight, and
// brings a part that opens below the fold into view on request (`toonBereik`: the place
// suggestions under their search box, and the save button after them).
ScrollView {
    id: scroll
    contentWidth: availableWidth
    clip: true

    // The space kept above and below a field scrolled into view.
    property real focusMarge: 16

    readonly property Item focusItem: Window.activeFocusItem
    // Looked at after the focus change has settled (a field's layout may still move), and
    // again while the form grows or shrinks just after it (a list that closed with the
    // choice that moved the focus on).
    onFocusItemChanged: {
        focusUitstel.restart()
        focusVenster.restart()
    }
    Timer {
        id: focusUitstel
        interval: 0
        onTriggered: scroll.toonFocus()
    }
    Timer {
        id: focusVenster
        interval: 500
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

    // Scrolls, once the layout has settled, so that everything from the top of `boven` to
    // the bottom of `onder` is in view; where it is taller than the view, `boven` stays at
    // the top.
    function toonBereik(boven, onder) {
        bereikUitstel.boven = boven
        bereikUitstel.onder = onder
        bereikUitstel.restart()
        bereikVenster.restart()
    }
    Timer {
        id: bereikUitstel
        property Item boven: null
        property Item onder: null
        interval: 0
        onTriggered: scroll.schuifNaarBereik(boven, onder)
    }
    // The form grows with what opened a frame or two later: the range is brought into view
    // again as the page grows, for a moment after the request.
    Timer {
        id: bereikVenster
        interval: 500
    }
    onContentHeightChanged: {
        if (bereikVenster.running) bereikUitstel.restart()
        if (focusVenster.running) focusUitstel.restart()
    }
    function schuifNaarBereik(boven, onder) {
        const flick = scroll.contentItem as Flickable
        if (boven === null || flick === null || !scroll.bevat(flick.contentItem, boven)) return
        const top = boven.mapToItem(flick.contentItem, 0, 0).y - scroll.focusMarge
        let bodem = top + boven.height + 2 * scroll.focusMarge
        if (onder !== null && onder.visible && scroll.bevat(flick.contentItem, onder))
            bodem = onder.mapToItem(flick.contentItem, 0, onder.height).y + scroll.focusMarge
        const maxY = Math.max(0, flick.contentHeight - flick.height)
        let y = flick.contentY
        if (bodem > y + flick.height) y = bodem - flick.height
        if (top < y) y = top
        flick.contentY = Math.max(0, Math.min(maxY, y))
    }

    function bevat(ouder, item) {
        for (let i = item; i !== null; i = i.parent)
            if (i === ouder) return true
        return false
    }
}
