import QtQuick
import QtQuick.Controls
import QtTest
import Vededuvezi

import "../gedeeld"

SchermTest {
    name: "HarmonicsView"

    function test_factorPositiesEnAspecten() {
        const view = open(GetallenFabriek.harmonics(""), 1280, 800)
        const keuze = deel(view, "factorKeuze")
        compare(keuze.count, 11)
        compare(keuze.currentText, "4")
        compare(deel(view, "statusTekst").text, "H4")
        const posities = deel(view, "positieLijst")
        compare(posities.count, 2)
        // 100° × 4 = 400° = 10° Taurus; 10° × 4 = 40° as well: a conjunction.
        compare(deel(posities, "positieRij1").modelData.harmonicsLengte, "10°00'00\" \u2649")
        mouseClick(deel(view, "tabAspecten"))
        const aspecten = deel(view, "aspectLijst")
        compare(aspecten.count, 1)
        compare(deel(aspecten, "aspectRij0").modelData.aspect, "\u260C Conjunctie")

        // H3: 30° and 300°: 90° apart, a square.
        keuze.currentIndex = 1
        keuze.activated(1)
        compare(view.vm.harmonieFactor, 3)
        compare(deel(view, "statusTekst").text, "H3")
        compare(view.vm.schermTitel, "Harmonischen H3 \u2014 Vera")
        compare(deel(aspecten, "aspectRij0").modelData.aspect, "\u25A1 Vierkant")

        mouseClick(deel(aspecten, "aspectRij0"))
        compare(view.vm.geselecteerdAspect, 0)
        mouseClick(deel(view, "tabPosities"))
        mouseClick(deel(posities, "positieRij0"))
        compare(view.vm.geselecteerdePositie, 0)
        compare(view.vm.geselecteerdAspect, -1)
    }

    function test_taalEnZonderWiel() {
        let view = open(GetallenFabriek.harmonics(""), 1280, 800)
        TestFabriek.zetTaal("fr")
        compare(deel(view, "tabAspecten").text, "Aspects")
        compare(deel(view, "positieLijst").itemAtIndex(0).modelData.puntNaam, "Soleil")
        TestFabriek.zetTaal("nl")
        mouseClick(deel(view, "tabEducatie"))
        compare(view.vm.educatieItems.count, 4)

        view = open(GetallenFabriek.harmonics("zonder wiel"), 1280, 800)
        verify(!deel(view, "wiel").visible)
        verify(deel(view, "tabKolom").x > view.width / 3)
    }
}
