import QtQuick
import QtQuick.Controls
import QtTest
import Vededuvezi

import "../gedeeld"

SchermTest {
    name: "MaandatumsView"

    function test_deLijstenVullenZichNaHetLadenEnVolgenDeTabs() {
        const view = open(MaandatumsFabriek.scherm(), 1280, 800)
        verify(deel(view, "bezigTekst").visible)
        verify(!deel(view, "kopieerKnop").enabled)
        compare(deel(view, "jaarTekst").text, "2024")
        werk()
        verify(!deel(view, "bezigTekst").visible)
        compare(deel(view, "zoneTekst").text, "Tijden in Europe/Amsterdam (CET/CEST)")
        const fasen = deel(view, "fasenLijst")
        compare(fasen.count, 50)
        verify(deel(view, "kopieerKnop").enabled)

        mouseClick(deel(view, "tabEclipsen"))
        compare(deel(view, "eclipsenLijst").count, 4)
        verify(deel(view, "eclipsNotitie").visible)
        mouseClick(deel(view, "tabVoc"))
        compare(deel(view, "vocLijst").count, 160)
    }

    function test_eenAnderJaarToontTijdensHetLadenNietsVanHetOude() {
        const view = open(MaandatumsFabriek.scherm(), 1280, 800)
        werk()
        mouseClick(deel(view, "volgendJaarKnop"))
        compare(deel(view, "jaarTekst").text, "2025")
        verify(deel(view, "bezigTekst").visible)
        compare(deel(view, "fasenLijst").count, 0)
        TestFabriek.zetTaal("en")
        compare(deel(view, "fasenLijst").count, 0)
        compare(deel(view, "tabFasen").text, "Moon Phases")
        werk()
        verify(deel(view, "fasenLijst").count > 45)
        TestFabriek.zetTaal("nl")
    }
}
