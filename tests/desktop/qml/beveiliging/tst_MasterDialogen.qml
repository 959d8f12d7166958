import QtQuick
import QtQuick.Controls
import QtTest
import Vededuvezi

TestCase {
    name: "MasterDialogen"
    when: windowShown

    Component { id: instellen; MasterInstellenDialog {} }
    Component { id: beheren; MasterWachtwoordBeherenDialog {} }
    Component { id: reset; MasterResetDialog {} }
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

    function test_theStrengthBarFollowsTheNewPassword() {
        const w = toon(instellen, BeveiligingFabriek.masterInstellenDialog())
        const bar = findChild(w.contentItem, "SterkteBar")
        const woord = findChild(w.contentItem, "SterkteText")
        verify(findChild(w.contentItem, "NieuwBox").activeFocus)
        compare(bar.value, 0)
        compare(woord.text, "")
        typ("abcdefgh")
        compare(bar.value, 1)
        compare(woord.text, "Zwak")
        // The word in a shade of the level's red that reads on the dialog (4.5:1).
        compare(String(woord.color), String(Stijl.leesbaar("#E53935")))
        verify(Stijl.contrast(woord.color, Stijl.tekstGrond) >= 4.5)
        // More than 7 characters and a digit: 2; more than 11 as well: 3; both cases: 4.
        typ("1")
        compare(woord.text, "Matig")
        typ("xyz")
        compare(woord.text, "Goed")
        keyClick(Qt.Key_Home)
        keyClick("A")
        compare(woord.text, "Sterk")
        compare(bar.value, 4)
    }

    function test_aMismatchIsAnsweredWithThePasswordTextAndTheBoxesKeepTheirContents() {
        const vm = BeveiligingFabriek.masterInstellenDialog()
        const w = toon(instellen, vm)
        typ("abcdefghijkl")
        mouseClick(findChild(w.contentItem, "BevestigBox"))
        typ("abcdefghijkm")
        keyClick(Qt.Key_Return)
        const fout = findChild(w.contentItem, "FoutText")
        verify(fout.visible)
        compare(fout.text, "De masterwachtwoorden komen niet overeen.")
        compare(findChild(w.contentItem, "NieuwBox").text, "abcdefghijkl")
        compare(gesloten.count, 0)
        keyClick(Qt.Key_Escape)
        compare(gesloten.count, 1)
    }

    function test_theResetDialogLocksAfterTheThirdFailure() {
        const vm = BeveiligingFabriek.masterResetDialog(2)
        const w = toon(reset, vm)
        compare(findChild(w.contentItem, "TitelText").text, "Pincode vergeten")
        const box = findChild(w.contentItem, "MasterBox")
        verify(box.activeFocus)
        typ("fout")
        keyClick(Qt.Key_Return)
        keyClick(Qt.Key_Return)
        compare(TestFabriek.wachtend(), 1, "one check at a time")
        TestFabriek.voerWerkUit()
        const vergrendeld = findChild(w.contentItem, "VergrendeldText")
        verify(vergrendeld.visible)
        verify(vergrendeld.text.startsWith("Master vergrendeld tot "), vergrendeld.text)
        verify(!box.enabled)
        verify(!findChild(w.contentItem, "OkKnop").enabled)
        mouseClick(findChild(w.contentItem, "AnnuleerKnop"))
        compare(gesloten.count, 1)
        verify(!BeveiligingFabriek.masterGelukt(vm))
    }

    function test_theManagementDialogChecksTheCurrentPasswordFirst() {
        const vm = BeveiligingFabriek.masterBeherenDialog(0)
        const w = toon(beheren, vm)
        compare(findChild(w.contentItem, "StatusText").text, "Er is een masterwachtwoord ingesteld.")
        verify(findChild(w.contentItem, "HuidigBox").activeFocus)
        typ("fout")
        mouseClick(findChild(w.contentItem, "WijzigenKnop"))
        verify(!findChild(w.contentItem, "VerwijderenKnop").enabled, "both actions wait for the check")
        TestFabriek.voerWerkUit()
        compare(findChild(w.contentItem, "FoutText").text, "Huidig masterwachtwoord onjuist.")
        compare(findChild(w.contentItem, "HuidigBox").text, "")
        verify(findChild(w.contentItem, "WijzigenKnop").enabled)
        keyClick(Qt.Key_Escape)
        compare(gesloten.count, 1)
        compare(BeveiligingFabriek.foutePogingen(vm), 1)
    }
}
