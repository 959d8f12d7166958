import QtQuick
import QtQuick.Controls
import QtTest
import Vededuvezi

import "../gedeeld"

SchermTest {
    name: "TransitiesView"

    function cleanup() { TestFabriek.zetTaal("nl") }

    function scherm(mislukt, breedte, hoogte) {
        return open(TransitsFabriek.transities(mislukt), breedte || 1280, hoogte || 800)
    }

    // Where the tab row scrolls (a narrow window), its arrow first brings the tab into view.
    function kiesTab(view, naam) {
        const tab = deel(view, naam)
        const balk = tab.TabBar.tabBar
        const rechts = deel(balk, "tabsRechts")
        for (let i = 0; i < 10 && rechts.visible && rechts.enabled
                        && tab.mapToItem(balk, 0, 0).x + tab.width > balk.width - rechts.width; ++i) {
            mouseClick(rechts)
            wait(150)
        }
        mouseClick(tab)
        waitForRendering(view)
    }

    // The texts of the cells of a row, left to right.
    function cellen(rij) {
        const teksten = []
        for (let i = 0; i < rij.children.length; ++i) {
            const kind = rij.children[i]
            if (kind.text !== undefined) teksten.push(kind.text)
        }
        return teksten
    }

    function test_theAspectsListTheirRowsInTheOrderFoundWithTheStationsBelow() {
        const view = scherm(false)
        kiesTab(view, "tabAspecten")
        const lijst = deel(view, "transities")
        compare(lijst.count, 3)
        const eerste = deel(view, "transit0")
        const teksten = cellen(eerste.children[1])
        compare(teksten[0], "12-06-2024 10:05")
        verify(teksten[1].indexOf("Mars") > 0)
        verify(teksten[2].indexOf("Vierkant") > 0)
        verify(teksten[3].indexOf("Zon") > 0)
        compare(teksten[5], "\u2197")
        verify(cellen(deel(view, "transit2").children[1])[1].indexOf("Venus") > 0)
        verify(deel(view, "stationsBlok").visible)
        compare(deel(view, "statusTekst").text, "3 transities gevonden")
        verify(!deel(view, "transitiesLeeg").visible)
    }

    function test_clickingARowSelectsItsTransitAndAgainDeselects() {
        const view = scherm(false)
        kiesTab(view, "tabAspecten")
        const rij = deel(view, "transit1")
        mouseClick(rij)
        compare(view.vm.geselecteerdeTransitIndex, 1)
        keyClick(Qt.Key_Up)
        compare(view.vm.geselecteerdeTransitIndex, 0)
        mouseClick(deel(view, "transit0"))
        compare(view.vm.geselecteerdeTransitIndex, -1)
    }

    function test_aSelectedTransitDrawsItsBodyOnTheOuterRingRingedUntilDeselected() {
        const view = scherm(false)
        kiesTab(view, "tabAspecten")
        const wiel = deel(view, "wiel")
        waitForRendering(wiel)
        compare(TransitsFabriek.geringd(wiel).naam, undefined)

        mouseClick(deel(view, "transit0"))
        werk()
        waitForRendering(wiel)
        const g = TransitsFabriek.geringd(wiel)
        compare(g.naam, "Mars")
        // Outside the natal wheel (0.78 of the half side with an outer ring): its glyphs
        // stand at 1.12 of that, 0.87 of the half side.
        verify(g.straal > 0.8 && g.straal < 0.95, "straal " + g.straal)

        mouseClick(deel(view, "transit0"))
        waitForRendering(wiel)
        compare(TransitsFabriek.geringd(wiel).naam, undefined)
    }

    function test_theOtherTabsShowTheirRowsAndTheButtonsOfTheirTab() {
        const view = scherm(false)
        const kopieer = deel(view, "kopieerKnop")
        const transits = deel(view, "exporteerTransits")
        const teken = deel(view, "exporteerTekenovergangen")
        const huis = deel(view, "exporteerHuizenovergangen")

        compare(deel(view, "ingressen").count, 2)
        verify(kopieer.visible && teken.visible && !transits.visible && !huis.visible)
        // No export screen yet: the buttons are there, refused.
        verify(!teken.enabled)

        kiesTab(view, "tabHuizenovergangen")
        compare(deel(view, "huisovergangen").count, 1)
        verify(kopieer.visible && huis.visible && !teken.visible)

        kiesTab(view, "tabAspecten")
        verify(kopieer.visible && transits.visible && !huis.visible)

        kiesTab(view, "tabSamenvatting")
        verify(kopieer.visible && !transits.visible && !teken.visible && !huis.visible)

        kiesTab(view, "tabEducatie")
        verify(!kopieer.visible)
        compare(view.vm.selectedTabIndex, 4)
    }

    // In the main window at 1280 × 800 the screen has about 1050 × 690 (beside the side
    // bar): the house list shows its cusp and its headings whole in every language.
    function test_theHouseListShowsItsCuspWholeBesideTheSideBar_data() {
        return [
            { tag: "nl", cusp: "16° Waterman 43' 57\"" },
            { tag: "en", cusp: "16° Aquarius 43' 57\"" },
            { tag: "de", cusp: "16° Wassermann 43' 57\"" },
            { tag: "fr", cusp: "16° Verseau 43' 57\"" },
        ]
    }
    function test_theHouseListShowsItsCuspWholeBesideTheSideBar(d) {
        TestFabriek.zetTaal(d.tag)
        try {
            const view = scherm(false, 1050, 690)
            kiesTab(view, "tabHuizenovergangen")
            const cusp = deel(deel(view, "huisovergangen"), "cuspCel")
            compare(cusp.text, d.cusp)
            verify(!cusp.truncated, "cusp elided at " + cusp.width + " px")
            for (const naam of ["vanHuisKop", "naarHuisKop", "cuspKop"]) {
                const kop = deel(view, naam)
                verify(!kop.truncated, "heading " + kop.text + " elided at " + kop.width + " px, needs " + kop.implicitWidth)
            }
        } finally {
            TestFabriek.zetTaal("nl")
        }
    }

    // Beside the side bar of the smallest window (900 × 600) in German and French, on every
    // table tab no heading and no cell is cut: the columns are as wide as their texts, the
    // wheel gives up the room (all of it, where less than 100 pixels would be left).
    function test_atTheSmallestWindowNoTableTextIsCut_data() {
        return [{ tag: "de" }, { tag: "fr" }]
    }
    function test_atTheSmallestWindowNoTableTextIsCut(d) {
        TestFabriek.zetTaal(d.tag)
        try {
            const view = scherm(false, 670, 488)
            const tabs = [["tabTekenovergangen", "tekenovergangenPagina", "ingressen", 2],
                          ["tabHuizenovergangen", "huizenovergangenPagina", "huisovergangen", 1],
                          ["tabAspecten", "aspectenPagina", "transities", 3]]
            for (const [tab, pagina, lijstNaam, aantal] of tabs) {
                kiesTab(view, tab)
                const lijst = deel(view, lijstNaam)
                tryCompare(lijst, "count", aantal)
                const teksten = []
                verzamel(deel(view, pagina), teksten)
                verify(teksten.length > 4 * aantal, lijstNaam + ": " + teksten.length + " texts")
                for (const t of teksten)
                    verify(!t.truncated, d.tag + " " + lijstNaam + ": \"" + t.text + "\" is cut off at " + t.width + ", needs " + t.implicitWidth)
            }
        } finally {
            TestFabriek.zetTaal("nl")
        }
    }
    // Beside the side bar of the smallest window in German and French, on every tab the status
    // bar with its copy button stays in view below the page, however the page is scrolled.
    function test_atTheSmallestWindowTheStatusBarStaysInView_data() {
        return [{ tag: "de" }, { tag: "fr" }]
    }
    function test_atTheSmallestWindowTheStatusBarStaysInView(d) {
        TestFabriek.zetTaal(d.tag)
        const view = scherm(false, 670, 488)
        const pagina = deel(view, "schermScroll")
        const balk = deel(view, "statusBalk")
        verify(deel(balk, "kopieerKnop").visible)
        for (const tab of ["tabTekenovergangen", "tabHuizenovergangen", "tabAspecten", "tabSamenvatting", "tabEducatie"]) {
            kiesTab(view, tab)
            for (const y of [0, Math.max(0, pagina.contentHeight - pagina.height)]) {
                pagina.contentY = y
                waitForRendering(view)
                const boven = balk.mapToItem(view, 0, 0).y
                const onder = balk.mapToItem(view, 0, balk.height).y
                verify(balk.height > 0 && onder <= view.height,
                       d.tag + " " + tab + ": the status bar ends at " + onder + " of " + view.height)
                verify(boven >= pagina.mapToItem(view, 0, pagina.height).y,
                       d.tag + " " + tab + ": the status bar below the page")
            }
        }
    }

    // Beside the side bar of the smallest window in German and French, a search that meets a
    // year the ephemeris files do not reach says so whole: the message, too long for three
    // lines beside the copy and export buttons, takes the bar's width above them, and the bar
    // stays in view.
    function test_atTheSmallestWindowARangeMessageIsShownWhole_data() {
        return [{ tag: "de" }, { tag: "fr" }]
    }
    function test_atTheSmallestWindowARangeMessageIsShownWhole(d) {
        TestFabriek.zetTaal(d.tag)
        const view = open(TransitsFabriek.transities(true, true), 670, 488)
        const balk = deel(view, "statusBalk")
        const status = deel(balk, "statusTekst")
        const knop = deel(balk, "kopieerKnop")
        verify(view.vm.statusIsFout)
        verify(status.text.indexOf("5999") >= 0 && status.text.indexOf("5399") >= 0, status.text)
        // Each table tab with its own export button, the longest (sign ingresses) first.
        for (const [tab, knopNaam] of [["tabTekenovergangen", "exporteerTekenovergangen"],
                                       ["tabHuizenovergangen", "exporteerHuizenovergangen"],
                                       ["tabAspecten", "exporteerTransits"]]) {
            kiesTab(view, tab)
            waitForItemPolished(balk)
            const exporteer = deel(balk, knopNaam)
            verify(!status.truncated, d.tag + " " + tab + ": \"" + status.text + "\" is cut off")
            verify(status.lineCount <= 3, d.tag + " " + tab + ": " + status.lineCount + " lines")
            verify(status.mapToItem(balk, 0, status.height).y <= knop.mapToItem(balk, 0, 0).y + 0.5
                   || status.mapToItem(balk, status.width, 0).x <= knop.mapToItem(balk, 0, 0).x,
                   d.tag + " " + tab + ": above or beside the buttons, not over them")
            verify(status.mapToItem(balk, status.width, 0).x <= balk.width + 0.5, "inside the bar")
            verify(exporteer.visible && exporteer.mapToItem(balk, exporteer.width, 0).x <= balk.width + 0.5,
                   d.tag + " " + tab + ": the export button inside the bar")
            verify(balk.mapToItem(view, 0, balk.height).y <= view.height, "the bar in view")
        }
    }

    // The visible texts under `item`, the delegates of the lists with them.
    function verzamel(item, uit) {
        if (!item.visible) return
        if (item.truncated !== undefined && item.text.length > 0) uit.push(item)
        const kinderen = item.contentItem !== undefined && item.contentItem !== null && item instanceof ListView
                       ? item.contentItem.children : item.children
        for (let i = 0; i < kinderen.length; ++i) verzamel(kinderen[i], uit)
    }

    // The person's name and the lines of the summary read at 4.5:1 on the tab page, in the
    // light and the dark theme (the categories' own colours are too bright for a light page).
    function test_theSummaryTextsReadInBothThemes_data() {
        return [{ tag: "licht", donker: false }, { tag: "donker", donker: true }]
    }
    function test_theSummaryTextsReadInBothThemes(d) {
        TestFabriek.zetDonker(d.donker)
        try {
            tryCompare(Stijl, "donker", d.donker)
            const view = scherm(false)
            kiesTab(view, "tabSamenvatting")
            TestFabriek.voerWerkUit()
            const lijst = deel(view, "samenvatting")
            tryVerify(() => lijst.visible && lijst.count > 4)
            const teksten = []
            verzamel(lijst, teksten)
            let personen = 0, frasen = 0
            for (const t of teksten) {
                if (t.objectName === "samenvattingPersoon") ++personen
                else if (t.objectName === "samenvattingFrase") ++frasen
                else continue
                const v = Stijl.contrast(t.color, Stijl.tabContentBg)
                verify(v >= 4.5, t.objectName + " \"" + t.text + "\" " + t.color + " is " + v.toFixed(2) + ":1")
            }
            verify(personen > 0 && frasen > 0, personen + " names, " + frasen + " lines")
        } finally {
            TestFabriek.zetDonker(false)
        }
    }

    function test_theCustomPeriodShowsItsEndDateAndOnlyTheCheckedButtonWrites() {
        const view = scherm(false)
        const tot = deel(view, "totPaneel")
        verify(!tot.visible)
        mouseClick(deel(view, "periodeAangepast"))
        compare(view.vm.periode, "Aangepast")
        verify(tot.visible)
        // Clicking the checked button again changes nothing.
        mouseClick(deel(view, "periodeAangepast"))
        compare(view.vm.periode, "Aangepast")
        mouseClick(deel(view, "periodeJaar"))
        compare(view.vm.periode, "Jaar")
        verify(!deel(view, "periodeAangepast").checked)
        tryCompare(tot, "visible", false)
    }

    // Beside the side bar of the smallest window (900 × 600 less the bar and menus) in French
    // the inputs wrap: the screen then scrolls as a page, so that the summary keeps a third
    // of the height for its lines.
    function test_atTheSmallestWindowTheSummaryKeepsAThirdOfTheHeight() {
        TestFabriek.zetTaal("fr")
        const view = scherm(false, 670, 488)
        kiesTab(view, "tabSamenvatting")
        TestFabriek.voerWerkUit()
        const lijst = deel(view, "samenvatting")
        tryVerify(() => lijst.visible)
        verify(lijst.height >= view.height / 3, "the summary is " + lijst.height + " high in " + view.height)
        const pagina = deel(view, "schermScroll")
        verify(pagina.contentHeight > pagina.height, "the page scrolls")
    }

    function test_theSummaryFiltersByCategoryWithoutSearchingAgain() {
        const view = scherm(false)
        kiesTab(view, "tabSamenvatting")
        TestFabriek.voerWerkUit()
        const lijst = deel(view, "samenvatting")
        tryVerify(() => lijst.visible)
        const alle = lijst.count
        verify(alle > 4)
        const zoekvragen = TransitsFabriek.zoekvragen()
        mouseClick(deel(view, "filterMaan"))
        compare(view.vm.samenvattingFilter, "Maan")
        // The Moon's transit, its house ingress and its sign ingress, each under its day.
        verify(lijst.count < alle)
        mouseClick(deel(view, "filterAlles"))
        compare(lijst.count, alle)
        compare(TransitsFabriek.zoekvragen(), zoekvragen)
    }

    function test_aFailedSearchIsShownInRedAndInTheEmptyLists() {
        const view = scherm(true)
        const status = deel(view, "statusTekst")
        compare(status.text, "Er ging iets mis. Het logbestand bevat de details.")
        verify(view.vm.statusIsFout)
        kiesTab(view, "tabAspecten")
        compare(deel(view, "transities").count, 0)
        const leeg = deel(view, "transitiesLeeg")
        verify(leeg.visible)
        compare(leeg.text, status.text)
        verify(!deel(view, "stationsBlok").visible)
    }

    function test_theBodiesChoiceCountsTheTicksAndWaitsBeforeSearching() {
        const view = scherm(false)
        const knop = deel(view, "lichamenKnop")
        compare(knop.text, "12/31")
        mouseClick(knop)
        const keuze = deel(view, "lichamenKeuze")
        tryCompare(keuze, "opened", true)
        const zoekvragen = TransitsFabriek.zoekvragen()
        // The choice lies in the window's overlay, not under the button.
        mouseClick(deel(keuze.contentItem, "lichaam_Zon"))
        compare(knop.text, "11/31")
        TestFabriek.voerWerkUit()
        compare(TransitsFabriek.zoekvragen(), zoekvragen)
        TransitsFabriek.herberekenTik(view.vm)
        TestFabriek.voerWerkUit()
        compare(TransitsFabriek.zoekvragen(), zoekvragen + 1)
        mouseClick(deel(keuze.contentItem, "allesTonen"))
        compare(knop.text, "31/31")
    }

    function test_theWheelTakesNoMoreWidthThanItsHeightAndALowWindowScrolls() {
        // Wide: the round wheel is as wide as the area is high, the tables take the rest.
        let view = scherm(false)
        let lichaam = deel(view, "lichaam")
        let tabs = deel(view, "tabKolom")
        verify((lichaam.width - 4) / 2 > lichaam.height, "a wide area: " + lichaam.width + " x " + lichaam.height)
        fuzzyCompare(tabs.x, lichaam.height + 4, 1)
        fuzzyCompare(tabs.width, lichaam.width - lichaam.height - 4, 1)

        // Tall: half each, unless the tables need more (then they get what they need).
        view = open(TransitsFabriek.transities(false), 900, 1100)
        lichaam = deel(view, "lichaam")
        tabs = deel(view, "tabKolom")
        verify((lichaam.width - 4) / 2 < lichaam.height)
        fuzzyCompare(tabs.x, Math.min((lichaam.width - 4) / 2, lichaam.width - 4 - view.tabelNodig) + 4, 1)
        verify(tabs.width >= view.tabelNodig - 1, "the tables need " + view.tabelNodig + ", get " + tabs.width)
        view = open(TransitsFabriek.transities(false), 1300, 1500)
        lichaam = deel(view, "lichaam")
        fuzzyCompare(deel(view, "tabKolom").x, (lichaam.width - 4) / 2 + 4, 1)

        // Low: the screen scrolls as a page, so the area stays high enough for its tables; a
        // wheel the view could not show whole (the area below the inputs shows less than a
        // legible wheel, 220) gives way, and the tables take the whole width.
        view = open(TransitsFabriek.transities(false), 1100, 430)
        lichaam = deel(view, "lichaam")
        tabs = deel(view, "tabKolom")
        const pagina = deel(view, "schermScroll")
        verify(pagina.contentHeight > pagina.height, "the page scrolls")
        verify(lichaam.height >= 220, "the area keeps " + lichaam.height)
        verify(lichaam.zichtbaar < 220, "in view " + lichaam.zichtbaar)
        verify(lichaam.kolommen[0].geweken)
        compare(tabs.x, 0)
        compare(tabs.width, lichaam.width)
    }
}
