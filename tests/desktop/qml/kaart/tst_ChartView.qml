import QtQuick
import QtQuick.Controls
import QtTest
import Vededuvezi

TestCase {
    id: test
    name: "ChartView"
    when: windowShown

    Component { id: hoofd; MainWindow {} }

    function cleanup() { TestFabriek.zetTaal("nl") }

    // The window of a natal chart; with a language code, switched to that language as the
    // user switches it (the window starts in the language of its settings, whatever the
    // process had before).
    function venster(taal) {
        const vm = HoofdvensterFabriek.venster("Geboortekaart", true)
        if (taal !== undefined)
            HoofdvensterFabriek.zetTaal(taal)
        const w = createTemporaryObject(hoofd, null, { vm: vm, visible: true })
        waitForRendering(w.contentItem)
        return w
    }
    function deel(w, naam) {
        return findChild(w.contentItem, naam)
    }
    function scherm(w) {
        return deel(w, "inhoud").item
    }
    function kolom(w, i) {
        return deel(w, "ChartLayout").kolommen[i]
    }
    // Drags the splitter by dx, the pointer moving over the grid (which does not move).
    function sleep(w, dx) {
        const raster = deel(w, "ChartLayout")
        const splitter = deel(w, "splitter")
        const p = splitter.mapToItem(raster, 2, splitter.height / 2)
        mousePress(raster, p.x, p.y)
        mouseMove(raster, p.x + dx / 2, p.y)
        mouseMove(raster, p.x + dx, p.y)
        mouseRelease(raster, p.x + dx, p.y)
    }
    function breedtes(w) {
        return [kolom(w, 1).breedte, kolom(w, 2).breedte, kolom(w, 2).minimum]
    }

    function test_theContentHostShowsTheChartScreenAndKeepsItForTheNextChart() {
        const w = venster()
        const eerste = scherm(w)
        verify(eerste)
        compare(eerste.objectName, "chartView")
        verify(eerste.vm === HoofdvensterFabriek.kaartScherm())
        compare(deel(w, "kaartTitel").text, eerste.vm.chartTitle)
        const oudVm = eerste.vm
        verify(HoofdvensterFabriek.openAndere("Bram de Vries"))
        compare(scherm(w), eerste, "the same layout stays on screen")
        verify(eerste.vm !== oudVm)
        verify(eerste.vm === HoofdvensterFabriek.kaartScherm())
    }

    function test_panelColumnsFollowShowHideAndTheRememberedWidth() {
        const w = venster()
        const vm = scherm(w).vm
        // A new screen with its panel shown.
        compare(breedtes(w), [4, 280, 200])
        verify(deel(w, "zijPaneel").visible)

        // The user drags the panel to 350 px; hiding collapses both columns.
        const splitter = deel(w, "splitter")
        sleep(w, -70)
        tryCompare(kolom(w, 2), "breedte", 350)
        vm.paneelZichtbaar = false
        compare(breedtes(w), [0, 0, 0])
        verify(!deel(w, "zijPaneel").visible)
        verify(!splitter.visible)
        vm.paneelZichtbaar = true
        compare(breedtes(w), [4, 350, 200])

        // Exactly 200 px is remembered; a share is not, the width before it stays.
        kolom(w, 2).zetPixels(200)
        vm.paneelZichtbaar = false
        vm.paneelZichtbaar = true
        compare(kolom(w, 2).breedte, 200)
        kolom(w, 2).zetSter(1)
        vm.paneelZichtbaar = false
        vm.paneelZichtbaar = true
        compare(breedtes(w), [4, 200, 200])

        // A double click on the splitter gives the panel 280 px again, and a hide keeps it.
        mouseDoubleClickSequence(splitter, 2, splitter.height / 2)
        compare(kolom(w, 2).breedte, 280)
        compare(kolom(w, 0).eenheid, KolomDefinitie.Ster)
        vm.paneelZichtbaar = false
        vm.paneelZichtbaar = true
        compare(kolom(w, 2).breedte, 280)
    }

    function test_anotherChartsViewModelTakesOverTheColumns() {
        const w = venster()
        const oud = scherm(w).vm
        sleep(w, -70)
        tryCompare(kolom(w, 2), "breedte", 350)
        verify(HoofdvensterFabriek.openAndere("Bram de Vries"))
        const nieuw = scherm(w).vm
        verify(nieuw !== oud)
        // Shown again from the remembered width, not the dragged one.
        compare(breedtes(w), [4, 280, 200])
        oud.paneelZichtbaar = false
        compare(breedtes(w), [4, 280, 200], "the old view model no longer moves the columns")
        nieuw.paneelZichtbaar = false
        compare(breedtes(w), [0, 0, 0])
    }

    function test_aViewModelWithoutPanelCountsAsHidden() {
        const raster = createTemporaryQmlObject(
            "import QtQuick; import Vededuvezi; KolomRaster { width: 600; height: 100; kolommen: [" +
            "KolomDefinitie {}, KolomDefinitie { breedte: 4; eenheid: KolomDefinitie.Pixels }," +
            "KolomDefinitie { breedte: 280; eenheid: KolomDefinitie.Pixels; minimum: 200 } ] }", test)
        const kolommen = createTemporaryQmlObject(
            "import QtQuick; import Vededuvezi; ChartPaneelKolommen {}", test)
        kolommen.raster = raster
        compare(raster.kolommen[2].breedte, 0)
        compare(raster.kolommen[1].breedte, 0)
        const nep = createTemporaryQmlObject("import QtQuick; QtObject { property bool paneelZichtbaar: true }", test)
        kolommen.viewModel = nep
        compare(raster.kolommen[2].breedte, 280)
        nep.paneelZichtbaar = false
        compare(raster.kolommen[2].breedte, 0)
        kolommen.viewModel = test // no paneelZichtbaar: hidden
        compare(raster.kolommen[2].breedte, 0)
    }

    function test_tabsFollowTheViewModelBothWays() {
        const w = venster()
        const vm = scherm(w).vm
        vm.actieveTab = 3
        compare(deel(w, "tabPaginas").currentIndex, 3)
        verify(deel(w, "tab3").checked)
        mouseClick(deel(w, "tab1"))
        compare(vm.actieveTab, 1)
        verify(!deel(w, "tab3").checked)
        // Hidden and shown again: on the tab the view model holds.
        vm.paneelZichtbaar = false
        vm.actieveTab = 2
        vm.paneelZichtbaar = true
        compare(deel(w, "tabPaginas").currentIndex, 2)
    }

    // In English the strip wraps; a selected tab's bolder text must not re-flow it, or the
    // tab under the pointer changes.
    function test_selectingATabMovesNoTabOfTheWrappingStrip() {
        const w = venster("en")
        const vm = scherm(w).vm
        const n = vm.tabNamen.length
        const plek = () => {
            const uit = []
            for (let i = 0; i < n; ++i) {
                const t = deel(w, "tab" + i)
                uit.push(t.x + "," + t.y + "," + t.width)
            }
            return uit.join(" ")
        }
        const voor = plek()
        for (let i = 0; i < n; ++i) {
            mouseClick(deel(w, "tab" + i))
            compare(vm.actieveTab, i)
            compare(plek(), voor, "after selecting tab " + i)
        }
    }

    // At the smallest window a point's or an aspect's name that does not fit its column takes
    // a second line; none is cut off ("Half-vierka…", "Part of For…").
    function test_noNameInTheTablesIsCutOff_data() {
        return [ { tag: "nl", taal: "nl" }, { tag: "en", taal: "en" }, { tag: "de", taal: "de" }, { tag: "fr", taal: "fr" } ]
    }
    function test_noNameInTheTablesIsCutOff(data) {
        const w = venster(data.taal)
        w.width = 900
        w.height = 600
        const vm = scherm(w).vm
        const tabellen = [[0, "positiesLijst", "puntNaam"], [1, "aspectenLijst", "aspectNaam"]]
        for (const [tab, lijstNaam, celNaam] of tabellen) {
            vm.actieveTab = tab
            const lijst = deel(w, lijstNaam)
            tryVerify(() => lijst.count > 0 && lijst.itemAtIndex(0) !== null)
            waitForRendering(w.contentItem)
            for (let i = 0; i < lijst.count; ++i) {
                const rij = lijst.itemAtIndex(i)
                if (rij === null) continue
                const cel = findChild(rij, celNaam)
                verify(cel.text.length > 0)
                verify(!cel.truncated, lijstNaam + " " + i + " \"" + cel.text + "\" is cut off in " + cel.width)
            }
        }
    }

    // The aspects' headings stand apart at the smallest window: "Point A", "Aspect", "Point B"
    // and "Orb" each with at least 8 pixels between their texts.
    function test_theAspectHeadingsStandApart_data() {
        return [ { tag: "nl", taal: "nl", puntA: "Punt A", puntB: "Punt B" },
                 { tag: "en", taal: "en", puntA: "Point A", puntB: "Point B" },
                 { tag: "de", taal: "de", puntA: "Punkt A", puntB: "Punkt B" },
                 { tag: "fr", taal: "fr", puntA: "Point A", puntB: "Point B" } ]
    }
    function test_theAspectHeadingsStandApart(data) {
        const w = venster(data.taal)
        w.width = 900
        w.height = 600
        scherm(w).vm.actieveTab = 1
        const a = deel(w, "kopPuntA")
        const aspect = deel(w, "kopAspect")
        const b = deel(w, "kopPuntB")
        tryVerify(() => a.width > 0 && aspect.width > 0)
        // The headings are those of the language chosen.
        compare(a.text, data.puntA)
        compare(b.text, data.puntB)
        waitForRendering(w.contentItem)
        // The text of a centred heading ends half its free room before its right edge.
        const eindA = a.mapToItem(null, a.width - (a.width - a.contentWidth) / 2, 0).x
        const beginAspect = aspect.mapToItem(null, aspect.leftPadding, 0).x
        verify(beginAspect - eindA >= 8, data.taal + ": " + a.text + " ends at " + eindA + ", " + aspect.text + " begins at " + beginAspect)
        const eindAspect = aspect.mapToItem(null, aspect.leftPadding + aspect.contentWidth, 0).x
        const beginB = b.mapToItem(null, (b.width - b.contentWidth) / 2, 0).x
        verify(beginB - eindAspect >= 8, data.taal + ": " + aspect.text + " and " + b.text)
        TestFabriek.zetTaal("nl")
    }

    function test_tablesShowTheRowsOfTheChart() {
        const w = venster()
        const vm = scherm(w).vm
        vm.actieveTab = 0
        const posities = deel(w, "positiesLijst")
        tryCompare(posities, "count", vm.positions.count)
        verify(posities.count >= 2)
        // The declinations: the Moon (100°, 5° north: 28.1°) out of bounds, the Sun (10°: 4.0°) not.
        vm.actieveTab = 2
        const declinaties = deel(w, "declinatiesLijst")
        tryCompare(declinaties, "count", vm.positions.count)
        let maan = -1, zon = -1
        for (let i = 0; i < vm.positions.count; ++i) {
            if (vm.positions.at(i).puntNaam === "Maan") maan = i
            if (vm.positions.at(i).puntNaam === "Zon") zon = i
        }
        verify(maan >= 0 && zon >= 0, "Maan " + maan + ", Zon " + zon + " of " + vm.positions.count)
        // The list makes its rows once it has been laid out, which may come after its count.
        tryVerify(() => declinaties.itemAtIndex(maan) !== null && declinaties.itemAtIndex(zon) !== null)
        const maanRij = declinaties.itemAtIndex(maan)
        const zonRij = declinaties.itemAtIndex(zon)
        verify(findChild(maanRij, "declinatieBuitenGrenzen").visible)
        verify(!findChild(maanRij, "declinatie").visible)
        // Out of bounds reads in the warning colour, the red that keeps 4.5:1 on the light ground.
        compare(String(findChild(maanRij, "declinatieBuitenGrenzen").color), "#c61f1f")
        verify(findChild(maanRij, "buitenGrenzen").visible)
        compare(findChild(maanRij, "buitenGrenzen").text, Strings.LabelOutOfBounds)
        verify(findChild(zonRij, "declinatie").visible)
        compare(findChild(zonRij, "declinatie").opacity, 0.85)
        verify(!findChild(zonRij, "buitenGrenzen").visible)

        vm.actieveTab = 3
        const huizen = deel(w, "huizenLijst")
        tryCompare(huizen, "count", vm.houses.count)
        compare(huizen.count, 12)
        compare(deel(w, "kopKlassiek").visible, vm.toonKlassiekeHuisheersers)
        compare(deel(w, "kopModern").visible, vm.toonModerneHuisheersers)
    }

    function test_theHeaderFollowsLoadingAndTheOuterRing() {
        const w = venster()
        const vm = scherm(w).vm
        verify(!vm.isBezig)
        verify(!deel(w, "laadBalk").visible)
        verify(deel(w, "herberekenKnop").enabled)
        mouseClick(deel(w, "herberekenKnop"))
        verify(vm.isBezig)
        verify(deel(w, "laadBalk").visible)
        verify(!deel(w, "herberekenKnop").enabled)
        HoofdvensterFabriek.draai()
        tryVerify(() => !vm.isBezig)
        verify(deel(w, "herberekenKnop").enabled)
        verify(!deel(w, "buitenRing").visible)
    }

    function test_theWheelFillsItsCanvasAndFollowsItsSize() {
        const w = venster()
        const canvas = deel(w, "WielCanvas")
        const wiel = deel(w, "wielPaneel")
        tryVerify(() => wiel.width > 200)
        // Inside the canvas.
        verify(wiel.x >= 0 && wiel.y >= 0)
        verify(wiel.x + wiel.width <= canvas.width + 0.5)
        verify(wiel.y + wiel.height <= canvas.height + 0.5)
        const voor = wiel.height
        w.height = 600
        tryVerify(() => wiel.height < voor)
        verify(wiel.y + wiel.height <= canvas.height + 0.5)
    }

    // Each dashboard panel shows while its own switch of the side panel is on, and only
    // then: off in the default settings, on alone, and all on together.
    function test_dashboardPanelsFollowTheirOwnSwitch() {
        const w = venster()
        const paneel = scherm(w).vm.settingsPanelViewModel
        const canvas = deel(w, "WielCanvas")
        const panelen = [["gridPaneel", "toonMiniAspectGrid"], ["elementenPaneel", "toonElementenStaaf"],
                         ["modaliteitenPaneel", "toonModaliteitenStaaf"],
                         ["polariteitenPaneel", "toonPolariteitenStaaf"],
                         ["planeetverdelingPaneel", "toonPlaneetverdelingMini"]]
        const zichtbaar = () => panelen.map(p => deel(w, p[0]).visible)
        compare(zichtbaar(), [false, false, false, false, false], "default settings")
        for (let i = 0; i < panelen.length; ++i) {
            const [naam, schakelaar] = panelen[i]
            paneel[schakelaar] = true
            compare(zichtbaar(), panelen.map((p, j) => j === i), schakelaar)
            const p = deel(w, naam)
            tryVerify(() => p.width >= p.minimumSize.width && p.height >= p.minimumSize.height, 5000, naam)
            const hoek = p.mapToItem(canvas, 0, 0)
            verify(hoek.x >= -0.5 && hoek.y >= -0.5, naam + " within the canvas")
            verify(hoek.x + p.width <= canvas.width + 0.5 && hoek.y + p.height <= canvas.height + 0.5,
                   naam + " within the canvas")
            paneel[schakelaar] = false
            compare(deel(w, naam).visible, false, schakelaar + " off")
        }
        for (const [naam, schakelaar] of panelen)
            paneel[schakelaar] = true
        compare(zichtbaar(), [true, true, true, true, true], "all on")
    }

    function test_statisticsOptionsWriteIntoTheDispositor() {
        const w = venster()
        const vm = scherm(w).vm
        vm.actieveTab = 4
        const optie = deel(w, "optieAscMc")
        const voor = vm.dispositor.includeAscMc
        mouseClick(optie)
        compare(vm.dispositor.includeAscMc, !voor)
        mouseClick(optie)
        compare(vm.dispositor.includeAscMc, voor)
    }
}
