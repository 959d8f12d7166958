import QtQuick
import QtQuick.Controls
import QtTest
import Vededuvezi

import "../gedeeld"

// The chart export's two layouts on a real chart and new settings: the chart report's name
// and birth line, the wheel's options under its box with the sizes' bounds, the sections
// whose screens were not computed off limits, the preview's pages with their navigation and
// the zoom bar; Calculate, off while it runs, and the sections it brings; and the
// dashboard's screen with only its own options and the zone designer.
SchermTest {
    name: "PrintExportView"

    function init() {
        TestFabriek.zetTaal("nl")
    }

    function test_theOptionsAndTheirRules() {
        const view = open(ExportFabriek.scherm(false), 1280, 1400)
        compare(deel(view, "radixNaam").text, "Antonín Dvořák")
        compare(deel(view, "kleurSchema").currentText, "Afdrukken")
        compare(deel(view, "wielGrootteTekst").text, "480 pt")
        // The sliders' bounds and steps are the view model's sizes.
        compare(deel(view, "wielGrootteSchuif").from, 150)
        compare(deel(view, "wielGrootteSchuif").to, 520)
        compare(deel(view, "wielGrootteSchuif").stepSize, 5)
        compare(deel(view, "tekenGrootteSchuif").to, 48)
        verify(deel(view, "wielOpties").visible)
        mouseClick(deel(view, "inclWiel"))
        verify(!deel(view, "inclWiel").checked)
        verify(!deel(view, "wielOpties").visible)
        // No technique screen was computed: their boxes are off limits.
        verify(!deel(view, "inclProgressies").enabled)
        verify(!deel(view, "inclAspectPatronen").enabled)
        verify(!deel(view, "toonBedrijfsgegevens").enabled)
        // Opened without a way to compute them: no Calculate.
        verify(!deel(view, "berekenSecties").visible)
        // The house rulers follow the houses' box, and keep their ticks while hidden.
        verify(deel(view, "huisOpties").visible)
        mouseClick(deel(view, "inclHuizen"))
        verify(!deel(view, "huisOpties").visible)
        // The UTC box is off limits without the date.
        mouseClick(deel(view, "inclDatumTijd"))
        verify(!deel(view, "inclUtcTijd").enabled)
        verify(deel(view, "exporteerPdf").enabled)
    }

    function test_thePreviewPagesAndTheZoom() {
        const view = open(ExportFabriek.scherm(false), 1280, 800)
        verify(!deel(view, "pasPagina").visible)
        tryVerify(() => TestFabriek.wachtend() > 0, 3000)
        werk()
        tryVerify(() => deel(view, "pasPagina").visible, 3000)
        verify(deel(view, "paginaNavigatie").visible)
        const label = deel(view, "paginaLabel")
        verify(label.text.startsWith("1 / "), label.text)
        verify(!deel(view, "vorigePagina").enabled)
        mouseClick(deel(view, "volgendePagina"))
        verify(label.text.startsWith("2 / "), label.text)
        verify(!deel(view, "zoomPassend").enabled)
        // Greyed, Fit says why; usable, it says nothing.
        const tip = deel(view, "zoomPassendTip")
        mouseMove(deel(view, "zoomPassend"), 5, 5)
        tryVerify(() => tip.zichtbaar)
        compare(tip.ToolTip.toolTip.text, "De pagina past al in het venster; na inzoomen zet deze knop de zoom terug.")
        mouseClick(deel(view, "zoomIn"))
        verify(!tip.zichtbaar)
        compare(deel(view, "zoomTekst").text, "125%")
        verify(deel(view, "zoomPagina").visible)
        verify(!deel(view, "pasPagina").visible)
        mouseClick(deel(view, "zoomPassend"))
        compare(deel(view, "zoomTekst").text, "100%")
        verify(deel(view, "pasPagina").visible)
    }

    function test_calculateLoadsTheSectionsAndIsOffWhileItRuns() {
        const view = open(ExportFabriek.schermMetBerekening(), 1280, 1400)
        const knop = deel(view, "berekenSecties")
        verify(knop.visible)
        compare(knop.text, "Bereken")
        verify(!deel(view, "inclHalfsommen").enabled)
        verify(!deel(view, "sectiesBezig").visible)
        mouseClick(knop)
        verify(!knop.enabled)
        verify(deel(view, "sectiesBezig").visible)
        compare(deel(view, "statusTekst").text, "Berekenen...")
        ExportFabriek.beantwoord()
        verify(knop.enabled)
        verify(!deel(view, "sectiesBezig").visible)
        verify(deel(view, "inclHalfsommen").enabled)
        verify(deel(view, "inclHalfsommen").checked)
        verify(!deel(view, "inclProgressies").enabled)
        compare(deel(view, "statusTekst").text, "")
    }

    function test_theDashboardShowsItsOwnOptionsAndTheDesigner() {
        const view = open(ExportFabriek.scherm(true), 1280, 1000)
        const vm = view.vm
        // Its one page first, without page navigation (made after the preview's wait, so the
        // work is run until it shows).
        tryVerify(() => {
            werk()
            return deel(view, "pasPagina").visible
        }, 3000)
        verify(!deel(view, "paginaNavigatie").visible)

        verify(deel(view, "dashboardPaneel").visible)
        // Without company details their box is greyed and says why when the pointer rests on it.
        const bedrijf = deel(view, "dashboardBedrijfsgegevens")
        verify(!bedrijf.enabled)
        mouseMove(bedrijf, 10, bedrijf.height / 2)
        tryVerify(() => bedrijf.ToolTip.toolTip.visible)
        compare(bedrijf.ToolTip.toolTip.text, "Voer eerst bedrijfsgegevens in via Bestand → Bedrijfsgegevens.")
        // The chart report's options are another screen's.
        for (const naam of ["inclWiel", "inclPosities", "metadataOpties", "exporteerPdf"])
            compare(findChild(view, naam), null, naam)
        verify(deel(view, "exporteerDashboard").visible)
        compare(deel(view, "dashboardAspectgridGrootteTekst").text, "185 pt")
        compare(deel(view, "dashboardAspectgridGrootteSchuif").from, 150)
        compare(deel(view, "dashboardAspectgridGrootteSchuif").to, 400)
        compare(deel(view, "dashboardAspectgridGrootteSchuif").stepSize, 10)
        mouseClick(deel(view, "dashboardAspectgridGrootteGroter"))
        compare(deel(view, "dashboardAspectgridGrootteTekst").text, "195 pt")
        // The radio choices are the view model's.
        verify(deel(view, "wielKleurPastel").checked)
        mouseClick(deel(view, "wielKleurZwartWit"))
        verify(vm.wielKleurZwartWit)
        verify(!deel(view, "wielKleurPastel").checked)
        verify(vm.grijstintenAspectGrid)
        mouseClick(deel(view, "statistiekZwartWit"))
        verify(vm.statistiekZwartWit)

        // The layout button opens the designer in the preview's place, and Reset with it.
        const knop = deel(view, "layoutKnop")
        compare(knop.text, "✏ Indeling bewerken")
        verify(!deel(view, "resetLayout").enabled)
        verify(!deel(view, "dashboardOntwerper").visible)
        mouseClick(knop)
        verify(vm.isEditModus)
        compare(knop.text, "✏ Indeling opslaan")
        verify(deel(view, "dashboardOntwerper").visible)
        verify(!deel(view, "pasPagina").visible)
        verify(deel(view, "resetLayout").enabled)
        // The grid's zone follows the grid's size in the designer too: 195 / 842 of the page.
        const grid = deel(view, "AspectgridHost")
        fuzzyCompare(grid.width / deel(view, "dashboardPagina").width, 195 / 842, 0.002)
        mouseClick(knop)
        verify(!vm.isEditModus)
        verify(!deel(view, "dashboardOntwerper").visible)
        werk()
    }

    // Beside the side bar of the smallest window and of a large one, in the longest language:
    // the buttons stand on the right, and once the export says where the file went (the line
    // over them, in full and in view) they are where they were, so a second click where Export
    // was lands on Export again, not on Reset.
    function test_theButtonsStayWhereTheyWereClicked_data() {
        return [ { tag: "chart report fr 670 x 488", dashboard: false, maat: [670, 488], knop: "exporteerPdf" },
                 { tag: "dashboard fr 670 x 488", dashboard: true, maat: [670, 488], knop: "exporteerDashboard" },
                 { tag: "dashboard de 1050 x 648", dashboard: true, maat: [1050, 648], knop: "exporteerDashboard" } ]
    }
    function test_theButtonsStayWhereTheyWereClicked(d) {
        TestFabriek.zetTaal(d.tag.indexOf(" de ") >= 0 ? "de" : "fr")
        const view = open(ExportFabriek.scherm(d.dashboard), d.maat[0], d.maat[1])
        werk()
        waitForRendering(view)
        const knop = deel(view, d.knop)
        const namen = d.dashboard ? ["resetLayout", d.knop] : [d.knop]
        const plekken = namen.map(n => deel(view, n).mapToItem(view, 0, 0))
        const blok = knop.parent.parent
        verify(Math.abs(knop.mapToItem(blok, knop.width, 0).x - blok.width) <= 0.5, "the buttons on the right")
        mouseClick(knop)
        const status = deel(view, "statusTekst")
        tryVerify(() => { werk(); return status.text.indexOf("Antonín Dvořák - Export.pdf") >= 0 }, 10000, status.text)
        waitForRendering(view)
        const p = status.mapToItem(view, 0, 0)
        verify(p.y >= 0 && p.y + status.height <= view.height && p.x + status.width <= view.width, "the outcome in view")
        verify(!status.truncated)
        for (let i = 0; i < namen.length; ++i) {
            const nu = deel(view, namen[i]).mapToItem(view, 0, 0)
            compare(nu.x, plekken[i].x, namen[i])
            compare(nu.y, plekken[i].y, namen[i])
        }
        TestFabriek.zetTaal("nl")
    }
}
