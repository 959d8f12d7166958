import QtQuick
import QtQuick.Controls
import QtTest
import Vededuvezi

// The shared form parts of the entry screens: what they show in the current language and
// what they hand on, above all that a text which is not a value never passes as one.
TestCase {
    id: test
    name: "FormOnderdelen"
    when: windowShown
    // A TestCase is hidden by default; the parts are clicked, so they must be shown.
    visible: true
    width: 500
    height: 500

    Component { id: tijdVeld; TijdVeld { width: 140 } }
    // The picker tells the date; the screen (here the test) keeps it and hands it back.
    Component { id: datumKiezer; DatumKiezer { id: kiezer; width: 220; onBewerkt: (d) => kiezer.datum = d } }
    Component { id: spinBox; DecimaalSpinBox { width: 90 } }
    Component {
        id: uitklapper
        Uitklapper {
            width: 300
            titel: "Lagen"
            Rectangle { objectName: "binnen"; width: 100; height: 40 }
        }
    }
    Component { id: plaatsZoekVeld; PlaatsZoekVeld { width: 300 } }
    Component {
        id: plaatsen
        ListModel {
            ListElement { tekst: "Amsterdam, Noord-Holland"; land: "NL"; latitude: 52.37022; longitude: 4.89517 }
            ListElement { tekst: "Amstelveen, Noord-Holland"; land: "NL"; latitude: 52.30083; longitude: 4.86389 }
        }
    }
    Component { id: educatiePaneel; EducatiePaneel { width: 300 } }
    // Stands in for an EducatieRij: the panel reads titel, isGeopend and alineas.
    Component {
        id: educatieRij
        QtObject {
            property string titel: "Wat is een direct?"
            property bool isGeopend: false
            property var alineas: [{ tekst: "Richtingen", isKop: true },
                                   { tekst: "Een direct verschuift de hele kaart.", isKop: false }]
        }
    }
    Component { id: legenda; SymbolenLegendaPaneel { width: 400 } }
    Component { id: spion; SignalSpy {} }

    function init() { TestFabriek.zetTaal("nl") }
    function cleanup() { TestFabriek.zetTaal("nl") }

    function typ(veld, tekst) {
        veld.forceActiveFocus()
        veld.selectAll()
        keyClick(Qt.Key_Delete)
        for (let i = 0; i < tekst.length; ++i) keyClick(tekst[i])
    }

    function test_tijdVeld_aWrongTimeIsMarkedAndNeverHandedOn() {
        const veld = createTemporaryObject(tijdVeld, test, { tijd: "09:15" })
        const bewerkt = createTemporaryObject(spion, test, { target: veld, signalName: "bewerkt" })
        compare(veld.text, "09:15")
        verify(veld.geldig)
        const gevallen = [
            { tekst: "14:3", geldig: false },
            { tekst: "24:00", geldig: false },
            { tekst: "12:60", geldig: false },
            { tekst: "1430", geldig: false },
            { tekst: "7:05", geldig: true, tijd: "07:05" },
            { tekst: "23:59:30", geldig: true, tijd: "23:59:30" },
        ]
        for (const g of gevallen) {
            bewerkt.clear()
            typ(veld, g.tekst)
            compare(veld.geldig, g.geldig, g.tekst)
            if (g.geldig) {
                // Each keystroke that reads as a time is handed on; the last one is the whole text.
                verify(bewerkt.count > 0, g.tekst)
                compare(bewerkt.signalArguments[bewerkt.count - 1][0], g.tijd, g.tekst)
            } else {
                // No keystroke on the way ("1", "14", "14:", "14:3") reads as a time either.
                compare(bewerkt.count, 0, g.tekst)
            }
        }
        // A wrong time keeps the field wrong after leaving it, it does not fall back.
        typ(veld, "25:10")
        verify(!veld.geldig)
        veld.focus = false
        compare(veld.text, "25:10")
        verify(!veld.geldig)
        // A time set from outside shows in its own form.
        veld.tijd = "8:30"
        compare(veld.text, "08:30")
    }

    function test_datumKiezer_showsAndReadsDatesInTheLanguage() {
        const kiezer = createTemporaryObject(datumKiezer, test, { datum: new Date(1990, 5, 21) })
        const veld = findChild(kiezer, "datumVeld")
        compare(veld.text, "21 juni 1990")
        TestFabriek.zetTaal("en")
        compare(veld.text, "21 June 1990")
        TestFabriek.zetTaal("de")
        compare(veld.text, "21. Juni 1990")
        TestFabriek.zetTaal("nl")

        const bewerkt = createTemporaryObject(spion, test, { target: kiezer, signalName: "bewerkt" })
        typ(veld, "3-4-2001")
        verify(kiezer.geldig)
        compare(kiezer.datum.getFullYear(), 2001)
        compare(kiezer.datum.getMonth(), 3)
        compare(kiezer.datum.getDate(), 3)
        verify(bewerkt.count > 0)
        // Leaving the field shows the date in its long form.
        keyClick(Qt.Key_Tab)
        compare(veld.text, "3 april 2001")

        // No date: the field is marked and the date stays.
        typ(veld, "31-2-2001")
        verify(!kiezer.geldig)
        compare(kiezer.datum.getMonth(), 3)
        compare(kiezer.datum.getDate(), 3)
    }

    // A year past 9999 is no date: what the typing on the way to it took for a date (the
    // year 1000 of "1-1-1000") does not stay; the picker holds the date from before the
    // typing and tells it, and the field is marked.
    function test_datumKiezer_aYearTooLongIsNotItsBeginning_data() {
        return [
            { tag: "1-1-10000", tekst: "1-1-10000" },
            { tag: "31-12-99999", tekst: "31-12-99999" },
            { tag: "1.1.20260", tekst: "1.1.20260" },
            { tag: "2000-1-1 with a letter", tekst: "1-1-2000x" }
        ]
    }

    function test_datumKiezer_aYearTooLongIsNotItsBeginning(rij) {
        const kiezer = createTemporaryObject(datumKiezer, test, { datum: new Date(1990, 5, 21) })
        const veld = findChild(kiezer, "datumVeld")
        const bewerkt = createTemporaryObject(spion, test, { target: kiezer, signalName: "bewerkt" })
        typ(veld, rij.tekst)
        verify(!kiezer.geldig)
        compare(kiezer.datum.getFullYear(), 1990)
        compare(kiezer.datum.getMonth(), 5)
        compare(kiezer.datum.getDate(), 21)
        verify(bewerkt.count > 0, "a date on the way was told")
        compare(bewerkt.signalArguments[bewerkt.count - 1][0].getFullYear(), 1990)
        compare(bewerkt.signalArguments[bewerkt.count - 1][0].getDate(), 21)
    }

    function test_datumKiezer_monthGridPicksADay() {
        const kiezer = createTemporaryObject(datumKiezer, test, { datum: new Date(1990, 5, 21) })
        const bewerkt = createTemporaryObject(spion, test, { target: kiezer, signalName: "bewerkt" })
        mouseClick(findChild(kiezer, "datumKnop"))
        const kalender = kiezer.kalender
        tryCompare(kalender, "opened", true)
        compare(findChild(kalender.contentItem, "maandTitel").text, "juni 1990")
        // 1 June 1990 was a Friday: the Monday before it, 28 May, opens the grid.
        const dertig = findChild(kalender.contentItem, "dag28buiten")
        verify(dertig !== null)
        mouseClick(findChild(kalender.contentItem, "vorigeMaand"))
        compare(findChild(kalender.contentItem, "maandTitel").text, "mei 1990")
        mouseClick(findChild(kalender.contentItem, "volgendeMaand"))
        mouseClick(findChild(kalender.contentItem, "volgendeMaand"))
        compare(findChild(kalender.contentItem, "maandTitel").text, "juli 1990")
        const dag = findChild(kalender.contentItem, "dag14")
        tryVerify(() => dag.y > 0) // the grid places its days when it is next polished
        mouseClick(dag)
        tryCompare(kalender, "opened", false)
        compare(bewerkt.count, 1)
        compare(kiezer.datum.getMonth(), 6)
        compare(kiezer.datum.getDate(), 14)
        compare(findChild(kiezer, "datumVeld").text, "14 juli 1990")
    }

    function test_decimaalSpinBox_showsTheCultureAndKeepsTheRange() {
        const box = createTemporaryObject(spinBox, test,
                                          { van: 0.30, tot: 0.55, stap: 0.01, decimalen: 2, waarde: 0.42 })
        const bewerkt = createTemporaryObject(spion, test, { target: box, signalName: "bewerkt" })
        compare(box.contentItem.text, "0,42")
        TestFabriek.zetTaal("en")
        compare(box.displayText, "0.42")
        TestFabriek.zetTaal("nl")
        box.forceActiveFocus()
        keyClick(Qt.Key_Up)
        compare(bewerkt.count, 1)
        fuzzyCompare(bewerkt.signalArguments[0][0], 0.43, 1e-9)
        // Typed with either separator; outside the range it is clipped to the edge.
        const gevallen = [{ tekst: "0.5", waarde: 0.50 }, { tekst: "0,31", waarde: 0.31 },
                          { tekst: "0,9", waarde: 0.55 }, { tekst: "0,1", waarde: 0.30 }]
        for (const g of gevallen) {
            bewerkt.clear()
            box.contentItem.selectAll()
            keyClick(Qt.Key_Delete)
            for (let i = 0; i < g.tekst.length; ++i) keyClick(g.tekst[i])
            keyClick(Qt.Key_Return)
            compare(bewerkt.count, 1, g.tekst)
            fuzzyCompare(bewerkt.signalArguments[0][0], g.waarde, 1e-9)
        }
    }

    function test_uitklapper_opensAndClosesByPointerAndKeyboard() {
        const u = createTemporaryObject(uitklapper, test)
        const binnen = findChild(u, "binnen")
        const kop = findChild(u, "uitklapperKop")
        verify(!u.open)
        verify(!findChild(u, "uitklapperInhoud").visible)
        const dicht = u.implicitHeight
        mouseClick(kop)
        verify(u.open)
        verify(findChild(u, "uitklapperInhoud").visible)
        compare(u.implicitHeight, dicht + u.inhoudMarge + binnen.height)
        kop.forceActiveFocus()
        keyClick(Qt.Key_Space)
        verify(!u.open)
        u.open = true
        verify(kop.checked)
    }

    function test_plaatsZoekVeld_rowsShowThePlaceAndTellTheChoice() {
        const model = createTemporaryObject(plaatsen, test)
        const veld = createTemporaryObject(plaatsZoekVeld, test, { suggesties: model, toonSuggesties: true })
        const gekozen = createTemporaryObject(spion, test, { target: veld, signalName: "gekozen" })
        const zoek = createTemporaryObject(spion, test, { target: veld, signalName: "zoek" })
        const bewerkt = createTemporaryObject(spion, test, { target: veld, signalName: "zoektermBewerkt" })
        const lijst = findChild(veld, "plaatsSuggesties")
        tryCompare(lijst, "count", 2)
        waitForRendering(lijst)
        const rij = lijst.itemAtIndex(1)
        compare(findChild(rij, "plaatsNaam").text, "Amstelveen, Noord-Holland, Nederland")
        compare(findChild(rij, "plaatsCoordinaten").text, "52,301°, 4,864°")
        TestFabriek.zetTaal("en")
        compare(findChild(rij, "plaatsNaam").text, "Amstelveen, Noord-Holland, Netherlands")
        compare(findChild(rij, "plaatsCoordinaten").text, "52.301°, 4.864°")
        mouseClick(rij)
        compare(gekozen.count, 1)
        compare(gekozen.signalArguments[0][0], 1)

        const box = findChild(veld, "PlaceSearchBox")
        typ(box, "Ams")
        compare(bewerkt.count, 3)
        compare(bewerkt.signalArguments[2][0], "Ams")
        keyClick(Qt.Key_Return)
        compare(zoek.count, 1)
        compare(zoek.signalArguments[0][0], "Ams")
        // Down from the box into the list, Enter chooses the row.
        keyClick(Qt.Key_Down)
        keyClick(Qt.Key_Return)
        compare(gekozen.count, 2)
        compare(gekozen.signalArguments[1][0], 0)

        veld.toonSuggesties = false
        verify(!lijst.visible)
    }

    function test_educatiePaneel_toggleWritesTheRowAndShowsParagraphs() {
        const rij = createTemporaryObject(educatieRij, test)
        const paneel = createTemporaryObject(educatiePaneel, test, { rij: rij })
        compare(findChild(paneel, "educatieTitel").text, "Wat is een direct?")
        compare(findChild(paneel, "educatiePijl").text, "\u25B6")
        verify(!findChild(paneel, "educatieInhoud").visible)
        mouseClick(findChild(paneel, "educatieKnop"))
        verify(rij.isGeopend)
        compare(findChild(paneel, "educatiePijl").text, "\u25BC")
        verify(findChild(paneel, "educatieInhoud").visible)
        const kop = findChild(paneel, "educatieKop")
        const alinea = findChild(paneel, "educatieAlinea")
        compare(kop.text, "Richtingen")
        verify(kop.visible)
        verify(alinea !== null)
        // The row opened from elsewhere (another panel's state restored) shows at once.
        rij.isGeopend = false
        verify(!findChild(paneel, "educatieInhoud").visible)
    }

    function test_symbolenLegenda_startsClosedWithOneRowPerMark() {
        const l = createTemporaryObject(legenda, test, { symbolen: [
            { symbool: "\u2295", naam: "Domicilie", uitleg: "De planeet staat in haar eigen teken." },
            { symbool: "\u2296", naam: "Val", uitleg: "" }] })
        verify(!l.open)
        compare(findChild(l, "uitklapperTitel").text, "Symbolen-legenda")
        mouseClick(findChild(l, "uitklapperKop"))
        const rijen = findChild(l, "legendaRijen")
        verify(rijen.visible)
        compare(rijen.width, 320)
        compare(findChild(rijen, "legendaSymbool").text, "\u2295")
        compare(findChild(rijen, "legendaNaam").text, "Domicilie")
        TestFabriek.zetTaal("fr")
        compare(findChild(l, "uitklapperTitel").text, "Légende des symboles")
    }
}
