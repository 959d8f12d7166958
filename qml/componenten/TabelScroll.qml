import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// A table that scrolls sideways, and down where its room ends: as tall as its rows and its
// horizontal scroll bar (`implicitHeight`), at most the room its layout gives it, and at the
// top of that room, so that the bar stands right under the last row rather than at the
// bottom of the tab. The bar shows whenever the table is wider than its place.
//
//   TabelScroll {
//       contentWidth: rijen.width
//       contentHeight: rijen.height
//       Column { id: rijen … }
//   }
//
// Outside a layout it takes its implicit height: a page that scrolls as a whole holds the
// table at its full height, the bar under it.
Flickable {
    id: tabel
    readonly property bool breder: contentWidth > width
    implicitHeight: contentHeight + (breder ? balk.height : 0)
    Layout.fillWidth: true
    Layout.fillHeight: true
    Layout.maximumHeight: implicitHeight
    Layout.alignment: Qt.AlignTop
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBar {}
    ScrollBar.horizontal: ScrollBar {
        id: balk
        policy: tabel.breder ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded
    }
}
