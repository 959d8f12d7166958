import QtQuick
import QtQuick.Controls
import QtTest
import Vededuvezi

import "../gedeeld"

// The sector lists are opaque values for the circles; what they hold is the view model's
// test. Here: the switches write the view model, the bar and the three cards, the tabs.
SchermTest {
    name: "PlaneetverdelingView"

    function test_deSchakelaarsEnDeCirkels() {
        const view = open(PlanetenFabriek.verdeling(""), 1280, 800)
        verify(!view.vm.incHoeken)
        mouseClick(deel(view, "incHoeken"))
        verify(view.vm.incHoeken)
        verify(deel(view, "incHoeken").checked)
        mouseClick(deel(view, "incAlleZichtbaar"))
        verify(view.vm.incAlleZichtbaar)
        verify(!view.vm.incChiron)

        // Three cards of one width, side by side.
        const kwadranten = deel(view, "kwadranten")
        const ow = deel(view, "hemisferen")
        const horizon = deel(view, "horizon")
        verify(kwadranten.width > 200)
        verify(Math.abs(kwadranten.width - ow.width) < 1.5)
        verify(Math.abs(ow.width - horizon.width) < 1.5)
        verify(ow.x > kwadranten.x && horizon.x > ow.x)
        compare(kwadranten.kop, "Kwadranten")

        TestFabriek.zetTaal("en")
        compare(deel(view, "incAsteroiden").text, "+ Major asteroids (Ceres/Pallas/Juno/Vesta)")
        compare(horizon.kop, "Horizon (above / below)")
        TestFabriek.zetTaal("nl")

        mouseClick(deel(view, "tabEducatie"))
        compare(deel(view, "tabPaginas").currentIndex, 1)
        verify(deel(view, "educatieAstroloog").checked)
    }

    function test_smalVensterHoudtDeKaartenGelijk() {
        const view = open(PlanetenFabriek.verdeling("zonder huizen"), 700, 500)
        const kwadranten = deel(view, "kwadranten")
        const horizon = deel(view, "horizon")
        verify(Math.abs(kwadranten.width - horizon.width) < 1.5)
        // One under the other, each as wide as the page, the circles readable.
        compare(kwadranten.x, horizon.x)
        verify(horizon.y > kwadranten.y)
        verify(kwadranten.height >= 320)
    }
}
