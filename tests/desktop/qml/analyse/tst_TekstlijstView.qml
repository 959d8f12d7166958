import QtQuick
import QtQuick.Controls
import QtTest
import Vededuvezi

import "../gedeeld"

SchermTest {
    name: "TekstlijstView"

    TextMetrics { id: smal; text: "iiiiiiiiii" }
    TextMetrics { id: breed; text: "MMMMMMMMMM" }

    function scherm(metWiel) {
        return open(AnalyseFabriek.tekstlijst(metWiel), 1100, 700)
    }

    function test_deSorteerknoppenSluitenElkaarUitEnSchrijvenHetViewModel() {
        const view = scherm(true)
        const planeten = deel(view, "sorteerPlaneten")
        const typen = deel(view, "sorteerAspectType")
        verify(planeten.checked)
        verify(!typen.checked)

        mouseClick(typen)
        verify(view.vm.sorteringIsAspectType)
        verify(!view.vm.sorteringIsPlaneten)
        verify(typen.checked)
        verify(!planeten.checked)
        // Conjunction first now.
        compare(view.vm.aspectRijen.at(0).naamA, "Maan")

        mouseClick(planeten)
        verify(view.vm.sorteringIsPlaneten)
        verify(!typen.checked)
        compare(view.vm.aspectRijen.at(0).naamB, "Maan")
    }

    function test_eenFilterUitvinkenVerbergtDieAspecten() {
        const view = scherm(true)
        const lijst = deel(view, "aspectRijen")
        compare(lijst.count, 4)
        // The filters in rank order: conjunction, opposition, trine, square.
        const oppositie = deel(view, "filter1")
        verify(oppositie.checked)
        verify(oppositie.text.indexOf("Oppositie") >= 0)

        mouseClick(oppositie)
        compare(view.vm.aspectFilters.at(1).zichtbaar, false)
        compare(view.vm.aspectRijen.count, 3)
        compare(lijst.count, 3)
        for (let i = 0; i < view.vm.aspectRijen.count; ++i)
            verify(view.vm.aspectRijen.at(i).aspectNaam !== "Oppositie")

        mouseClick(oppositie)
        compare(view.vm.aspectFilters.at(1).zichtbaar, true)
        compare(lijst.count, 4)
    }

    function test_deAfdrukknopOpentHetAfdrukvenster() {
        const view = scherm(true)
        const knop = deel(view, "afdrukKnop")
        verify(knop.visible)
        verify(knop.enabled)
        compare(knop.text, view.vm.Strings.Afdrukken)
        mouseClick(knop)
        verify(!knop.enabled)
        werk()
        // The dialog was cancelled: nothing printed, nothing to say, and the button back.
        compare(deel(view, "statusTekst").text, "")
        verify(knop.enabled)
    }

    function test_deTabsNaastHetWielOfOverDeHeleBreedte() {
        let view = scherm(true)
        let lichaam = deel(view, "lichaam")
        let tabs = deel(view, "tabKolom")
        verify(deel(view, "wiel").visible)
        verify(deel(view, "splitter").visible)
        // Two equal shares beside the 4 px splitter.
        fuzzyCompare(tabs.width, (lichaam.width - 4) / 2, 1)
        fuzzyCompare(tabs.x, (lichaam.width - 4) / 2 + 4, 1)

        view = scherm(false)
        lichaam = deel(view, "lichaam")
        tabs = deel(view, "tabKolom")
        verify(!deel(view, "wiel").visible)
        verify(!deel(view, "splitter").visible)
        compare(tabs.x, 0)
        compare(tabs.width, lichaam.width)
    }

    function test_eenAlineagroepKlaptOpenEnDicht() {
        const view = scherm(true)
        mouseClick(deel(view, "tabEducatie"))
        const pagina = deel(view, "educatiePagina")
        tryVerify(() => pagina.visible)
        const knop = findChild(pagina, "educatieKnop")
        verify(knop !== null)
        const inhoud = findChild(pagina, "educatieInhoud")
        const rij = view.vm.educatieItems.at(0)
        verify(!rij.isGeopend)
        verify(!inhoud.visible)

        mouseClick(knop)
        verify(rij.isGeopend)
        verify(inhoud.visible)
        compare(findChild(pagina, "educatiePijl").text, "\u25BC")

        rij.isGeopend = false
        verify(!inhoud.visible)
        verify(!knop.checked)
        compare(findChild(pagina, "educatiePijl").text, "\u25B6")
    }

    function test_deLegeKopcellenZijnZoBreedAlsDeSymboolkolommen() {
        // With room to spare every column has its own width: the glyph and direction columns
        // 28, the orb as wide as its text, the names and the aspect 140 : 140 : 160 of the rest.
        let view = scherm(false)
        const vast = { 0: 28, 2: 28, 4: 28, 6: view.orbBreedte, 7: 28 }
        verify(view.orbBreedte > 40 && view.orbBreedte < 80, "orb column " + view.orbBreedte)
        for (let i = 0; i < 8; ++i) {
            const cel = deel(view, "kopCel" + i)
            if (vast[i] !== undefined)
                compare(cel.width, vast[i], "header cell " + i)
            if (i === 0 || i === 2 || i === 4)
                compare(cel.text, "", "header cell " + i)
            else
                verify(cel.text.length > 0, "header cell " + i)
        }
        fuzzyCompare(deel(view, "kopCel1").width, deel(view, "kopCel3").width, 0.5)
        fuzzyCompare(deel(view, "kopCel5").width / deel(view, "kopCel1").width, 160 / 140, 0.01)
        compare(deel(view, "kopCel6").text, view.vm.Strings.KolOrb)

        // Beside the wheel the names give up room; the glyph, orb and direction columns keep
        // theirs and the direction column still ends inside the list.
        view = scherm(true)
        const lijst = deel(view, "aspectRijen")
        for (const i of [0, 2, 4, 6, 7])
            compare(deel(view, "kopCel" + i).width, i === 6 ? view.orbBreedte : vast[i], "header cell " + i)
        const richting = deel(view, "kopCel7")
        verify(richting.mapToItem(lijst, richting.width, 0).x <= lijst.width,
               "direction column inside a list " + lijst.width + " wide")
    }

    // Beside the side bar of the smallest window (900 × 600) in French and German no word of a
    // cell is broken: an aspect's name keeps one line, a name wraps between its words only,
    // and the direction column ends inside the list.
    function test_inHetKleinsteVensterBreektGeenWoord_data() {
        return [{ tag: "fr" }, { tag: "de" }]
    }
    function test_inHetKleinsteVensterBreektGeenWoord(d) {
        TestFabriek.zetTaal(d.tag)
        try {
            const view = open(AnalyseFabriek.tekstlijst(true), 670, 488)
            const lijst = deel(view, "aspectRijen")
            tryVerify(() => lijst.count > 1)
            for (let i = 0; i < lijst.count; ++i) {
                const rij = lijst.itemAtIndex(i)
                if (rij === null) continue
                const aspect = deel(rij, "aspectNaam")
                verify(aspect.lineCount === 1, "\"" + aspect.text + "\" in " + aspect.width + " px")
                for (const naam of ["naamA", "naamB"]) {
                    const cel = deel(rij, naam)
                    verify(cel.lineCount <= cel.text.split(" ").length, "\"" + cel.text + "\" in " + cel.width + " px")
                }
            }
            const richting = deel(view, "kopCel7")
            verify(richting.mapToItem(lijst, richting.width, 0).x <= lijst.width,
                   "direction column inside a list " + lijst.width + " wide")
        } finally {
            TestFabriek.zetTaal("nl")
        }
    }

    // Beside the side bar of the smallest window in French the table at its narrowest leaves
    // no room for a legible wheel (220 pixels): the tabs then take the whole width; in a wide
    // window the wheel stands beside them again.
    function test_eenTeSmalWielMaaktPlaatsVoorDeTabs() {
        TestFabriek.zetTaal("fr")
        try {
            let view = open(AnalyseFabriek.tekstlijst(true), 670, 488)
            let lichaam = deel(view, "lichaam")
            const wiel = deel(view, "wiel")
            verify(!wiel.visible || wiel.width + 16 >= 220, "a wheel " + wiel.width + " wide")
            if (!wiel.visible) {
                verify(!deel(view, "splitter").visible)
                compare(deel(view, "tabKolom").x, 0)
                compare(deel(view, "tabKolom").width, lichaam.width)
            }
            view = open(AnalyseFabriek.tekstlijst(true), 1280, 800)
            verify(deel(view, "wiel").visible)
            verify(deel(view, "wiel").width + 16 >= 220)
        } finally {
            TestFabriek.zetTaal("nl")
        }
    }

    function test_dePlatteTekstStaatInEenLettertypeMetVasteBreedte() {
        const view = scherm(true)
        const tekst = deel(view, "inhoud")
        verify(!deel(view, "plattetekst").visible, "with columns only the table shows")
        compare(tekst.font.pixelSize, 12)
        compare(tekst.wrapMode, TextEdit.NoWrap)
        smal.font = tekst.font
        breed.font = tekst.font
        verify(smal.advanceWidth > 0)
        compare(smal.advanceWidth, breed.advanceWidth, tekst.font.family + " is not fixed-width")
        compare(tekst.text, view.vm.inhoud)
    }
}
