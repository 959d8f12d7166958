import QtQuick
import QtQuick.Controls
import QtTest
import Vededuvezi

import "../gedeeld"

SchermTest {
    name: "DecanatenView"

    function rij(view, i) {
        const lijst = deel(view, "rijenLijst")
        lijst.positionViewAtIndex(i, ListView.Contain)
        return deel(lijst, "decanaatRij" + i)
    }

    function test_deSystemenEnDeHeersers() {
        const view = open(GetallenFabriek.decanaten(""), 1280, 800)
        const lijst = deel(view, "rijenLijst")
        compare(lijst.count, 2)
        verify(deel(view, "systeemModern").checked)
        // 5° Scorpio, first decan: Pluto (modern); 25° Aries, third decan: Jupiter.
        compare([rij(view, 0).modelData.positie, rij(view, 0).modelData.teken, rij(view, 0).modelData.decanaat,
                 rij(view, 0).modelData.heerser], ["05°00'00\"", "\u264F", "1", "Pluto"])
        compare(rij(view, 1).modelData.heerser, "Jupiter")
        mouseClick(deel(view, "systeemKlassiek"))
        verify(view.vm.isKlassiek)
        verify(!deel(view, "systeemModern").checked)
        compare(rij(view, 0).modelData.heerser, "Mars")
        compare(rij(view, 1).modelData.heerser, "Venus")
        mouseClick(deel(view, "systeemIndisch"))
        compare(rij(view, 0).modelData.heerser, "Mars")
        compare(rij(view, 1).modelData.heerser, "Jupiter")
    }

    function test_alleZichtbarePuntenSelectieEnTaal() {
        const view = open(GetallenFabriek.decanaten(""), 1280, 800)
        mouseClick(deel(view, "alleZichtbarePunten"))
        verify(view.vm.toonAlleZichtbarePunten)
        const lijst = deel(view, "rijenLijst")
        compare(lijst.count, 3)
        // By longitude: the Moon (25°), Chiron (45°), the Sun (215°).
        compare(rij(view, 0).modelData.planeet, "Maan")
        compare(rij(view, 1).modelData.planeet, "Chiron")

        mouseClick(rij(view, 2))
        compare(view.vm.geselecteerdeIndex, 2)
        const bogen = view.vm.wielData
        verify(bogen !== null)
        mouseClick(rij(view, 2))
        compare(view.vm.geselecteerdeIndex, -1)

        TestFabriek.zetTaal("en")
        compare(deel(view, "systeemKlassiek").text, "Chaldean")
        compare(rij(view, 0).modelData.planeet, "Moon")
        compare(view.vm.schermTitel, "Decanates \u2014 Vera")
        TestFabriek.zetTaal("nl")

        mouseClick(deel(view, "tabEducatie"))
        compare(deel(view, "tabPaginas").currentIndex, 1)
        compare(view.vm.educatieItems.count, 5)
    }

    function test_zonderWiel() {
        const view = open(GetallenFabriek.decanaten("zonder wiel"), 1280, 800)
        verify(!deel(view, "wiel").visible)
        verify(!deel(view, "splitter").visible)
        verify(deel(view, "tabKolom").x > view.width / 3)
    }
}
