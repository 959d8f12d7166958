import QtQuick
import QtQuick.Controls
import QtTest
import Vededuvezi

import "../gedeeld"

SchermTest {
    name: "ComposietHoroscoopView"

    function tekstenVan(lijst, veld) {
        const uit = []
        for (let i = 0; i < lijst.count; ++i)
            uit.push(lijst.model.at(i)[veld])
        return uit
    }

    function cleanup() { TestFabriek.zetTaal("nl") }

    // The title band names the kind of chart, without the menu's dots; the factor's label is
    // the layout's "Harmonic".
    function test_deTitelNoemtDeSoortEnHetFactorLabelIsHarmonisch() {
        TestFabriek.zetTaal("en")
        const davison = open(ComposietFabriek.scherm("davison"), 1280, 800)
        compare(deel(davison, "titel").text, "Davison chart")
        const composiet = open(ComposietFabriek.scherm("composiet"), 1280, 800)
        compare(deel(composiet, "titel").text, "Composite chart")
        compare(deel(composiet, "harmonischeFactorLabel").text, "Harmonic")
    }

    // At the smallest window in French the eleven tabs do not fit: the row scrolls, and the
    // last tab is reached with the arrow and selected with a click.
    function test_deLaatsteTabIsBijHetKleinsteVensterTeBereiken() {
        TestFabriek.zetTaal("fr")
        const view = open(ComposietFabriek.scherm("composiet"), 900, 600)
        const tabs = deel(view, "compTabs")
        verify(tabs.looptOver)
        const rechts = deel(tabs, "tabsRechts")
        verify(rechts.visible && rechts.enabled)
        const laatste = deel(view, "tabEducatie")
        for (let i = 0; i < 10 && rechts.enabled; ++i) {
            mouseClick(rechts)
            wait(150)
        }
        verify(!rechts.enabled, "the row has reached its end")
        const p = laatste.mapToItem(tabs, 0, 0)
        verify(p.x >= 0 && p.x + laatste.width <= tabs.width, "the last tab lies in view")
        mouseClick(laatste)
        compare(view.vm.geselecteerdTabIndex, 10)
    }

    // Beside the side bar of the smallest window in French the screen is no wider than its
    // place: the action bar takes a second line, and the close button and the tab row's right
    // arrow lie inside the screen.
    function test_naastDeZijbalkIsHetSchermNietBreder() {
        TestFabriek.zetTaal("fr")
        const view = open(ComposietFabriek.scherm("composiet"), 670, 488)
        waitForRendering(view)
        for (const naam of ["sluiten", "tabsRechts", "opslaanBij2"]) {
            const d = deel(view, naam)
            verify(d.visible, naam)
            const rand = d.mapToItem(view, d.width, 0).x
            verify(rand <= view.width + 0.5, naam + " ends at " + rand + " of " + view.width)
        }
    }

    function test_deTabbladenTonenDeRijenVanDeUitkomst() {
        const vm = ComposietFabriek.scherm("composiet")
        const view = open(vm, 1280, 800)
        ComposietFabriek.bereken(vm)
        werk()
        // The drawing tab has its own wheel; the column beside the tabs stays hidden.
        verify(!deel(view, "wielKolom").visible)
        compare(deel(deel(view, "bron1"), "bronPosities").count, 3)
        compare(deel(deel(view, "bron2"), "bronPosities").count, 2)

        deel(view, "compTabs").currentIndex = 1
        compare(vm.geselecteerdTabIndex, 1)
        verify(deel(view, "wielKolom").visible)
        const posities = deel(deel(view, "resultPosities"), "rijen")
        compare(tekstenVan(posities, "puntNaam"), ["Zon", "Maan", "Mars", "Noordknoop"])

        deel(view, "compTabs").currentIndex = 3
        const vergelijking = deel(deel(view, "vergelijking"), "rijen")
        compare(tekstenVan(vergelijking, "p2Positie")[2], "\u2013")

        deel(view, "compTabs").currentIndex = 9
        compare(deel(view, "procent4").text, "100%")
        compare(deel(view, "p2Procent0").text, "100%")
    }

    function test_deOptiesVanDeModusEnDeKnoppen() {
        const composiet = open(ComposietFabriek.scherm("composiet"), 1280, 800)
        verify(deel(composiet, "mcMiddelpunt").visible)
        verify(deel(composiet, "harmonischeFactor").visible)
        verify(!deel(composiet, "grootCirkel").visible)
        verify(!deel(composiet, "gewichtP1").visible)
        verify(deel(composiet, "orbReductie").visible)
        compare(deel(composiet, "harmonischeFactor").to, 12)
        compare(deel(composiet, "orbReductie").stepSize, 5)
        // Before the result nothing may be saved or exported.
        verify(!deel(composiet, "opslaanBij1").enabled)
        verify(!deel(composiet, "exporteerCsv").enabled)
        verify(deel(composiet, "afdrukken").visible)
        verify(!deel(composiet, "afdrukken").enabled)

        const vm = ComposietFabriek.scherm("davison")
        const davison = open(vm, 1280, 800)
        verify(!deel(davison, "mcMiddelpunt").visible)
        verify(!deel(davison, "harmonischeFactor").visible)
        verify(deel(davison, "grootCirkel").visible)
        verify(deel(davison, "gewichtP1").visible)
        ComposietFabriek.bereken(vm)
        werk()
        verify(deel(davison, "opslaanBij1").enabled)
        verify(deel(davison, "afdrukken").enabled)
        const voor = ComposietFabriek.opgeslagen()
        mouseClick(deel(davison, "opslaanBij1"))
        compare(ComposietFabriek.opgeslagen(), voor + 1)
        compare(deel(davison, "gewichtP1Tekst").text, "0,50")
        deel(davison, "compTabs").currentIndex = 1
        compare(deel(davison, "davisonLocatie").text, "52°06' N, 4°42' O")

        const heropend = open(ComposietFabriek.scherm("heropend"), 1280, 800)
        verify(!deel(heropend, "opslaanBij1").visible)
        verify(!deel(heropend, "naarKaart1").visible)
        verify(!deel(heropend, "exporteerCsv").visible)
        verify(!deel(heropend, "afdrukken").visible)
    }

    function test_eenMislukteBerekeningStaatInDeFoutregel() {
        const vm = ComposietFabriek.scherm("fout")
        const view = open(vm, 1280, 800)
        verify(!deel(view, "foutmelding").visible)
        ComposietFabriek.bereken(vm)
        werk()
        verify(deel(view, "foutmelding").visible)
        // The ephemeris' own message is for the log.
        compare(deel(view, "foutmelding").text, "Er ging iets mis. Het logbestand bevat de details.")
    }

    // Each source table of the drawing names its columns, in the screen's language, every
    // heading whole at the smallest window.
    function test_deBrontabellenHebbenKolomkoppen_data() {
        return [
            { tag: "nl", taal: "nl", punt: "Punt", positie: "Positie", huis: "Huis" },
            { tag: "de", taal: "de", punt: "Punkt", positie: "Position", huis: "Haus" },
            { tag: "fr", taal: "fr", punt: "Point", positie: "Position", huis: "Maison" }
        ]
    }
    function test_deBrontabellenHebbenKolomkoppen(rij) {
        TestFabriek.zetTaal(rij.taal)
        const vm = ComposietFabriek.scherm("composiet")
        const view = open(vm, 900, 600)
        ComposietFabriek.bereken(vm)
        werk()
        for (const bron of ["bron1", "bron2"]) {
            const paneel = deel(view, bron)
            compare(deel(paneel, "kopPunt").text, rij.punt, bron)
            compare(deel(paneel, "kopPositie").text, rij.positie, bron)
            compare(deel(paneel, "kopHuis").text, rij.huis, bron)
            for (const kop of ["kopPunt", "kopPositie", "kopHuis"])
                verify(!deel(paneel, kop).truncated, bron + " " + kop)
            // The headers stand above the rows, not over them.
            const kop = deel(paneel, "bronKop")
            const lijst = deel(paneel, "bronPosities")
            verify(kop.mapToItem(paneel, 0, kop.height).y <= lijst.mapToItem(paneel, 0, 0).y + 0.5, bron)
        }
    }

    // A drag on the splitter beside the wheel narrows it; a double tap gives the wheel and the
    // tabs equal halves of the row.
    function test_eenDubbeleTikOpDeSplitserHerstelt() {
        const vm = ComposietFabriek.scherm("composiet")
        const view = open(vm, 1280, 800)
        deel(view, "compTabs").currentIndex = 1
        const wiel = deel(view, "wielKolom")
        tryVerify(() => wiel.visible && wiel.width > 0)
        const rij = deel(view, "wielTabGrid")
        const splitser = deel(view, "splitser")
        verify(splitser.visible)
        mouseDrag(splitser, 2, splitser.height / 2, -150, 0)
        const gesleept = wiel.width
        tryVerify(() => wiel.width < rij.width / 2 - 100, 1000, "the drag narrows the wheel: " + wiel.width)
        mouseDoubleClickSequence(splitser, 2, splitser.height / 2)
        // The row less the 4 of the splitter, in two: (1280 - 4) / 2 = 638 in a row of 1280.
        tryCompare(wiel, "width", (rij.width - splitser.width) / 2)
        verify(wiel.width !== gesleept)
    }

    // In the work area of a 1280 × 800 window (1050 × 650 beside the side bar) and of a lower
    // one the two source tables of the drawing lie within the screen, their house column
    // whole; a table taller than its place shows its scroll bar beside its rows, one that
    // fits shows none; no bar lies over the screen's right edge while the page does not scroll.
    function test_deBrontabellenPassenOfTonenHunSchuifbalk_data() {
        return [
            { tag: "nl, 3 rows, 1050 x 650", taal: "nl", soort: "davison", hoogte: 650, schuift: false },
            { tag: "en, 21 rows, 1050 x 650", taal: "en", soort: "davison-vol", hoogte: 650, schuift: false },
            { tag: "nl, 21 rows, 1050 x 560", taal: "nl", soort: "davison-vol", hoogte: 560, schuift: true },
            { tag: "en, 21 rows, 1050 x 560", taal: "en", soort: "davison-vol", hoogte: 560, schuift: true },
        ]
    }
    function test_deBrontabellenPassenOfTonenHunSchuifbalk(rij) {
        TestFabriek.zetTaal(rij.taal)
        const vm = ComposietFabriek.scherm(rij.soort)
        const view = open(vm, 1050, rij.hoogte)
        ComposietFabriek.bereken(vm)
        werk()
        waitForRendering(view)
        const pagina = deel(view, "schermScroll")
        verify(pagina.ScrollBar.vertical.visible === pagina.interactive, "the page's bar only while it scrolls")
        for (const bron of ["bron1", "bron2"]) {
            const paneel = deel(view, bron)
            verify(paneel.visible, bron)
            const rechts = paneel.mapToItem(view, paneel.width, 0).x
            verify(rechts <= view.width + 0.5, bron + " ends at " + rechts)
            const huis = deel(paneel, "kopHuis")
            verify(huis.mapToItem(paneel, huis.width, 0).x <= paneel.width + 0.5, bron + ": the house heading whole")
            const lijst = deel(paneel, "bronPosities")
            compare(lijst.contentHeight > lijst.height, rij.schuift, bron + ": rows and room")
            const balk = deel(paneel, "bronSchuifbalk")
            compare(balk.policy, rij.schuift ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff, bron + ": its scroll bar")
            const eerste = lijst.itemAtIndex(0)
            const eind = eerste.mapToItem(lijst, eerste.width, 0).x
            if (rij.schuift) {
                verify(balk.visible && balk.width > 0)
                verify(eind <= balk.x + 0.5, bron + ": the rows end beside the bar, at " + eind)
            } else {
                verify(eind <= lijst.width + 0.5)
            }
        }
    }
}
