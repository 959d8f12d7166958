import QtQuick
import QtQuick.Controls
import QtTest
import Vededuvezi

import "../gedeeld"

SchermTest {
    name: "AspectPatronenView"

    function rijen(view) {
        const uit = []
        for (let i = 0; i < view.vm.patronen.count; ++i) uit.push(deel(view, "patroonRij" + i).modelData.naam)
        return uit
    }

    function test_rijenSelectieEnAllesTonen() {
        const view = open(AspectpatronenFabriek.patronen(""), 1280, 800)
        werk()
        verify(view.vm.patronen.count > 2)
        verify(rijen(view).indexOf("T-Vierkant") >= 0)
        verify(rijen(view).indexOf("Yod (Vinger van God)") >= 0)
        verify(!deel(view, "geenPatronen").visible)
        verify(deel(view, "allesTonen").checked)

        const i = rijen(view).indexOf("T-Vierkant")
        const rij = deel(view, "patroonRij" + i)
        // The rows are laid out on the next frame.
        tryVerify(() => deel(view, "patroonRij1").y > rij.y || i > 0)
        compare(rij.modelData.apexTekst, "Mars")
        compare(rij.modelData.puntenTekst, "Mars \u2013 Zon \u2013 Maan")
        mouseClick(deel(rij, "kies"))
        compare(view.vm.geselecteerdeIndex, i)
        verify(deel(rij, "kies").checked)
        verify(!deel(view, "allesTonen").checked)
        mouseClick(deel(view, "allesTonen"))
        verify(view.vm.geenPatroonGeselecteerd)
        verify(!deel(rij, "kies").checked)
        verify(deel(view, "allesTonen").checked)
    }

    function test_schoolEnFilter() {
        const view = open(AspectpatronenFabriek.patronen(""), 1280, 800)
        werk()
        const alle = view.vm.patronen.count
        mouseClick(deel(view, "schoolPtolemaeisch"))
        verify(view.vm.isPtolemaeisch)
        verify(!deel(view, "schoolHarmonisch").checked)
        verify(view.vm.patronen.count < alle)
        compare(rijen(view).indexOf("Yod (Vinger van God)"), -1)
        verify(rijen(view).indexOf("T-Vierkant") >= 0)
        mouseClick(deel(view, "schoolHarmonisch"))
        compare(view.vm.patronen.count, alle)

        // The filter list is folded until its header is clicked; the T-square is the third kind.
        const uitklapper = deel(view, "filterUitklapper")
        verify(!uitklapper.open)
        mouseClick(deel(uitklapper, "uitklapperKop"))
        verify(uitklapper.open)
        const filter = deel(view, "filter2")
        compare(filter.text, "T-Vierkant")
        // The check boxes, made at the unfolding, are laid out on the next frame.
        waitForRendering(view)
        mouseClick(filter)
        verify(!filter.checked)
        compare(rijen(view).indexOf("T-Vierkant"), -1)
        compare(view.vm.patronen.count, alle - 1)
    }

    function test_puntenEnToelichting() {
        const view = open(AspectpatronenFabriek.patronen(""), 1280, 800)
        werk()
        verify(deel(view, "gebruikChiron").checked)
        verify(!deel(view, "toelichtingHoeken").visible)
        mouseClick(deel(view, "gebruikHoeken"))
        verify(view.vm.gebruikHoeken)
        verify(deel(view, "toelichtingHoeken").visible)
        mouseClick(deel(view, "gebruikMaansknoop"))
        verify(deel(view, "toelichtingMaansknoop").visible)
        werk()
        verify(!view.vm.isBezig)
    }

    function test_geenPatronenEnMislukt() {
        const leeg = open(AspectpatronenFabriek.patronen("leeg"), 1280, 800)
        werk()
        verify(deel(leeg, "geenPatronen").visible)
        verify(!deel(leeg, "tabel").visible)
        verify(!deel(leeg, "detectieMislukt").visible)

        const mislukt = open(AspectpatronenFabriek.patronen("mislukt"), 1280, 800)
        werk()
        verify(deel(mislukt, "detectieMislukt").visible)
        verify(!deel(mislukt, "geenPatronen").visible, "a failure is not an empty result")
    }

    function test_taalEnEducatie() {
        const view = open(AspectpatronenFabriek.patronen(""), 1280, 800)
        werk()
        TestFabriek.zetTaal("en")
        compare(deel(view, "schoolPtolemaeisch").text, "Ptolemaic")
        verify(rijen(view).indexOf("T-Square") >= 0)
        compare(view.vm.schermTitel, "Aspect Patterns \u2014 Vera")
        TestFabriek.zetTaal("nl")
        mouseClick(deel(view, "tabEducatie"))
        compare(deel(view, "tabPaginas").currentIndex, 1)
        compare(view.vm.educatieItems.count, 25)
    }

    function test_zonderWiel() {
        const view = open(AspectpatronenFabriek.patronen("zonder wiel"), 1280, 800)
        werk()
        verify(!deel(view, "wiel").visible)
        verify(!deel(view, "splitter").visible)
        verify(deel(view, "tabKolom").x > view.width / 3)
    }
}
