import QtQuick
import QtQuick.Controls
import QtTest
import Vededuvezi

import "../gedeeld"

SchermTest {
    name: "LiveHoroscoopView"

    function test_hetWielEnDeTabellenVanHetMomentNaHetRekenen() {
        const view = open(LiveFabriek.scherm(), 1280, 800)
        werk()
        compare(deel(view, "tijd").tijd, "13:00")
        verify(deel(view, "volgtKlok").visible)
        // While the clock is followed no busy bar flashes every second.
        verify(!deel(view, "bezigPlek").visible)
        compare(deel(view, "plaatsnaam").text, "Amsterdam")
        verify(deel(view, "positieLijst").count > 10)
        mouseClick(deel(view, "tab2"))
        verify(deel(view, "aspectLijst").count > 0)
        mouseClick(deel(view, "tab3"))
        compare(deel(view, "huisLijst").count, 12)
        verify(deel(view, "kaartRegel").text.indexOf("Amsterdam") > 0)
    }

    // Following the clock over a whole minute, the field keeps its seconds: "13:59:59", then
    // "14:00:00" (Amsterdam, UT+1), also while it has the focus; a typed time shows them too
    // once the field is left.
    function test_hetTijdveldOpEenHeleMinuut() {
        const view = open(LiveFabriek.schermMetKlok(12, 59, 58), 1280, 800)
        werk()
        const veld = deel(view, "tijd")
        LiveFabriek.tik()
        werk()
        compare(veld.text, "13:59:59")
        LiveFabriek.tik()
        werk()
        compare(veld.text, "14:00:00")
        veld.forceActiveFocus()
        LiveFabriek.tik()
        werk()
        compare(veld.text, "14:00:01")
        veld.selectAll()
        keyClick(Qt.Key_Delete)
        for (const teken of "15:30")
            keyClick(teken)
        keyClick(Qt.Key_Tab)
        compare(veld.text, "15:30:00")
        compare(view.vm.huidigTijd, "15:30")
    }

    TextMetrics { id: maat }

    // The planets table in every language at the smallest and the usual window: each heading
    // at its full size within its column, a gap before the next one, the whole table inside
    // the list, and a row's declination clear of its latitude.
    function test_dePlaneetkoppenStaanVrijInElkeTaal() {
        try {
            planeetKoppenInElkeTaal()
        } finally {
            TestFabriek.zetTaal("nl")
        }
    }
    function planeetKoppenInElkeTaal() {
        const koppen = ["kopPunt", "kopLengte", "kopHuis", "kopDeclinatie", "kopBreedte", "kopITjing"]
        for (const taal of ["de", "fr", "en", "nl"]) {
            for (const maatVenster of [[900, 600], [1280, 800]]) {
                TestFabriek.zetTaal(taal)
                const view = open(LiveFabriek.scherm(), maatVenster[0], maatVenster[1])
                werk()
                mouseClick(deel(view, "tab1"))
                const lijst = deel(view, "planeetLijst")
                tryVerify(() => lijst.itemAtIndex(0) !== null)
                const wat = taal + " " + maatVenster[0]
                for (let i = 0; i < koppen.length; ++i) {
                    const kop = deel(view, koppen[i])
                    maat.font = kop.font
                    maat.text = kop.text
                    verify(maat.advanceWidth <= kop.width, wat + ": " + kop.text + " fits its column")
                    if (i + 1 < koppen.length)
                        verify(kop.x + kop.width + 4 <= deel(view, koppen[i + 1]).x, wat + ": a gap after " + kop.text)
                    else
                        verify(kop.x + kop.width <= lijst.width, wat + ": the table fits the list")
                }
                const rij = lijst.itemAtIndex(0)
                const declinatie = findChild(rij, "declinatie")
                verify(declinatie.x + declinatie.contentWidth + 4 <= findChild(rij, "breedte").x, wat + ": the row's columns")
            }
        }
    }

    function test_eenStapStoptDeKlokEnNuVolgtHemWeer() {
        const view = open(LiveFabriek.scherm(), 1280, 800)
        werk()
        mouseClick(deel(view, "volgendeStap"))
        verify(!deel(view, "volgtKlok").visible)
        werk()
        mouseClick(deel(view, "nu"))
        verify(deel(view, "volgtKlok").visible)
    }

    function test_eenGekozenPlaatsVerzetDeKaartEnSluitDeLijst() {
        const view = open(LiveFabriek.scherm(), 1280, 800)
        werk()
        const veld = deel(view, "plaatsZoek")
        mouseClick(veld)
        keyClick("N")
        keyClick("e")
        keyClick("w")
        mouseClick(deel(view, "zoekKnop"))
        werk()
        const suggesties = deel(view, "suggesties")
        verify(suggesties.visible)
        // The list opens under its field, its left edge at the field's.
        const links = veld.mapToItem(view, 0, veld.height)
        const lijst = suggesties.mapToItem(view, 0, 0)
        fuzzyCompare(lijst.x, links.x, 0.5)
        verify(lijst.y >= links.y - 0.5, "the list at " + lijst.y + " under the field's foot at " + links.y)
        view.vm.kiesLocatie(0)
        verify(!deel(view, "suggesties").visible)
        compare(deel(view, "plaatsnaam").text, "New York, Verenigde Staten")
        compare(veld.text, "")
        werk()
        verify(deel(view, "kaartRegel").text.indexOf("New York") > 0)
    }

    function test_escapeZetDeLijstWeg() {
        const view = open(LiveFabriek.scherm(), 1280, 800)
        werk()
        const veld = deel(view, "plaatsZoek")
        mouseClick(veld)
        keyClick("N")
        keyClick("e")
        keyClick("w")
        mouseClick(deel(view, "zoekKnop"))
        werk()
        const suggesties = deel(view, "suggesties")
        verify(suggesties.visible)
        // Escape in the field puts the list away; the search again brings it back.
        mouseClick(veld)
        keyClick(Qt.Key_Escape)
        verify(!suggesties.visible, "Escape in the field")
        mouseClick(deel(view, "zoekKnop"))
        werk()
        verify(suggesties.visible)
        // Escape in the list too, and the field has the focus again.
        mouseClick(veld)
        keyClick(Qt.Key_Down)
        verify(deel(view, "plaatsSuggesties").activeFocus)
        keyClick(Qt.Key_Escape)
        verify(!suggesties.visible, "Escape in the list")
        verify(veld.activeFocus)
        // Typing on brings it back.
        keyClick("Y")
        werk()
        verify(suggesties.visible, "typing on")
    }

    // A press elsewhere puts the list away and still does what it does there (here: a tab
    // of the side panel opens); a press in the field or a choice in the list does not.
    function test_eenKlikErnaastZetDeLijstWeg() {
        const view = open(LiveFabriek.scherm(), 1280, 800)
        werk()
        const veld = deel(view, "plaatsZoek")
        mouseClick(veld)
        keyClick("N")
        keyClick("e")
        keyClick("w")
        mouseClick(deel(view, "zoekKnop"))
        werk()
        const suggesties = deel(view, "suggesties")
        verify(suggesties.visible)
        mouseClick(veld)
        verify(suggesties.visible, "a press in the field")
        mouseClick(deel(view, "tab2"))
        verify(!suggesties.visible, "a press on a tab")
        verify(deel(view, "aspectLijst").visible, "the tab opened under the press")
        mouseClick(deel(view, "zoekKnop"))
        werk()
        verify(suggesties.visible)
        const lijst = deel(view, "plaatsSuggesties")
        mouseClick(lijst.itemAtIndex(0))
        werk()
        verify(!suggesties.visible)
        compare(deel(view, "plaatsnaam").text, "New York, Verenigde Staten")
    }

    function test_hetPaneelVerbergtZich() {
        const view = open(LiveFabriek.scherm(), 1280, 800)
        werk()
        verify(deel(view, "zijPaneel").visible)
        view.vm.togglePaneelCommand.execute()
        verify(!deel(view, "zijPaneel").visible)
    }

    function kolom(view, i) {
        return deel(view, "LiveLayout").kolommen[i]
    }

    function test_dePlanetenEnDeWielinstellingenHebbenEenTab() {
        const view = open(LiveFabriek.scherm(), 1280, 800)
        werk()
        mouseClick(deel(view, "tab1"))
        compare(view.vm.actieveTab, 1)
        const lijst = deel(view, "planeetLijst")
        compare(lijst.count, view.vm.planeten.count)
        verify(lijst.count > 10)
        mouseClick(deel(view, "tab4"))
        const paneel = deel(view, "instellingenPaneel")
        verify(paneel.visible)
        verify(paneel.vm === view.vm.settingsPanelViewModel)
    }

    function test_hetMiniAspectrasterVolgtDeInstelling() {
        const view = open(LiveFabriek.scherm(), 1280, 800)
        werk()
        const raster = deel(view, "gridPaneel")
        verify(!raster.visible)
        view.vm.settingsPanelViewModel.toonMiniAspectGrid = true
        verify(raster.visible)
        waitForRendering(view)
        // In the lower left corner of the wheel's canvas.
        const canvas = deel(view, "WielCanvas")
        const p = raster.mapToItem(canvas, 0, raster.height)
        verify(Math.abs(p.x - 8) < 1.5, "x " + p.x)
        verify(Math.abs(canvas.height - p.y - 8) < 1.5, "bottom " + p.y)
        view.vm.settingsPanelViewModel.toonMiniAspectGrid = false
    }

    function test_eenNieuwMomentHoudtDeRijenVanDeLijst() {
        const view = open(LiveFabriek.scherm(), 1280, 800)
        werk()
        const lijst = deel(view, "positieLijst")
        tryVerify(() => lijst.itemAtIndex(0) !== null)
        const eerste = lijst.itemAtIndex(0)
        verify(findChild(eerste, "lengte") !== null)
        const tekst = findChild(eerste, "lengte").text
        mouseClick(deel(view, "volgendeStap"))
        werk()
        // The same delegate, showing the new moment.
        verify(lijst.itemAtIndex(0) === eerste)
        verify(findChild(eerste, "lengte").text !== tekst)
    }

    function test_deKolommenVanHetPaneel() {
        const view = open(LiveFabriek.scherm(), 1280, 800)
        werk()
        // At first 300, or as wide as the planets table where that is wider.
        verify(view.paneelBegin >= 300 && view.paneelBegin >= view.planeetBreedte)
        compare([kolom(view, 1).breedte, kolom(view, 2).breedte, kolom(view, 2).minimum], [4, view.paneelBegin, 200])
        kolom(view, 2).zetPixels(420)
        view.vm.paneelZichtbaar = false
        compare([kolom(view, 1).breedte, kolom(view, 2).breedte, kolom(view, 2).minimum], [0, 0, 0])
        verify(!deel(view, "splitter").visible)
        view.vm.paneelZichtbaar = true
        compare(kolom(view, 2).breedte, 420)
        const splitter = deel(view, "splitter")
        mouseDoubleClickSequence(splitter, 2, splitter.height / 2)
        compare(kolom(view, 2).breedte, view.paneelBegin)
        compare(kolom(view, 0).eenheid, KolomDefinitie.Ster)
    }
}
