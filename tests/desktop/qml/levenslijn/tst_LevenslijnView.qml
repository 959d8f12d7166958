import QtQuick
import QtQuick.Controls
import QtTest
import Vededuvezi

import "../gedeeld"

SchermTest {
    name: "LevenslijnView"

    function cleanup() { TestFabriek.zetTaal("nl") }

    function test_deRijenVerschijnenNaDeBerekeningMetHunLegenda() {
        const view = open(LevenslijnFabriek.scherm(), 1280, 800)
        verify(deel(view, "bezig").visible)
        compare(deel(view, "statusTekst").text, "Berekenen...")
        werk()
        verify(!deel(view, "bezig").visible)
        const lijst = deel(view, "mijlpalenLijst")
        verify(lijst.count > 5)
        compare(deel(view, "statusTekst").text, lijst.count + " mijlpalen")
        // The nodal and progressed rows count no passages; the Chiron return of a sky without
        // Chiron is the estimate at 50.7 years; no target is crossed more than once.
        verify(deel(view, "legendaBeperkteDekking").visible)
        verify(deel(view, "legendaGeschat").visible)
        verify(!deel(view, "legendaMeerdereDoorgangen").visible)
        const eerste = lijst.itemAtIndex(0)
        verify(eerste !== null)
        compare(findChild(eerste, "type").text, eerste.modelData.type)
        compare(deel(view, "geboorteDatum").text, "15-06-1990")
        // The kind of chart, not its label ("Anna"), after the Dutch colon.
        compare(deel(view, "horoscooptype").text, "Horoscooptype: Geboortekaart")
    }

    function test_deLeeftijdLooptVanTwintigTotHonderdtwintigInStappenVanVijf() {
        const view = open(LevenslijnFabriek.scherm(), 1280, 800)
        werk()
        const jaren = deel(view, "aantalJaren")
        compare(jaren.value, 90)
        compare(jaren.from, 20)
        compare(jaren.to, 120)
        compare(jaren.stepSize, 5)
        const voor = deel(view, "mijlpalenLijst").count
        jaren.decrease()
        jaren.valueModified()
        compare(view.vm.aantalJaren, 85)
        // Cut from what is kept: no new computation, fewer or as many rows.
        compare(TestFabriek.wachtend(), 0)
        verify(deel(view, "mijlpalenLijst").count <= voor)
    }

    function test_deProgressieveVierkantenVolgenDeProgressieveMaan() {
        const view = open(LevenslijnFabriek.scherm(), 1280, 800)
        werk()
        const maan = deel(view, "toonProgNieuweEMaan")
        const vierkanten = deel(view, "toonProgVierkanten")
        verify(maan.checked)
        verify(vierkanten.enabled)
        mouseClick(vierkanten)
        verify(view.vm.toonProgVierkanten)
        mouseClick(maan)
        verify(!view.vm.toonProgNieuweEMaan)
        verify(!vierkanten.enabled)
        verify(vierkanten.checked) // its own value stays
        werk()
    }

    function test_eenMislukteBerekeningToontDeCatalogustekst() {
        const view = open(LevenslijnFabriek.scherm(), 1280, 800)
        LevenslijnFabriek.hemelFaalt(true)
        werk()
        const fout = deel(view, "foutmelding")
        verify(fout.visible)
        compare(fout.text, "De levenslijn kon niet worden berekend. De oorzaak staat in het logbestand.")
        compare(deel(view, "mijlpalenLijst").count, 0)
        compare(deel(view, "statusTekst").text, "")
    }

    function test_deTalenWisselenKoppenEnRijen() {
        const view = open(LevenslijnFabriek.scherm(), 1280, 800)
        werk()
        TestFabriek.zetTaal("fr")
        compare(deel(view, "tabEducatie").text, "Explications")
        const eerste = deel(view, "mijlpalenLijst").itemAtIndex(0)
        compare(findChild(eerste, "type").text, eerste.modelData.type)
        verify(deel(view, "statusTekst").text.indexOf("jalons") > 0)
        // The birth date and the rows' dates in the language's own numeric form.
        compare(deel(view, "geboorteDatum").text, "15/06/1990")
        verify(/^~?\d\d\/\d\d\/\d{4}$/.test(findChild(deel(view, "mijlpalenLijst").itemAtIndex(0), "datum").text))
        TestFabriek.zetTaal("de")
        compare(deel(view, "geboorteDatum").text, "15.06.1990")
        verify(/^~?\d\d\.\d\d\.\d{4}$/.test(findChild(deel(view, "mijlpalenLijst").itemAtIndex(0), "datum").text))
        mouseClick(deel(view, "tabEducatie"))
        verify(deel(view, "educatiePagina").visible)
        TestFabriek.zetTaal("nl")
    }

    // Beside the side bar of the smallest window, and in German at 1280 × 800, the milestones
    // keep at least 300 pixels (the page scrolls instead), and the legend stands below the
    // list, never over its rows.
    function test_deTabelHoudtRuimteEnDeLegendaLigtEronder_data() {
        return [
            { tag: "de 670x488", taal: "de", breedte: 670, hoogte: 488 },
            { tag: "fr 670x488", taal: "fr", breedte: 670, hoogte: 488 },
            { tag: "de 1050x700", taal: "de", breedte: 1050, hoogte: 700 }
        ]
    }
    function test_deTabelHoudtRuimteEnDeLegendaLigtEronder(rij) {
        TestFabriek.zetTaal(rij.taal)
        const view = open(LevenslijnFabriek.scherm(), rij.breedte, rij.hoogte)
        werk()
        waitForRendering(view)
        const lijst = deel(view, "mijlpalenLijst")
        const legenda = deel(view, "legenda")
        verify(legenda.height > 0)
        verify(lijst.height >= 300, "the list is " + lijst.height + " high")
        const onder = lijst.mapToItem(view, 0, lijst.height).y
        const boven = legenda.mapToItem(view, 0, 0).y
        verify(boven >= onder - 0.5, "the legend begins at " + boven + ", the list ends at " + onder)
    }
}
