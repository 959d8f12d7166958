import QtQuick
import QtQuick.Controls
import QtTest
import Vededuvezi

import "../gedeeld"

SchermTest {
    name: "NotitiesView"

    function scherm(aantal) {
        return open(NotitiesFabriek.scherm(aantal), 1100, 760)
    }

    function test_zonderNotitiesAlleenDeRegelDatErGeenZijn() {
        const view = scherm(0)
        verify(deel(view, "geenNotitiesTekst").visible)
        verify(!deel(view, "notitieLijst").visible)
        verify(!deel(view, "annuleerKnop").visible)
        verify(!deel(view, "opslaanKnop").enabled)
    }

    function test_vetZonderSelectieVeranderdtAlleenDeTypStijl() {
        const view = scherm(0)
        const editor = deel(view, "ComposerEditor")
        mouseClick(editor)
        keyClick(Qt.Key_A)
        keyClick(Qt.Key_B)
        compare(view.vm.editorTekst, "ab")

        mouseClick(deel(view, "vetKnop"))
        compare(view.vm.editorTekst, "ab")
        verify(editor.isVetActief)
        verify(editor.activeFocus)
        keyClick(Qt.Key_C)
        compare(view.vm.editorTekst, "ab[b]c[/b]")
        verify(deel(view, "opslaanKnop").enabled)
    }

    function test_vetOpEenDeelsVetteSelectie() {
        const view = scherm(0)
        const editor = deel(view, "ComposerEditor")
        view.vm.editorTekst = "a[b]b[/b]c"
        mouseClick(editor)
        keyClick(Qt.Key_A, Qt.ControlModifier)
        verify(!editor.isVetActief)
        mouseClick(deel(view, "vetKnop"))
        compare(view.vm.editorTekst, "[b]abc[/b]")
        verify(editor.isVetActief)
        mouseClick(deel(view, "vetKnop"))
        compare(view.vm.editorTekst, "abc")
        mouseClick(deel(view, "doorhaalKnop"))
        compare(view.vm.editorTekst, "[s]abc[/s]")
    }

    function test_deEditorBlijftTussen120En280Hoog() {
        const view = scherm(0)
        const editor = deel(view, "ComposerEditor")
        compare(editor.height + 2, 120)
        let lang = ""
        for (let i = 0; i < 40; ++i) lang += "regel " + i + "\n"
        view.vm.editorTekst = lang
        waitForRendering(view)
        compare(editor.height + 2, 280)
    }

    function test_deKnoppenVanEenRijWerkenOpDieRij() {
        const view = scherm(3)
        const lijst = deel(view, "notitieLijst")
        verify(lijst.visible)
        tryCompare(lijst, "count", 3)
        // The newest note was edited; the oldest never was.
        const nieuwste = lijst.itemAtIndex(0)
        const oudste = lijst.itemAtIndex(2)
        verify(findChild(nieuwste, "bewerktTekst").visible)
        verify(!findChild(oudste, "bewerktTekst").visible)

        mouseClick(findChild(oudste, "bewerkKnop"))
        verify(view.vm.isBewerkModus)
        compare(view.vm.editorTekst, "notitie 1")
        verify(deel(view, "annuleerKnop").visible)
        compare(deel(view, "opslaanKnop").text, view.vm.Strings.NotitieOpslaan)

        mouseClick(findChild(nieuwste, "verwijderKnop"))
        TestFabriek.voerWerkUit()
        tryCompare(lijst, "count", 2)
        compare(view.vm.editorTekst, "notitie 1", "the note being edited stays in the editor")
    }

    function test_eenRijKlaptDichtEnOpen() {
        const view = scherm(1)
        const lijst = deel(view, "notitieLijst")
        tryCompare(lijst, "count", 1)
        const rij = lijst.itemAtIndex(0)
        const lichaam = findChild(rij, "notitieLichaam")
        verify(lichaam.visible)
        compare(findChild(rij, "notitieTekst").text, "notitie 1")
        mouseClick(findChild(rij, "notitieKop"))
        verify(!lichaam.visible)
        mouseClick(findChild(rij, "notitieKop"))
        verify(lichaam.visible)
    }

    function test_eenMisluktSchrijvenStaatOpHetSchermTotHetVolgende() {
        const view = scherm(0)
        const melding = deel(view, "foutmelding")
        verify(!melding.visible)
        NotitiesFabriek.schrijvenFaalt(true)
        view.vm.editorTekst = "een notitie"
        mouseClick(deel(view, "opslaanKnop"))
        werk()
        verify(melding.visible, "the failed write is shown")
        compare(melding.text, "Er ging iets mis. Het logbestand bevat de details.")
        compare(view.vm.editorTekst, "een notitie", "what was typed stays")
        verify(deel(view, "geenNotitiesTekst").visible)

        NotitiesFabriek.schrijvenFaalt(false)
        mouseClick(deel(view, "opslaanKnop"))
        werk()
        verify(!melding.visible, "the next write clears it")
        tryCompare(deel(view, "notitieLijst"), "count", 1)
    }

    // Control and format characters pasted into the title (a right-to-left override, a
    // zero-width space, a bell, a tab, as text copied elsewhere may hold them) stay out of it, as
    // they stay out of the note's text: the field shows and the note keeps the title without
    // them, a tab as a space.
    function test_theTitleDropsControlCharactersAsTheTextDoes() {
        const view = scherm(0)
        const titel = deel(view, "titelVeld")
        mouseClick(titel)
        keyClick(Qt.Key_M)
        verify(NotitiesFabriek.zetKlembord("aan\u202E\u200Bfase\u0007\tvol"), "the clipboard holds the text")
        keySequence(StandardKey.Paste)
        compare(titel.text, "maanfase vol")
        compare(view.vm.editorTitel, "maanfase vol")
        mouseClick(deel(view, "ComposerEditor"))
        keyClick(Qt.Key_A)
        mouseClick(deel(view, "opslaanKnop"))
        werk()
        compare(NotitiesFabriek.opgeslagenTitels(), ["maanfase vol"])
    }
}
