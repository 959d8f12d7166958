import QtQuick
import QtQuick.Controls
import QtTest
import Vededuvezi

import "../gedeeld"

// The chart entry form in a low window: a field that takes the keyboard focus below the fold
// is scrolled into view, and one above it again when the focus goes back.
SchermTest {
    name: "NieuweHoroscoopFocus"

    function test_hetVeldMetDeFocusWordtInBeeldGeschoven() {
        const view = open(InvoerFabriek.nieuweHoroscoop("Horary", true), 700, 360)
        const flick = deel(view, "formulierScroll").contentItem
        verify(flick.contentHeight > flick.height)
        compare(flick.contentY, 0)
        // The label field of the label group (other parts of the form hold a "label" too).
        const veld = deel(deel(view, "labelGroep"), "label")
        verify(veld.mapToItem(flick, 0, 0).y > flick.height, "the label field starts below the fold")
        veld.forceActiveFocus()
        verify(veld.activeFocus)
        tryVerify(() => flick.contentY > 0)
        const p = veld.mapToItem(flick, 0, 0)
        verify(p.y >= 0 && p.y + veld.height <= flick.height, "the label field lies in view")
        const vraag = deel(view, "vraag")
        vraag.forceActiveFocus()
        tryVerify(() => vraag.mapToItem(flick, 0, 0).y >= 0)
    }
}
