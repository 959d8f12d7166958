import QtQuick
import QtQuick.Controls
import QtTest
import Vededuvezi

// The controls style of the program's windows: the plain button and the menu items follow
// the window's rows, every other kind keeps the Universal look, and a value set on a
// control itself wins.
TestCase {
    id: test
    name: "Vensterstijl"
    when: windowShown

    Component { id: hoofd; MainWindow {} }
    Component { id: knop; Button { text: "Opslaan" } }
    Component { id: gereedschap; ToolButton { text: "Extra" } }
    Component { id: schakelaar; Switch { text: "Aan" } }
    Component { id: rond; RoundButton { text: "+" } }
    Component { id: wissel; Button { text: "Lay-out"; checkable: true } }
    Component { id: vertraagd; DelayButton { text: "Houd vast" } }
    Component { id: menuOptie; MenuItem { text: "Kopiëren" } }
    Component { id: knopInRij; Knop { text: "B"; padding: 0 } }
    Component {
        id: groep
        GroupBox {
            title: "Persoon"
            Label { text: "Anna Jansen" }
        }
    }
    Component { id: tab; TabButton { text: "Horoscoop" } }
    Component { id: rij; ItemDelegate { text: "Familie" } }
    Component { id: signalSpy; SignalSpy {} }

    function cleanup() {
        TestFabriek.zetDonker(false)
        TestFabriek.zetTaal("nl")
    }

    function venster() {
        const w = createTemporaryObject(hoofd, null, { vm: HoofdvensterFabriek.venster("Geboortekaart", true), visible: true })
        waitForRendering(w.contentItem)
        return w
    }
    function deel(w, naam) {
        return findChild(w.contentItem.parent, naam)
    }
    function randen(c) {
        return [c.leftPadding, c.topPadding, c.rightPadding, c.bottomPadding]
    }

    function test_plainButtonsGetTheButtonRow() {
        const w = venster()
        // The frame's back button sets nothing of its own; a screen's button neither.
        const terug = deel(w, "terugKnop")
        const herbereken = deel(w, "herberekenKnop")
        verify(herbereken !== null)
        const los = createTemporaryObject(knop, w.contentItem)
        for (const b of [terug, herbereken, los]) {
            compare(randen(b), [12, 6, 12, 6], b.objectName)
            compare(b.background.radius, 6, b.objectName)
        }
        compare(los.opacity, 1.0)
        los.enabled = false
        compare(los.opacity, 0.35)
        // Dimmed as a whole: the text itself is not greyed a second time.
        compare(los.contentItem.color.a, 1.0)
        los.enabled = true
        compare(los.opacity, 1.0)
    }

    // Enter and Return press a focused plain button, as Space does; a disabled one takes no key.
    function test_enterPressesTheFocusedButton() {
        const w = venster()
        const b = createTemporaryObject(knop, w.contentItem)
        const gedrukt = createTemporaryObject(signalSpy, test, { target: b, signalName: "clicked" })
        b.forceActiveFocus()
        verify(b.activeFocus)
        keyClick(Qt.Key_Return)
        compare(gedrukt.count, 1)
        keyClick(Qt.Key_Enter)
        compare(gedrukt.count, 2)
        b.enabled = false
        b.forceActiveFocus()
        keyClick(Qt.Key_Return)
        compare(gedrukt.count, 2)
    }

    // Universal's own values (its ToolButton, Switch, RoundButton, Button and DelayButton):
    // a disabled control of these kinds greys its text and keeps full opacity.
    function test_otherButtonKindsKeepTheUniversalLook_data() {
        return [
            { tag: "ToolButton", soort: gereedschap, randen: [6, 6, 6, 6] },
            { tag: "Switch", soort: schakelaar, randen: [5, 5, 5, 5] },
            { tag: "RoundButton", soort: rond, randen: [8, 8, 8, 8] },
            { tag: "toggle Button", soort: wissel, randen: [8, 4, 8, 4] },
            { tag: "DelayButton", soort: vertraagd, randen: [8, 4, 8, 4] },
        ]
    }
    function test_otherButtonKindsKeepTheUniversalLook(d) {
        const w = venster()
        const c = createTemporaryObject(d.soort, w.contentItem, { enabled: false })
        compare(randen(c), d.randen)
        compare(c.opacity, 1.0)
        if (c.background && c.background.radius !== undefined)
            verify(c.background.radius !== 6)
    }

    function test_valuesSetOnAButtonWin_data() {
        return [
            { tag: "padding", zet: { padding: 4 }, randen: [4, 4, 4, 4] },
            { tag: "no padding", zet: { padding: 0 }, randen: [0, 0, 0, 0] },
            { tag: "one side", zet: { leftPadding: 20 }, randen: [20, 6, 12, 6] },
            { tag: "horizontal", zet: { horizontalPadding: 2 }, randen: [2, 6, 2, 6] },
            { tag: "padding and a side", zet: { padding: 4, topPadding: 10 }, randen: [4, 10, 4, 4] },
        ]
    }
    function test_valuesSetOnAButtonWin(d) {
        const w = venster()
        const b = createTemporaryObject(knop, w.contentItem, d.zet)
        compare(randen(b), d.randen)
    }

    function test_valuesSetOnTheWindowsOwnButtonsWin() {
        const w = venster()
        // The tool bar's icon buttons set padding 4 themselves.
        compare(randen(deel(w, "persoonPaneelKnop")), [4, 4, 4, 4])
        const b = createTemporaryObject(knop, w.contentItem, { enabled: false, opacity: 0.8 })
        compare(b.opacity, 0.8)
    }

    function test_menuItemsGetTheMenuRow() {
        const w = venster()
        const balk = deel(w, "menuBalk")
        compare(randen(balk.itemAt(0)), [8, 4, 8, 4])
        const bestand = balk.menuAt(0)
        mouseClick(balk.itemAt(0))
        tryVerify(() => bestand.opened)
        compare(randen(bestand.itemAt(0)), [8, 4, 8, 4])
        keyClick(Qt.Key_Escape)
        compare(randen(createTemporaryObject(menuOptie, w.contentItem)), [8, 4, 8, 4])
        compare(randen(createTemporaryObject(menuOptie, w.contentItem, { padding: 2 })), [2, 2, 2, 2])
    }

    function test_windowsFollowTheSystemPalette() {
        const w = venster()
        const b = createTemporaryObject(knop, w.contentItem)
        compare(w.Universal.theme, Universal.Light)
        TestFabriek.zetDonker(true)
        tryCompare(w.Universal, "theme", Universal.Dark)
        compare(b.Universal.theme, Universal.Dark)
        compare(Qt.colorEqual(b.contentItem.color, "#FFFFFF"), true)
        TestFabriek.zetDonker(false)
        tryCompare(b.Universal, "theme", Universal.Light)
    }

    // The text sizes Universal's theme gives: 15 for the controls, a semi-bold group title
    // over content of normal weight, tabs at 24 in the light weight.
    function test_textSizesOfTheUniversalTheme() {
        const w = venster()
        compare(createTemporaryObject(knop, w.contentItem).font.pixelSize, 15)
        const g = createTemporaryObject(groep, w.contentItem)
        compare(g.label.font.pixelSize, 15)
        compare(g.label.font.weight, Font.DemiBold)
        compare(g.contentChildren[0].font.weight, Font.Normal)
        const t = createTemporaryObject(tab, w.contentItem)
        compare(t.font.pixelSize, 24)
        compare(t.font.weight, Font.Light)
    }

    function test_activeButtonOfARowTakesTheActiveColours() {
        const w = venster()
        const k = createTemporaryObject(knopInRij, w.contentItem)
        compare(randen(k), [0, 0, 0, 0])
        compare(Qt.colorEqual(k.contentItem.color, w.Universal.foreground), true)
        k.actief = true
        compare(Qt.colorEqual(k.background.color, "#1565C0"), true)
        compare(Qt.colorEqual(k.contentItem.color, "#FFFFFF"), true)
        compare(k.background.radius, 6)
        k.actief = false
        compare(Qt.colorEqual(k.contentItem.color, w.Universal.foreground), true)
    }

    // A plain text item, to lay out what a control should show in the control's font.
    Text { id: maat; visible: false; textFormat: Text.PlainText }

    // The text item a control shows its text in: the label inside an IconLabel, or the content
    // itself when that is a text.
    function tekstItem(c) {
        const inhoud = c.contentItem
        if (inhoud.lineCount !== undefined)
            return inhoud
        for (let i = 0; i < inhoud.children.length; ++i) {
            if (inhoud.children[i].lineCount !== undefined)
                return inhoud.children[i]
        }
        return null
    }
    // Whether a control shows `tekst` as it is written. A label reports the text it was given,
    // also when it shows it as a mnemonic (the ampersand left out, the next character
    // underlined), so what it shows is read from its laid-out width: that of a plain text item
    // with `tekst` in the same font.
    function toontAlsGeschreven(c, tekst, waar) {
        const label = tekstItem(c)
        verify(label !== null, waar + ": a text item")
        maat.font = label.font
        maat.text = tekst
        fuzzyCompare(label.contentWidth, maat.contentWidth, 0.01, waar + ": shows \"" + tekst + "\"")
    }

    // An ampersand in a text is shown, not taken for the mark of a mnemonic (which would hide
    // it and underline the character after it).
    function test_anAmpersandShowsAsWritten_data() {
        return [
            { tag: "Button", soort: knop },
            { tag: "Knop", soort: knopInRij },
            { tag: "MenuItem", soort: menuOptie },
            { tag: "TabButton", soort: tab },
            { tag: "ItemDelegate", soort: rij },
        ]
    }
    function test_anAmpersandShowsAsWritten(d) {
        const w = venster()
        const c = createTemporaryObject(d.soort, w.contentItem)
        for (const tekst of ["Zwart & wit", "R&D en A && B", "Kopiëren"]) {
            c.text = tekst
            toontAlsGeschreven(c, tekst, d.tag)
        }
    }

    // Every menu of the menu bar and every entry of its menus and sub-menus shows its text as
    // the catalogue gives it, in each language; the rulership sub-menu's first entry reads
    // "Heerschap & Recepties" (English "Rulership & Receptions").
    function test_theMenuBarShowsItsTextsAsWritten_data() {
        return [
            { tag: "nl", heerschap: "Heerschap & Recepties" },
            { tag: "en", heerschap: "Rulership & Receptions" },
            { tag: "de", heerschap: "" },
            { tag: "fr", heerschap: "" },
        ]
    }
    function test_theMenuBarShowsItsTextsAsWritten(d) {
        const w = venster()
        TestFabriek.zetTaal(d.tag)
        const balk = deel(w, "menuBalk")
        let metEnTeken = 0
        let heerschap = null
        const loop = function(menu, pad) {
            for (let i = 0; i < menu.count; ++i) {
                const item = menu.itemAt(i)
                if (item instanceof MenuSeparator)
                    continue
                toontAlsGeschreven(item, item.text, pad + " #" + (i + 1))
                if (item.text.indexOf("&") >= 0)
                    ++metEnTeken
                if (item.subMenu && item.subMenu.objectName === "menuHeersers")
                    heerschap = item.subMenu.itemAt(0)
                if (item.subMenu)
                    loop(item.subMenu, pad + " > " + item.text)
            }
        }
        for (let m = 0; m < balk.count; ++m) {
            balk.vulMenu(balk.menuAt(m))
            toontAlsGeschreven(balk.itemAt(m), balk.menuAt(m).title, balk.menuAt(m).title)
            loop(balk.menuAt(m), balk.menuAt(m).title)
        }
        verify(metEnTeken >= 3, "the menus hold texts with an ampersand")
        verify(heerschap !== null, "the rulership sub-menu is there")
        if (d.heerschap !== "") {
            compare(heerschap.text, d.heerschap)
            toontAlsGeschreven(heerschap, d.heerschap, "rulership")
        }
    }
}
