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

    // Beside the side bar of the smallest window (900 × 600), in German and French, the
    // table of the tab shown keeps its texts whole and the wheel keeps a legible size.
    function test_inHetKleinsteVensterDelenTabelEnWielDeBreedte() {
        const view = open(GetallenFabriek.harmonics(""), 670, 488)
        for (const taal of ["de", "fr"]) {
            TestFabriek.zetTaal(taal)
            for (const tab of ["tabPosities", "tabAspecten"]) {
                mouseClick(deel(view, tab))
                waitForRendering(view)
                const wiel = deel(view, "wiel")
                verify(wiel.width >= 200, taal + " " + tab + ": a wheel of " + wiel.width)
                const kolom = deel(view, "tabKolom")
                verify(kolom.x >= wiel.x + wiel.width, taal + " " + tab)
                const kop = deel(view, tab === "tabPosities" ? "positieKop" : "aspectKop")
                for (let k = 0; k < kop.children.length; ++k) {
                    const c = kop.children[k]
                    if (c.text === undefined) continue
                    verify(c.implicitWidth <= c.width, taal + ": heading " + c.text + " " + c.implicitWidth + " > " + c.width)
                    verify(c.mapToItem(view, c.width, 0).x <= view.width, taal + ": heading " + c.text + " past the edge")
                }
                const lijst = deel(view, tab === "tabPosities" ? "positieLijst" : "aspectLijst")
                const rij = lijst.itemAtIndex(0)
                verify(rij !== null)
                const cellen = []
                const zoek = it => { for (let k = 0; k < it.children.length; ++k) { const c = it.children[k]; if (c.text !== undefined && c.elide !== undefined) cellen.push(c); else zoek(c) } }
                zoek(rij)
                verify(cellen.length >= 3)
                for (const c of cellen) {
                    verify(!c.truncated, taal + ": cell " + c.text + " cut")
                    verify(c.mapToItem(view, c.width, 0).x <= view.width, taal + ": cell " + c.text + " past the edge")
                }
            }
        }
        TestFabriek.zetTaal("nl")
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
