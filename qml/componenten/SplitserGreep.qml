import QtQuick
import QtQuick.Controls

// The handle of a horizontal SplitView beside a wheel column: 4 pixels wide, and a double
// tap gives the column `kolom` the width `herstelBreedte` again, whatever was dragged.
//
//   handle: SplitserGreep { kolom: wielKolom; herstelBreedte: lichaam.width / 2 }
//
// The SplitView takes every press on its handles for its drag, so no pointer handler or
// mouse area in the handle sees one; the handle's `SplitHandle.pressed` does, and two
// presses within the system's double-click interval are the double tap.
Rectangle {
    id: greep
    property Item kolom
    property real herstelBreedte
    readonly property bool ingedrukt: SplitHandle.pressed
    implicitWidth: 4
    color: "transparent"

    onIngedruktChanged: {
        if (!greep.ingedrukt)
            return
        if (!tweedeTik.running) {
            tweedeTik.start()
            return
        }
        tweedeTik.stop()
        if (greep.kolom)
            greep.kolom.SplitView.preferredWidth = greep.herstelBreedte
    }

    Timer {
        id: tweedeTik
        // Qt 6.4 declares Qt.styleHints as a bare QObject, so the tool cannot see its members.
        interval: Qt.styleHints.mouseDoubleClickInterval // qmllint disable type
    }
}
