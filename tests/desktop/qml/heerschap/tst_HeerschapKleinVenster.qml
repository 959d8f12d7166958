import QtQuick
import QtQuick.Controls
import QtTest
import Vededuvezi

import "../gedeeld"

// The rulership, dignities and time-lords screens beside the side bar of the smallest window
// (900 × 600: 670 × 488 for the screen) in German and French: their options fold away, so
// that the tables with their tabs have at least half the height in view; they open on a click, and in a
// window of 1280 × 800 they are open from the start.
SchermTest {
    name: "HeerschapKleinVenster"

    function cleanup() { TestFabriek.zetTaal("nl") }

    function test_deTabellenHoudenDeHelftVanDeHoogte_data() {
        const uit = []
        for (const taal of ["de", "fr"]) {
            uit.push({ tag: "heerschap " + taal, taal: taal, maak: () => HeerschapFabriek.scherm(false) })
            uit.push({ tag: "digniteiten " + taal, taal: taal, maak: () => DigniteitenFabriek.scherm() })
            uit.push({ tag: "tijdsheren " + taal, taal: taal, maak: () => TijdsherenFabriek.scherm() })
        }
        return uit
    }
    function test_deTabellenHoudenDeHelftVanDeHoogte(d) {
        TestFabriek.zetTaal(d.taal)
        let view = open(d.maak(), 670, 488)
        werk()
        waitForRendering(view)
        // The tables with their tabs, from the tab strip down (a notice band, here that of the
        // outer planets, stands above them).
        const tabs = deel(view, "tabs")
        const paginas = deel(view, "tabPaginas")
        const boven = tabs.mapToItem(view, 0, 0).y
        const onder = Math.min(view.height, paginas.mapToItem(view, 0, 0).y + paginas.height)
        verify(onder - boven >= view.height / 2, "the tables have " + (onder - boven) + " of " + view.height + " px in view")
        verify(!deel(view, "opties").visible, "the options are folded")
        mouseClick(deel(view, "optiesKnop"))
        verify(deel(view, "opties").visible)
        verify(deel(view, "preset1").visible)

        view = open(d.maak(), 1280, 800)
        werk()
        verify(deel(view, "opties").visible)
        verify(deel(view, "preset1").visible)
    }

    // The house rulers of the rulership screen show every heading whole (the Almuten column
    // last), within the window.
    function test_deHuisheersersTonenElkeKolomHeel_data() {
        return [{ tag: "de", taal: "de" }, { tag: "fr", taal: "fr" }]
    }
    function test_deHuisheersersTonenElkeKolomHeel(d) {
        TestFabriek.zetTaal(d.taal)
        const view = open(HeerschapFabriek.scherm(false), 670, 488)
        werk()
        waitForRendering(view)
        const kop = deel(view, "huisKop")
        const tabel = deel(view, "huisHeersersTabel")
        const rechts = tabel.mapToItem(view, tabel.width, 0).x
        let koppen = 0
        for (let i = 0; i < kop.children.length; ++i) {
            const cel = kop.children[i]
            if (cel.text === undefined)
                continue
            ++koppen
            verify(!cel.truncated, "heading \"" + cel.text + "\" is cut off")
            verify(cel.mapToItem(view, cel.width, 0).x <= rechts + 0.5, "heading \"" + cel.text + "\" runs past the table")
        }
        compare(koppen, 8)
        const almuten = findChild(deel(view, "huisHeersersRijen").itemAt(0), "almuten")
        verify(almuten.mapToItem(view, almuten.width, 0).x <= rechts + 0.5, "the Almuten cell shows")
    }
}
