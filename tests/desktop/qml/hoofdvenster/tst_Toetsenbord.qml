import QtQuick
import QtQuick.Controls
import QtTest
import Vededuvezi

// The keyboard in the main window as a user meets it, in a window started as the program
// starts (its side bar holds Anna Jansen and Bram Vos): a screen opened from the menu or the
// tool bar takes the keyboard, also from the side bar, and a chart chosen in the side bar
// leaves it there; the person picker holds it; a form with typed data asks before the side
// bar, Back, a menu screen or closing the window replaces it; and every ↓ in a menu that
// scrolls moves one entry.
TestCase {
    id: test
    name: "Toetsenbord"
    when: windowShown

    Component { id: hoofd; MainWindow {} }

    function init() { TestFabriek.zetTaal("nl") }

    function venster(openAnna, breedte, hoogte) {
        const w = createTemporaryObject(hoofd, null, { vm: HoofdvensterFabriek.vensterMetZijbalk(openAnna),
                                                      visible: true })
        if (breedte) {
            w.width = breedte
            w.height = hoogte
        }
        w.requestActivate()
        tryCompare(w, "active", true)
        waitForRendering(w.contentItem)
        return w
    }
    function deel(w, naam) {
        const d = findChild(w.contentItem.parent, naam)
        verify(d !== null, naam)
        return d
    }
    function binnen(deel, geheel) {
        for (let i = deel; i !== null; i = i.parent)
            if (i === geheel)
                return true
        return false
    }
    function scherm(w) { return deel(w, "inhoud").item }
    function draai(w) {
        HoofdvensterFabriek.draai()
        waitForRendering(w.contentItem)
    }
    function typ(tekst) {
        for (const teken of tekst)
            keyClick(teken)
    }
    // The keyboard on a person of the side bar, as Tab brings it there.
    function zijbalkHoudtToetsenbord(w, naam) {
        const rij = deel(w, "persoon_" + HoofdvensterFabriek.persoonVan(naam))
        rij.forceActiveFocus(Qt.TabFocusReason)
        verify(rij.activeFocus)
        return rij
    }
    // ↓ until the entry at `index` of the open `menu` is chosen, checked at every press: each
    // moves to the next entry that can be chosen.
    function naarItem(menu, index) {
        for (let stap = 0; stap < 40 && menu.currentIndex < index; ++stap) {
            const voor = menu.currentIndex
            keyClick(Qt.Key_Down)
            let volgende = voor + 1
            while (menu.itemAt(volgende) instanceof MenuSeparator || !menu.itemAt(volgende).enabled)
                ++volgende
            compare(menu.currentIndex, volgende, "one entry on from " + voor)
        }
        compare(menu.currentIndex, index)
    }
    // F10, along the titles to menu `titel`, ↓ opens it.
    function openMenu(w, titel) {
        const balk = w.menuBar
        keyClick(Qt.Key_F10)
        for (let n = 0; n < balk.count && !balk.itemAt(titel).activeFocus; ++n)
            keyClick(Qt.Key_Right)
        verify(balk.itemAt(titel).activeFocus)
        keyClick(Qt.Key_Down)
        tryVerify(() => balk.menuAt(titel).opened)
        return balk.menuAt(titel)
    }
    // Chart › Create new chart › the entry at `index`, by keyboard alone.
    function nieuweKaartMetToetsen(w, index) {
        const menu = openMenu(w, 1)
        compare(menu.currentIndex, 0)
        keyClick(Qt.Key_Right)
        const sub = menu.itemAt(0).subMenu
        tryVerify(() => sub.opened)
        naarItem(sub, index)
        keyClick(Qt.Key_Return)
        tryVerify(() => !menu.visible)
        draai(w)
    }

    // With the keyboard on a person of the side bar, the tool bar's new chart opens the form
    // with the keyboard in "First name": what is typed is the name (a space there would have
    // opened that person's chart in place of the form).
    function test_theNewPersonFormTakesTheKeyboardFromTheSideBar() {
        const w = venster(true)
        zijbalkHoudtToetsenbord(w, "Bram Vos")
        mouseClick(deel(w, "nieuweRadixKnop"))
        draai(w)
        const formulier = w.vm.currentView
        verify(formulier.persoonVoornaam !== undefined, "the new person form")
        tryVerify(() => deel(w, "voornaam").activeFocus, 2000, "First name has the keyboard")
        typ(" Eva")
        compare(w.vm.currentView, formulier)
        compare(formulier.persoonVoornaam, " Eva")
        compare(HoofdvensterFabriek.actievePersoon(), "Anna Jansen")
    }

    // A chart chosen in the side bar by keyboard leaves the keyboard in the side bar, where
    // the next person is a press away.
    function test_aChartChosenInTheSideBarLeavesTheKeyboardThere() {
        const w = venster(true)
        zijbalkHoudtToetsenbord(w, "Bram Vos")
        keyClick(Qt.Key_Space)
        draai(w)
        compare(HoofdvensterFabriek.actievePersoon(), "Bram Vos")
        wait(50)
        verify(binnen(w.activeFocusItem, deel(w, "zijbalk")), "the side bar keeps the keyboard")
    }

    // A form chosen in the menu by keyboard takes the keyboard too, in its first input (the
    // menu gives it back to where it was only for a choice that shows no other screen).
    function test_aFormChosenByKeyboardTakesTheKeyboard_data() {
        return [
            { tag: "natal", index: 0, veld: "voornaam" },
            { tag: "solar", index: 2, veld: "persoonKeuze" },
            { tag: "horary", index: 7, veld: "persoonKeuze" },
        ]
    }
    function test_aFormChosenByKeyboardTakesTheKeyboard(d) {
        const w = venster(true)
        zijbalkHoudtToetsenbord(w, "Bram Vos")
        nieuweKaartMetToetsen(w, d.index)
        verify(w.vm.currentView !== null)
        verify(w.vm.currentView.opslaanCommand !== undefined, "a new-chart form")
        tryVerify(() => deel(w, d.veld).activeFocus, 2000, d.veld + " has the keyboard")
        verify(!w.menuBar.toetsenbord)
        if (d.tag === "natal") {
            typ("Eva")
            compare(w.vm.currentView.persoonVoornaam, "Eva")
        }
    }

    // The person picker of each combination holds the keyboard at once, also at 900 × 600
    // in French: Tab goes round its own controls and Enter, with no chart chosen, opens
    // nothing behind it.
    function test_thePersonPickerTakesTheKeyboard_data() {
        return [
            { tag: "synastry", index: 0 }, { tag: "composite", index: 1 }, { tag: "Davison", index: 2 },
        ]
    }
    function test_thePersonPickerTakesTheKeyboard(d) {
        const w = venster(true, 900, 600)
        TestFabriek.zetTaal("fr")
        draai(w)
        zijbalkHoudtToetsenbord(w, "Bram Vos")
        const menu = openMenu(w, 1)
        naarItem(menu, 2) // Combine charts
        keyClick(Qt.Key_Right)
        const sub = menu.itemAt(2).subMenu
        tryVerify(() => sub.opened)
        compare(sub.currentIndex, 0)
        naarItem(sub, d.index)
        keyClick(Qt.Key_Return)
        tryVerify(() => !menu.visible)
        draai(w)
        const kiezer = scherm(w)
        compare(kiezer.objectName, "PersoonKiezerView")
        tryVerify(() => binnen(w.activeFocusItem, kiezer), 2000, "the picker has the keyboard")
        for (let n = 0; n < 8; ++n) {
            keyClick(Qt.Key_Tab)
            verify(binnen(w.activeFocusItem, kiezer), "Tab " + (n + 1) + " stays in the picker")
        }
        keyClick(Qt.Key_Return)
        draai(w)
        compare(scherm(w), kiezer)
        compare(HoofdvensterFabriek.actievePersoon(), "Anna Jansen")
    }

    // A form with a name typed in asks before any way out replaces it: a person chosen in
    // the side bar, its own Back, a screen of the menu; No keeps the form with its name,
    // Yes goes where the user went. A form left untouched asks nothing.
    function test_aFormWithTypedDataAsksBeforeEveryWayOut_data() {
        return [
            { tag: "side bar" }, { tag: "back" }, { tag: "menu" },
        ]
    }
    function test_aFormWithTypedDataAsksBeforeEveryWayOut(d) {
        const w = venster(true)
        const verlaat = () => {
            if (d.tag === "side bar") {
                mouseClick(deel(w, "persoon_" + HoofdvensterFabriek.persoonVan("Bram Vos")))
            } else if (d.tag === "back") {
                mouseClick(findChild(scherm(w), "terugKnop"))
            } else {
                const menu = openMenu(w, 4) // View: Retrograde Periods, its last entry
                naarItem(menu, menu.count - 1)
                keyClick(Qt.Key_Return)
                tryVerify(() => !menu.visible)
            }
            draai(w)
        }
        for (const getypt of [false, true]) {
            mouseClick(deel(w, "nieuweRadixKnop"))
            draai(w)
            const formulier = w.vm.currentView
            verify(formulier.persoonVoornaam !== undefined, "the new person form")
            if (!getypt) {
                verlaat()
                compare(HoofdvensterFabriek.openVragen(), 0, "nothing typed, nothing asked")
                verify(w.vm.currentView !== formulier)
                continue
            }
            tryVerify(() => deel(w, "voornaam").activeFocus)
            typ("Eva")
            verlaat()
            compare(HoofdvensterFabriek.openVragen(), 1)
            HoofdvensterFabriek.beantwoord(false)
            draai(w)
            compare(w.vm.currentView, formulier)
            compare(deel(w, "voornaam").text, "Eva")
            verlaat()
            compare(HoofdvensterFabriek.openVragen(), 1)
            HoofdvensterFabriek.beantwoord(true)
            draai(w)
            verify(w.vm.currentView !== formulier, "gone after a yes")
            if (d.tag === "side bar")
                compare(HoofdvensterFabriek.actievePersoon(), "Bram Vos")
        }
    }

    // Closing the window with a name typed in the form asks too; No keeps the window open,
    // Yes ends the program.
    function test_closingTheWindowWithTypedDataAsksFirst() {
        const w = venster(true)
        mouseClick(deel(w, "nieuweRadixKnop"))
        draai(w)
        tryVerify(() => deel(w, "voornaam").activeFocus)
        typ("Eva")
        w.close()
        draai(w)
        verify(w.visible, "the window stays while it asks")
        compare(HoofdvensterFabriek.openVragen(), 1)
        HoofdvensterFabriek.beantwoord(false)
        draai(w)
        verify(w.visible)
        compare(HoofdvensterFabriek.afgesloten(), 0)
        compare(deel(w, "voornaam").text, "Eva")
        w.close()
        draai(w)
        compare(HoofdvensterFabriek.openVragen(), 1)
        HoofdvensterFabriek.beantwoord(true)
        draai(w)
        compare(HoofdvensterFabriek.afgesloten(), 1)
    }

    // In German at 900 × 600 the Overview menu is taller than the room under its title and
    // scrolls: every ↓ moves one entry, also while the list scrolls, and Enter runs the
    // entry the presses reached.
    function test_everyKeyMovesOneEntryInAScrollingMenu() {
        const w = venster(true, 900, 600)
        TestFabriek.zetTaal("de")
        draai(w)
        const menu = openMenu(w, 2)
        compare(menu.title, "Übersicht")
        tryVerify(() => menu.contentItem.interactive, 5000, "the menu scrolls at 900 x 600")
        const laatste = menu.count - 1
        const spion = createTemporaryObject(spionVorm, test, { target: menu.itemAt(laatste) })
        naarItem(menu, laatste)
        compare(menu.contentItem.currentIndex, laatste)
        keyClick(Qt.Key_Return)
        tryVerify(() => !menu.visible)
        compare(spion.count, 1, "Enter ran the entry the presses reached")
        draai(w)
    }
    Component {
        id: spionVorm
        SignalSpy { signalName: "triggered" }
    }
}
