import QtQuick
import QtQuick.Controls
import QtTest
import Vededuvezi

import "../gedeeld"

SchermTest {
    name: "LunaarLocatieZoekerView"

    function cleanup() { TestFabriek.zetTaal("nl") }

    function test_eenRijPerReturnDieUitklaptInPlaatsenEnRegels() {
        const view = open(LocatieZoekerFabriek.lunaar(), 1280, 800)
        verify(deel(view, "waarschuwingsBand").visible)
        mouseClick(deel(view, "zoekKnop"))
        verify(deel(view, "stopKnop").visible)
        werk()
        verify(deel(view, "zoekKnop").visible)
        const lijst = deel(view, "returnsLijst")
        verify(lijst.count >= 13 && lijst.count <= 14)
        compare(deel(view, "statusTekst").text, lijst.count + " lunaar-returns berekend")
        tryVerify(() => lijst.itemAtIndex(0) !== null)
        const eerste = lijst.itemAtIndex(0)
        verify(!deel(eerste, "plaatsenPaneel").visible)
        mouseClick(deel(eerste, "returnKnop"))
        verify(deel(eerste, "plaatsenPaneel").visible)
        const plaats = deel(eerste, "plaatsRij")
        verify(!deel(plaats, "regelsPaneel").visible)
        // The folded-out places are laid out on the next frame; click once they are in place.
        waitForRendering(view)
        mouseClick(deel(plaats, "plaatsKnop"))
        verify(deel(plaats, "regelsPaneel").visible)
        verify(deel(eerste, "plaatsenPaneel").visible)
    }

    // A person whose birth time is unknown: the title band says so as the chart's header does.
    function test_eenOnbekendeGeboortetijdStaatInDeKop() {
        TestFabriek.zetTaal("en")
        const regel = deel(open(LocatieZoekerFabriek.lunaar(true), 670, 488), "tijdAangenomen")
        verify(regel.visible)
        compare(regel.text, "Birth time unknown — 12:00 assumed")
        verify(!deel(open(LocatieZoekerFabriek.lunaar(false), 670, 488), "tijdAangenomen").visible)
    }

    // Beside the side bar of the smallest window, in the longest languages, a folded-out
    // return's places need no sideways scrolling: their last column lies in view.
    function test_deLaatsteKolomStaatNaastDeZijbalkInBeeld_data() {
        return [ { tag: "de", taal: "de" }, { tag: "fr", taal: "fr" } ]
    }
    function test_deLaatsteKolomStaatNaastDeZijbalkInBeeld(rij) {
        TestFabriek.zetTaal(rij.taal)
        const view = open(LocatieZoekerFabriek.lunaar(), 670, 488)
        mouseClick(deel(view, "zoekKnop"))
        werk()
        const lijst = deel(view, "returnsLijst")
        tryVerify(() => lijst.itemAtIndex(0) !== null)
        const eerste = lijst.itemAtIndex(0)
        mouseClick(deel(eerste, "returnKnop"))
        waitForRendering(view)
        const vlak = deel(eerste, "plaatsenVlak")
        verify(!vlak.breder, vlak.contentWidth + " in " + vlak.width)
    }
}
