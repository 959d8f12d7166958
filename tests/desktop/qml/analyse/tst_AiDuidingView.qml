import QtQuick
import QtQuick.Controls
import QtTest
import Vededuvezi

import "../gedeeld"

SchermTest {
    name: "AiDuidingView"

    function scherm(regels) {
        return open(AnalyseFabriek.aiDuiding(regels || 0), 1100, 700)
    }

    function cleanup() {
        TestFabriek.zetTaal("nl")
    }

    function test_deWaarschuwingStaatNaastDeKopieerknop() {
        const view = scherm()
        const knop = deel(view, "kopieerKnop")
        const band = deel(view, "privacyWaarschuwing")
        const tekst = deel(view, "waarschuwingTekst")
        verify(knop.visible)
        verify(band.visible)
        compare(tekst.text, view.vm.Strings.AiDuidingPiiWaarschuwing)
        verify(tekst.text.indexOf("persoonsgegevens") >= 0)
        // Beside it: to its right, on the same height.
        const k = knop.mapToItem(view, 0, 0)
        const b = band.mapToItem(view, 0, 0)
        verify(b.x >= k.x + knop.width, "right of the button")
        verify(b.y < k.y + knop.height && k.y < b.y + band.height, "on the same height")
        verify(b.y + band.height <= view.height, "inside the screen")
    }

    function test_toepassingAlleenMetDeMajeureAspecten() {
        const view = scherm()
        const aspecten = deel(view, "metMajeureAspecten")
        const toepassing = deel(view, "metToepassing")
        verify(!toepassing.enabled)
        // Greyed, it says why.
        const tip = deel(view, "metToepassingTip")
        mouseMove(toepassing, toepassing.width / 2, toepassing.height / 2)
        tryVerify(() => tip.zichtbaar)
        compare(tip.ToolTip.toolTip.text, "Alleen beschikbaar met “Majeure aspecten”: zet die eerst aan.")

        mouseClick(aspecten)
        verify(view.vm.metMajeureAspecten)
        verify(toepassing.enabled)
        verify(!tip.zichtbaar, "no tip while it can be used")
        mouseClick(toepassing)
        verify(view.vm.metToepassing)
        verify(deel(view, "promptTekst").text.indexOf("Zon Driehoek Maan (orb: 4°45', toepassend)") >= 0)

        mouseClick(aspecten)
        verify(!toepassing.enabled)
        verify(toepassing.checked, "shows its last state while disabled")
        verify(deel(view, "promptTekst").text.indexOf("Driehoek") < 0)
    }

    function test_deFocusvraagIsEenRegelEnSchrijftHetViewModel() {
        const view = scherm()
        const vraag = deel(view, "focusvraag")
        compare(vraag.placeholderText, "Bijv.: wat zijn de dominante thema's rond relaties?")
        mouseClick(vraag)
        keyClick(Qt.Key_W)
        keyClick(Qt.Key_Return)
        keyClick(Qt.Key_Z)
        compare(view.vm.focusvraag, "wz", "Enter breaks no line")
        verify(deel(view, "promptTekst").text.indexOf("\nSpecifieke vraag: wz\n") >= 0)
    }

    function test_eenLangePromptScroltBinnenZijnVlak() {
        const view = scherm(80)
        const vlak = deel(view, "promptVlak")
        const knop = deel(view, "kopieerKnop")
        const opties = deel(view, "opties")
        verify(vlak.contentHeight > vlak.height, "longer than its area")
        const tekst = deel(view, "promptTekst")
        compare(tekst.width, vlak.availableWidth)
        const k = knop.mapToItem(view, 0, 0)
        verify(k.y + knop.height <= view.height, "the footer stays in view")
        verify(opties.mapToItem(view, 0, 0).y >= 0)
    }

    function test_taalwisselVertaaltLabelsEnTekst() {
        const view = scherm()
        TestFabriek.zetTaal("de")
        compare(deel(view, "metHuiscuspen").text, "Häuserspitzen")
        compare(deel(view, "focusvraag").placeholderText, "Z. B.: Was sind die vorherrschenden Themen rund um Beziehungen?")
        verify(deel(view, "waarschuwingTekst").text.indexOf("personenbezogene Daten") >= 0)
        compare(deel(view, "kopieerKnop").text, "Kopieren")
        verify(deel(view, "promptTekst").text.indexOf("HOROSKOPDATEN") >= 0)
    }
}
