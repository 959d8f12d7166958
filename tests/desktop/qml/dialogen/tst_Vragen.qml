import QtQuick
import QtQuick.Controls
import QtTest
import Vededuvezi

TestCase {
    name: "Vragen"
    when: windowShown

    Component { id: bevestig; BevestigDialog {} }
    Component { id: naam; NaamDialog {} }
    Component { id: invoer; TextInvoerDialog {} }
    SignalSpy { id: gesloten; signalName: "gesloten" }

    function toon(component, vm) {
        const w = createTemporaryObject(component, null, { vm: vm, visible: true })
        w.requestActivate()
        tryCompare(w, "active", true)
        gesloten.clear()
        gesloten.target = vm
        return w
    }

    function test_enterRightAfterOpeningAnswersNo() {
        const vm = DialoogFabriek.bevestigDialog("Deze notitie verwijderen?")
        const w = toon(bevestig, vm)
        compare(findChild(w.contentItem, "VraagText").text, "Deze notitie verwijderen?")
        verify(findChild(w.contentItem, "NeeKnop").activeFocus)
        keyClick(Qt.Key_Return)
        compare(gesloten.count, 1)
        verify(!DialoogFabriek.bevestigd(vm))
    }

    function test_yesButtonConfirms() {
        const vm = DialoogFabriek.bevestigDialog("?")
        const w = toon(bevestig, vm)
        mouseClick(findChild(w.contentItem, "JaKnop"))
        verify(DialoogFabriek.bevestigd(vm))
    }

    // The restore question as the backup window asks it of a file deep in a folder tree.
    readonly property string herstelVraag: "/home/anne-marie/Documenten/Praktijk Astrologie Amsterdam-Noord/"
        + "Archief van alle backups/2026/december/vededuvezi_20261231_195927_Dagelijks.db\n\n"
        + "Voulez-vous vraiment restaurer la base de données depuis ce fichier\u00a0? La base de données "
        + "actuelle est d'abord enregistrée comme sauvegarde. Elle apparaît dans la liste des sauvegardes "
        + "et n'est pas supprimée automatiquement."

    function deel(w, naam) {
        const d = findChild(w.contentItem, naam)
        verify(d !== null, naam)
        return d
    }
    // The top and bottom of `item` in the window.
    function boven(item) { return item.mapToItem(null, 0, 0).y }
    function onder(item) { return item.mapToItem(null, 0, item.height).y }

    // The window takes the height of its text before it shows: a window manager keeps a window
    // that grows after it mapped at its first size. The text stands whole above the buttons.
    function test_theQuestionTakesTheHeightOfItsTextBeforeItShows() {
        const vm = DialoogFabriek.bevestigDialog(herstelVraag)
        const w = createTemporaryObject(bevestig, null, { vm: vm })
        const voorHetTonen = w.height
        w.visible = true
        w.requestActivate()
        tryCompare(w, "active", true)
        waitForRendering(w.contentItem)
        compare(w.height, voorHetTonen)
        const tekst = deel(w, "VraagText")
        verify(tekst.lineCount >= 8, "" + tekst.lineCount)
        verify(boven(deel(w, "VraagScroll")) >= 0)
        compare(deel(w, "VraagScroll").height, tekst.contentHeight)
        verify(onder(deel(w, "VraagScroll")) <= boven(deel(w, "JaKnop")))
        verify(onder(deel(w, "JaKnop")) <= w.height)
    }

    // Taller than the screen, the text scrolls above the buttons, from its first line; the
    // arrows scroll it from the keyboard while the focus stays on No.
    function test_aQuestionTallerThanTheScreenScrollsAboveItsButtons() {
        const vm = DialoogFabriek.bevestigDialog((herstelVraag + "\n").repeat(8))
        const w = toon(bevestig, vm)
        waitForRendering(w.contentItem)
        verify(w.height <= Screen.desktopAvailableHeight, w.height + " > " + Screen.desktopAvailableHeight)
        const scroll = deel(w, "VraagScroll")
        verify(scroll.contentHeight > scroll.height)
        compare(scroll.contentY, 0)
        verify(deel(w, "VraagSchuif").visible)
        verify(onder(scroll) <= boven(deel(w, "JaKnop")))
        verify(onder(deel(w, "NeeKnop")) <= w.height)
        keyClick(Qt.Key_Down)
        verify(scroll.contentY > 0)
        keyClick(Qt.Key_PageDown)
        keyClick(Qt.Key_PageDown)
        keyClick(Qt.Key_PageDown)
        verify(deel(w, "NeeKnop").activeFocus)
        keyClick(Qt.Key_Return)
        compare(gesloten.count, 1)
        verify(!DialoogFabriek.bevestigd(vm))
    }

    // The user may make the window taller (and wider): the buttons stay at its foot.
    function test_theUserMayMakeTheQuestionTaller() {
        const w = toon(bevestig, DialoogFabriek.bevestigDialog(herstelVraag))
        const hoogte = w.height
        verify(w.maximumHeight >= hoogte + 200)
        verify(w.maximumWidth >= w.width + 200)
        w.height = hoogte + 200
        waitForRendering(w.contentItem)
        compare(onder(deel(w, "NeeKnop")), w.height - 16)
        verify(onder(deel(w, "VraagText")) <= boven(deel(w, "JaKnop")))
    }

    // Given less height than it asks (as a window manager may give it for a moment), the question
    // scrolls, and the height it asks stays what its text needs: were its text to wrap anew for
    // the scroll bar, the window and the bar would follow each other up and down.
    function test_theHeightAQuestionAsksDoesNotFollowTheHeightItIsGiven() {
        const w = toon(bevestig, DialoogFabriek.bevestigDialog(herstelVraag))
        const paneel = deel(w, "VraagPaneel")
        const gevraagd = paneel.implicitHeight
        const regelBreedte = deel(w, "VraagText").width
        compare(w.height, gevraagd + 36)
        verify(!deel(w, "VraagSchuif").visible)
        w.height = 200
        waitForRendering(w.contentItem)
        verify(deel(w, "VraagSchuif").visible)
        compare(deel(w, "VraagText").width, regelBreedte)
        compare(paneel.implicitHeight, gevraagd)
    }

    // The button with the focus shows it from the start; Tab and the arrows move it, and Enter
    // answers what it shows.
    function test_theFocusIsShownAndEnterAnswersWhatItShows_data() {
        return [
            { tag: "Enter at once", toetsen: [], ja: false },
            { tag: "Tab", toetsen: [Qt.Key_Tab], ja: true },
            { tag: "Tab twice", toetsen: [Qt.Key_Tab, Qt.Key_Tab], ja: false },
            { tag: "left arrow", toetsen: [Qt.Key_Left], ja: true },
            { tag: "left then right", toetsen: [Qt.Key_Left, Qt.Key_Right], ja: false },
        ]
    }
    function test_theFocusIsShownAndEnterAnswersWhatItShows(data) {
        const vm = DialoogFabriek.bevestigDialog("Anna de Vries verwijderen?")
        const w = toon(bevestig, vm)
        for (const toets of data.toetsen) keyClick(toets)
        const knop = deel(w, data.ja ? "JaKnop" : "NeeKnop")
        verify(knop.activeFocus)
        const rand = findChild(knop, "FocusRand")
        verify(rand !== null && rand.visible, "the focus frame on " + knop.objectName)
        keyClick(Qt.Key_Return)
        compare(gesloten.count, 1)
        compare(DialoogFabriek.bevestigd(vm), data.ja)
    }

    function test_refusedNameStaysOpenWithItsReasonThenATrimmedNameCloses() {
        const vm = DialoogFabriek.naamDialog("Schema 1")
        const w = toon(naam, vm)
        const box = findChild(w.contentItem, "NaamBox")
        compare(box.text, "Schema 1")
        compare(box.selectedText, "Schema 1")
        const fout = findChild(w.contentItem, "FoutText")
        verify(!fout.visible)
        box.selectAll()
        keyClick(Qt.Key_Space)
        keyClick(Qt.Key_Return)
        compare(gesloten.count, 0)
        verify(fout.visible)
        compare(fout.text, "Geef een naam op.")
        box.selectAll()
        keyClick(Qt.Key_Space)
        keyClick(Qt.Key_A)
        keyClick(Qt.Key_V)
        mouseClick(findChild(w.contentItem, "OkKnop"))
        compare(gesloten.count, 1)
        compare(DialoogFabriek.naamResultaat(vm), "av")
    }

    function test_escapeCancelsTheName() {
        const vm = DialoogFabriek.naamDialog("x")
        toon(naam, vm)
        keyClick(Qt.Key_Escape)
        compare(gesloten.count, 1)
        compare(DialoogFabriek.naamResultaat(vm), "<geen>")
    }

    function test_okWithOnlyBlanksDoesNothing() {
        const vm = DialoogFabriek.textInvoerDialog("Naam van de preset:", "   ")
        const w = toon(invoer, vm)
        mouseClick(findChild(w.contentItem, "OkKnop"))
        compare(gesloten.count, 0)
        mouseClick(findChild(w.contentItem, "InvoerVeld"))
        keyClick(Qt.Key_End)
        keyClick(Qt.Key_K)
        keyClick(Qt.Key_Return)
        compare(gesloten.count, 1)
        verify(DialoogFabriek.tekstBevestigd(vm))
    }
}
