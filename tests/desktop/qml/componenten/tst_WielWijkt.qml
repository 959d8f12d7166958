import QtQuick
import QtQuick.Controls
import QtTest
import Vededuvezi

import "../gedeeld"

// Beside the side bar of the smallest window (900 × 600: 670 × 488 for the screen) a wheel
// beside tables would shrink below the size at which its glyphs stay apart: there it gives
// way and the tables take the whole width; in a window of 1280 × 800 it stands beside them at
// a legible size again. The transit drawing's wheel, round and ringed by the transits, counts
// the height too and the legible size of a wheel with a ring. The two-wheel screen's wheels
// give way to the bands under them; the composite drawing keeps its wheel and puts both
// source tables on one side of it.
SchermTest {
    name: "WielWijkt"

    function cleanup() { TestFabriek.zetTaal("nl") }

    // Each screen with the names of its grid and its wheel ("lichaam" and "wiel" when not given).
    function schermen() {
        return [{ tag: "kaartgegevens", maak: () => KaartgegevensFabriek.scherm("gewoon") },
                { tag: "decanaten", maak: () => GetallenFabriek.decanaten("gewoon") },
                { tag: "halfsommen", maak: () => GetallenFabriek.halfsommen("gewoon") },
                { tag: "dispositoren", maak: () => DispositorenFabriek.scherm("gewoon") },
                { tag: "planeetwaardering", maak: () => PlanetenFabriek.waardering("gewoon") },
                { tag: "heerschap", maak: () => HeerschapFabriek.scherm(false), lichaam: "heerschapLichaam", wiel: "heerschapWiel" },
                { tag: "digniteiten", maak: () => DigniteitenFabriek.scherm(), lichaam: "digniteitenLichaam", wiel: "digniteitenWiel" },
                { tag: "tijdsheren", maak: () => TijdsherenFabriek.scherm(), lichaam: "tijdsherenLichaam", wiel: "tijdsherenWiel" },
                { tag: "archetypen", maak: () => ArchetypenFabriek.metWiel(), lichaam: "archetypenLichaam", wiel: "archetypenWiel" },
                { tag: "notities", maak: () => NotitiesFabriek.scherm(2), lichaam: "notitiesLichaam", wiel: "notitiesWiel" },
                { tag: "progressies", maak: () => ProgressiesFabriek.scherm(false, false), lichaam: "progressiesLichaam", wiel: "progressiesWiel" },
                // The transits' wheel gives up room to the table shown only down to its
                // legible width: where the table leaves it that much, it stays.
                { tag: "transits", maak: () => TransitsFabriek.transities(false), ofLeesbaar: true },
                { tag: "antiscia", maak: () => GetallenFabriek.antiscia("gewoon") },
                { tag: "uurhoek", maak: () => UurhoekFabriek.scherm("wiel") },
                // Where its room beside the tables and its height leave it legible, it stays.
                { tag: "horoscoop + transits", maak: () => TransitTekeningFabriek.scherm(), lichaam: "splitGebied",
                  ofLeesbaar: true, leesbaar: Stijl.wielMetRingLeesbaar, marge: 0 }]
    }

    function test_hetWielWijktVoorDeTabellen_data() {
        const uit = []
        for (const taal of ["de", "fr"])
            for (const s of schermen())
                uit.push({ tag: s.tag + " " + taal, maak: s.maak, taal: taal, ofLeesbaar: s.ofLeesbaar || false,
                           lichaam: s.lichaam || "lichaam", wiel: s.wiel || "wiel",
                           leesbaar: s.leesbaar || Stijl.wielLeesbaar, marge: s.marge === undefined ? 16 : s.marge })
        return uit
    }
    function test_hetWielWijktVoorDeTabellen(d) {
        TestFabriek.zetTaal(d.taal)
        let view = open(d.maak(), 670, 488)
        let lichaam = deel(view, d.lichaam)
        const wielKolom = lichaam.kolommen[0]
        if (d.ofLeesbaar && !wielKolom.geweken) {
            verify(lichaam.kolomBreedte(0) >= d.leesbaar, "a wheel column of " + lichaam.kolomBreedte(0) + " px")
            const wiel = deel(view, d.wiel)
            verify(Math.min(wiel.width, wiel.height) >= d.leesbaar - d.marge, "a wheel of " + wiel.width + " × " + wiel.height)
        } else {
            verify(wielKolom.geweken, "a wheel column of " + lichaam.kolomBreedte(0) + " px gives way")
            compare(lichaam.kolomBreedte(0), 0)
            compare(lichaam.kolomBreedte(1), 0)
            compare(lichaam.kolomBreedte(2), lichaam.width)
            verify(deel(view, d.wiel).width <= 0, "no wheel drawn")
        }

        view = open(d.maak(), 1280, 800)
        lichaam = deel(view, d.lichaam)
        verify(!lichaam.kolommen[0].geweken)
        verify(lichaam.kolomBreedte(0) >= d.leesbaar, lichaam.kolomBreedte(0) + " px")
        const wiel = deel(view, d.wiel)
        verify(Math.min(wiel.width, wiel.height) >= d.leesbaar - d.marge, "a wheel of " + wiel.width + " × " + wiel.height)
    }

    // The two wheels side by side take what the heads over them and the band under them leave;
    // where that is less than a wheel's legible width they give way and the band takes their
    // room, so that nothing lies below the window: the house differences of one chart in two
    // house systems, or the synastry aspects of two charts. Never a wheel below its legible
    // size, and at 1280 × 800 both wheels.
    function test_tweeWielenWijkenVoorHunBand_data() {
        const uit = []
        for (const taal of ["de", "fr"])
            for (const maat of [[670, 488], [900, 488], [1050, 648], [1280, 800]])
                for (const tweede of [false, true])
                    uit.push({ tag: taal + " " + maat[0] + " " + (tweede ? "synastry" : "houses"), taal: taal,
                               maat: maat, tweedeKaart: tweede })
        return uit
    }
    function test_tweeWielenWijkenVoorHunBand(d) {
        TestFabriek.zetTaal(d.taal)
        const vm = TweeWielenFabriek.scherm(true)
        const view = open(vm, d.maat[0], d.maat[1])
        TweeWielenFabriek.laad(vm)
        werk()
        if (d.tweedeKaart) {
            // Bram's chart on the right, as the user chooses it: the band of synastry aspects
            // under the wheels fills.
            mouseClick(deel(view, "andereRadixRechts"))
            werk()
            const kiezer = deel(view, "PersoonKiezerView")
            tryVerify(() => findChild(kiezer, "persoon_2") !== null)
            mouseClick(findChild(kiezer, "persoon_2"))
            werk()
            tryVerify(() => findChild(kiezer, "Ok").enabled)
            mouseClick(findChild(kiezer, "Ok"))
            werk()
            tryVerify(() => deel(view, "synastrieBand").visible)
        }
        waitForRendering(view)
        const band = deel(view, d.tweedeKaart ? "synastrieBand" : "huisVerschillenBand")
        verify(band.visible)
        const wielen = deel(view, "wielen")
        if (wielen.geweken) {
            for (const naam of ["wielLinks", "wielRechts"])
                verify(deel(view, naam).width <= 0, naam + " gave way")
        } else {
            for (const naam of ["wielLinks", "wielRechts"]) {
                const wiel = deel(view, naam)
                verify(Math.min(wiel.width, wiel.height) >= Stijl.wielLeesbaar, naam + " drawn " + wiel.width + " × " + wiel.height)
            }
        }
        if (d.maat[0] === 1280) verify(!wielen.geweken, "both wheels at 1280 × 800")
        // Everything in the window, the band's last line included: the page does not scroll.
        for (const naam of ["zijdeLinks", "zijdeRechts", "huisSysteemLinks", "huisSysteemRechts", "andereRadixRechts"]) {
            const deelItem = deel(view, naam)
            const rand = deelItem.mapToItem(view, deelItem.width, deelItem.height)
            verify(rand.x <= view.width + 0.5 && rand.y <= view.height + 0.5, naam + " in view")
        }
        const onder = band.mapToItem(view, 0, band.height).y
        verify(onder <= view.height + 0.5, "the band ends at " + onder + " of " + view.height)
        verify(!deel(view, "schermScroll").interactive, "the page does not scroll")
        if (d.tweedeKaart)
            verify(deel(view, "synastrieRol").height >= Math.min(deel(view, "synastrieRol").contentHeight, 2 * 29),
                   "at least two lines of aspects")
    }

    function test_deCompositietekeningHoudtHaarWiel_data() {
        return [{ tag: "composiet de", soort: "composiet", taal: "de" },
                { tag: "davison fr", soort: "davison", taal: "fr" }]
    }
    function test_deCompositietekeningHoudtHaarWiel(d) {
        TestFabriek.zetTaal(d.taal)
        let view = open(ComposietFabriek.scherm(d.soort), 670, 488)
        ComposietFabriek.bereken(view.vm)
        werk()
        let wiel = findChild(deel(view, "tekeningTab"), "wiel")
        verify(wiel !== null)
        verify(wiel.width >= Stijl.wielLeesbaar - 16, "a drawing wheel of " + wiel.width + " px")
        verify(!deel(view, "tekeningTab").bronnenNaastWiel)
        verify(deel(view, "bron1").visible)
        verify(deel(view, "bron2").visible)

        view = open(ComposietFabriek.scherm(d.soort), 1280, 800)
        verify(deel(view, "bron1").visible)
        verify(deel(view, "bron2").visible)
        wiel = findChild(deel(view, "tekeningTab"), "wiel")
        verify(wiel.width >= Stijl.wielLeesbaar - 16)
    }

    // The Davison screen names its own chart in the tabs of each partner's aspects to it.
    function test_deDavisonTabsNoemenDavison() {
        TestFabriek.zetTaal("nl")
        const davison = open(ComposietFabriek.scherm("davison"), 1280, 800)
        compare(deel(davison, "tabP1").text, "P1 × Davison")
        compare(deel(davison, "tabP2").text, "P2 × Davison")
        const composiet = open(ComposietFabriek.scherm("composiet"), 1280, 800)
        compare(deel(composiet, "tabP1").text, "P1 × Composiet")
    }
}
