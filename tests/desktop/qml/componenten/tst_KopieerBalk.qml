import QtQuick
import QtQuick.Controls
import QtTest
import Vededuvezi

// The shared copy button with its status line: the button runs the screen's copy command and
// follows its canExecute, in the current language; the line shows what it is given, wraps
// inside the bar beside the button instead of running over it (the German and French texts
// of the clipboard notice in a narrow bar), stands before or under the button where a screen
// asks, and reads at 4.5:1 in the light and the dark theme, or in the error colour.
TestCase {
    id: test
    name: "KopieerBalk"
    when: windowShown
    visible: true
    width: 900
    height: 600

    Component {
        id: commando
        QtObject {
            property bool canExecute: true
            property int keer: 0
            function execute() { ++keer }
        }
    }
    Component {
        id: balkVorm
        Item {
            property alias balk: b
            width: 300
            height: 200
            KopieerBalk { id: b; width: parent.width }
        }
    }
    Component {
        id: metAfdruk
        KopieerBalk {
            width: 400
            Button { objectName: "afdrukKnop"; text: "Afdrukken" }
        }
    }

    function init() { TestFabriek.zetTaal("nl") }
    function cleanup() {
        TestFabriek.zetTaal("nl")
        TestFabriek.zetDonker(false)
    }

    function maak(eigenschappen) {
        const houder = createTemporaryObject(balkVorm, test)
        for (const k in eigenschappen) houder.balk[k] = eigenschappen[k]
        waitForItemPolished(houder.balk)
        return houder.balk
    }
    function rechts(item, ouder) { return item.mapToItem(ouder, item.width, 0).x }
    function links(item, ouder) { return item.mapToItem(ouder, 0, 0).x }

    function test_theButtonRunsTheCommandAndFollowsIt() {
        const c = createTemporaryObject(commando, test)
        const b = maak({ commando: c })
        const knop = findChild(b, "kopieerKnop")
        compare(knop.text, "Kopiëren")
        compare(knop.Accessible.name, "Kopiëren")
        verify(!findChild(b, "statusTekst").visible, "no status, no line")
        mouseClick(knop)
        compare(c.keer, 1)
        c.canExecute = false
        verify(!knop.enabled)
        mouseClick(knop)
        compare(c.keer, 1)
        TestFabriek.zetTaal("de")
        compare(knop.text, "Kopieren")
        TestFabriek.zetTaal("fr")
        compare(knop.text, "Copier")
        b.knopZichtbaar = false
        verify(!knop.visible)
    }

    function test_withoutACommandTheButtonIsOff() {
        const b = maak({})
        verify(!findChild(b, "kopieerKnop").enabled)
    }

    function test_aLongStatusWrapsBesideTheButtonInEachLanguage_data() {
        return [
            { tag: "de", tekst: "Zwischenablage vorübergehend nicht verfügbar — bitte erneut versuchen" },
            { tag: "fr", tekst: "Presse-papiers momentanément indisponible — veuillez réessayer" },
        ]
    }
    function test_aLongStatusWrapsBesideTheButtonInEachLanguage(data) {
        TestFabriek.zetTaal(data.tag)
        const b = maak({ status: data.tekst })
        const knop = findChild(b, "kopieerKnop")
        const status = findChild(b, "statusTekst")
        verify(status.visible)
        compare(status.text, data.tekst)
        verify(status.lineCount > 1, "wraps: " + status.lineCount)
        verify(!status.truncated, "the whole text is shown")
        verify(links(status, b) >= rechts(knop, b) + 8, "beside the button, not over it")
        verify(rechts(status, b) <= b.width + 0.5, "inside the bar: " + rechts(status, b) + " > " + b.width)
        verify(status.contentWidth <= status.width + 0.5)
        // The bar is as high as its wrapped line.
        verify(b.height >= status.height)
    }

    function test_theLineStandsBeforeOrUnderTheButtonWhereTheScreenAsks() {
        const b = maak({ status: "Gekopieerd", statusEerst: true })
        const knop = findChild(b, "kopieerKnop")
        const status = findChild(b, "statusTekst")
        verify(rechts(status, b) <= links(knop, b) - 8 + 0.5, "before the button")
        compare(status.horizontalAlignment, Text.AlignRight)
        b.statusEerst = false
        b.onderElkaar = true
        waitForItemPolished(b)
        verify(status.mapToItem(b, 0, 0).y >= knop.mapToItem(b, 0, knop.height).y, "under the button")
        compare(status.horizontalAlignment, Text.AlignLeft)
    }

    // A text that needs more than three lines beside the buttons takes a row of its own, the
    // bar's width: above the buttons where it stood before them (they keep the right), else
    // under them; a short text stays beside them.
    function test_aTextTooLongBesideTheButtonsTakesARowOfItsOwn_data() {
        return [{ tag: "voor", statusEerst: true }, { tag: "na", statusEerst: false }]
    }
    function test_aTextTooLongBesideTheButtonsTakesARowOfItsOwn(data) {
        TestFabriek.zetTaal("fr")
        const lang = "Les positions planétaires de l'année 5999 ne peuvent pas être calculées : les fichiers "
                   + "d'éphémérides couvrent les années 5401 av. J.-C. à 5399."
        const b = createTemporaryObject(metAfdruk, test, { status: lang, statusEerst: data.statusEerst, width: 400 })
        waitForItemPolished(b)
        const knop = findChild(b, "kopieerKnop")
        const afdruk = findChild(b, "afdrukKnop")
        const status = findChild(b, "statusTekst")
        verify(b.eigenRij)
        verify(!status.truncated, "the whole text is shown")
        verify(status.width > b.width - 1, "the bar's width: " + status.width)
        if (data.statusEerst) {
            verify(status.mapToItem(b, 0, status.height).y <= knop.mapToItem(b, 0, 0).y + 0.5, "above the buttons")
        verify(rechts(afdruk, b) >= b.width - 1, "the buttons keep the right")
            compare(status.horizontalAlignment, Text.AlignLeft)
        } else {
            verify(status.mapToItem(b, 0, 0).y >= knop.mapToItem(b, 0, knop.height).y - 0.5, "under the buttons")
        }
        b.status = "Copié"
        waitForItemPolished(b)
        verify(!b.eigenRij)
        verify(status.mapToItem(b, 0, 0).y < knop.mapToItem(b, 0, knop.height).y
               && status.mapToItem(b, 0, status.height).y > knop.mapToItem(b, 0, 0).y, "beside the buttons again")
    }

    function test_furtherButtonsStandAfterTheCopyButton() {
        const b = createTemporaryObject(metAfdruk, test, { status: "Gekopieerd" })
        waitForItemPolished(b)
        const knop = findChild(b, "kopieerKnop")
        const afdruk = findChild(b, "afdrukKnop")
        const status = findChild(b, "statusTekst")
        verify(links(afdruk, b) >= rechts(knop, b))
        verify(links(status, b) >= rechts(afdruk, b) + 8)
    }

    function test_theSmallButtonOfATitleBandAndTheFullOneOfAnActionBar() {
        const b = maak({})
        const knop = findChild(b, "kopieerKnop")
        compare(knop.font.pixelSize, Stijl.kleinGrootte)
        compare(knop.topPadding, 4)
        b.compact = false
        verify(knop.font.pixelSize !== Stijl.kleinGrootte || knop.topPadding !== 4, "the style's own button")
    }

    function test_theLineReadsInBothThemes_data() {
        return [{ tag: "licht", donker: false }, { tag: "donker", donker: true }]
    }
    function test_theLineReadsInBothThemes(data) {
        TestFabriek.zetDonker(data.donker)
        tryCompare(Stijl, "donker", data.donker)
        const b = maak({ status: "Gekopieerd" })
        const status = findChild(b, "statusTekst")
        compare(status.opacity, 1)
        const v = Stijl.contrast(status.color, Stijl.tekstGrond)
        verify(v >= 4.5, status.color + " on " + Stijl.tekstGrond + " is " + v.toFixed(2) + ":1")
        b.statusIsFout = true
        compare(status.color, Stijl.foutTekst)
    }
}
