import QtQuick
import QtQuick.Controls
import QtTest
import Vededuvezi

import "../gedeeld"

SchermTest {
    name: "HeerschapView"

    function items(herhaler) {
        const uit = []
        for (let i = 0; i < herhaler.count; ++i)
            uit.push(herhaler.itemAt(i))
        return uit
    }

    function test_elkeTabToontZijnInhoud() {
        const view = open(HeerschapFabriek.scherm(true), 1280, 800)
        werk()
        const paginas = deel(view, "tabPaginas")
        // House rulers: one row per cusp, the header above the rows.
        mouseClick(deel(view, "tab0"))
        compare(paginas.currentIndex, 0)
        const huizen = items(deel(view, "huisHeersersRijen"))
        compare(huizen.length, 12)
        compare(huizen[0].modelData.huis, "1")
        compare(huizen[0].modelData.klassiekNaam, "Jupiter") // Pisces on the Ascendant
        compare(huizen[1].modelData.klassiekNaam, "Venus")   // Taurus on the 2nd
        // Dispositor chain, hand-worked: the Moon in Aries to Mars, Mars to Venus and back.
        mouseClick(deel(view, "tab2"))
        compare(paginas.currentIndex, 2)
        const keten = deel(view, "dispositorLijst")
        compare(keten.count, 7)
        compare(deel(view, "eindHeersers").text, "\u2713 Zon, Jupiter, Saturnus")
        verify(deel(view, "eindHeerserRegel").visible)
        // Receptions: Venus and Mars by domicile.
        mouseClick(deel(view, "tab3"))
        const wederzijds = items(deel(view, "wederzijdseRijen"))
        verify(wederzijds.some(r => r.modelData.paarLabel === "Venus \u2194 Mars" && r.modelData.typeLabel === "Domicilie"))
        verify(!deel(view, "geenWederzijdse").visible)
        // Intercepted signs.
        mouseClick(deel(view, "tab4"))
        const tekens = items(deel(view, "onderschepteTekens")).map(r => r.text)
        compare(tekens, ["\u2195 Ram (onderschept)", "\u2195 Weegschaal (onderschept)",
                         "\u2194 Stier (gedupliceerd)", "\u2194 Schorpioen (gedupliceerd)"])
        verify(!deel(view, "geenOnderschepteTekens").visible)
        // History, settings, education.
        mouseClick(deel(view, "tab5"))
        verify(deel(view, "stromingIntroductie").text.length > 0)
        mouseClick(deel(view, "tab7"))
        compare(paginas.currentIndex, 7)
        // A tab's title ends without a colon in German and French.
        TestFabriek.zetTaal("de")
        compare(deel(view, "tab4").text, "Eingeschlossene / doppelte Zeichen")
        TestFabriek.zetTaal("fr")
        compare(deel(view, "tab4").text, "Signes interceptés / dupliqués")
        TestFabriek.zetTaal("nl")
    }

    function test_deOnderschepteTabVerdwijntEnDeIndexTeltHemMee() {
        const view = open(HeerschapFabriek.scherm(true), 1280, 800)
        werk()
        mouseClick(deel(view, "tab4"))
        mouseClick(deel(view, "tab6"))
        const vakje = deel(view, "toonOnderschepteTekens")
        mouseClick(deel(view, "tab4"))
        compare(view.vm.actieveTabIndex, 4)
        view.vm.toonOnderschepteTekens = false
        compare(view.vm.actieveTabIndex, 0)
        verify(!deel(view, "tab4").visible)
        mouseClick(deel(view, "tab5"))
        compare(deel(view, "tabPaginas").currentIndex, 5)
        verify(!vakje.checked)
    }

    function test_zonderOnderscheppingEenStreep() {
        const view = open(HeerschapFabriek.scherm(false), 1280, 800)
        werk()
        mouseClick(deel(view, "tab4"))
        verify(deel(view, "geenOnderschepteTekens").visible)
        compare(items(deel(view, "onderschepteTekens")).length, 0)
    }

    function test_deKopVolgtDeSchakelaarsEnHetHuidigeSchermIsUit() {
        const view = open(HeerschapFabriek.scherm(true), 1280, 800)
        werk()
        verify(!deel(view, "wisselHeerschap").enabled)
        verify(deel(view, "wisselDigniteiten").enabled)
        const modern = deel(view, "moderneHeersers")
        verify(!modern.checked)
        mouseClick(modern)
        verify(view.vm.gebruikModerneHeersers)
        verify(view.vm.isBezig)
        werk()
        verify(!view.vm.isBezig)
        verify(deel(view, "bandSectOnbekend").visible === false)
    }

    function test_eenEigenPresetGaatPasNaJa() {
        const view = open(HeerschapFabriek.scherm(true), 1280, 800)
        werk()
        compare(items(deel(view, "persoonlijkePresets")).length, 1)
        HeerschapFabriek.antwoord(false)
        mouseClick(deel(view, "verwijderPreset0"))
        werk()
        compare(items(deel(view, "persoonlijkePresets")).length, 1)
        compare(HeerschapFabriek.opgeslagenPresets(), 1)
        HeerschapFabriek.antwoord(true)
        mouseClick(deel(view, "verwijderPreset0"))
        werk()
        compare(items(deel(view, "persoonlijkePresets")).length, 0)
        compare(HeerschapFabriek.opgeslagenPresets(), 0)
    }

    function test_eenPresetKnopWordtActief() {
        const view = open(HeerschapFabriek.scherm(true), 1280, 800)
        werk()
        const vazud = deel(view, "preset2")
        verify(!vazud.actief)
        mouseClick(vazud)
        verify(vazud.actief)
        verify(!deel(view, "preset1").actief)
        werk()
    }

    function test_deTekstenVolgenDeTaal() {
        const view = open(HeerschapFabriek.scherm(true), 1280, 800)
        werk()
        mouseClick(deel(view, "tab4"))
        TestFabriek.zetTaal("en")
        werk()
        compare(deel(view, "tab0").text, "House rulers")
        compare(items(deel(view, "onderschepteTekens"))[0].text, "\u2195 Aries (intercepted)")
        TestFabriek.zetTaal("nl")
        werk()
    }

    function kind(item, naam) {
        return findChild(item, naam)
    }
    // The texts of an item's direct children that show one.
    function teksten(item) {
        const uit = []
        for (let i = 0; i < item.children.length; ++i)
            if (item.children[i].text !== undefined)
                uit.push(item.children[i].text)
        return uit
    }

    function test_deSjablonenVanDeTabellen() {
        const view = open(HeerschapFabriek.scherm(true), 1280, 800)
        werk()
        // House rulers: Jupiter, ruler of the 1st (Pisces), is retrograde; Venus of the 2nd not.
        const huizen = items(deel(view, "huisHeersersRijen"))
        verify(deel(huizen[0], "retrograde").visible)
        verify(!deel(huizen[1], "retrograde").visible)
        compare(deel(huizen[0], "klassiekNaam").text, "Jupiter")
        // The dispositor chain: the Moon goes to Mars, Mars and Venus dispose of each other.
        mouseClick(deel(view, "tab2"))
        const keten = deel(view, "dispositorLijst")
        tryVerify(() => kind(keten, "dispositorRij3") !== null)
        compare(deel(keten, "dispositorRij1").modelData.isLus, "")
        compare(deel(keten, "dispositorRij2").modelData.planeet, "Mars")
        compare(deel(keten, "dispositorRij2").modelData.isLus, "\u21A9")
        compare(deel(keten, "dispositorRij3").modelData.isLus, "\u21A9")
        mouseClick(deel(keten, "dispositorRij3"))
        compare(view.vm.geselecteerdeDispositorIndex, 3)
        keyClick(Qt.Key_Up)
        compare(view.vm.geselecteerdeDispositorIndex, 2)
        // A one-sided pair shows its single receptions alone, without the pair or a reading.
        mouseClick(deel(view, "tab3"))
        const eenzijdig = items(deel(view, "eenzijdigeRijen"))
        verify(eenzijdig.length > 0)
        for (const groep of eenzijdig)
            compare(teksten(groep), groep.modelData.componentRegels)
        const wederzijds = items(deel(view, "wederzijdseRijen"))
        verify(deel(wederzijds[0], "receptieDuiding").text.length > 0)
        // The history: every source and rationale as plain text with its labels; every
        // reference leads somewhere.
        mouseClick(deel(view, "tab5"))
        const bron = deel(view, "bronTitel")
        verify(bron.text.indexOf("<") < 0)
        verify(bron.text.indexOf(" \u2014 ") > 0)
        const onderbouwing = deel(view, "onderbouwing")
        verify(teksten(onderbouwing).some(t => t.startsWith("Toegevoegd: ")))
        verify(teksten(onderbouwing).some(t => t.startsWith("Door: ")))
        verify(deel(view, "verwijzing").enabled)
        // The choices of the settings tab follow a language switch at once.
        mouseClick(deel(view, "tab6"))
        const decanaten = deel(view, "decanatenKeuze")
        const orb = deel(view, "orbKeuze")
        const nlDecanaat = decanaten.currentText
        const nlOrb = orb.currentText
        TestFabriek.zetTaal("en")
        verify(decanaten.currentText !== nlDecanaat)
        verify(orb.currentText !== nlOrb)
        TestFabriek.zetTaal("nl")
        compare(decanaten.currentText, nlDecanaat)
    }

    function test_deSnapshotKnopBewaartDeTabsAlsPng() {
        const view = open(HeerschapFabriek.scherm(false), 1280, 800)
        werk()
        const tabs = deel(view, "HoofdTabs")
        const breedte = Math.floor(tabs.width), hoogte = Math.floor(tabs.height)
        mouseClick(deel(view, "snapshot"))
        // The chart's name and the screen's word; then the tabs at one pixel per unit.
        compare(HeerschapFabriek.voorgesteldeNaam(), "Vera - Heerschap & Recepties.png")
        tryVerify(function() { werk(); return HeerschapFabriek.pngGrootte().width > 0 }, 5000)
        compare(HeerschapFabriek.pngGrootte().width, breedte)
        compare(HeerschapFabriek.pngGrootte().height, hoogte)
    }
}
