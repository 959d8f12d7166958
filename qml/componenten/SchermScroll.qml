import QtQuick
import QtQuick.Controls

// The whole of a screen whose top (frame, options, notices) is tall: at least `minimumHoogte`
// high, so that the lists and tables below its top keep their room, and scrolled as a page
// where the window is lower than that. Its child fills it (anchors.fill: parent):
//
//   SchermScroll {
//       anchors.fill: parent
//       minimumHoogte: frame.implicitHeight + 320
//       ColumnLayout { anchors.fill: parent; RulershipFrame { id: frame } … }
//   }
//
// While it scrolls, the control that takes the keyboard focus by the keys is brought into
// view, so that Tab through the screen never leaves the focus below the window (a control the
// pointer gave the focus stays where it was clicked).
Flickable {
    id: pagina
    objectName: "schermScroll"
    property real minimumHoogte: 0
    default property alias inhoud: drager.data

    contentWidth: drager.width
    contentHeight: Math.max(height, minimumHoogte)
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    // Up and down only: the content is never wider than the page.
    flickableDirection: Flickable.VerticalFlick
    interactive: contentHeight > height
    // Shown only while the page scrolls, when the content stands beside it; the style would
    // otherwise keep it over the content's right edge for a few seconds after a moment of
    // scrolling (while the screen's parts arrive).
    ScrollBar.vertical: ScrollBar {
        id: schuifbalk
        visible: pagina.interactive
        policy: pagina.interactive ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
    }

    // While the page scrolls its bar stands beside the content, not over its right edge.
    Item {
        id: drager
        width: pagina.width - (pagina.interactive ? schuifbalk.width : 0)
        height: pagina.contentHeight
    }

    // The focus is looked at once its change has settled (a list inside the page may scroll
    // the control into its own view first).
    readonly property Item focusItem: Window.activeFocusItem
    onFocusItemChanged: if (interactive) focusUitstel.restart()
    Timer {
        id: focusUitstel
        interval: 0
        onTriggered: pagina.toonFocus()
    }
    function toonFocus() {
        const item = pagina.focusItem
        const control = item as Control
        if (item === null || (control !== null && control.focusReason === Qt.MouseFocusReason)) return
        let binnen = false
        for (let i = item; i !== null && !binnen; i = i.parent) binnen = i === drager
        if (!binnen) return
        // Above it a little room; under it room for the line that may tell how its action went.
        const boven = item.mapToItem(drager, 0, 0).y - 8
        const onder = boven + 8 + item.height + 40
        if (boven < contentY)
            contentY = Math.max(0, boven)
        else if (onder > contentY + height)
            contentY = Math.min(contentHeight - height, onder - height)
    }
}
