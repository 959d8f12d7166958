import QtQuick
import QtQuick.Controls
import QtTest
import Vededuvezi

import "../gedeeld"

// The chart export's layout on a real chart and new settings: the chart's name and birth
// line, the wheel's options under its box, the sections whose screens were not computed
// off limits, the preview's pages with their navigation and the zoom bar, and the
// statistics page with only its own options.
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
        verify(deel(view, "wielOpties").visible)
        mouseClick(deel(view, "inclWiel"))
        verify(!deel(view, "inclWiel").checked)
        verify(!deel(view, "wielOpties").visible)
        // No technique screen was computed: their boxes are off limits.
        verify(!deel(view, "inclProgressies").enabled)
        verify(!deel(view, "inclAspectPatronen").enabled)
        verify(!deel(view, "toonBedrijfsgegevens").enabled)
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
        mouseClick(deel(view, "zoomIn"))
        compare(deel(view, "zoomTekst").text, "125%")
        verify(deel(view, "zoomPagina").visible)
        verify(!deel(view, "pasPagina").visible)
        mouseClick(deel(view, "zoomPassend"))
        compare(deel(view, "zoomTekst").text, "100%")
        verify(deel(view, "pasPagina").visible)
    }

    function test_theStatisticsPageShowsItsOwnOptions() {
        const view = open(ExportFabriek.scherm(true), 1280, 800)
        verify(!deel(view, "inclWiel").visible)
        verify(!deel(view, "inclPosities").visible)
        verify(!deel(view, "inclProgressies").visible)
        verify(deel(view, "inclDatumTijd").visible)
        verify(deel(view, "statistiekOpties").visible)
        tryVerify(() => TestFabriek.wachtend() > 0, 3000)
        werk()
        tryVerify(() => deel(view, "pasPagina").visible, 3000)
        verify(!deel(view, "paginaNavigatie").visible)
    }
}
