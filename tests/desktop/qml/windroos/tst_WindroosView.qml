import QtQuick
import QtQuick.Controls
import QtTest
import Vededuvezi

import "../gedeeld"

// The rose's drawing is the control's test; here: the bar while the run works and the rose
// after it (never both), the legend in the language, a failure in the error line, the tabs
// and the two education levels.
SchermTest {
    name: "WindroosView"

    function test_deBalkTijdensHetRekenenEnDanDeRoos() {
        const view = open(WindroosFabriek.scherm(), 1280, 800)
        const bezig = deel(view, "bezig")
        const roos = deel(view, "windroos")
        verify(bezig.visible)
        verify(!roos.visible)
        werk()
        verify(!bezig.visible)
        verify(roos.visible)
        verify(roos.width > 400 && roos.height > 300)
        verify(!deel(view, "foutmelding").visible)
        compare(deel(view, "legendaBoven").text, "Boven horizon")
        compare(deel(view, "legendaOnder").text, "Onder horizon")
        TestFabriek.zetTaal("de")
        compare(deel(view, "legendaBoven").text, "Über dem Horizont")
        compare(deel(view, "tabKompas").text, "Kompass")
        TestFabriek.zetTaal("nl")
    }

    function test_eenMislukteBerekeningStaatInDeFoutregel() {
        const view = open(WindroosFabriek.scherm(), 1280, 800)
        // The run is queued, not yet worked: it meets the failing ephemeris.
        WindroosFabriek.falen(true)
        werk()
        const fout = deel(view, "foutmelding")
        verify(fout.visible)
        compare(fout.text, "De windroos kon niet worden berekend.")
        verify(!deel(view, "bezig").visible)
    }

    function test_deEducatieTabMetTweeNiveaus() {
        const view = open(WindroosFabriek.scherm(), 1280, 800)
        werk()
        mouseClick(deel(view, "tabEducatie"))
        compare(deel(view, "tabPaginas").currentIndex, 1)
        verify(deel(view, "educatieAstroloog").checked)
        mouseClick(deel(view, "educatieBeginner"))
        verify(view.vm.educatie.toonBeginner)
    }
}
