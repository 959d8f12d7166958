import QtQuick
import QtQuick.Controls
import QtTest
import Vededuvezi
import "../gedeeld"

// Every date field of the screens that have one, at both ends of the years the program
// computes with: 31-12-9999 typed and the calendar opened (its grid runs into January of
// the year 10000), then "next month"; 1-1-0001 typed and "previous month". The calendar
// stays within the years 1 to 9999, the days beyond them cannot be chosen, and the screen
// goes on (a failure of its own shows in the screen, never ends the program).
SchermTest {
    id: test
    name: "DatumVeldGrenzen"

    function init() { TestFabriek.zetTaal("nl") }

    function test_elkDatumveldAanBeideEinden_data() {
        return [
            { tag: "progressies", maak: () => ProgressiesFabriek.scherm(false, false) },
            { tag: "transittekening", maak: () => TransitTekeningFabriek.scherm() },
            { tag: "transities", maak: () => TransitsFabriek.transities(false) },
            { tag: "tijdsheren", maak: () => TijdsherenFabriek.scherm() },
            { tag: "digniteiten", maak: () => DigniteitenFabriek.scherm() },
            { tag: "heerschap", maak: () => HeerschapFabriek.scherm(true) }
        ]
    }

    // Every date field shows the language's widest date whole (German "30. September 2026"
    // took the first digit off in a 190 px field of the live chart), at 1280x800 and 900x600.
    function test_elkDatumveldToontDeHeleDatum_data() {
        const schermen = test_elkDatumveldAanBeideEinden_data().concat([
            { tag: "live", maak: () => LiveFabriek.scherm() },
            { tag: "archetypen", maak: () => ArchetypenFabriek.scherm() }
        ])
        const rijen = []
        for (const taal of ["de", "fr", "nl", "en"])
            for (const s of schermen)
                rijen.push({ tag: s.tag + " " + taal, taal: taal, maak: s.maak })
        return rijen
    }
    function test_elkDatumveldToontDeHeleDatum(rij) {
        TestFabriek.zetTaal(rij.taal)
        const view = open(rij.maak(), 900, 600)
        werk()
        const lijst = kiezers(view, [])
        verify(lijst.length > 0, "a date field on " + rij.tag)
        for (const kiezer of lijst) {
            if (!kiezer.visible)
                continue
            typ(kiezer, "30-9-2026")
            werk()
            const veld = kiezer.veld
            verify(veld.contentWidth <= veld.width - veld.leftPadding - veld.rightPadding + 0.5,
                   rij.tag + ": \"" + veld.text + "\" needs " + veld.contentWidth + " px in "
                   + (veld.width - veld.leftPadding - veld.rightPadding))
        }
    }

    // The DatumKiezers under `item` (each holds a field named "datumVeld").
    function kiezers(item, gevonden) {
        for (let i = 0; i < item.children.length; ++i) {
            const kind = item.children[i]
            if (kind.veld !== undefined && kind.kalender !== undefined && kind.veld.objectName === "datumVeld")
                gevonden.push(kind)
            kiezers(kind, gevonden)
        }
        return gevonden
    }

    function typ(kiezer, tekst) {
        kiezer.veld.forceActiveFocus()
        kiezer.veld.selectAll()
        keyClick(Qt.Key_Delete)
        for (const teken of tekst)
            keyClick(teken)
        kiezer.veld.editingFinished()
    }

    function test_elkDatumveldAanBeideEinden(rij) {
        const view = open(rij.maak(), 1280, 800)
        werk()
        const lijst = kiezers(view, [])
        verify(lijst.length > 0, "a date field on " + rij.tag)
        for (const kiezer of lijst) {
            if (!kiezer.visible)
                continue
            typ(kiezer, "31-12-9999")
            compare(kiezer.datum.getFullYear(), 9999)
            kiezer.kalender.open()
            tryCompare(kiezer.kalender, "opened", true)
            compare(findChild(kiezer.kalender.contentItem, "maandTitel").text, "december 9999")
            const volgende = findChild(kiezer.kalender.contentItem, "volgendeMaand")
            verify(!volgende.enabled, "no month after December 9999")
            // The grid's days in January 10000 are there but cannot be chosen.
            const buiten = findChild(kiezer.kalender.contentItem, "dag1buiten")
            verify(buiten !== null && !buiten.enabled, "1 January 10000 is not a choice")
            kiezer.kalender.close()

            typ(kiezer, "1-1-0001")
            compare(kiezer.datum.getFullYear(), 1)
            kiezer.kalender.open()
            tryCompare(kiezer.kalender, "opened", true)
            const vorige = findChild(kiezer.kalender.contentItem, "vorigeMaand")
            verify(!vorige.enabled, "no month before January 1")
            compare(findChild(kiezer.kalender.contentItem, "maandTitel").text, "januari 1")
            kiezer.kalender.close()
            werk()
            wait(350) // the screens that recompute 300 ms after the last change
            werk()
        }
    }
}
