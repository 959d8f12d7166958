import QtQuick
import QtQuick.Controls
import QtTest
import Vededuvezi

import "../gedeeld"

SchermTest {
    name: "SolaarLocatieZoekerView"

    function cleanup() { TestFabriek.zetTaal("nl") }

    function test_zoekenToontDeStedenEnEenRijKlaptUit() {
        const view = open(LocatieZoekerFabriek.scherm(true), 1280, 800)
        verify(!deel(view, "statusTekst").visible)
        verify(!deel(view, "stopKnop").visible)
        mouseClick(deel(view, "zoekKnop"))
        verify(deel(view, "stopKnop").visible)
        verify(deel(view, "voortgang").visible)
        werk()
        verify(deel(view, "zoekKnop").visible)
        verify(!deel(view, "voortgang").visible)
        compare(deel(view, "statusTekst").text, "5 steden beoordeeld, top 5 getoond")
        const lijst = deel(view, "resultatenLijst")
        compare(lijst.count, 5)
        tryVerify(() => lijst.itemAtIndex(0) !== null)
        const eerste = lijst.itemAtIndex(0)
        const paneel = deel(eerste, "regelsPaneel")
        verify(!paneel.visible)
        mouseClick(deel(eerste, "rijKnop"))
        verify(paneel.visible)
        mouseClick(deel(eerste, "rijKnop"))
        verify(!paneel.visible)
    }

    function test_zonderPlaatsendatabaseEenEigenMelding() {
        const view = open(LocatieZoekerFabriek.scherm(false), 1280, 800)
        mouseClick(deel(view, "zoekKnop"))
        werk()
        compare(deel(view, "statusTekst").text, "Geo-database (geonames.db) niet gevonden.")
        compare(deel(view, "resultatenLijst").count, 0)
    }

    function test_deUitlegStaatInDeTweedeTab() {
        const view = open(LocatieZoekerFabriek.scherm(true), 1280, 800)
        mouseClick(deel(view, "tabEducatie"))
        verify(deel(view, "educatiePagina").visible)
        TestFabriek.zetTaal("en")
        compare(deel(view, "tabResultaten").text, "Best solar locations")
        TestFabriek.zetTaal("nl")
    }

    // Beside the side bar of the smallest window, in the longest languages, the table needs
    // no sideways scrolling: its last column lies in view.
    function test_deLaatsteKolomStaatNaastDeZijbalkInBeeld_data() {
        return [ { tag: "de", taal: "de" }, { tag: "fr", taal: "fr" } ]
    }
    function test_deLaatsteKolomStaatNaastDeZijbalkInBeeld(rij) {
        TestFabriek.zetTaal(rij.taal)
        const view = open(LocatieZoekerFabriek.scherm(true), 670, 488)
        mouseClick(deel(view, "zoekKnop"))
        werk()
        const lijst = deel(view, "resultatenLijst")
        tryVerify(() => lijst.itemAtIndex(0) !== null)
        verify(lijst.contentWidth <= lijst.width - 14 + 0.5, lijst.contentWidth + " in " + lijst.width)
        const kop = deel(view, "kolomKoppen")
        const laatste = kop.children[0].children[kop.children[0].children.length - 1]
        const rand = laatste.mapToItem(kop, laatste.width, 0).x
        verify(rand <= kop.width + 0.5, "the last heading ends at " + rand + " of " + kop.width)
    }
}
