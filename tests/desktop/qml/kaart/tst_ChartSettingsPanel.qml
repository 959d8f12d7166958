import QtQuick
import QtQuick.Controls
import QtTest
import Vededuvezi

// The chart settings panel on its view model (default display settings): sections, the
// dependencies between its fields, the number limits, the lists, and that every change
// reaches the view model, which saves it.
TestCase {
    id: test
    name: "ChartSettingsPanel"
    when: windowShown
    visible: true
    width: 320
    height: 2400

    Component { id: paneel; ChartSettingsPanelView { width: 320; height: 2400 } }

    function init() { TestFabriek.zetTaal("nl") }
    function cleanup() { TestFabriek.zetTaal("nl") }

    function maak(metSterren) {
        const vm = KaartFabriek.chartSettingsPanel(metSterren)
        const p = createTemporaryObject(paneel, test, { vm: vm })
        waitForRendering(p)
        return p
    }
    function laag(p, naam) { return findChild(p, "laag" + naam) }

    function test_fourteenSectionsTheFirstThreeAndTheLastOpen() {
        const p = maak(true)
        const secties = [["sectieKleurenschema", true, "Kleurenschema"], ["sectieLagen", true, "Weergave horoscoopwiel"],
                         ["sectieMiniPanelen", true], ["sectiePlaneten", false], ["sectieAsteroiden", false],
                         ["sectiePlutoiden", false], ["sectieCentauren", false], ["sectieMaanpunten", false],
                         ["sectieLijnachtig", false], ["sectieBerekend", false], ["sectieVasteSterren", false],
                         ["sectieMajeureAspecten", false], ["sectieMineureAspecten", false],
                         ["sectieOverig", true, "Overig"]]
        for (const [naam, open, titel] of secties) {
            const s = findChild(p, naam)
            verify(s !== null, naam)
            compare(s.open, open, naam)
            if (titel !== undefined) compare(s.titel, titel, naam)
        }
        // A language switch relabels the panel and keeps what is open.
        findChild(p, "sectiePlaneten").open = true
        TestFabriek.zetTaal("en")
        compare(findChild(p, "sectieLagen").titel, "Chart Display")
        compare(laag(p, "McIcAssen").text, "MC / IC axis")
        verify(findChild(p, "sectiePlaneten").open)
        verify(findChild(p, "sectieLagen").open)
    }

    function test_mcIcAxisNeedsTheHousesAndKeepsItsState() {
        const p = maak(true)
        const huizen = laag(p, "Houses"), mcIc = laag(p, "McIcAssen")
        verify(huizen.checked)
        verify(mcIc.checked)
        verify(mcIc.enabled)
        mouseClick(huizen)
        compare(p.vm.lagen["Houses"], false)
        verify(!mcIc.enabled)
        verify(mcIc.checked) // disabled, but it still shows the stored state
        compare(mcIc.Accessible.description, "MC en IC zijn de 10e en 4e huiscusp; vereist “Huizen” aan")
        mouseClick(huizen)
        verify(mcIc.enabled)
        verify(mcIc.checked)
        compare(p.vm.lagen["McIcAssen"], true)
        // Every layer box writes its own layer and the panel saves.
        const voor = KaartFabriek.opgeslagen()
        mouseClick(laag(p, "VasteSterren"))
        compare(p.vm.lagen["VasteSterren"], true)
        verify(KaartFabriek.opgeslagen() > voor)
    }

    function test_dependentFieldsFollowTheirSwitch() {
        const p = maak(true)
        const grootte = findChild(p, "miniAspectGridGrootte")
        const verticaal = findChild(p, "planeetverdelingMiniVerticaal")
        verify(!p.vm.toonMiniAspectGrid)
        verify(!grootte.box.enabled)
        mouseClick(findChild(p, "toonMiniAspectGrid"))
        verify(p.vm.toonMiniAspectGrid)
        verify(grootte.box.enabled)

        const mini = findChild(p, "toonPlaneetverdelingMini")
        compare(verticaal.enabled, p.vm.toonPlaneetverdelingMini)
        mouseClick(mini)
        compare(verticaal.enabled, p.vm.toonPlaneetverdelingMini)
        mouseClick(mini)
        compare(verticaal.enabled, p.vm.toonPlaneetverdelingMini)
    }

    function test_layoutModeShowsTheResetButton() {
        const p = maak(true)
        const knop = findChild(p, "layoutAanpassen"), herstel = findChild(p, "layoutHerstellen")
        compare(knop.text, "Indeling aanpassen")
        verify(!herstel.visible)
        mouseClick(knop)
        verify(p.vm.layoutAanpassenModus)
        compare(knop.text, "Gereed")
        verify(herstel.visible)
        // Restoring the layout ends the mode; the panel follows.
        mouseClick(herstel)
        verify(!p.vm.layoutAanpassenModus)
        verify(!knop.checked)
        verify(!herstel.visible)
    }

    function test_numberFieldsKeepTheirLimitsAndSteps() {
        const p = maak(true)
        const dikte = findChild(p, "huisringDikte").box
        compare(dikte.displayText, "0,41")
        dikte.forceActiveFocus()
        keyClick(Qt.Key_Up)
        fuzzyCompare(p.vm.huisringDikte, 0.42, 1e-6)
        const gevallen = [
            { naam: "symbolSize", tekst: "100", lid: "symbolSize", waarde: 40 },
            { naam: "symbolSize", tekst: "3", lid: "symbolSize", waarde: 8 },
            { naam: "buitenRingSymboolGrootte", tekst: "0", lid: "buitenRingSymboolGrootte", waarde: 0 },
            { naam: "zodiacSignSize", tekst: "61", lid: "zodiacSignSize", waarde: 60 },
            { naam: "huisringBuitenste", tekst: "0,9", lid: "huisringBuitenste", waarde: 0.78 },
            { naam: "orbReductie", tekst: "5", lid: "orbReductie", waarde: 10 },
            { naam: "miniAspectGridGrootte", tekst: "5000", lid: "miniAspectGridGrootte", waarde: 1200 },
        ]
        p.vm.toonMiniAspectGrid = true
        for (const g of gevallen) {
            const box = findChild(p, g.naam).box
            box.forceActiveFocus()
            box.contentItem.selectAll()
            keyClick(Qt.Key_Delete)
            for (let i = 0; i < g.tekst.length; ++i) keyClick(g.tekst[i])
            keyClick(Qt.Key_Return)
            fuzzyCompare(p.vm[g.lid], g.waarde, 1e-6)
        }
        // The spinner's step: 5 for the orb reduction (10 → 15), 10 for the grid width.
        const orb = findChild(p, "orbReductie").box
        orb.forceActiveFocus()
        keyClick(Qt.Key_Up)
        compare(p.vm.orbReductie, 15)
        const grid = findChild(p, "miniAspectGridGrootte").box
        grid.forceActiveFocus()
        keyClick(Qt.Key_Down)
        compare(p.vm.miniAspectGridGrootte, 1190)
    }

    function test_listsShowTheirRowsAndWriteBack() {
        const p = maak(true)
        const planeten = findChild(p, "sectiePlaneten")
        mouseClick(findChild(planeten, "uitklapperKop"))
        const lijst = findChild(planeten, "lijst")
        tryCompare(lijst, "count", 10)
        waitForRendering(lijst)
        const zon = lijst.itemAtIndex(0)
        compare(findChild(zon, "puntNaam").text, "Zon")
        compare(findChild(zon, "puntGlyph").punt, p.vm.planetToggles[0].astroPoint)
        compare(findChild(zon, "puntNaam").wrapMode, Text.NoWrap)
        const waarVoor = p.vm.planetToggles[0].isVisible
        mouseClick(zon)
        compare(p.vm.planetToggles[0].isVisible, !waarVoor)

        // The angles and axes wrap their names; the others stay on one line.
        const hoeken = findChild(p, "sectieLijnachtig")
        hoeken.open = true
        const hoekLijst = findChild(hoeken, "lijst")
        tryCompare(hoekLijst, "count", 4)
        waitForRendering(hoekLijst)
        compare(findChild(hoekLijst.itemAtIndex(0), "puntNaam").wrapMode, Text.Wrap)

        const sterren = findChild(p, "sectieVasteSterren")
        sterren.open = true
        const sterLijst = findChild(sterren, "lijst")
        tryCompare(sterLijst, "count", 2)
        waitForRendering(sterLijst)
        verify(sterLijst.itemAtIndex(0).checked)
        compare(sterLijst.itemAtIndex(1).text, "Spica")

        const aspecten = findChild(p, "sectieMajeureAspecten")
        aspecten.open = true
        const aspectLijst = findChild(aspecten, "lijst")
        tryCompare(aspectLijst, "count", 6)
        waitForRendering(aspectLijst)
        const rij = aspectLijst.itemAtIndex(0)
        compare(findChild(rij, "aspectHoek").text, p.vm.majeureAspecten[0].hoekDisplay)
        const zichtbaar = p.vm.majeureAspecten[0].isVisible
        mouseClick(findChild(rij, "aspectVink"))
        compare(p.vm.majeureAspecten[0].isVisible, !zichtbaar)
    }

    function test_anEmptyStarCatalogueLeavesAnEmptyBody() {
        const p = maak(false)
        const sterren = findChild(p, "sectieVasteSterren")
        sterren.open = true
        compare(findChild(sterren, "lijst").count, 0)
    }
}
