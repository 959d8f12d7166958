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
}
