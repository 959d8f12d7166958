import QtQuick
import QtQuick.Controls
import QtTest
import Vededuvezi

import "../gedeeld"

SchermTest {
    name: "AspectGridView"

    function test_rasterEnLegenda() {
        const view = open(AspectrasterFabriek.raster(""), 1280, 800)
        compare(view.vm.kolomKoppen.length, 3)
        const maan = deel(view, "gridRij1")
        compare(deel(maan, "rijKop").Accessible.name, "Maan")
        const cel = deel(maan, "cel0")
        compare(cel.modelData.orb, "2,3\u00B0")
        compare(cel.modelData.symbool, "\u260C")
        // A tint over the background; the upper triangle stays clear.
        verify(cel.color.a > 0)
        compare(findChild(deel(view, "gridRij0"), "cel1"), null)
        compare(deel(deel(view, "gridRij0"), "cel0").modelData.symbool, "\u2022")
        compare(deel(deel(view, "gridRij2"), "cel0").modelData.orb, "0,1\u00B0")
        // 3 points: a header of 28 and three rows of 44; four columns of 56.
        const raster = deel(view, "raster")
        compare(raster.width, 4 * 56)
        compare(raster.height, 28 + 3 * 44)
        compare(view.vm.legenda.count, 5)
        verify(deel(view, "legenda").visible)
        mouseClick(deel(view, "tabEducatie"))
        compare(deel(view, "tabPaginas").currentIndex, 1)
        verify(deel(view, "legenda").visible, "the legend stays under both tabs")
    }

    function test_taal() {
        const view = open(AspectrasterFabriek.raster(""), 1280, 800)
        TestFabriek.zetTaal("en")
        compare(deel(deel(view, "gridRij1"), "cel0").modelData.orb, "2.3\u00B0")
        compare(deel(deel(view, "gridRij1"), "rijKop").Accessible.name, "Moon")
        compare(view.vm.schermTitel, "Aspects (grid) \u2014 Vera")
        TestFabriek.zetTaal("nl")
    }

    function test_zonderWiel() {
        const view = open(AspectrasterFabriek.raster("zonder wiel"), 1280, 800)
        verify(!deel(view, "wiel").visible)
        verify(!deel(view, "splitter").visible)
        verify(deel(view, "tabKolom").x > view.width / 3)
    }
}
