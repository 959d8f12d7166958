import QtQuick
import QtQuick.Controls
import QtTest
import Vededuvezi
import QtQuick.Controls.Universal as U

import "../gedeeld"

SchermTest {
    name: "SolaarLocatieZoekerView"

    function cleanup() { TestFabriek.zetTaal("nl") }

    function test_zoekenToontDeStedenEnEenRijKlaptUit() {
        const view = open(LocatieZoekerFabriek.scherm(true), 1280, 800)
        verify(!deel(view, "statusTekst").visible)
        verify(!deel(view, "stopKnop").visible)
        mouseClick(deel(view, "zoekKnop"))
        verify(deel(view, "stopKnop").visible)
        verify(deel(view, "voortgang").visible)
        werk()
        verify(deel(view, "zoekKnop").visible)
        verify(!deel(view, "voortgang").visible)
        compare(deel(view, "statusTekst").text, "5 steden beoordeeld, top 5 getoond")
        const lijst = deel(view, "resultatenLijst")
        compare(lijst.count, 5)
        tryVerify(() => lijst.itemAtIndex(0) !== null)
        const eerste = lijst.itemAtIndex(0)
        // The rules of a place are made when it folds out, and go when it folds in.
        compare(findChild(eerste, "regelsPaneel"), null)
        mouseClick(deel(eerste, "rijKnop"))
        const paneel = deel(eerste, "regelsPaneel")
        verify(paneel.visible)
        verify(paneel.height > 0)
        verify(findChild(paneel, "regelRij") !== null, "a rule row")
        mouseClick(deel(eerste, "rijKnop"))
        tryVerify(() => findChild(eerste, "regelsPaneel") === null)
    }

    // A result row looks and answers as a list row: lit in the style's colour under the pointer,
    // darker while pressed, plain once the pointer has left; a click folds it out, the wheel over
    // it scrolls the list, and a reader of the screen meets it as a list item named after its place.
    function test_eenRijLichtOpAlsEenLijstrij() {
        const view = open(LocatieZoekerFabriek.veelPlaatsen(100), 1280, 800)
        mouseClick(deel(view, "zoekKnop"))
        werk()
        const lijst = deel(view, "resultatenLijst")
        tryVerify(() => lijst.itemAtIndex(1) !== null)
        const rij = lijst.itemAtIndex(0)
        const knop = deel(rij, "rijKnop")
        const ander = deel(lijst.itemAtIndex(1), "rijKnop")
        compare(knop.Accessible.role, Accessible.ListItem)
        compare(knop.Accessible.name, rij.modelData.stad)
        verify(rij.modelData.stad.length > 0)
        verify(Qt.colorEqual(knop.color, "transparent"), "plain at first: " + knop.color)
        mouseMove(knop, 20, knop.height / 2)
        tryVerify(() => Qt.colorEqual(knop.color, view.U.Universal.listLowColor), 1000, "lit: " + knop.color)
        verify(Qt.colorEqual(ander.color, "transparent"), "only the row under the pointer")
        mousePress(knop, 20, knop.height / 2)
        verify(Qt.colorEqual(knop.color, view.U.Universal.listMediumColor), "pressed: " + knop.color)
        mouseRelease(knop, 20, knop.height / 2)
        verify(rij.modelData.isUitgeklapt, "the click folds the row out")
        mouseMove(ander, 20, ander.height / 2)
        tryVerify(() => Qt.colorEqual(knop.color, "transparent"), 1000, "plain again: " + knop.color)
        verify(Qt.colorEqual(ander.color, view.U.Universal.listLowColor), "the next row lit: " + ander.color)
        compare(lijst.contentY, 0)
        mouseWheel(ander, 20, ander.height / 2, 0, -240)
        tryVerify(() => lijst.contentY > 0, 1000, "the wheel over a row scrolls the list")
    }

    // Of hundreds of places only the rows in view are made, at once and after a scroll (and the
    // list's current row, which a list keeps): the rows a user does not see cost the interface
    // thread nothing when the results come.
    function test_alleenDeRijenInBeeldWordenGemaakt() {
        const view = open(LocatieZoekerFabriek.veelPlaatsen(300), 1280, 800)
        mouseClick(deel(view, "zoekKnop"))
        werk()
        const lijst = deel(view, "resultatenLijst")
        compare(lijst.count, 300)
        tryVerify(() => lijst.itemAtIndex(0) !== null)
        function gemaakt() {
            const rijen = []
            for (let i = 0; i < lijst.contentItem.children.length; ++i) {
                const r = lijst.contentItem.children[i]
                if (r.objectName === "resultaatRij" && r.visible && r !== lijst.currentItem)
                    rijen.push(r)
            }
            return rijen
        }
        for (const stap of [0, 1]) {
            if (stap === 1) {
                lijst.contentY = lijst.contentHeight / 2
                wait(50)
            }
            const rijen = gemaakt()
            verify(rijen.length > 5, rijen.length + " rows")
            for (const r of rijen)
                verify(r.y + r.height > lijst.contentY && r.y < lijst.contentY + lijst.height,
                       "a row at " + r.y + " outside the view " + lijst.contentY + "–" + (lijst.contentY + lijst.height))
        }
    }

    function test_zonderPlaatsendatabaseEenEigenMelding() {
        const view = open(LocatieZoekerFabriek.scherm(false), 1280, 800)
        mouseClick(deel(view, "zoekKnop"))
        werk()
        compare(deel(view, "statusTekst").text, "Geo-database (geonames.db) niet gevonden.")
        compare(deel(view, "resultatenLijst").count, 0)
    }

    function test_deUitlegStaatInDeTweedeTab() {
        const view = open(LocatieZoekerFabriek.scherm(true), 1280, 800)
        mouseClick(deel(view, "tabEducatie"))
        verify(deel(view, "educatiePagina").visible)
        TestFabriek.zetTaal("en")
        compare(deel(view, "tabResultaten").text, "Best solar locations")
        TestFabriek.zetTaal("nl")
    }

    // A person whose birth time is unknown: the title band says the chart stands on 12:00
    // assumed, as the chart screen's header does, in full beside the side bar of the smallest
    // window; a known time says nothing.
    function test_eenOnbekendeGeboortetijdStaatInDeKop_data() {
        return [ { tag: "nl", taal: "nl", tekst: "Geboortetijd onbekend — 12:00 aangenomen" },
                 { tag: "de", taal: "de", tekst: "Geburtszeit unbekannt — 12:00 angenommen" },
                 { tag: "fr", taal: "fr", tekst: "Heure de naissance inconnue — 12:00 par défaut" } ]
    }
    function test_eenOnbekendeGeboortetijdStaatInDeKop(rij) {
        TestFabriek.zetTaal(rij.taal)
        const view = open(LocatieZoekerFabriek.scherm(true, true), 670, 488)
        const regel = deel(view, "tijdAangenomen")
        verify(regel.visible)
        compare(regel.text, rij.tekst)
        verify(!regel.truncated)
        const rand = regel.mapToItem(view, regel.width, regel.height)
        verify(rand.x <= view.width && rand.y <= view.height, "in view: " + rand)
        verify(!deel(open(LocatieZoekerFabriek.scherm(true, false), 670, 488), "tijdAangenomen").visible)
        TestFabriek.zetTaal("nl")
    }

    // Beside the side bar of the smallest window, in the longest languages, the table needs
    // no sideways scrolling: its last column lies in view.
    function test_deLaatsteKolomStaatNaastDeZijbalkInBeeld_data() {
        return [ { tag: "de", taal: "de" }, { tag: "fr", taal: "fr" } ]
    }
    function test_deLaatsteKolomStaatNaastDeZijbalkInBeeld(rij) {
        TestFabriek.zetTaal(rij.taal)
        const view = open(LocatieZoekerFabriek.scherm(true), 670, 488)
        mouseClick(deel(view, "zoekKnop"))
        werk()
        const lijst = deel(view, "resultatenLijst")
        tryVerify(() => lijst.itemAtIndex(0) !== null)
        verify(lijst.contentWidth <= lijst.width - 14 + 0.5, lijst.contentWidth + " in " + lijst.width)
        const kop = deel(view, "kolomKoppen")
        const laatste = kop.children[0].children[kop.children[0].children.length - 1]
        const rand = laatste.mapToItem(kop, laatste.width, 0).x
        verify(rand <= kop.width + 0.5, "the last heading ends at " + rand + " of " + kop.width)
    }
}
