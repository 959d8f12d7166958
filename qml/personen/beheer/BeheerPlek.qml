import QtQuick
import QtQuick.Layouts

// A part of the persons management screen that keeps its place in the layout while it is not
// shown (`toon` false): out of sight and out of reach of the pointer and the keyboard, so that
// what stands above and beside it stays where it is when a selection shows it, and no button
// comes to lie under a pointer that rests where it clicked.
ColumnLayout {
    property bool toon: true
    opacity: toon ? 1 : 0
    enabled: toon
    Accessible.ignored: !toon
}
