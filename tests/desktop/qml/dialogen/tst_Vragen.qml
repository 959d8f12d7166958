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
