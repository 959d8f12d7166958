import QtQuick
import QtQuick.Controls
import QtTest
import Vededuvezi

TestCase {
    name: "Vensters"
    when: windowShown

    Component { id: hoofd; MainWindow {} }
    Component { id: herstel; DatabaseHerstelWindow {} }

    function test_mainWindowFrame() {
        const w = createTemporaryObject(hoofd, null, { vm: HoofdvensterFabriek.venster("", true), visible: true })
        compare(w.title, "Sternwald")
        verify(findChild(w.contentItem, "zijbalk"))
        verify(findChild(w.contentItem, "inhoud"))
        // A screen's view model hands its layout the texts of the catalogue.
        compare(w.vm.Strings.Ok, "OK")
        compare(w.vm.Strings, Strings)
    }

    function test_repairWindowNamesTheFileAndTheCauseAndCloses() {
        const vm = OnderhoudFabriek.herstel(2, "/home/a/Documents/Sternwald/vededuvezi.db", "database disk image is malformed",
                                       "/home/a/.local/share/Sternwald/debug.log", 0)
        const w = createTemporaryObject(herstel, null, { vm: vm, visible: true })
        compare(findChild(w.contentItem, "databasePad").text, "/home/a/Documents/Sternwald/vededuvezi.db")
        compare(findChild(w.contentItem, "oorzaak").text, "Technische oorzaak: database disk image is malformed")
        verify(findChild(w.contentItem, "logOpenenKnop").visible)
        mouseClick(findChild(w.contentItem, "afsluitenKnop"))
        compare(OnderhoudFabriek.herstelResultaat(vm), 3) // Afsluiten
    }
}
