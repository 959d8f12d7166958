import QtQuick
import QtQuick.Controls
import QtTest
import Vededuvezi

TestCase {
    name: "Dialogen"
    when: windowShown

    Component { id: bericht; BerichtDialog {} }
    Component { id: schijf; SchijfRuimteWaarschuwingDialog {} }
    SignalSpy { id: gesloten; signalName: "gesloten" }

    function toon(component, vm) {
        const w = createTemporaryObject(component, null, { vm: vm, visible: true })
        gesloten.clear()
        gesloten.target = vm
        return w
    }

    function test_berichtShowsItsTextAndOkAnswers() {
        const vm = DialoogFabriek.berichtDialog("De database is hersteld.")
        const w = toon(bericht, vm)
        compare(w.title, "Sternwald")
        compare(findChild(w.contentItem, "BerichtText").text, "De database is hersteld.")
        const ok = findChild(w.contentItem, "OkKnop")
        compare(ok.text, "OK")
        mouseClick(ok)
        compare(gesloten.count, 1)
    }

    // A text longer than the layout's height makes the dialog higher, with the button below
    // the text and inside the window.
    function test_aLongMessageMakesTheDialogHigher() {
        const kort = toon(bericht, DialoogFabriek.berichtDialog("Kort."))
        compare(kort.height, 170)
        const lang = "Een volle schijf kan leiden tot databasecorruptie waarbij horoscoopgegevens verloren gaan. ".repeat(6)
        const w = toon(bericht, DialoogFabriek.berichtDialog(lang))
        tryVerify(function () { return w.height > 170 }, 1000, "the dialog grows once it is laid out")
        const tekst = findChild(w.contentItem, "BerichtText")
        const ok = findChild(w.contentItem, "OkKnop")
        const tekstOnder = tekst.mapToItem(w.contentItem, 0, tekst.height).y
        const knop = ok.mapToItem(w.contentItem, 0, 0).y
        verify(tekst.contentHeight <= tekst.height + 1, tekst.contentHeight + " > " + tekst.height)
        verify(knop >= tekstOnder, knop + " < " + tekstOnder)
        verify(knop + ok.height <= w.height, knop + ok.height + " > " + w.height)
    }

    function test_closingTheWindowIsNoAnswer() {
        const vm = DialoogFabriek.berichtDialog("x")
        const w = toon(bericht, vm)
        w.close()
        compare(gesloten.count, 1)
    }

    function test_diskWarningInWholeMegabytes_data() {
        return [
            { tag: "500 MB", bytes: 500 * 1048576, mb: "500" },
            { tag: "just under one", bytes: 1048575, mb: "0" },
        ]
    }
    function test_diskWarningInWholeMegabytes(data) {
        const vm = DialoogFabriek.schijfRuimteDialog(data.bytes, "/home")
        const w = toon(schijf, vm)
        const tekst = findChild(w.contentItem, "BerichtText").text
        verify(tekst.indexOf(data.mb + " MB") >= 0, tekst)
        verify(tekst.indexOf("/home") >= 0, tekst)
        verify(w.title.startsWith("Sternwald \u2014 "), w.title)
        compare(findChild(w.contentItem, "TitelText").text, w.title.substring("Sternwald \u2014 ".length))
        mouseClick(findChild(w.contentItem, "SluitenKnop"))
        compare(gesloten.count, 1)
    }
}
