import QtQuick
import QtQuick.Controls
import QtTest
import Vededuvezi
import "../gedeeld"

// The progressions layout on the 1990 chart: the positions sorted by point with their
// marks, the method line and the tabs it shows, the directions table with its filters and
// the enabled states of its actions, the birth-time warning and the education tab.
SchermTest {
    name: "ProgressiesView"

    function geladen(metExport, tijdOnbekend) {
        const vm = ProgressiesFabriek.scherm(metExport, tijdOnbekend)
        const view = open(vm, 1280, 800)
        vm.berekenProgressiesCommand.execute()
        werk()
        return view
    }

    function test_positiesStaanOpVolgordeEnDeTabelAlleenBijPrimaireDirecties() {
        const view = geladen(false, false)
        const lijst = deel(view, "positiesLijst")
        verify(lijst.count >= 10, "the planets and angles: " + lijst.count)
        compare(view.vm.posities.at(0).puntNaam, "Zon")
        compare(view.vm.posities.at(1).puntNaam, "Maan")
        verify(view.vm.statusTekst.startsWith("Secundaire directies"), view.vm.statusTekst)
        verify(!deel(view, "tab2").visible)
        verify(!deel(view, "primaireMethodeGroep").visible)
        verify(deel(view, "methodeSecundair").checked)

        mouseClick(deel(view, "methodePrimair"))
        compare(view.vm.progressieType, "Primair")
        verify(!deel(view, "methodeSecundair").checked)
        werk()
        verify(deel(view, "tab2").visible)
        verify(deel(view, "primaireMethodeGroep").visible)
        verify(view.vm.statusTekst.startsWith("Primaire directies"), view.vm.statusTekst)

        // A click on a row selects it.
        mouseClick(lijst.itemAtIndex(1))
        compare(view.vm.geselecteerdeProgressieIndex, 1)
    }

    function test_directieTabelFiltersEnKnoppen() {
        const view = geladen(false, false)
        mouseClick(deel(view, "methodePrimair"))
        werk()
        waitForItemPolished(deel(view, "tabs"))
        mouseClick(deel(view, "tab2"))
        compare(view.vm.geselecteerdTabIndex, 2)
        const lijst = deel(view, "DirectieLijst")
        const alle = lijst.count
        verify(alle > 10, "directions 0 to 100 years: " + alle)
        verify(deel(view, "directieStatusBoven").visible)
        verify(!deel(view, "directieStatusMidden").visible)
        compare(deel(view, "directieStatusBoven").text, alle + " directies")
        // Opening the tab chose the row nearest the age; the wheel button follows it.
        verify(view.vm.geselecteerdeDirectieIndex >= 0)
        verify(deel(view, "toonOpWielKnop").enabled)
        verify(!deel(view, "exporteerCsvKnop").visible)

        // The filters are the list's header; the user scrolls up to them.
        lijst.positionViewAtBeginning()
        waitForRendering(lijst)
        mouseClick(deel(view, "hoofdaspecten"))
        verify(view.vm.directieAlleenHoofdaspecten)
        verify(lijst.count < alle && lijst.count > 0, lijst.count + " of " + alle)
        for (let i = 0; i < view.vm.directieRijen.count; ++i) {
            const aspect = view.vm.directieRijen.at(i).aspectTekst
            verify(aspect.startsWith("\u260C") || aspect.startsWith("\u260D"), aspect)
        }
        mouseClick(deel(view, "richtingKeuze"))
        keyClick(Qt.Key_Down)
        keyClick(Qt.Key_Return)
        compare(view.vm.directieRichtingIndex, 1)
        for (let j = 0; j < view.vm.directieRijen.count; ++j)
            compare(view.vm.directieRijen.at(j).richtingTekst, "Direct")

        for (const naam of ["sigAscendant", "sigMidhemel", "sigZon", "sigMaan", "sigGelukspunt"])
            mouseClick(deel(view, naam))
        compare(lijst.count, 0)
        verify(deel(view, "directieStatusMidden").visible)
        verify(!deel(view, "directieStatusBoven").visible)
        compare(deel(view, "directieStatusMidden").text, "Geen directies met deze filters.")
        verify(!deel(view, "toonOpWielKnop").enabled)

        // Leaving primary directions hides the table and goes back to the positions.
        mouseClick(deel(view, "methodeSolaireArc"))
        compare(view.vm.geselecteerdTabIndex, 0)
        verify(!deel(view, "tab2").visible)
    }

    function test_exportEnGeboortetijdWaarschuwing() {
        const view = geladen(true, true)
        mouseClick(deel(view, "methodePrimair"))
        werk()
        waitForItemPolished(deel(view, "tabs"))
        mouseClick(deel(view, "tab2"))
        deel(view, "DirectieLijst").positionViewAtBeginning()
        waitForRendering(view)
        verify(deel(view, "geboortetijdWaarschuwing").visible)
        compare(view.vm.directieWaarschuwing, "Primaire directies vereisen een exacte geboortetijd.")
        const knop = deel(view, "exporteerCsvKnop")
        verify(knop.visible && knop.enabled)
        mouseClick(knop)
        compare(ProgressiesFabriek.exportNaam(), "Vera - Directietabel - RA-boog.csv")
    }

    // Beside the side bar of the smallest window (900 × 600), in German and French, every cell
    // of the positions table, the natal sign glyph last, ends inside the list.
    function test_inHetKleinsteVensterPastDePositieTabel() {
        const vm = ProgressiesFabriek.scherm(false, false)
        const view = open(vm, 670, 488)
        vm.berekenProgressiesCommand.execute()
        werk()
        for (const taal of ["de", "fr"]) {
            TestFabriek.zetTaal(taal)
            werk()
            waitForRendering(view)
            const lijst = deel(view, "positiesLijst")
            const rechts = lijst.mapToItem(view, lijst.width, 0).x
            const wiel = deel(view, "progressiesWiel").width
            verify(wiel <= 0 || wiel >= Stijl.wielLeesbaar - 16, taal + ": a wheel of " + wiel)
            for (let i = 0; i < lijst.count; ++i) {
                lijst.positionViewAtIndex(i, ListView.Contain)
                const rij = lijst.itemAtIndex(i)
                verify(rij !== null)
                const radix = findChild(rij, "radixTekst")
                const teken = radix.parent.children[1]
                verify(teken.text.length > 0)
                verify(teken.mapToItem(view, teken.width, 0).x <= rechts - 14,
                       taal + " " + rij.modelData.puntNaam + ": the natal sign ends at " + teken.mapToItem(view, teken.width, 0).x + " of " + rechts)
                for (const naam of ["puntNaam", "lengteTekst", "radixTekst"])
                    verify(!findChild(rij, naam).truncated, taal + " " + rij.modelData.puntNaam + " " + naam)
            }
        }
        TestFabriek.zetTaal("nl")
    }

    function test_educatieEnTaal() {
        const view = geladen(false, false)
        mouseClick(deel(view, "tab3"))
        compare(view.vm.geselecteerdTabIndex, 3)
        verify(deel(view, "educatieTab").visible)
        TestFabriek.zetTaal("en")
        compare(deel(view, "tab0").text, "Positions")
        verify(view.vm.statusTekst.startsWith("Secondary progressions"), view.vm.statusTekst)
        compare(view.vm.posities.at(0).puntNaam, "Sun")
        TestFabriek.zetTaal("nl")
    }
}
