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
        compare([kolom(view, 1).breedte, kolom(view, 2).breedte, kolom(view, 2).minimum], [4, 300, 200])
        kolom(view, 2).zetPixels(420)
        view.vm.paneelZichtbaar = false
        compare([kolom(view, 1).breedte, kolom(view, 2).breedte, kolom(view, 2).minimum], [0, 0, 0])
        verify(!deel(view, "splitter").visible)
        view.vm.paneelZichtbaar = true
        compare(kolom(view, 2).breedte, 420)
        const splitter = deel(view, "splitter")
        mouseDoubleClickSequence(splitter, 2, splitter.height / 2)
        compare(kolom(view, 2).breedte, 300)
        compare(kolom(view, 0).eenheid, KolomDefinitie.Ster)
    }
}
