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
        mouseClick(deel(view, "tabAspecten"))
        verify(deel(view, "aspectLijst").count > 0)
        mouseClick(deel(view, "tabHuizen"))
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
        verify(deel(view, "suggesties").visible)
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
        verify(deel(view, "tabelKolom").visible)
        view.vm.togglePaneelCommand.execute()
        verify(!deel(view, "tabelKolom").visible)
    }
}
