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

        rolTot(view, deel(view, "hoofdaspecten"))
        mouseClick(deel(view, "hoofdaspecten"))
        verify(view.vm.directieAlleenHoofdaspecten)
        verify(lijst.count < alle && lijst.count > 0, lijst.count + " of " + alle)
        for (let i = 0; i < view.vm.directieRijen.count; ++i) {
            const aspect = view.vm.directieRijen.at(i).aspectTekst
            verify(aspect.startsWith("\u260C") || aspect.startsWith("\u260D"), aspect)
        }
        rolTot(view, deel(view, "richtingKeuze"))
        mouseClick(deel(view, "richtingKeuze"))
        keyClick(Qt.Key_Down)
        keyClick(Qt.Key_Return)
        compare(view.vm.directieRichtingIndex, 1)
        for (let j = 0; j < view.vm.directieRijen.count; ++j)
            compare(view.vm.directieRijen.at(j).richtingTekst, "Direct")

        for (const naam of ["sigAscendant", "sigMidhemel", "sigZon", "sigMaan", "sigGelukspunt"]) {
            rolTot(view, deel(view, naam))
            mouseClick(deel(view, naam))
        }
        compare(lijst.count, 0)
        verify(deel(view, "directieStatusMidden").visible)
        // The line under the buttons is empty then, keeping its room.
        compare(deel(view, "directieStatusBoven").text, "")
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

    // The notes and filters over the directions table scrolled with the wheel, as a user
    // does, until `item` lies whole in their view.
    function rolTot(view, item) {
        const kop = deel(view, "directieKop")
        const zichtbaar = () => {
            const p = item.mapToItem(kop, 0, 0)
            return p.y >= -0.5 && p.y + item.height <= kop.height + 0.5
        }
        for (let i = 0; i < 40 && !zichtbaar(); ++i) {
            const p = item.mapToItem(kop, 0, 0)
            mouseWheel(kop, 4, kop.height / 2, 0, p.y < 0 ? 120 : -120)
            waitForRendering(view)
        }
        verify(zichtbaar(), item.objectName + " in view")
    }

    // Whether `item` lies whole within the window of `view`.
    function inBeeld(view, item) {
        const p = item.mapToItem(view, 0, 0)
        return item.visible && p.x >= -0.5 && p.y >= -0.5 && p.x + item.width <= view.width + 0.5
               && p.y + item.height <= view.height + 0.5
    }

    // The page scrolled to its end as a user does it, with the wheel over its top.
    function naarHetEinde(view) {
        const pagina = findChild(view, "progressiesPagina")
        if (pagina === null) return
        for (let i = 0; i < 40 && pagina.contentY < pagina.contentHeight - pagina.height - 0.5; ++i) {
            mouseWheel(pagina, pagina.width / 2, 4, 0, -120)
            waitForRendering(view)
        }
        // A turn of the wheel flicks the page; it has come to rest before it is looked at.
        tryVerify(() => !pagina.moving, 2000, "the page at rest")
        verify(pagina.contentY >= pagina.contentHeight - pagina.height - 0.5, "the page's end")
    }

    // The directions table in the windows of a user: beside the side bar at 1280 × 800 (1050 ×
    // 648 for the screen) in French, and at the smallest window (670 × 488) in German and
    // French. The table has at least half its page and shows its rows, the method's notes and
    // the filters above it scroll on their own; Export CSV lies in the window (the page
    // scrolls to it where it must), and once the file is written the line under it says where
    // it went while the button stays where it was clicked.
    function test_deDirectietabelToontRijenEnWaarDeExportHeenging_data() {
        return [ { tag: "fr 1280", taal: "fr", maat: [1050, 648] },
                 { tag: "de 900", taal: "de", maat: [670, 488] },
                 { tag: "fr 900", taal: "fr", maat: [670, 488] } ]
    }
    function test_deDirectietabelToontRijenEnWaarDeExportHeenging(d) {
        TestFabriek.zetTaal(d.taal)
        const vm = ProgressiesFabriek.scherm(true, false)
        const view = open(vm, d.maat[0], d.maat[1])
        vm.berekenProgressiesCommand.execute()
        werk()
        mouseClick(deel(view, "methodePrimair"))
        werk()
        naarHetEinde(view)
        verify(inBeeld(view, deel(view, "tab2")))
        mouseClick(deel(view, "tab2"))
        compare(vm.geselecteerdTabIndex, 2)
        waitForRendering(view)
        // The directions' page is another height: the user scrolls to its end again.
        naarHetEinde(view)

        const pagina = deel(view, "directiePagina")
        const lijst = deel(view, "DirectieLijst")
        verify(lijst.count > 10)
        verify(lijst.height >= pagina.height / 2 - 0.5, "a table of " + lijst.height + " in a page of " + pagina.height)
        verify(inBeeld(view, lijst), "the table in the window")
        const eerste = lijst.itemAtIndex(lijst.indexAt(4, lijst.contentY + 4))
        verify(eerste !== null && inBeeld(view, eerste), "a row in view")
        // Every cell of the rows in view whole: its column as wide as its longest text.
        for (let i = 0; i < lijst.count; ++i) {
            const rij = lijst.itemAtIndex(i)
            if (rij === null || !inBeeld(view, rij)) continue
            for (const cel of ["leeftijdTekst", "datumTekst", "promissorTekst", "aspectTekst", "significatorTekst",
                               "richtingTekst", "boogTekst"])
                verify(!deel(rij, cel).truncated, "row " + i + " " + cel + ": " + deel(rij, cel).text)
        }

        const knop = deel(view, "exporteerCsvKnop")
        verify(inBeeld(view, knop), "Export CSV in the window")
        const waar = knop.mapToItem(view, 0, 0)
        mouseClick(knop)
        werk()
        waitForRendering(view)
        const uitkomst = deel(view, "directieStatusBoven")
        verify(uitkomst.text.indexOf("Directietabellen") >= 0, uitkomst.text)
        verify(inBeeld(view, uitkomst), "the outcome is seen")
        const nu = knop.mapToItem(view, 0, 0)
        compare(nu.x, waar.x)
        compare(nu.y, waar.y)
        verify(lijst.height > 0 && inBeeld(view, lijst))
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
