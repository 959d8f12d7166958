import QtQuick
import QtQuick.Controls
import QtTest
import Vededuvezi
import "../gedeeld"

// Every date field of the screens, on the real layouts: a date typed in it reaches the
// screen, and the screen's own way back to its date ("Vandaag", "Nu", the date slider; the
// screens without one by a change of their view model) shows in the field, after Tab as
// well as in a field that still has the keyboard. A typed text that is no date stays as
// typed and says beside the field, in the user's language, that it is no date.
SchermTest {
    id: test
    name: "DatumKiezerHerstel"

    function init() { TestFabriek.zetTaal("nl") }

    readonly property var maanden: ["januari", "februari", "maart", "april", "mei", "juni", "juli", "augustus",
                                    "september", "oktober", "november", "december"]
    // "d MMMM yyyy" in Dutch, written out here.
    function nederlands(d) { return d.getDate() + " " + maanden[d.getMonth()] + " " + d.getFullYear() }

    // Per screen: the field, the view model's date it shows, and the screen's own reset.
    function test_eenGetypteDatumWijktVoorDeHerstelling_data() {
        return [
            { tag: "digniteiten", maak: () => DigniteitenFabriek.scherm(), veld: "referentieDatum",
              lid: "referentieDatum", herstel: (v) => deel(v, "vandaag").clicked() },
            { tag: "heerschap", maak: () => HeerschapFabriek.scherm(true), veld: "referentieDatum",
              lid: "referentieDatum", herstel: (v) => deel(v, "vandaag").clicked() },
            { tag: "archetypen", maak: () => ArchetypenFabriek.scherm(), veld: "referentieDatum",
              lid: "referentieDatum", herstel: (v) => deel(v, "vandaag").clicked() },
            { tag: "tijdsheren", maak: () => TijdsherenFabriek.scherm(), veld: "simulatieDatum",
              lid: "simulatieDatum", herstel: (v) => deel(v, "vandaag").clicked() },
            { tag: "transittekening", maak: () => TransitTekeningFabriek.scherm(), veld: "datum",
              lid: "huidigDatum", herstel: (v) => deel(v, "nu").clicked() },
            { tag: "live", maak: () => LiveFabriek.scherm(), veld: "datum",
              lid: "huidigDatum", herstel: (v) => deel(v, "nu").clicked() },
            { tag: "astrocartografie", maak: () => AstrocartografieFabriek.scherm(), veld: "ccgDatum",
              lid: "ccgDatumGeselecteerd", voor: (v) => { v.vm.bronModus = 3 },
              herstel: (v) => { v.vm.ccgSliderWaarde = v.vm.ccgSliderMin } },
            { tag: "progressies", maak: () => ProgressiesFabriek.scherm(false, false), veld: "datumInvoer",
              lid: "progressieDatum", herstel: (v) => { v.vm.progressieDatum = new Date(2001, 4, 17) } },
            { tag: "transities peildatum", maak: () => TransitsFabriek.transities(false), veld: "peilDatum",
              lid: "peilDatum", herstel: (v) => { v.vm.peilDatum = new Date(2001, 4, 17) } },
            { tag: "transities einddatum", maak: () => TransitsFabriek.transities(false), veld: "totDatum",
              lid: "totDatum", voor: (v) => { v.vm.periode = "Aangepast" },
              herstel: (v) => { v.vm.totDatum = new Date(2031, 4, 17) } }
        ]
    }

    function typ(kiezer, tekst) {
        kiezer.veld.forceActiveFocus()
        kiezer.veld.selectAll()
        keyClick(Qt.Key_Delete)
        for (const teken of tekst)
            keyClick(teken)
    }

    function test_eenGetypteDatumWijktVoorDeHerstelling(rij) {
        const view = open(rij.maak(), 1280, 800)
        werk()
        if (rij.voor) {
            rij.voor(view)
            werk()
        }
        const kiezer = deel(view, rij.veld)
        verify(kiezer.visible, rij.veld + " shown")
        // Once the field was left with Tab, and once while it still has the keyboard.
        for (const metTab of [true, false]) {
            typ(kiezer, "10-03-1950")
            compare(nederlands(view.vm[rij.lid]), "10 maart 1950", "the typed date reached the screen")
            if (metTab) {
                keyClick(Qt.Key_Tab)
                compare(kiezer.veld.text, "10 maart 1950")
            }
            rij.herstel(view)
            werk()
            const hersteld = nederlands(view.vm[rij.lid])
            verify(hersteld !== "10 maart 1950", "the reset changed the date: " + hersteld)
            compare(kiezer.veld.text, hersteld, metTab ? "after Tab" : "with the keyboard in the field")
            compare(nederlands(kiezer.datum), hersteld)
            wait(350) // the screens that recompute 300 ms after the last change
            werk()
        }
    }

    // An impossible date and a text that is no date: the field keeps them, refuses them with
    // its message once it is left, and the screen keeps its date.
    function test_eenOnmogelijkeDatumBlijftStaanEnZegtWatErMisIs_data() {
        return [
            { tag: "31 februari nl", taal: "nl", tekst: "31-02-1950",
              melding: "Geen geldige datum (dag-maand-jaar, jaar 1 tot 9999); de vorige datum blijft gelden." },
            { tag: "31 februari de", taal: "de", tekst: "31.02.1985",
              melding: "Kein gültiges Datum (Tag-Monat-Jahr, Jahr 1 bis 9999); das vorige Datum gilt weiter." },
            { tag: "letters en", taal: "en", tekst: "tomorrow",
              melding: "Not a valid date (day-month-year, year 1 to 9999); the previous date stays in use." },
            { tag: "31 april fr", taal: "fr", tekst: "31/04/2001",
              melding: "Date non valide (jour-mois-ann\u00e9e, ann\u00e9e 1 \u00e0 9999)\u00a0; la date pr\u00e9c\u00e9dente reste en vigueur." }
        ]
    }
    function test_eenOnmogelijkeDatumBlijftStaanEnZegtWatErMisIs(rij) {
        TestFabriek.zetTaal(rij.taal)
        const view = open(DigniteitenFabriek.scherm(), 1280, 800)
        werk()
        const kiezer = deel(view, "referentieDatum")
        const voor = view.vm.referentieDatum
        typ(kiezer, rij.tekst)
        verify(!kiezer.geldig)
        verify(!kiezer.meldtFout, "no message while typing")
        keyClick(Qt.Key_Tab)
        compare(kiezer.veld.text, rij.tekst, "what was typed stays")
        tryVerify(() => kiezer.meldtFout)
        compare(findChild(kiezer, "datumFout").text, rij.melding)
        compare(view.vm.referentieDatum.getTime(), voor.getTime(), "the screen keeps its date")

        // A good date ends the message.
        typ(kiezer, "1-1-2000")
        verify(!kiezer.meldtFout)
        keyClick(Qt.Key_Tab)
        compare(view.vm.referentieDatum.getFullYear(), 2000)
        verify(!kiezer.meldtFout)
    }
}
