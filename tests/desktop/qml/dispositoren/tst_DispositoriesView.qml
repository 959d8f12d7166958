import QtQuick
import QtQuick.Controls
import QtTest
import Vededuvezi

import "../gedeeld"

SchermTest {
    name: "DispositoriesView"

    function cleanup() { TestFabriek.zetTaal("nl") }

    function rijen(herhaler) {
        const uit = []
        for (let i = 0; i < herhaler.count; ++i)
            uit.push(herhaler.itemAt(i))
        return uit
    }
    function ketenRij(view, i) {
        const lijst = deel(view, "ketenLijst")
        lijst.positionViewAtIndex(i, ListView.Contain)
        return deel(lijst, "ketenRij" + i)
    }

    function test_deKetenMetEindheersersLusEnRecepties() {
        const view = open(DispositorenFabriek.scherm("eindheerser"), 1280, 800)
        verify(deel(view, "bezig").visible)
        verify(!deel(view, "eindHeerserRegel").visible)
        werk()
        verify(!deel(view, "bezig").visible)
        const lijst = deel(view, "ketenLijst")
        compare(lijst.count, 7)
        const namen = []
        for (let i = 0; i < lijst.count; ++i)
            namen.push(ketenRij(view, i).modelData.planeet)
        compare(namen, ["Zon", "Maan", "Mercurius", "Saturnus", "Venus", "Mars", "Jupiter"])
        compare(ketenRij(view, 0).modelData.eigenTeken, "\u2713")
        compare(ketenRij(view, 4).modelData.isLus, "\u21A9")
        compare(ketenRij(view, 4).modelData.heerser, "Mars")
        verify(deel(view, "eindHeerserRegel").visible)
        compare(deel(view, "eindHeersers").text, "\u2713 Zon, Saturnus, Jupiter")

        mouseClick(deel(view, "tabRecepties"))
        compare(deel(view, "tabPaginas").currentIndex, 1)
        verify(!deel(view, "geenRecepties").visible)
        const recepties = rijen(deel(view, "receptieRijen")).map(r => r.modelData)
        verify(recepties.some(r => r.puntA === "Venus" && r.tekenA === "Ram" && r.puntB === "Mars"
                                   && r.tekenB === "Weegschaal" && r.type === "Domicilie"))

        mouseClick(deel(view, "tabEducatie"))
        compare(view.vm.educatieItems.count, 4)
    }

    function test_eenKetenZonderEindheerserNoemtDeLus() {
        const view = open(DispositorenFabriek.scherm("lus"), 1280, 800)
        werk()
        compare(deel(view, "eindHeersers").text, "\u21A9 Mars, Venus")
        compare(ketenRij(view, 1).modelData.isLus, "\u21A9")
        compare(ketenRij(view, 0).modelData.isLus, "")
    }

    function test_deSchakelaarsRekenenOpnieuwEnVolgenDeTaal() {
        const view = open(DispositorenFabriek.scherm("eindheerser"), 1280, 800)
        werk()
        const modern = deel(view, "moderneHeersers")
        const termen = deel(view, "ptolemaeischeTermen")
        mouseClick(modern)
        verify(view.vm.gebruikModerneHeersers)
        werk()
        // Aquarius goes to Uranus, who is not in the chart: Saturn is no final dispositor now.
        compare(deel(view, "eindHeersers").text, "\u2713 Zon, Jupiter")
        compare(ketenRij(view, 3).modelData.heerser, "Uranus")
        mouseClick(termen)
        verify(view.vm.gebruikPtolemaeischeTermen)
        werk()

        TestFabriek.zetTaal("de")
        compare(modern.text, "Moderne Herrscher (Uranus/Neptun/Pluto)")
        compare(termen.text, "Ptolemäische Termen")
        verify(modern.checked && termen.checked)
        compare(ketenRij(view, 0).modelData.planeet, "Sonne")
        TestFabriek.zetTaal("nl")

        mouseClick(modern)
        verify(!view.vm.gebruikModerneHeersers)
        werk()
        compare(deel(view, "eindHeersers").text, "\u2713 Zon, Saturnus, Jupiter")
    }

    function test_eenRijKiezenMetMuisEnToetsen() {
        const view = open(DispositorenFabriek.scherm("eindheerser"), 1280, 800)
        werk()
        const wielVoor = view.vm.wielData
        mouseClick(ketenRij(view, 2))
        compare(view.vm.geselecteerdeDispositorIndex, 2)
        verify(view.vm.wielData !== wielVoor)
        verify(deel(view, "ketenLijst").activeFocus)
        keyClick(Qt.Key_Down)
        compare(view.vm.geselecteerdeDispositorIndex, 3)
        keyClick(Qt.Key_Up)
        keyClick(Qt.Key_Up)
        compare(view.vm.geselecteerdeDispositorIndex, 1)
        keyClick(Qt.Key_Escape)
        compare(view.vm.geselecteerdeDispositorIndex, -1)
    }

    function test_zonderWielNemenDeTabsDeHeleBreedte() {
        const view = open(DispositorenFabriek.scherm("zonder wiel"), 1280, 800)
        werk()
        verify(!deel(view, "wiel").visible)
        verify(!deel(view, "splitter").visible)
        const tabs = deel(view, "tabKolom")
        verify(tabs.width > deel(view, "lichaam").width - 10)
        compare(deel(view, "ketenLijst").count, 7)

        const metWiel = open(DispositorenFabriek.scherm("eindheerser"), 1280, 800)
        verify(deel(metWiel, "wiel").visible)
        verify(deel(metWiel, "tabKolom").width < deel(metWiel, "lichaam").width * 0.6)
    }

    // Beside the side bar of the smallest window (900 × 600 less the bar and menus) in German,
    // the chain's last column and the receptions' last column lie inside the screen.
    function test_bijHetKleinsteVensterPassenAlleKolommen() {
        TestFabriek.zetTaal("de")
        const view = open(DispositorenFabriek.scherm("eindheerser"), 670, 488)
        werk()
        verify(deel(view, "wiel").visible)
        const kop = deel(view, "ketenKop")
        const rand = kop.mapToItem(view, kop.width, 0).x
        verify(rand <= view.width, "the chain ends at " + rand + " of " + view.width)
    }

    function test_deKopieerknopWachtOpDeKeten() {
        const view = open(DispositorenFabriek.scherm("eindheerser"), 1280, 800)
        const knop = deel(view, "kopieerKnop")
        verify(!knop.enabled)
        werk()
        verify(knop.enabled)
    }
}
