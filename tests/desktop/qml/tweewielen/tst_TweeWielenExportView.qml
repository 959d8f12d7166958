import QtQuick
import QtQuick.Controls
import QtTest
import Vededuvezi

import "../gedeeld"

// The two-wheel export's layout on new settings: wheel 400 pt, symbols 16, signs 26, the
// "Print" scheme; no company details; the page in the preview.
SchermTest {
    name: "TweeWielenExportView"

    function init() {
        TestFabriek.zetTaal("nl")
    }

    function test_theValuesTheirStepsAndTheSnappingSlider() {
        const view = open(TweeWielenFabriek.exportScherm(true))
        compare(deel(view, "kleurSchema").currentText, "Afdrukken")
        compare(deel(view, "wielGrootteTekst").text, "400 pt")
        compare(deel(view, "symboolGrootteTekst").text, "16")
        compare(deel(view, "tekenGrootteTekst").text, "26")
        mouseClick(deel(view, "wielGrootteKleiner"))
        compare(deel(view, "wielGrootteTekst").text, "395 pt")
        compare(deel(view, "wielGrootteKleiner").text, "\u2212")
        // The slider cannot settle between its steps: 152 snaps to 150.
        const schuif = deel(view, "wielGrootteSchuif")
        compare(schuif.stepSize, 5)
        // Its bounds are the two-wheel page's (a smaller wheel than the chart report's).
        compare(schuif.from, 150)
        compare(schuif.to, 400)
        compare(deel(view, "tekenGrootteSchuif").to, 48)
        schuif.value = 152
        compare(schuif.valueAt(schuif.position), 150)
        mouseClick(deel(view, "tekenGrootteGroter"))
        compare(deel(view, "tekenGrootteTekst").text, "27")
    }

    function test_theEnabledRulesOfTheCheckBoxes() {
        // Tall enough that every box is in view.
        const view = open(TweeWielenFabriek.exportScherm(false), 1280, 1100)
        // No point changes house: its box is off limits.
        verify(!deel(view, "inclHuisVerschillen").enabled)
        // No company details: their box is off limits.
        verify(!deel(view, "toonBedrijfsgegevens").enabled)
        const utc = deel(view, "inclUtcTijd")
        verify(utc.enabled)
        mouseClick(utc)
        verify(utc.checked)
        mouseClick(deel(view, "inclDatumTijd"))
        verify(!deel(view, "inclDatumTijd").checked)
        // Disabled, the UTC box keeps its tick.
        verify(!utc.enabled)
        verify(utc.checked)
        const met = open(TweeWielenFabriek.exportScherm(true))
        verify(deel(met, "inclHuisVerschillen").enabled)
    }

    function test_thePreviewPageAndTheZoomBar() {
        const view = open(TweeWielenFabriek.exportScherm(false), 1280, 800)
        werk()
        // The page is there, fitted: a landscape page, wider than high.
        const pagina = deel(view, "pasPagina")
        verify(pagina.visible)
        verify(pagina.width > pagina.height)
        verify(!deel(view, "zoomPagina").visible)
        compare(deel(view, "zoomTekst").text, "100%")
        verify(!deel(view, "zoomPassend").enabled)
        mouseClick(deel(view, "zoomIn"))
        compare(deel(view, "zoomTekst").text, "125%")
        verify(deel(view, "zoomPagina").visible)
        verify(deel(view, "zoomPassend").enabled)
        mouseClick(deel(view, "zoomUit"))
        compare(deel(view, "zoomTekst").text, "100%")
        verify(!deel(view, "zoomPassend").enabled)
        // One page: no page navigation.
        verify(!deel(view, "paginaNavigatie").visible)
        verify(deel(view, "exporteerPdf").enabled)
    }

    // Beside the side bar of the smallest window and in a large one: once the export says
    // where the file went, the line is seen in full and the export button is where it was
    // clicked.
    function test_theOutcomeIsSeenAndTheButtonStays_data() {
        return [ { tag: "fr 670 x 488", taal: "fr", maat: [670, 488] }, { tag: "nl 1280 x 800", taal: "nl", maat: [1280, 800] } ]
    }
    function test_theOutcomeIsSeenAndTheButtonStays(d) {
        TestFabriek.zetTaal(d.taal)
        const view = open(TweeWielenFabriek.exportScherm(false), d.maat[0], d.maat[1])
        werk()
        const knop = deel(view, "exporteerPdf")
        const waar = knop.mapToItem(view, 0, 0)
        mouseClick(knop)
        werk()
        waitForRendering(view)
        const status = deel(view, "statusTekst")
        tryVerify(() => { werk(); return status.text.indexOf("Anna - Twee horoscoopwielen.pdf") >= 0 }, 5000, status.text)
        const p = status.mapToItem(view, 0, 0)
        verify(p.y >= 0 && p.y + status.height <= view.height && p.x + status.width <= view.width, "the outcome in view")
        verify(!status.truncated)
        const nu = knop.mapToItem(view, 0, 0)
        compare(nu.x, waar.x)
        compare(nu.y, waar.y)
        TestFabriek.zetTaal("nl")
    }

    function test_backWritesTheChoicesAndLeaves() {
        const view = open(TweeWielenFabriek.exportScherm(false))
        const voor = TweeWielenFabriek.terug()
        mouseClick(deel(view, "terugKnop"))
        werk()
        compare(TweeWielenFabriek.terug(), voor + 1)
        TestFabriek.zetTaal("en")
        compare(deel(view, "titel").text, "Export two wheels")
        compare(deel(view, "kleurSchema").currentText, "Print")
    }
}
