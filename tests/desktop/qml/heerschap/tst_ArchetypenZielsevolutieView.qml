import QtQuick
import QtQuick.Controls
import QtTest
import Vededuvezi

import "../gedeeld"

SchermTest {
    name: "ArchetypenZielsevolutieView"

    function items(herhaler) {
        const uit = []
        for (let i = 0; i < herhaler.count; ++i)
            uit.push(herhaler.itemAt(i))
        return uit
    }

    function test_deTabsTonenDeLezingVanDeKaart() {
        const view = open(ArchetypenFabriek.scherm(), 1280, 800)
        werk()
        const paginas = deel(view, "tabPaginas")
        // House rulers: Scorpio on the eighth cusp, Pluto's house.
        mouseClick(deel(view, "tab0"))
        compare(paginas.currentIndex, 0)
        compare(deel(view, "huisHeersersRijen").count, 12)
        // The outer planets: three rows, the co-ruler part follows its check box.
        mouseClick(deel(view, "tab2"))
        const planeten = items(deel(view, "buitenplanetenRijen"))
        compare(planeten.length, 3)
        verify(deel(view, "buitenplanetenBand").visible) // Uranus and Neptune are missing
        // Pluto: the Sun 90° ahead of Pluto, the waxing square.
        mouseClick(deel(view, "tab3"))
        verify(deel(view, "plutoInfo").text.startsWith("Pluto in Weegschaal"))
        const aspecten = items(deel(view, "plutoNaarPlaneten"))
        verify(aspecten.some(r => r.modelData.planeetNaam === "Zon" && r.modelData.waxingDisplay === "\u2191"))
        // The nodes: south node in Libra.
        mouseClick(deel(view, "tab4"))
        compare(deel(view, "knoopInfo").text, "Zuid Weegschaal \u2194 Noord Ram")
        // Skipped steps, within the 10° orb of the squares to the axis at 110° and 290°: the
        // Sun (290°) and Mars (110°) exactly, Chiron (100°) at the orb's edge.
        mouseClick(deel(view, "tab5"))
        const stappen = items(deel(view, "skippedSteps")).map(r => r.modelData.planeetNaam).sort()
        compare(stappen, ["Chiron", "Mars", "Zon"])
        verify(!deel(view, "geenSkippedSteps").visible)
        // Wound and desire: Chiron at 10° Cancer in house 4.
        mouseClick(deel(view, "tab6"))
        compare(deel(deel(view, "wondSectie0"), "info").text, "Chiron in Kreeft (huis 4)")
        mouseClick(deel(view, "tab12"))
        compare(paginas.currentIndex, 12)
    }

    function test_eenTabUitzettenHaaltHemUitDeStrook() {
        const view = open(ArchetypenFabriek.scherm(), 1280, 800)
        werk()
        mouseClick(deel(view, "tab3"))
        mouseClick(deel(view, "tab11"))
        const vakje = deel(view, "toonPlutoPolariteit")
        verify(vakje.checked)
        mouseClick(vakje)
        verify(!deel(view, "tab3").visible)
        verify(deel(view, "tab4").visible)
        compare(view.vm.actieveTabIndex, 11)
        // The planetary nodes' switch hides their tab, which keeps its index.
        verify(deel(view, "tab7").visible)
        mouseClick(deel(view, "toonPlanetenKnopen"))
        verify(!deel(view, "tab7").visible)
        verify(deel(view, "tab8").visible)
    }
}
