import QtQuick
import QtQuick.Controls
import QtTest
import Vededuvezi

import "../gedeeld"

// The transit drawing's layout on the chart of TransitTekeningFabriek: natal Sun 10°, Moon
// 100°, Mars 190°; transit Sun 10.5°, Moon 280°, Mars 100.3° retrograde, Jupiter 190°; the
// present moment 20 March 2025 12:00 UT, 13:00 on Amsterdam's clock (CET).
SchermTest {
    name: "TransitTekeningView"

    function init() {
        TestFabriek.zetTaal("nl")
    }

    function geladen(breedte, hoogte) {
        const vm = TransitTekeningFabriek.scherm()
        const view = open(vm, breedte, hoogte)
        TransitTekeningFabriek.laad(vm)
        werk()
        return view
    }

    // The first row whose cell `naam` shows `tekst` (and cell `naam2` `tekst2`, when given).
    function rijMet(lijst, naam, tekst, naam2, tekst2) {
        for (let i = 0; i < lijst.count; ++i) {
            const rij = lijst.itemAtIndex(i)
            if (rij !== null && findChild(rij, naam).text === tekst
                    && (naam2 === undefined || findChild(rij, naam2).text === tekst2))
                return rij
        }
        return null
    }

    // The title band names the screen as its entry of the View menu, with the chart's person
    // beside it; the window's title is the screen's own title with the person, in each language.
    function test_hetSchermHeetNaarZijnMenu_data() {
        return [{ tag: "nl", taal: "nl", titel: "Horoscoop + transits", venster: "Dubbele tekening met transits" },
                { tag: "en", taal: "en", titel: "Chart + transits", venster: "Biwheel with transits" },
                { tag: "de", taal: "de", titel: "Horoskop + Transite", venster: "Doppelrad mit Transiten" },
                { tag: "fr", taal: "fr", titel: "Thème + transits", venster: "Double roue avec transits" }]
    }
    function test_hetSchermHeetNaarZijnMenu(d) {
        TestFabriek.zetTaal(d.taal)
        const view = geladen()
        compare(deel(view, "titel").text, d.titel)
        compare(deel(view, "naam").text, "Anna Jansen")
        compare(view.vm.schermTitel, d.venster + " \u2014 Anna Jansen")
    }

    function test_deBezigBalkLooptAlleenTerwijlErGerekendWordt() {
        const vm = TransitTekeningFabriek.scherm()
        const view = open(vm)
        TransitTekeningFabriek.laad(vm)
        verify(deel(view, "bezigPlek").visible)
        werk()
        verify(!deel(view, "bezigPlek").visible)
        compare(deel(view, "bezigPlek").width, 80)
    }

    function test_deTabellenTonenRadixTransitEnAspecten() {
        const view = geladen()
        const tabs = deel(view, "tabs")
        const nataal = deel(view, "nataalLijst")
        verify(nataal.visible)
        // Point order: the Sun first; Mars 190° is 10°00'00" Libra.
        compare(findChild(nataal.itemAtIndex(0), "puntNaam").text, "Zon")
        const mars = rijMet(nataal, "puntNaam", "Mars")
        verify(mars !== null)
        verify(findChild(mars, "lengte").text.startsWith("10°00'00\""), findChild(mars, "lengte").text)

        mouseClick(deel(view, "tabTransit"))
        const transit = deel(view, "transitLijst")
        tryCompare(transit, "visible", true)
        // Transit Mars at 100.3° is 10°18'00" Cancer, moving backwards.
        tryVerify(() => rijMet(transit, "puntNaam", "Mars") !== null)
        const tMars = rijMet(transit, "puntNaam", "Mars")
        verify(findChild(tMars, "lengte").text.startsWith("10°18'00\""), findChild(tMars, "lengte").text)
        compare(findChild(tMars, "beweging").text, "\u211E")
        verify(rijMet(transit, "puntNaam", "Jupiter") !== null)

        mouseClick(deel(view, "tabAspecten"))
        const aspecten = deel(view, "aspectLijst")
        tryCompare(aspecten, "visible", true)
        // Transit Mars 100.3° on the natal Moon 100°: a conjunction of 0.3°; 89.7° from the
        // natal Mars at 190°, a square of 0.3°.
        tryVerify(() => rijMet(aspecten, "puntA", "Mars", "puntB", "Maan") !== null)
        const rij = rijMet(aspecten, "puntA", "Mars", "puntB", "Maan")
        compare(findChild(rij, "type").text, "Conjunctie")
        compare(findChild(rij, "orb").text, "0,3°")
        // The list makes its rows as it lays them out: wait for this one too.
        tryVerify(() => rijMet(aspecten, "puntA", "Mars", "puntB", "Mars") !== null)
        const vierkant = rijMet(aspecten, "puntA", "Mars", "puntB", "Mars")
        compare(findChild(vierkant, "type").text, "Vierkant")
    }

    // The Black Moon's name is the longest of the table in German ("Schwarzer Mond").
    function test_inElkeTaalPastElkeNaamEnBegintDeLengteOpDezelfdePlek() {
        for (const taal of ["nl", "en", "de", "fr"]) {
            TestFabriek.zetTaal(taal)
            const view = geladen()
            const nataal = deel(view, "nataalLijst")
            verify(nataal.count > 5)
            const x = findChild(nataal.itemAtIndex(0), "lengte").x
            for (let i = 0; i < nataal.count; ++i) {
                const rij = nataal.itemAtIndex(i)
                const naam = findChild(rij, "puntNaam")
                verify(!naam.truncated, taal + ": " + naam.text)
                compare(findChild(rij, "lengte").x, x)
            }
        }
        TestFabriek.zetTaal("nl")
    }

    // The tables keep at least 300 in a narrow window too; they take what the wheel, no wider
    // than its height, leaves, and the whole width where it gave way.
    function test_deTabelKolomHoudtMinstens300OokInEenSmalVenster() {
        for (const breedte of [1100, 900, 420]) {
            const view = geladen(breedte, 600)
            const tabellen = deel(view, "tabelKolom")
            const wiel = deel(view, "wiel")
            verify(tabellen.width >= 300, "width " + breedte + ": " + tabellen.width)
            compare(tabellen.width + (wiel.width > 0 ? wiel.width + 8 : 0), deel(view, "splitGebied").width, "width " + breedte)
            verify(wiel.width <= wiel.height + 0.5, "width " + breedte + ": a wheel no wider than high")
        }
    }

    function test_stappenEnSnelheidVerschuivenDeKlok() {
        const view = geladen()
        const tijd = deel(view, "tijd")
        compare(tijd.text, "13:00")
        compare(view.vm.huidigDatum, new Date(2025, 2, 20))

        mouseClick(deel(view, "volgendeStap"))
        werk()
        compare(view.vm.huidigDatum, new Date(2025, 2, 21))

        // One week further on, twice: 28 March is still CET, 4 April is CEST, 14:00.
        const snelheid = deel(view, "snelheid")
        snelheid.forceActiveFocus()
        keyClick(Qt.Key_Down)
        compare(view.vm.snelheidIndex, 5)
        mouseClick(deel(view, "volgendeStap"))
        werk()
        compare(view.vm.huidigDatum, new Date(2025, 2, 28))
        compare(tijd.text, "13:00")
        mouseClick(deel(view, "volgendeStap"))
        werk()
        compare(view.vm.huidigDatum, new Date(2025, 3, 4))
        compare(tijd.text, "14:00")

        mouseClick(deel(view, "vorigeStap"))
        werk()
        compare(view.vm.huidigDatum, new Date(2025, 2, 28))
    }

    function test_deSpeelknoppenTonenStopTerwijlZeSpelen() {
        const view = geladen()
        const speel = deel(view, "speel")
        const terug = deel(view, "speelTerug")
        compare(speel.text, "\u25B6")
        compare(terug.text, "\u25C0")
        compare(speel.ToolTip.text, "Afspelen")
        mouseClick(speel)
        compare(speel.text, "\u25A0")
        compare(speel.ToolTip.text, "Stoppen")
        mouseClick(terug)
        compare(speel.text, "\u25B6")
        compare(terug.text, "\u25A0")
        compare(terug.ToolTip.text, "Stoppen")
        mouseClick(terug)
        compare(terug.text, "\u25C0")
        compare(terug.ToolTip.text, "Achteruit afspelen")
        werk()
    }

    function test_eenMislukteBerekeningStaatInDeFoutregelEnHetWielBlijft() {
        const view = geladen()
        const wiel = deel(view, "wiel")
        const voor = wiel.chartData
        verify(!deel(view, "foutmelding").visible)
        TransitTekeningFabriek.efemerideFaalt(true)
        mouseClick(deel(view, "volgendeStap"))
        werk()
        verify(deel(view, "foutmelding").visible)
        compare(deel(view, "foutmelding").text, "De kaart van dit moment kon niet worden berekend. Het logbestand bevat de details.")
        verify(wiel.chartData === voor)
        verify(!deel(view, "bezigPlek").visible)

        TransitTekeningFabriek.efemerideFaalt(false)
        mouseClick(deel(view, "volgendeStap"))
        werk()
        verify(!deel(view, "foutmelding").visible)
    }

    function test_eenTaalwisselHerbenoemtDeVasteTeksten() {
        const view = geladen()
        compare(deel(view, "titel").text, "Horoscoop + transits")
        compare(deel(view, "naam").text, "Anna Jansen")
        compare(deel(view, "tabRadix").text, "Radix")
        TestFabriek.zetTaal("de")
        compare(deel(view, "titel").text, "Horoskop + Transite")
        compare(deel(view, "tabRadix").text, "Radix")
        compare(deel(view, "tabAspecten").text, "Aspekte")
        compare(deel(view, "snelheidLabel").text, "Geschwindigkeit:")
        compare(deel(view, "kaartRegelTransits").text, "+ Transite")
        compare(deel(view, "nu").text, "Jetzt")
        TestFabriek.zetTaal("en")
        compare(deel(view, "tabRadix").text, "Natal")
        compare(deel(view, "speelTerug").ToolTip.text, "Play backward")
        tryCompare(deel(view, "snelheid"), "currentText", "Day")
        werk()
    }

    function test_deTerugknopSluitHetScherm() {
        const view = geladen()
        const voor = TransitTekeningFabriek.gesloten()
        mouseClick(deel(view, "terugKnop"))
        compare(TransitTekeningFabriek.gesloten(), voor + 1)
    }
}
