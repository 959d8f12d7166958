import QtQuick
import QtQuick.Controls
import QtTest
import Vededuvezi

import "../gedeeld"

SchermTest {
    name: "LocalSpaceView"

    // The compass page follows the tab's height without a loop between the two, in a large
    // and in the smallest window; in the low one the page keeps its 460 pixels, or what the
    // compass's least height and the whole tool bar need, and scrolls.
    function test_hetKompasOpentZonderBindingslus_data() {
        return [ { tag: "1280x800", breedte: 1280, hoogte: 800 }, { tag: "670x488", breedte: 670, hoogte: 488 } ]
    }
    function test_hetKompasOpentZonderBindingslus(rij) {
        failOnWarning(/Binding loop/)
        const view = open(LocalSpaceFabriek.scherm(), rij.breedte, rij.hoogte)
        werk()
        waitForRendering(view)
        const scroll = deel(view, "kompasScroll")
        compare(deel(view, "kompasPagina").height,
                Math.max(scroll.height, 460, 160 + deel(view, "kompasWerkbalk").implicitHeight))
        verify(scroll.height > 0)
    }

    // Whether `item` lies whole within the window of `view`.
    function inBeeld(view, item) {
        const p = item.mapToItem(view, 0, 0)
        return item.visible && p.x >= -0.5 && p.y >= -0.5 && p.x + item.width <= view.width + 0.5
               && p.y + item.height <= view.height + 0.5
    }

    // At every size, in the longest languages, the compass page scrolls as far as the line under
    // its buttons that tells how a copy or an export went; when that line fills, no button
    // moves: a second click lands where the first did.
    function test_deUitkomstVanDeExportIsTeZienEnDeKnoppenBlijven_data() {
        const uit = []
        for (const taal of ["de", "fr"])
            for (const maat of [[670, 488], [900, 488], [1050, 648]])
                uit.push({ tag: taal + " " + maat[0] + " x " + maat[1], taal: taal, maat: maat })
        return uit
    }
    function test_deUitkomstVanDeExportIsTeZienEnDeKnoppenBlijven(d) {
        TestFabriek.zetTaal(d.taal)
        const view = open(LocalSpaceFabriek.scherm(), d.maat[0], d.maat[1])
        werk()
        waitForRendering(view)
        // The user turns the wheel over the compass (without a background picture it does not
        // zoom) down to the page's end.
        const scroll = deel(view, "kompasScroll")
        const flick = scroll.contentItem
        for (let i = 0; i < 20 && flick.contentY < flick.contentHeight - flick.height - 0.5; ++i) {
            mouseWheel(scroll, scroll.width / 2, 30, 0, -240)
            tryVerify(() => !flick.moving)
        }
        verify(flick.contentY >= flick.contentHeight - flick.height - 0.5, "the page's end")
        const status = deel(view, "statusTekst")
        verify(inBeeld(view, status), "the outcome's line in the window")
        const namen = ["kompasKopieren", "kompasOpslaan", "kompasPdf", "achtergrondKiezen", "achtergrondHerstellen"]
        for (const naam of namen) verify(inBeeld(view, deel(view, naam)), naam + " in the window")
        const plekken = namen.map(n => deel(view, n).mapToItem(view, 0, 0))
        mouseClick(deel(view, "kompasKopieren"))
        werk()
        waitForRendering(view)
        compare(status.text, d.taal === "de" ? "Kopiert" : "Copié")
        verify(inBeeld(view, status))
        for (let i = 0; i < namen.length; ++i) {
            const nu = deel(view, namen[i]).mapToItem(view, 0, 0)
            compare(nu.x, plekken[i].x, namen[i])
            compare(nu.y, plekken[i].y, namen[i])
        }
        TestFabriek.zetTaal("nl")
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
