import QtQuick
import QtQuick.Controls
import QtTest
import Vededuvezi

import "../gedeeld"

// The two-wheel layout on the chart of TweeWielenFabriek: Sun 10°, Moon 100°, Mars 50°;
// Placidus cusps from 15°, Porphyry cusps from 0° every 30°. By hand: the Sun is in house 12
// (Placidus) and 1 (Porphyry), the Moon in 3 and 4, Mars in 2 in both.
SchermTest {
    name: "TweeWielenView"

    function init() {
        TestFabriek.zetTaal("nl")
    }

    function geladen(breedte, hoogte) {
        const vm = TweeWielenFabriek.scherm()
        const view = open(vm, breedte, hoogte)
        TweeWielenFabriek.laad(vm)
        werk()
        return view
    }

    function test_bothWheelsShowTheChartAndTheBandListsThePointsThatChangeHouse() {
        const view = geladen()
        compare(deel(view, "labelLinks").text, "Anna")
        compare(deel(view, "labelRechts").text, "Anna")
        compare(deel(view, "naamLinks").text, "Anna")
        compare(deel(view, "huisSysteemLinks").currentText, "Placidus")
        compare(deel(view, "huisSysteemRechts").currentText, "Porphyry")
        verify(deel(view, "huisVerschillenBand").visible)
        verify(!deel(view, "synastrieBand").visible)
        compare(deel(view, "huisVerschillenKop").text, "Planeten die van huis wisselen")
        const chips = deel(view, "huisVerschillen")
        compare(chips.count, 2)
        compare(findChild(chips.itemAt(0), "symbool").text, "☉")
        compare(findChild(chips.itemAt(0), "huisLinks").text, "12")
        compare(findChild(chips.itemAt(0), "huisRechts").text, "1")
        compare(findChild(chips.itemAt(1), "huisLinks").text, "3")
        compare(findChild(chips.itemAt(1), "huisRechts").text, "4")
        verify(!deel(view, "kiezerLaag").visible)
    }

    function test_theSameHouseSystemOnBothSidesHidesTheBandAndTheOtherSideKeepsItsChoice() {
        const view = geladen()
        const rechts = deel(view, "huisSysteemRechts")
        rechts.activated(0)
        werk()
        compare(rechts.currentText, "Placidus")
        verify(!deel(view, "huisVerschillenBand").visible)
        rechts.activated(1)
        werk()
        compare(rechts.currentText, "Koch")
        compare(deel(view, "huisSysteemLinks").currentText, "Placidus")
    }

    function test_thePickerLiesOverTheWholeScreenAndCancelClosesIt() {
        const view = geladen(1280, 800)
        mouseClick(deel(view, "andereRadixRechts"))
        werk()
        const laag = deel(view, "kiezerLaag")
        tryCompare(laag, "visible", true)
        compare(laag.width, view.width)
        compare(laag.height, view.height)
        const kiezer = findChild(laag, "PersoonKiezerView")
        verify(kiezer !== null)
        verify(kiezer.width <= 520)
        verify(kiezer.height <= 480)
        compare(kiezer.x + kiezer.width / 2, laag.width / 2)
        // Under the layer the print button cannot be reached.
        mouseClick(deel(view, "afdrukken"))
        werk()
        compare(view.vm.exportScherm, null)
        mouseClick(findChild(kiezer, "Annuleer"))
        tryCompare(laag, "visible", false)
    }

    // The picker of a side opens with the person of that side's chart chosen and that person's
    // chart ready to take: Ok at once keeps the side's chart.
    function test_thePickerComesWithTheSidesPersonChosen() {
        const view = geladen(1280, 800)
        mouseClick(deel(view, "andereRadixRechts"))
        werk()
        const kiezer = findChild(deel(view, "kiezerLaag"), "PersoonKiezerView")
        verify(kiezer !== null)
        werk()
        tryVerify(() => kiezer.vm.geselecteerdePersoon !== null)
        compare(kiezer.vm.geselecteerdePersoon.naam, "Anna")
        tryVerify(() => findChild(kiezer, "Ok").enabled)
        mouseClick(findChild(kiezer, "Ok"))
        werk()
        tryCompare(deel(view, "kiezerLaag"), "visible", false)
        compare(deel(view, "naamRechts").text, "Anna")
    }

    function test_printShowsTheExportInPlaceOfTheWheelsAndBackReturns() {
        const view = geladen(1280, 800)
        mouseClick(deel(view, "afdrukken"))
        werk()
        verify(view.vm.exportScherm !== null)
        const exp = deel(view, "exportScherm")
        verify(exp.visible)
        verify(!deel(view, "zijdeLinks").visible)
        // One point changes house: its box may be ticked.
        verify(findChild(exp, "inclHuisVerschillen").enabled)
        mouseClick(findChild(exp, "terugKnop"))
        werk()
        tryVerify(() => view.vm.exportScherm === null)
        verify(deel(view, "zijdeLinks").visible)
    }

    // A person whose birth time is unknown: the side that shows that person's chart says it
    // stands on 12:00 assumed, as the chart screen's header does; Bram's known time on the
    // right says nothing.
    function test_anUnknownBirthTimeIsMarkedOnItsSide() {
        TestFabriek.zetTaal("en")
        const vm = TweeWielenFabriek.scherm(false, true)
        const view = open(vm, 670, 488)
        TweeWielenFabriek.laad(vm)
        werk()
        for (const kant of ["Links", "Rechts"]) {
            const regel = deel(view, "tijdAangenomen" + kant)
            verify(regel.visible, kant)
            compare(regel.text, "Birth time unknown — 12:00 assumed")
            verify(regel.mapToItem(view, regel.width, regel.height).y <= view.height, kant + " in view")
        }
        mouseClick(deel(view, "andereRadixRechts"))
        werk()
        const kiezer = deel(view, "PersoonKiezerView")
        tryVerify(() => findChild(kiezer, "persoon_2") !== null)
        mouseClick(findChild(kiezer, "persoon_2"))
        werk()
        tryVerify(() => findChild(kiezer, "Ok").enabled)
        mouseClick(findChild(kiezer, "Ok"))
        werk()
        tryCompare(deel(view, "naamRechts"), "text", "Bram")
        verify(!deel(view, "tijdAangenomenRechts").visible)
        verify(deel(view, "tijdAangenomenLinks").visible)
    }

    function test_theTextsFollowTheLanguage() {
        const view = geladen()
        TestFabriek.zetTaal("en")
        compare(deel(view, "titel").text, "Two chart wheels")
        compare(deel(view, "andereRadixLinks").text, "Other chart…")
        compare(deel(view, "afdrukken").text, "Print as PDF…")
        compare(deel(view, "huisVerschillenKop").text, "Planets that change house")
        deel(view, "terugKnop").clicked()
        compare(TweeWielenFabriek.terug(), 1)
    }
}
