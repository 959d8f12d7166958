import QtQuick
import QtQuick.Controls
import QtTest
import Vededuvezi

// The chart entry form refuses to save while its time field holds a text that is no time
// of day, and saves again once the text reads, also over a moment it computed itself. A
// secondary progression of a chosen person needs no place, so the time alone decides.
TestCase {
    id: test
    name: "NieuweHoroscoopTijd"
    when: windowShown
    visible: true
    width: 700
    height: 1400

    Component { id: scherm; NieuweHoroscoopView { width: 700; height: 1400 } }

    function init() { TestFabriek.zetTaal("nl") }

    function deel(v, naam) {
        const d = findChild(v, naam)
        verify(d !== null, naam)
        return d
    }
    // Replaces the field's text as a user does: everything selected, then typed over.
    function typ(veld, tekst) {
        veld.forceActiveFocus()
        veld.selectAll()
        keyClick(Qt.Key_Delete)
        for (const teken of tekst)
            keyClick(teken)
    }

    // Hours 0-23, minutes and seconds 0-59, "H:mm" or "HH:mm" with optional ":ss".
    function test_aWrongTimeDisablesSave_data() {
        return [
            { tag: "uur 24", tekst: "24:00", geldig: false },
            { tag: "minuut 60", tekst: "12:60", geldig: false },
            { tag: "seconde 60", tekst: "12:30:60", geldig: false },
            { tag: "een cijfer voor de minuten", tekst: "12:3", geldig: false },
            { tag: "letters", tekst: "12:3x", geldig: false },
            { tag: "leeg", tekst: "", geldig: false },
            { tag: "laatste minuut", tekst: "23:59", geldig: true },
            { tag: "een cijfer voor het uur", tekst: "7:05", geldig: true },
            { tag: "met seconden", tekst: "00:00:59", geldig: true }
        ]
    }
    function test_aWrongTimeDisablesSave(rij) {
        // This year's progression starts from a moment the screen computed (now); another
        // year's from 1 January 00:00 in the fields. A wrong text blocks both.
        for (const jaar of [0, 2030]) {
            const v = createTemporaryObject(scherm, test,
                                            { vm: InvoerFabriek.nieuweHoroscoop("SecundaireProgressie", true) })
            if (jaar !== 0)
                v.vm.soort.directieJaar = jaar
            waitForRendering(v)
            const opslaan = deel(v, "opslaanKnop")
            const tijd = deel(v, "tijd")
            verify(opslaan.enabled, jaar + ": Anna gekozen, geen plaats nodig, tijd " + tijd.text + ": opslaan kan")

            typ(tijd, rij.tekst)
            compare(tijd.text, rij.tekst)
            compare(v.vm.moment.tijdGeldig, rij.geldig, jaar)
            compare(opslaan.enabled, rij.geldig, jaar)

            // A good time makes saving possible again.
            typ(tijd, "14:30")
            verify(opslaan.enabled, jaar)
            compare(v.vm.moment.tijdGeldig, true)
        }
    }

    // A time that is no time of day stays as typed once the field is left, and the field
    // says beside it what a time looks like, in the user's language.
    function test_aWrongTimeSaysWhatIsWrong_data() {
        return [
            { tag: "nl", taal: "nl", melding: "Geen geldige tijd: uren 0 tot 23, minuten 0 tot 59 (HH:mm)." },
            { tag: "en", taal: "en", melding: "Not a valid time: hours 0 to 23, minutes 0 to 59 (HH:mm)." },
            { tag: "de", taal: "de", melding: "Keine g\u00fcltige Uhrzeit: Stunden 0 bis 23, Minuten 0 bis 59 (HH:mm)." },
            { tag: "fr", taal: "fr", melding: "Heure non valide\u00a0: heures de 0 \u00e0 23, minutes de 0 \u00e0 59 (HH:mm)." }
        ]
    }
    function test_aWrongTimeSaysWhatIsWrong(rij) {
        TestFabriek.zetTaal(rij.taal)
        const v = createTemporaryObject(scherm, test, { vm: InvoerFabriek.nieuweHoroscoop("SecundaireProgressie", true) })
        v.vm.soort.directieJaar = 2030
        waitForRendering(v)
        const tijd = deel(v, "tijd")
        typ(tijd, "25:70")
        verify(!tijd.meldtFout, "no message while typing")
        keyClick(Qt.Key_Tab)
        compare(tijd.text, "25:70")
        tryVerify(() => tijd.meldtFout)
        compare(findChild(tijd, "tijdFout").text, rij.melding)
        verify(!deel(v, "opslaanKnop").enabled)
        typ(tijd, "14:30")
        verify(!tijd.meldtFout)
        verify(deel(v, "opslaanKnop").enabled)
    }

    // The message of a wrong date or time stands under its field in the form's layout: it
    // moves the field after it down by its own height rather than lying over it, so the
    // field the keyboard goes to next stays readable.
    function test_theMessageStandsUnderItsFieldAndMovesWhatFollows_data() {
        return [
            { tag: "date", veld: "datum", melding: "datumFout", tekst: "31 juno 1990", volgend: "tijd" },
            { tag: "time", veld: "tijd", melding: "tijdFout", tekst: "25:70", volgend: "utcOffset" }
        ]
    }
    function test_theMessageStandsUnderItsFieldAndMovesWhatFollows(rij) {
        const v = createTemporaryObject(scherm, test, { vm: InvoerFabriek.nieuweHoroscoop("SecundaireProgressie", true) })
        v.vm.soort.directieJaar = 2030
        waitForRendering(v)
        const veld = deel(v, rij.veld)
        const volgend = deel(v, rij.volgend)
        const voor = volgend.mapToItem(v, 0, 0).y
        typ(rij.veld === "datum" ? veld.veld : veld, rij.tekst)
        keyClick(Qt.Key_Tab)
        tryVerify(() => veld.meldtFout)
        const melding = findChild(veld, rij.melding)
        verify(melding.visible && melding.height > 0)
        waitForRendering(v)
        const boven = melding.mapToItem(v, 0, 0).y
        const na = volgend.mapToItem(v, 0, 0).y
        verify(na >= voor + melding.height - 0.5, "what follows moved down: " + voor + " -> " + na)
        verify(boven + melding.height <= na + 0.5, "the message ends above " + rij.volgend)
        // Under the box the text is typed in, not over it.
        const vak = rij.veld === "datum" ? veld.veld : veld.background
        verify(boven >= vak.mapToItem(v, 0, vak.height).y - 0.5, "the message lies under the box")
    }
}
