import QtQuick
import QtQuick.Controls
import QtTest
import Vededuvezi

import "../gedeeld"

SchermTest {
    name: "LocalSpaceView"

    // The compass page follows the tab's height without a loop between the two, in a large
    // and in the smallest window; in the low one the page keeps its 460 pixels and scrolls.
    function test_hetKompasOpentZonderBindingslus_data() {
        return [ { tag: "1280x800", breedte: 1280, hoogte: 800 }, { tag: "670x488", breedte: 670, hoogte: 488 } ]
    }
    function test_hetKompasOpentZonderBindingslus(rij) {
        failOnWarning(/Binding loop/)
        const view = open(LocalSpaceFabriek.scherm(), rij.breedte, rij.hoogte)
        werk()
        waitForRendering(view)
        const scroll = deel(view, "kompasScroll")
        compare(deel(view, "kompasPagina").height, Math.max(scroll.height, 460))
        verify(scroll.height > 0)
    }

    function test_smalVensterSmallereZijkolom() {
        const view = open(LocalSpaceFabriek.scherm(), 1280, 800)
        werk()
        compare(deel(view, "zijkolom").width, 320)
        view.width = 670
        view.height = 500
        waitForRendering(view)
        compare(deel(view, "zijkolom").width, 230)
        verify(deel(view, "kompasScroll").width > 300)
    }

    function test_kompasMetAchtergrondknoppenDieVolgenOpHetBeeld() {
        const view = open(LocalSpaceFabriek.scherm(), 1280, 800)
        werk()
        verify(deel(view, "kompas").azimuten !== undefined)
        verify(deel(view, "kompasKopieren").enabled)
        verify(deel(view, "achtergrondKiezen").enabled)
        for (const naam of ["achtergrondVerwijderen", "achtergrondDraaien", "achtergrondZoomIn", "achtergrondZoomUit",
                            "achtergrondHerstellen"])
            verify(!deel(view, naam).enabled, naam)
        verify(!deel(view, "achtergrondHint").visible)
        verify(!deel(view, "transparantieRij").visible)
        verify(!deel(view, "gerelokaliseerdBadge").visible)
        verify(!deel(view, "resetKnop").enabled)
    }

    function test_richtingenHulpringenEnProjectieGaanNaarHetScherm() {
        const vm = LocalSpaceFabriek.scherm()
        const view = open(vm, 1280, 800)
        werk()
        const keuze = deel(view, "kompasrichtingen")
        compare(keuze.currentText, "16")
        keuze.currentIndex = 0
        keuze.activated(0)
        compare(vm.aantalKompasrichtingen, 8)
        compare(deel(view, "kompas").aantalKompasrichtingen, 8)
        mouseClick(deel(view, "hulpringen"))
        verify(vm.toonHulpringen)
        verify(deel(view, "kompas").toonHulpringen)
        mouseClick(deel(view, "tabKaart"))
        mouseClick(deel(view, "projectieMercator"))
        compare(vm.projectie, 1)
        compare(deel(view, "LocalSpaceKaart").projectie, 1)
        verify(!deel(view, "projectieVlak").checked)
    }

    function test_plaatsKiezenRelokaliseertEnTerugHerstelt() {
        TestFabriek.zetTaal("en")
        const vm = LocalSpaceFabriek.scherm()
        const view = open(vm, 1280, 800)
        werk()
        const zoeken = deel(view, "plaatsZoeken")
        mouseClick(zoeken.veld)
        keyClick("L")
        keyClick("i")
        keyClick(Qt.Key_Return)
        werk()
        tryVerify(() => zoeken.lijst.count === 2)
        // The suggestions are laid out on the next frame; click once they are in place.
        tryVerify(() => zoeken.lijst.itemAtIndex(0) !== null && zoeken.lijst.itemAtIndex(0).height > 0)
        waitForRendering(view)
        mouseClick(zoeken.lijst.itemAtIndex(0))
        werk()
        tryVerify(() => deel(view, "gerelokaliseerdBadge").visible)
        verify(deel(view, "resetKnop").enabled)
        compare(deel(view, "actievePlaats").text, "Lima (Peru)")
        compare(deel(view, "LocalSpaceKaart").actieveLocatie.y, -12.05)
        mouseClick(deel(view, "resetKnop"))
        werk()
        verify(!deel(view, "gerelokaliseerdBadge").visible)
        verify(!deel(view, "resetKnop").enabled)
        TestFabriek.zetTaal("nl")
    }

    function test_klikOpLegeKaartWistDeSelectie() {
        TestFabriek.zetTaal("en")
        const vm = LocalSpaceFabriek.scherm()
        const view = open(vm, 1280, 800)
        werk()
        vm.selecteerAzimutCommand.execute(0)
        verify(deel(view, "detailKop").text.length > 0)
        mouseClick(deel(view, "tabKaart"))
        const kaart = deel(view, "LocalSpaceKaart")
        // Far out in the southern ocean, at zoom 12, no line of an Amsterdam chart passes.
        kaart.zoomNaarLocatie(-60, 60, 12)
        waitForRendering(kaart)
        mouseClick(kaart, kaart.width / 2, kaart.height / 2)
        compare(vm.geselecteerdeLijn, -1)
        compare(deel(view, "detailTekst").text, "Click a line to view its meaning.")
        TestFabriek.zetTaal("nl")
    }
}
