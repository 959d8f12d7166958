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

    // Whether `item` lies whole within the window of `view`.
    function inBeeld(view, item) {
        const p = item.mapToItem(view, 0, 0)
        return item.visible && p.x >= -0.5 && p.y >= -0.5 && p.x + item.width <= view.width + 0.5
               && p.y + item.height <= view.height + 0.5
    }

    // At every size, beside the side bar of the smallest window too, the drawing shows both
    // source tables beside its wheel (on either side where there is room, else one over the
    // other) and the house system of each source chart is chosen there, with a click and the
    // keys.
    function test_deHuissystemenVanDeBronkaartenZijnTeKiezen_data() {
        return [ { tag: "de 670 x 488", taal: "de", maat: [670, 488], naast: false },
                 { tag: "fr 670 x 488", taal: "fr", maat: [670, 488], naast: false },
                 { tag: "fr 900 x 488", taal: "fr", maat: [900, 488], naast: true },
                 { tag: "nl 1050 x 648", taal: "nl", maat: [1050, 648], naast: true } ]
    }
    function test_deHuissystemenVanDeBronkaartenZijnTeKiezen(d) {
        TestFabriek.zetTaal(d.taal)
        const vm = ComposietFabriek.scherm("composiet")
        const view = open(vm, d.maat[0], d.maat[1])
        ComposietFabriek.bereken(vm)
        werk()
        waitForRendering(view)
        compare(deel(view, "tekeningTab").bronnenNaastWiel, d.naast)
        const wiel = findChild(deel(view, "tekeningTab"), "wiel")
        verify(Math.min(wiel.width, wiel.height) >= Stijl.wielLeesbaar - 16, "the wheel " + wiel.width + " × " + wiel.height)
        for (const k of [1, 2]) {
            const paneel = deel(view, "bron" + k)
            verify(paneel.visible, "bron" + k)
            const keuze = deel(paneel, "huisSysteem")
            verify(inBeeld(view, keuze), "the house system of chart " + k + " in the window")
            verify(inBeeld(view, deel(paneel, "bronPosities")), "the positions of chart " + k)
            const voor = k === 1 ? vm.huisSysteemKaart1 : vm.huisSysteemKaart2
            mouseClick(keuze)
            keyClick(Qt.Key_Down)
            keyClick(Qt.Key_Return)
            werk()
            compare(k === 1 ? vm.huisSysteemKaart1 : vm.huisSysteemKaart2, voor + 1, "chart " + k)
        }
    }

    // The page scrolled to its end as a user does it, with the wheel over its foot.
    function naarHetEinde(view) {
        const pagina = deel(view, "schermScroll")
        for (let i = 0; i < 40 && pagina.contentY < pagina.contentHeight - pagina.height - 0.5; ++i) {
            mouseWheel(pagina, 4, pagina.height - 4, 0, -120)
            waitForRendering(view)
        }
        // A turn of the wheel flicks the page; it has come to rest before it is looked at.
        tryVerify(() => !pagina.moving, 2000, "the page at rest")
        verify(pagina.contentY >= pagina.contentHeight - pagina.height - 0.5, "the page's end")
    }

    // The action bar as the layout of the screen has it: to either chart, copy and print on
    // the left; export, the two saves and close docked on the right, close at the bar's right
    // edge and export innermost. Once the export says where the file went, no button has
    // moved: a second click lands where the first did.
    function test_deActiebalkDoktRechtsEnBlijftStaan_data() {
        return [ { tag: "nl 1280", taal: "nl", maat: [1280, 800] },
                 { tag: "fr 670", taal: "fr", maat: [670, 488] } ]
    }
    function test_deActiebalkDoktRechtsEnBlijftStaan(d) {
        TestFabriek.zetTaal(d.taal)
        const vm = ComposietFabriek.scherm("composiet")
        const view = open(vm, d.maat[0], d.maat[1])
        ComposietFabriek.bereken(vm)
        werk()
        waitForRendering(view)
        naarHetEinde(view)
        const balk = deel(view, "actieBalk")
        const x = (naam) => deel(view, naam).mapToItem(balk, 0, 0).x
        const rand = (naam) => x(naam) + deel(view, naam).width
        // The bar has the screen's width less its margins of 8; close ends at its right edge.
        const pagina = balk.parent
        compare(balk.width, pagina.width - 16)
        verify(Math.abs(rand("sluiten") - balk.width) <= 0.5, "close at the right edge: " + rand("sluiten") + " of " + balk.width)
        verify(rand("opslaanBij1") <= x("sluiten") && rand("opslaanBij2") <= x("sluiten"))
        verify(rand("exporteerCsv") <= x("opslaanBij1"), "export inside the saves")
        verify(rand("naarKaart1") <= x("naarKaart2") && rand("naarKaart2") <= x("kopieer"))
        verify(rand("kopieer") <= x("afdrukken"), "print after copy")
        compare(deel(view, "afdrukken").parent, deel(view, "kopieer").parent, "print is of the left group")
        for (const naam of ["naarKaart1", "kopieer", "afdrukken", "exporteerCsv", "opslaanBij2", "sluiten"])
            verify(inBeeld(view, deel(view, naam)), naam + " in the window")

        const namen = ["naarKaart1", "naarKaart2", "kopieer", "afdrukken", "exporteerCsv", "opslaanBij1", "opslaanBij2", "sluiten"]
        const plekken = namen.map(n => deel(view, n).mapToItem(view, 0, 0))
        mouseClick(deel(view, "exporteerCsv"))
        werk()
        waitForRendering(view)
        const status = deel(view, "status")
        verify(status.visible && status.text.indexOf("/home/anna/Documenten/Sternwald/") >= 0, status.text)
        verify(!status.truncated, "the path in full")
        for (let i = 0; i < namen.length; ++i) {
            const nu = deel(view, namen[i]).mapToItem(view, 0, 0)
            compare(nu.x, plekken[i].x, namen[i])
            compare(nu.y, plekken[i].y, namen[i])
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
