import QtQuick
import QtQuick.Controls
import QtTest
import Vededuvezi

// The shared top of a screen and its education panel, in both forms: what they show in the
// current language, and that they write nothing but a row's open state and the level choice.
TestCase {
    id: test
    name: "SchermKit"
    when: windowShown
    visible: true
    width: 600
    height: 700

    Component {
        id: kop
        SchermKop {
            width: 600
            titel: "Retrogradeperiodes"
            Label { objectName: "extraRegel"; text: "Radix" }
        }
    }
    Component {
        id: commando
        QtObject {
            property bool canExecute: true
            property int keer: 0
            function execute() { ++keer }
        }
    }
    Component { id: lijst; EducatieLijst { width: 500 } }
    Component { id: tab; EducatieTab { width: 500; height: 300 } }

    function init() { TestFabriek.zetTaal("nl") }
    function cleanup() { TestFabriek.zetTaal("nl") }

    // The rows of a list in their order.
    function panelen(ouder, naam) {
        const rijen = findChild(ouder, naam)
        const uit = []
        for (let i = 0; i < rijen.children.length; ++i)
            if (rijen.children[i].rij !== undefined) uit.push(rijen.children[i])
        return uit
    }

    function test_frame_backButtonTitleNameAndFurtherLines() {
        const c = createTemporaryObject(commando, test)
        const k = createTemporaryObject(kop, test, { commando: c })
        compare(findChild(k, "titel").text, "Retrogradeperiodes")
        verify(!findChild(k, "naam").visible, "no name, no line")
        verify(findChild(k, "extraRegel").visible)
        k.naam = "Johanna Visser"
        verify(findChild(k, "naam").visible)
        compare(findChild(k, "naam").font.pixelSize, 13)
        compare(findChild(k, "titel").font.pixelSize, 18)
        // The further line stands under the name, inside the band.
        const band = findChild(k, "titelBand")
        const extra = findChild(k, "extraRegel")
        verify(extra.mapToItem(band, 0, 0).y > findChild(k, "naam").mapToItem(band, 0, 0).y)
        // (The title and name wrap, so the band has its height once it is laid out.)
        tryVerify(() => extra.mapToItem(band, 0, extra.height).y <= band.height)

        const terug = findChild(k, "terugKnop")
        compare(terug.text, "\u2190 Terug")
        mouseClick(terug)
        compare(c.keer, 1)
        c.canExecute = false
        verify(!terug.enabled)
        TestFabriek.zetTaal("fr")
        compare(terug.text, "\u2190 Retour")
    }

    // A name longer than the band (the two persons of a combination) wraps whole onto a
    // second line rather than losing its end.
    function test_frame_aLongNameWrapsWhole() {
        const k = createTemporaryObject(kop, test, { width: 360 })
        k.naam = "Claire Martin + Johannes de Vries-van Oranje (Composiet)"
        const naam = findChild(k, "naam")
        tryVerify(() => naam.lineCount > 1, 1000, "on " + naam.lineCount + " line(s) in " + naam.width + " px")
        verify(!naam.truncated)
        const band = findChild(k, "titelBand")
        tryVerify(() => naam.mapToItem(band, 0, naam.height).y <= band.height, 1000, "the name inside its band")
    }

    function test_oneList_rowsOpenOnTheirOwn() {
        const l = createTemporaryObject(lijst, test, { items: KitFabriek.educatieLijst() })
        verify(!findChild(l, "educatieNiveaus").visible, "one list: no level buttons")
        const p = panelen(l, "educatieRijen")
        compare(p.length, 3)
        compare(findChild(p[0], "educatieTitel").text, "Staties")
        for (const r of p) verify(!findChild(r, "educatieInhoud").visible)

        mouseClick(findChild(p[0], "educatieKnop"))
        mouseClick(findChild(p[1], "educatieKnop"))
        verify(p[0].rij.isGeopend && p[1].rij.isGeopend, "two rows stay open together")
        verify(!p[2].rij.isGeopend)
        compare(findChild(p[0], "educatiePijl").text, "\u25BC")
        compare(findChild(p[2], "educatiePijl").text, "\u25B6")

        // A heading in semi-bold at the paragraphs' size and opacity.
        const koptekst = findChild(p[0], "educatieKop")
        const alinea = findChild(p[0], "educatieAlinea")
        compare(koptekst.text, "Daggang")
        compare(koptekst.font.weight, Font.DemiBold)
        verify(alinea.font.weight < Font.DemiBold)
        compare(koptekst.font.pixelSize, alinea.font.pixelSize)
        compare(koptekst.opacity, alinea.opacity)

        // A row without text opens to an empty box, 4 under its title.
        const leeg = findChild(p[1], "educatieInhoud")
        verify(leeg.visible)
        compare(findChild(leeg, "educatieAlinea"), null)
        compare(leeg.height, 16)
        const knop = findChild(p[1], "educatieKnop")
        waitForItemPolished(l)
        compare(leeg.mapToItem(p[1], 0, 0).y - (knop.mapToItem(p[1], 0, 0).y + knop.height), 4)

        // A long paragraph wraps inside its box.
        mouseClick(findChild(p[2], "educatieKnop"))
        const lang = findChild(p[2], "educatieAlinea")
        verify(lang.width <= findChild(p[2], "educatieInhoud").width - 24)
        verify(lang.lineCount > 1)

        // Clicking an open row's title closes it and hides its box.
        mouseClick(findChild(p[0], "educatieKnop"))
        verify(!p[0].rij.isGeopend)
        verify(!findChild(p[0], "educatieInhoud").visible)
        verify(p[1].rij.isGeopend)
    }

    function test_twoLevels_exactlyOneListAndTheChoiceGoesToTheViewModel() {
        const niveaus = KitFabriek.educatieNiveaus("nl")
        const t = createTemporaryObject(tab, test, { niveaus: niveaus })
        const astroloog = findChild(t, "educatieAstroloog")
        const beginner = findChild(t, "educatieBeginner")
        compare(astroloog.text, "Voor de astroloog")
        compare(beginner.text, "Voor de beginner")
        verify(findChild(t, "educatieAstroloogRijen").visible)
        verify(!findChild(t, "educatieBeginnerRijen").visible)
        verify(!findChild(t, "educatieRijen").visible)
        verify(astroloog.checked && !beginner.checked)

        mouseClick(beginner)
        verify(niveaus.toonBeginner)
        verify(beginner.checked && !astroloog.checked)
        verify(findChild(t, "educatieBeginnerRijen").visible)
        verify(!findChild(t, "educatieAstroloogRijen").visible)
        compare(findChild(panelen(t, "educatieBeginnerRijen")[0], "educatieTitel").text, "Begin")

        // Back by the keyboard (a second click this soon would be a double click).
        astroloog.forceActiveFocus()
        keyClick(Qt.Key_Space)
        verify(!niveaus.toonBeginner)
        verify(findChild(t, "educatieAstroloogRijen").visible)
        verify(!findChild(t, "educatieBeginnerRijen").visible)

        // The view model's choice moves the buttons, also after they were clicked.
        niveaus.toonBeginner = true
        verify(beginner.checked && !astroloog.checked)
        niveaus.toonBeginner = false
        verify(astroloog.checked && !beginner.checked)
    }

    // A layout whose view model has gone binds `niveaus` to nothing (undefined, not null) for
    // a moment: the list shows nothing then, and no binding reads a member of nothing.
    function test_twoLevels_withoutLevelsAnyMoreNothingIsRead() {
        failOnWarning(/TypeError/)
        const niveaus = KitFabriek.educatieNiveaus("nl")
        const t = createTemporaryObject(tab, test, { niveaus: niveaus })
        verify(findChild(t, "educatieAstroloogRijen").visible)
        t.niveaus = undefined
        verify(!findChild(t, "educatieNiveaus").visible)
        verify(!findChild(t, "educatieAstroloogRijen").visible)
        verify(!findChild(t, "educatieBeginnerRijen").visible)
        verify(!findChild(t, "educatieAstroloog").checked)
    }

    function test_twoLevels_aLanguageSwitchShowsTheRefilledRowsClosed() {
        const niveaus = KitFabriek.educatieNiveaus("nl")
        const t = createTemporaryObject(tab, test, { niveaus: niveaus })
        mouseClick(findChild(panelen(t, "educatieAstroloogRijen")[0], "educatieKnop"))
        verify(findChild(panelen(t, "educatieAstroloogRijen")[0], "educatieInhoud").visible)
        TestFabriek.zetTaal("en")
        compare(findChild(t, "educatieAstroloog").text, "For the astrologer")
        KitFabriek.vulEducatie(niveaus, "en")
        const p = panelen(t, "educatieAstroloogRijen")
        compare(p.length, 3)
        compare(findChild(p[0], "educatieTitel").text, "Stations")
        for (const r of p) verify(!findChild(r, "educatieInhoud").visible, "refilled rows start closed")
    }
}
