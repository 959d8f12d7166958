import QtQuick
import QtQuick.Controls
import QtTest
import Vededuvezi

import "../gedeeld"

SchermTest {
    name: "PlaneetwaarderingView"

    function rij(view, i) {
        const lijst = deel(view, "rijenLijst")
        lijst.positionViewAtIndex(i, ListView.Contain)
        return deel(lijst, "waarderingRij" + i)
    }

    function test_deRijenHunKleurenEnDeMineureKolom() {
        const view = open(PlanetenFabriek.waardering(""), 1280, 800)
        compare(deel(view, "rijenLijst").count, 4)
        // The Sun, the Moon, Venus, Mars.
        compare(rij(view, 3).modelData.majeureStatus, "Domicilie")
        compare(rij(view, 3).modelData.score, "+8")
        compare(deel(rij(view, 3), "score").color, Stijl.waardigheidPositief)
        compare(deel(rij(view, 2), "majeur").color, Stijl.waardigheidNegatief)
        compare(deel(rij(view, 2), "score").text, "-5")
        compare(deel(rij(view, 1), "majeur").text, "Peregrien")
        verify(deel(rij(view, 1), "majeur").color !== Stijl.waardigheidPositief)
        verify(deel(rij(view, 1), "majeur").color !== Stijl.waardigheidNegatief)

        verify(!deel(view, "kopMineur").visible)
        verify(!deel(rij(view, 3), "mineur").visible)
        mouseClick(deel(view, "toonMineure"))
        verify(view.vm.toonMineure)
        verify(deel(view, "kopMineur").visible)
        compare(deel(rij(view, 3), "mineur").text, "Termen + Gezicht")

        mouseClick(rij(view, 3))
        compare(view.vm.geselecteerdeIndex, 3)
        TestFabriek.zetTaal("en")
        compare(view.vm.geselecteerdeIndex, -1)
        compare(rij(view, 3).modelData.majeureStatus, "Domicile")
        TestFabriek.zetTaal("nl")
    }

    function test_zonderWiel() {
        const view = open(PlanetenFabriek.waardering("zonder wiel"), 1280, 800)
        verify(!deel(view, "wiel").visible)
        verify(!deel(view, "splitter").visible)
        verify(deel(view, "tabKolom").x > view.width / 3)
    }
}
