import QtQuick
import QtQuick.Controls
import QtTest
import Vededuvezi

import "../gedeeld"

SchermTest {
    name: "PlaneetSelectieView"

    function test_aanvinkenEnBevestigen() {
        const view = open(PlanetenFabriek.selectie(), 1280, 800)
        compare(deel(view, "punt0").text, "Zon")
        verify(!deel(view, "punt0").checked)
        verify(deel(view, "punt1").checked)
        mouseClick(deel(view, "punt0"))
        mouseClick(deel(view, "punt1"))
        // Nothing is handed over before OK.
        compare(PlanetenFabriek.antwoorden(), 0)
        mouseClick(deel(view, "okKnop"))
        compare(PlanetenFabriek.bevestigd(), [0])

        TestFabriek.zetTaal("en")
        compare(deel(view, "annuleerKnop").text, "Cancel")
        compare(deel(view, "punt1").text, "Moon")
        TestFabriek.zetTaal("nl")
    }

    function test_annuleren() {
        const view = open(PlanetenFabriek.selectie(), 1280, 800)
        mouseClick(deel(view, "punt2"))
        mouseClick(deel(view, "annuleerKnop"))
        compare(PlanetenFabriek.bevestigd(), [-1])
        compare(PlanetenFabriek.antwoorden(), 1)
    }
}
