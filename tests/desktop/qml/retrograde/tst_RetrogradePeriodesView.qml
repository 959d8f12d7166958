import QtQuick
import QtQuick.Controls
import QtTest
import Vededuvezi

import "../gedeeld"

SchermTest {
    name: "RetrogradePeriodesView"

    // The table's rows as shown.
    function rijen(view) {
        const herhaler = deel(view, "periodeRijen")
        const uit = []
        for (let i = 0; i < herhaler.count; ++i)
            uit.push(herhaler.itemAt(i))
        return uit
    }

    function test_deTabelToontDePeriodesVanHetJaarNaHetLaden() {
        const view = open(RetrogradeFabriek.scherm(), 1280, 800)
        verify(deel(view, "bezigTekst").visible)
        verify(!deel(view, "kopieerKnop").enabled)
        werk()
        verify(!deel(view, "bezigTekst").visible)
        compare(deel(view, "zoneTekst").text, "Tijden in UTC")
        mouseClick(deel(view, "tabTabel"))
        const r = rijen(view)
        compare(r.length, 2)
        compare(r[0].modelData.planeetNaam, "Mercurius")
        compare(r[0].modelData.rxDatum, "01-04-2024 00:00")
        compare(r[0].modelData.duur, "24 dgn")
        compare(r[1].modelData.planeetNaam, "Mars")
        verify(deel(view, "kopieerKnop").enabled)
    }

    function test_eenAnderJaarWistDeOudeRijenTijdensHetLaden() {
        const view = open(RetrogradeFabriek.scherm(), 1280, 800)
        werk()
        mouseClick(deel(view, "tabTabel"))
        compare(rijen(view).length, 2)
        mouseClick(deel(view, "volgendJaarKnop"))
        compare(deel(view, "jaarVeld").value, 2025)
        verify(deel(view, "bezigTekst").visible)
        compare(rijen(view).length, 0)
        werk()
        const r = rijen(view)
        compare(r.length, 2)
        compare(r[0].modelData.planeetNaam, "Mars")
        compare(r[1].modelData.planeetNaam, "Venus")
    }

    function test_eenMislukteBerekeningStaatInHetScherm() {
        const view = open(RetrogradeFabriek.scherm(), 1280, 800)
        werk()
        RetrogradeFabriek.statiesFalen(true)
        mouseClick(deel(view, "vorigJaarKnop"))
        werk()
        const fout = deel(view, "foutmelding")
        verify(fout.visible)
        verify(fout.text.indexOf("De retrogradeperiodes van 2023 konden niet worden berekend.") === 0, fout.text)
        mouseClick(deel(view, "tabTabel"))
        compare(rijen(view).length, 0)
        verify(!deel(view, "kopieerKnop").enabled)
    }

    function test_deMaandknoppenStoppenAanDeRandVanHetJaar() {
        const view = open(RetrogradeFabriek.scherm(), 1280, 800)
        werk()
        mouseClick(deel(view, "tabMaand"))
        const keuze = deel(view, "maandKeuze")
        compare(keuze.currentIndex, 5)
        view.vm.maandIndex = 0
        compare(keuze.currentIndex, 0)
        verify(!deel(view, "vorigeMaandKnop").enabled)
        verify(deel(view, "volgendeMaandKnop").enabled)
        mouseClick(deel(view, "volgendeMaandKnop"))
        compare(view.vm.maand, 2)
        view.vm.maandIndex = 11
        verify(!deel(view, "volgendeMaandKnop").enabled)
        // The month timeline shows that month; the year timeline the whole year.
        const maand = deel(view, "maandTijdlijn").canvas
        compare(maand.vensterVan, view.vm.maandStart)
        compare(maand.vensterTot, view.vm.maandEinde)
        verify(!isNaN(maand.vensterVan.getTime()))
        verify(isNaN(deel(view, "jaarTijdlijn").canvas.vensterVan.getTime()))
    }

    function test_deLabelsEnDeUitlegVolgenDeTaal() {
        const view = open(RetrogradeFabriek.scherm(), 1280, 800)
        werk()
        TestFabriek.zetTaal("en")
        compare(deel(view, "tabJaar").text, "Year timeline")
        mouseClick(deel(view, "tabEducatie"))
        verify(deel(view, "educatiePagina").visible)
        mouseClick(deel(view, "tabTabel"))
        compare(rijen(view)[0].modelData.duur, "24 d")
        TestFabriek.zetTaal("nl")
    }
}
