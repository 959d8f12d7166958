import QtQuick
import QtQuick.Controls
import QtTest
import Vededuvezi

import "../gedeeld"

// Beside the side bar of the smallest window (900 × 600: 670 × 488 for the screen) a wheel
// beside tables would shrink below the size at which its glyphs stay apart: there it gives
// way and the tables take the whole width; in a window of 1280 × 800 it stands beside them at
// a legible size again. The composite drawing keeps its wheel and lets the source tables go;
// the two-wheel screen and the transit drawing keep their wheels legible.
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
                { tag: "uurhoek", maak: () => UurhoekFabriek.scherm("wiel") }]
    }

    function test_hetWielWijktVoorDeTabellen_data() {
        const uit = []
        for (const taal of ["de", "fr"])
            for (const s of schermen())
                uit.push({ tag: s.tag + " " + taal, maak: s.maak, taal: taal, ofLeesbaar: s.ofLeesbaar || false,
                           lichaam: s.lichaam || "lichaam", wiel: s.wiel || "wiel" })
        return uit
    }
    function test_hetWielWijktVoorDeTabellen(d) {
        TestFabriek.zetTaal(d.taal)
        let view = open(d.maak(), 670, 488)
        let lichaam = deel(view, d.lichaam)
        const wielKolom = lichaam.kolommen[0]
        if (d.ofLeesbaar && !wielKolom.geweken) {
            verify(lichaam.kolomBreedte(0) >= Stijl.wielLeesbaar, "a wheel column of " + lichaam.kolomBreedte(0) + " px")
            verify(deel(view, d.wiel).width >= Stijl.wielLeesbaar - 16)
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
        verify(lichaam.kolomBreedte(0) >= Stijl.wielLeesbaar, lichaam.kolomBreedte(0) + " px")
        verify(deel(view, d.wiel).width >= Stijl.wielLeesbaar - 16)
    }

    // The screens that show a wheel and little beside it keep it at a legible size in the
    // smallest window too (the page scrolls where it is too low), and give the tables beside
    // it their room.
    function test_eenWielZonderTabellenBlijftLeesbaar_data() {
        const uit = []
        for (const taal of ["de", "fr"])
            for (const maat of [[670, 488], [1280, 800]]) {
                uit.push({ tag: "twee wielen " + taal + " " + maat[0], taal: taal, maat: maat,
                           maak: () => TweeWielenFabriek.scherm(true), laad: (vm) => TweeWielenFabriek.laad(vm),
                           wielen: ["wielLinks", "wielRechts"], tweedeKaart: true })
                uit.push({ tag: "horoscoop + transits " + taal + " " + maat[0], taal: taal, maat: maat,
                           maak: () => TransitTekeningFabriek.scherm(), laad: (vm) => TransitTekeningFabriek.laad(vm),
                           wielen: ["wiel"], tabellen: "tabelKolom" })
            }
        return uit
    }
    function test_eenWielZonderTabellenBlijftLeesbaar(d) {
        TestFabriek.zetTaal(d.taal)
        const vm = d.maak()
        const view = open(vm, d.maat[0], d.maat[1])
        d.laad(vm)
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
            tryVerify(() => deel(view, "synastrieRol").height > 60, 5000, "a band of several lines")
        }
        for (const naam of d.wielen) {
            const wiel = deel(view, naam)
            const zijde = Math.min(wiel.width, wiel.height)
            verify(zijde >= Stijl.wielLeesbaar - 16, naam + " drawn " + wiel.width + " × " + wiel.height)
        }
        if (d.tabellen)
            verify(deel(view, d.tabellen).width >= 300, "the tables keep " + deel(view, d.tabellen).width + " px")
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
        verify(!deel(view, "bron1").visible)
        verify(!deel(view, "bron2").visible)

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
