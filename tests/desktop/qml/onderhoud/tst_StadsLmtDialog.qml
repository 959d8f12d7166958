import QtQuick
import QtQuick.Controls
import QtQuick.Window
import QtTest
import Vededuvezi

// The question about the charts computed with a zone city's mean time: every text whole in
// every language, the window within the screen however many charts it lists, and the answers
// as the keyboard and the mouse give them.
TestCase {
    name: "StadsLmtDialog"
    when: windowShown

    Component { id: dialoog; StadsLmtDialog {} }
    SignalSpy { id: gesloten; signalName: "gesloten" }

    function cleanup() { TestFabriek.zetTaal("nl") }

    function venster(aantal, verborgen) {
        const vm = OnderhoudFabriek.stadsLmtDialoog(aantal, verborgen)
        gesloten.clear()
        gesloten.target = vm
        const w = createTemporaryObject(dialoog, null, { vm: vm, visible: true })
        waitForRendering(w.contentItem)
        return w
    }
    function deel(w, naam) {
        const d = findChild(w.contentItem, naam)
        verify(d !== null, naam)
        return d
    }
    // Wholly inside the window, and a text wholly inside its own box.
    function binnen(w, item) {
        const p = item.mapToItem(w.contentItem, 0, 0)
        verify(p.x >= 0 && p.y >= 0, item.objectName + " at " + p.x + "," + p.y)
        verify(p.x + item.width <= w.width + 0.5, item.objectName + ": " + (p.x + item.width) + " > " + w.width)
        verify(p.y + item.height <= w.height + 0.5, item.objectName + ": " + (p.y + item.height) + " > " + w.height)
        if (item.contentWidth !== undefined && item.text !== undefined && item.text.length > 0) {
            verify(item.contentWidth <= item.width + 0.5, item.objectName + " is cut: " + item.text)
            verify(item.contentHeight <= item.height + 0.5, item.objectName + " is cut: " + item.text)
        }
    }

    function test_everyTextShowsWholeInEveryLanguage_data() {
        return [{ tag: "nl", taal: "nl" }, { tag: "en", taal: "en" }, { tag: "de", taal: "de" }, { tag: "fr", taal: "fr" }]
    }
    function test_everyTextShowsWholeInEveryLanguage(d) {
        TestFabriek.zetTaal(d.taal)
        const w = venster(3, 2)
        verify(w.width <= Screen.desktopAvailableWidth && w.height <= Screen.desktopAvailableHeight,
               w.width + "x" + w.height)
        for (const naam of ["kop", "uitleg", "verborgen", "vraag", "herberekenKnop", "latenKnop"])
            binnen(w, deel(w, naam))
        verify(deel(w, "verborgen").text.indexOf("(2)") >= 0, deel(w, "verborgen").text)
        const lijst = deel(w, "kaarten")
        tryVerify(function () { return lijst.contentHeight > 0 })
        // The three charts are in view, one block each.
        compare(lijst.count, 3)
        verify(lijst.height >= lijst.contentHeight - 0.5, lijst.height + " < " + lijst.contentHeight)
    }

    // Forty charts: the window keeps within the screen, the list scrolls, the question and its
    // buttons stay in view.
    function test_aLongListScrollsAndTheButtonsStayInView() {
        const w = venster(40, 0)
        verify(w.height <= Screen.desktopAvailableHeight, w.height + " > " + Screen.desktopAvailableHeight)
        const lijst = deel(w, "kaarten")
        verify(lijst.contentHeight > lijst.height, lijst.contentHeight + " <= " + lijst.height)
        compare(lijst.ScrollBar.vertical.policy, ScrollBar.AlwaysOn)
        verify(!deel(w, "verborgen").visible)
        for (const naam of ["vraag", "herberekenKnop", "latenKnop"])
            binnen(w, deel(w, naam))
    }

    // Recompute has the focus: Enter recomputes.
    function test_enterRecomputes() {
        const w = venster(1, 0)
        verify(deel(w, "herberekenKnop").activeFocus)
        keyClick(Qt.Key_Return)
        compare(gesloten.count, 1)
        compare(OnderhoudFabriek.stadsLmtAntwoord(w.vm), "ja")
    }

    // Tab to Keep and Enter keeps the charts as they are; so does a click on it.
    function test_keepByKeyboardAndByMouse() {
        let w = venster(1, 0)
        keyClick(Qt.Key_Tab)
        verify(deel(w, "latenKnop").activeFocus)
        keyClick(Qt.Key_Return)
        compare(OnderhoudFabriek.stadsLmtAntwoord(w.vm), "nee")
        w = venster(1, 0)
        mouseClick(deel(w, "latenKnop"))
        compare(gesloten.count, 1)
        compare(OnderhoudFabriek.stadsLmtAntwoord(w.vm), "nee")
    }

    // Escape and the close control leave the question unanswered.
    function test_escapeAndClosingAreNoAnswer() {
        let w = venster(1, 0)
        keyClick(Qt.Key_Escape)
        compare(gesloten.count, 1)
        compare(OnderhoudFabriek.stadsLmtAntwoord(w.vm), "geen")
        w = venster(1, 0)
        w.close()
        compare(gesloten.count, 1)
        compare(OnderhoudFabriek.stadsLmtAntwoord(w.vm), "geen")
    }
}
