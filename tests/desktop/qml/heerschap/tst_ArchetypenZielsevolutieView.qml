import QtQuick
import QtQuick.Controls
import QtTest
import Vededuvezi

import "../gedeeld"

SchermTest {
    name: "ArchetypenZielsevolutieView"

    function cleanup() { TestFabriek.zetTaal("nl") }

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
        kiesTab(view, 0)
        compare(paginas.currentIndex, 0)
        compare(deel(view, "huisHeersersRijen").count, 12)
        // The outer planets: three rows, the co-ruler part follows its check box.
        kiesTab(view, 2)
        const planeten = items(deel(view, "buitenplanetenRijen"))
        compare(planeten.length, 3)
        verify(deel(view, "buitenplanetenBand").visible) // Uranus and Neptune are missing
        // Pluto: the Sun 90° ahead of Pluto, the waxing square.
        kiesTab(view, 3)
        verify(deel(view, "plutoInfo").text.startsWith("Pluto in Weegschaal"))
        const aspecten = items(deel(view, "plutoNaarPlaneten"))
        verify(aspecten.some(r => r.modelData.planeetNaam === "Zon" && r.modelData.waxingDisplay === "\u2191"))
        // The nodes: south node in Libra.
        kiesTab(view, 4)
        compare(deel(view, "knoopInfo").text, "Zuid Weegschaal \u2194 Noord Ram")
        // Skipped steps, within the 10° orb of the squares to the axis at 110° and 290°: the
        // Sun (290°) and Mars (110°) exactly, Chiron (100°) at the orb's edge.
        kiesTab(view, 5)
        const stappen = items(deel(view, "skippedSteps")).map(r => r.modelData.planeetNaam).sort()
        compare(stappen, ["Chiron", "Mars", "Zon"])
        verify(!deel(view, "geenSkippedSteps").visible)
        // Wound and desire: Chiron at 10° Cancer in house 4.
        kiesTab(view, 6)
        compare(deel(deel(view, "wondSectie0"), "info").text, "Chiron in Kreeft (huis 4)")
        kiesTab(view, 12)
        compare(paginas.currentIndex, 12)
    }

    function test_eenTabUitzettenHaaltHemUitDeStrook() {
        const view = open(ArchetypenFabriek.scherm(), 1280, 800)
        werk()
        kiesTab(view, 3)
        kiesTab(view, 11)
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

    // Clicks the strip's arrows until tab `i` lies whole within the strip, then the tab.
    function kiesTab(view, i) {
        const balk = deel(view, "archetypenTabs")
        const tab = deel(view, "tab" + i)
        const links = deel(balk, "tabsLinks")
        const rechts = deel(balk, "tabsRechts")
        const binnen = () => {
            const p = tab.mapToItem(balk, 0, 0)
            const van = links.visible ? links.width : 0
            const tot = balk.width - (rechts.visible ? rechts.width : 0)
            return p.x >= van - 0.5 && p.x + tab.width <= tot + 0.5 ? 0 : (p.x < van ? -1 : 1)
        }
        for (let stap = 0; stap < 30 && binnen() !== 0; ++stap) {
            mouseClick(binnen() < 0 ? links : rechts)
            wait(150)
        }
        compare(binnen(), 0, "tab " + i + " comes into view")
        mouseClick(tab)
        compare(deel(view, "tabPaginas").currentIndex, i)
    }

    // The right edge of an item's text in the window.
    function rechterrand(item, view) {
        return item.mapToItem(view, Math.min(item.width, item.implicitWidth), 0).x
    }

    // At the smallest window in French and German the tabs stay one row that scrolls, every
    // tab can be reached, and the tabs' content shows below them without scrolling the page.
    function test_opHetKleinsteVensterIsElkeTabBereikbaar_data() {
        return [ { tag: "fr", taal: "fr" }, { tag: "de", taal: "de" } ]
    }
    function test_opHetKleinsteVensterIsElkeTabBereikbaar(data) {
        TestFabriek.zetTaal(data.taal)
        const view = open(ArchetypenFabriek.scherm(), 900, 600)
        werk()
        const balk = deel(view, "archetypenTabs")
        const eenTab = deel(view, "tab0")
        verify(balk.height < 2 * eenTab.height, "the tabs take " + balk.height + " for tabs of " + eenTab.height)
        verify(balk.mapToItem(view, balk.width, 0).x <= view.width, "the strip ends in the window")
        const paginas = deel(view, "tabPaginas")
        const boven = paginas.mapToItem(view, 0, 0).y
        verify(boven + 200 < view.height, "the tabs' content starts at " + boven + " of " + view.height)
        for (let i = 12; i >= 0; --i)
            kiesTab(view, i)
        verify(deel(view, "tab0").checked)
    }

    // The house rulers at the smallest window: every column as wide as its heading and its
    // cells in the language, and neither the cells nor the readings run past the list.
    function test_deHuisheersersPassenOpHetKleinsteVenster_data() {
        return [ { tag: "fr", taal: "fr" }, { tag: "de", taal: "de" } ]
    }
    function test_deHuisheersersPassenOpHetKleinsteVenster(data) {
        TestFabriek.zetTaal(data.taal)
        const view = open(ArchetypenFabriek.scherm(), 900, 600)
        werk()
        kiesTab(view, 0)
        waitForRendering(view)
        const kop = deel(view, "huisKop")
        const lijst = deel(view, "huisHeersersRijen")
        const rechts = lijst.mapToItem(view, lijst.width, 0).x
        verify(rechts <= view.width)
        let koppen = 0
        for (let i = 0; i < kop.children.length; ++i) {
            const cel = kop.children[i]
            if (cel.text === undefined)
                continue
            ++koppen
            verify(!cel.truncated, "heading \"" + cel.text + "\" is cut off")
            verify(cel.width >= cel.implicitWidth, "heading \"" + cel.text + "\" overruns its column")
            verify(rechterrand(cel, view) <= rechts, "heading \"" + cel.text + "\" runs past the list")
        }
        compare(koppen, 5)
        let duidingen = 0
        for (let r = 0; r < lijst.count; ++r) {
            lijst.positionViewAtIndex(r, ListView.Contain)
            const rij = lijst.itemAtIndex(r)
            verify(rij !== null)
            const inHuis = findChild(rij, "inHuis")
            verify(inHuis.width >= inHuis.implicitWidth, "\"" + inHuis.text + "\" overruns its column")
            verify(rechterrand(inHuis, view) <= rechts, "row " + r + ": \"" + inHuis.text + "\" runs past the list")
            const duiding = findChild(rij, "huisDuiding")
            if (duiding.visible) {
                ++duidingen
                verify(duiding.mapToItem(view, duiding.width, 0).x <= rechts, "row " + r + ": the reading runs past the list")
                verify(duiding.contentWidth <= duiding.width + 0.5, "row " + r + ": the reading is not wrapped")
            }
        }
        verify(duidingen > 0)
    }

    // The ruler tree keeps the size it needs and scrolls where the panel is smaller.
    function test_deBoomScrolltWaarHijNietPast() {
        TestFabriek.zetTaal("fr")
        const view = open(ArchetypenFabriek.scherm(), 900, 600)
        werk()
        kiesTab(view, 1)
        const boom = deel(view, "tekenheerserBoom")
        const scroll = deel(view, "tekenheerserScroll")
        tryVerify(() => boom.inhoudBreedte > 0)
        verify(boom.width >= boom.inhoudBreedte)
        verify(boom.height >= boom.inhoudHoogte)
        compare(scroll.contentWidth, boom.width)
        compare(scroll.contentHeight, boom.height)
        verify(boom.width >= scroll.width && boom.height >= scroll.height)
    }

    // The heat-map choice of the hierarchy tab shows each of its choices whole, in French
    // beside the side bar of the smallest window too.
    function test_deHeatmapKeuzeToontHaarTekstHeel_data() {
        return [ { tag: "fr", taal: "fr" }, { tag: "de", taal: "de" } ]
    }
    function test_deHeatmapKeuzeToontHaarTekstHeel(data) {
        TestFabriek.zetTaal(data.taal)
        const view = open(ArchetypenFabriek.scherm(), 670, 488)
        werk()
        kiesTab(view, 1)
        const keuze = deel(view, "heatMapKeuze")
        verify(keuze.count > 1)
        keuze.forceActiveFocus()
        for (let i = 0; i < keuze.count; ++i) {
            waitForRendering(keuze)
            const tekst = keuze.contentItem
            const ruimte = tekst.width - tekst.leftPadding - tekst.rightPadding
            verify(tekst.contentWidth <= ruimte + 0.5,
                   "\"" + keuze.displayText + "\": " + tekst.contentWidth + " px of text in " + ruimte)
            verify(keuze.mapToItem(view, keuze.width, 0).x <= view.width, "the choice ends in the window")
            keyClick(Qt.Key_Down)
            werk()
        }
    }

    // The Pluto note above the planetary nodes, and the decan system on the settings tab.
    function test_deKnopennootEnHetDecanaatsysteem() {
        const view = open(ArchetypenFabriek.scherm(), 1280, 800)
        werk()
        kiesTab(view, 11)
        const knopen = deel(view, "toonPlanetenKnopen")
        if (!knopen.checked)
            mouseClick(knopen)
        verify(view.vm.toonPlanetenKnopen)
        kiesTab(view, 7)
        const noot = deel(view, "plutoKnopenNoot")
        verify(noot.visible)
        compare(noot.text, view.vm.Strings.ArchetypenPlanetenKnopenTooltipPluto)
        kiesTab(view, 11)
        const keuze = deel(view, "decanatenKeuze")
        compare(keuze.count, 3)
        compare(keuze.currentIndex, view.vm.gekozenDecanatenIndex)
        verify(deel(view, "decanatenUitleg").visible)
        keuze.activated(2)
        compare(view.vm.gekozenDecanatenIndex, 2)
        compare(keuze.currentIndex, 2)
        werk()
    }
}
