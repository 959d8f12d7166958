import QtQuick
import QtQuick.Controls
import QtTest
import Vededuvezi

TestCase {
    name: "PincodeDialogen"
    when: windowShown

    Component { id: instellen; PincodeInstellenDialog {} }
    Component { id: invoer; PincodeInvoerDialog {} }
    SignalSpy { id: gesloten; signalName: "gesloten" }

    function toon(component, vm) {
        const w = createTemporaryObject(component, null, { vm: vm, visible: true })
        w.requestActivate()
        tryCompare(w, "active", true)
        gesloten.clear()
        gesloten.target = vm
        return w
    }
    function typ(tekst) {
        for (let i = 0; i < tekst.length; ++i) keyClick(tekst[i])
    }

    function test_fourDigitsTwiceGiveTheHashOfThatPin() {
        const vm = BeveiligingFabriek.pincodeInstellenDialog(true)
        const w = toon(instellen, vm)
        const nieuw = findChild(w.contentItem, "NieuwBox")
        const bevestig = findChild(w.contentItem, "BevestigBox")
        compare(findChild(w.contentItem, "TitelText").text, "Pincode instellen")
        verify(findChild(w.contentItem, "WaarschuwingText").visible)
        verify(nieuw.activeFocus)
        typ("123456")
        compare(nieuw.text, "1234", "the box holds four characters at most")
        compare(nieuw.displayText, "\u25CF\u25CF\u25CF\u25CF")
        keyClick(Qt.Key_Tab)
        verify(bevestig.activeFocus)
        typ("1243")
        keyClick(Qt.Key_Return)
        const fout = findChild(w.contentItem, "FoutText")
        verify(fout.visible)
        compare(fout.text, "De pincodes komen niet overeen.")
        compare(nieuw.text, "")
        compare(bevestig.text, "")
        verify(nieuw.activeFocus, "back to the first box")

        typ("1234")
        mouseClick(bevestig)
        typ("1234")
        keyClick(Qt.Key_Return)
        verify(!findChild(w.contentItem, "OkKnop").enabled, "OK waits while the hash is made")
        compare(gesloten.count, 0)
        TestFabriek.voerWerkUit()
        compare(gesloten.count, 1)
        verify(BeveiligingFabriek.nieuweHashVoor(vm, "1234"))
    }

    function test_withAMasterPasswordThereIsNoWarning() {
        const w = toon(instellen, BeveiligingFabriek.pincodeInstellenDialog(false))
        verify(!findChild(w.contentItem, "WaarschuwingText").visible)
    }

    function test_escapeDuringACheckClosesOnlyWhenTheCheckIsDone() {
        const vm = BeveiligingFabriek.pincodeInvoerDialog(0, 0, false)
        const w = toon(invoer, vm)
        compare(findChild(w.contentItem, "TitelText").text, "Beveiligde map: Familie")
        const box = findChild(w.contentItem, "PincodeBox")
        verify(box.activeFocus)
        typ("2468")
        keyClick(Qt.Key_Return)
        verify(!box.enabled, "the box is off while the PIN is checked")
        keyClick(Qt.Key_Escape)
        compare(gesloten.count, 0)
        TestFabriek.voerWerkUit()
        compare(gesloten.count, 1)
        verify(BeveiligingFabriek.pincodeGelukt(vm), "the right PIN of that check still counts")
    }

    function test_aWrongPinIsAnsweredAndTheThirdFailureLocksTheDialog() {
        const vm = BeveiligingFabriek.pincodeInvoerDialog(1, 0, true)
        const w = toon(invoer, vm)
        const box = findChild(w.contentItem, "PincodeBox")
        const fout = findChild(w.contentItem, "FoutText")
        const vergrendeld = findChild(w.contentItem, "VergrendeldText")
        verify(findChild(w.contentItem, "VergetenKnop").visible)
        verify(!fout.visible && !vergrendeld.visible)

        typ("1111")
        keyClick(Qt.Key_Return)
        TestFabriek.voerWerkUit()
        verify(fout.visible)
        compare(fout.text, "Onjuiste pincode.")
        compare(box.text, "")
        verify(box.enabled && box.activeFocus)

        typ("2222")
        keyClick(Qt.Key_Return)
        TestFabriek.voerWerkUit()
        verify(vergrendeld.visible)
        verify(vergrendeld.text.startsWith("Map vergrendeld tot "), vergrendeld.text)
        verify(/\d\d:\d\d:\d\d\.$/.test(vergrendeld.text), vergrendeld.text)
        verify(!fout.visible)
        verify(!box.enabled)
        verify(findChild(w.contentItem, "VergetenKnop").visible, "the way out stays")
        keyClick(Qt.Key_Return)
        compare(TestFabriek.wachtend(), 0, "Enter checks nothing while locked")
        compare(BeveiligingFabriek.foutePogingen(vm), 2)
        compare(gesloten.count, 0)
    }

    function test_aFolderStillLockedOpensLocked() {
        const w = toon(invoer, BeveiligingFabriek.pincodeInvoerDialog(3, 20, false))
        verify(!findChild(w.contentItem, "PincodeBox").enabled)
        verify(findChild(w.contentItem, "VergrendeldText").visible)
        verify(!findChild(w.contentItem, "VergetenKnop").visible, "no master password, no way out")
    }

    // A lock-out that ends while the dialog is open gives the box back by itself, with the
    // focus in it, and the right PIN then opens the folder.
    function test_theDialogTakesAPinAgainWhenTheLockOutEnds() {
        const vm = BeveiligingFabriek.pincodeInvoerDialog(3, 2, false)
        const w = toon(invoer, vm)
        const box = findChild(w.contentItem, "PincodeBox")
        const vergrendeld = findChild(w.contentItem, "VergrendeldText")
        verify(!box.enabled)
        verify(vergrendeld.visible)
        tryVerify(() => box.enabled, 10000, "the box comes back once the lock-out has passed")
        verify(!vergrendeld.visible)
        tryVerify(() => box.activeFocus)
        typ("2468")
        keyClick(Qt.Key_Return)
        TestFabriek.voerWerkUit()
        verify(BeveiligingFabriek.pincodeGelukt(vm))
    }
}
