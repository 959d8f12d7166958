import QtQuick
import QtQuick.Controls
import QtTest
import Vededuvezi

// The new person screen as the tool bar opens it in the main window: a birth date typed in
// one form does not stay in the field of the next, what is saved is what the form shows,
// and the "+" of a new folder hands the keyboard to the folder's name; every kind of new
// chart starts with the person and place of the chart shown.
TestCase {
    id: test
    name: "NieuweKaartFormulier"
    when: windowShown

    Component { id: hoofd; MainWindow {} }

    readonly property var maanden: ["januari", "februari", "maart", "april", "mei", "juni", "juli", "augustus",
                                    "september", "oktober", "november", "december"]

    function init() { TestFabriek.zetTaal("nl") }

    function venster() {
        const w = createTemporaryObject(hoofd, null, { vm: HoofdvensterFabriek.venster("", true), visible: true })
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
    function nieuwFormulier(w) {
        mouseClick(deel(w, "nieuweRadixKnop"))
        HoofdvensterFabriek.draai()
        verify(w.vm.currentView !== null)
        waitForRendering(w.contentItem)
        return w.vm.currentView
    }
    function typ(veld, tekst) {
        veld.forceActiveFocus()
        veld.selectAll()
        keyClick(Qt.Key_Delete)
        for (const teken of tekst)
            keyClick(teken)
    }
    // "30 december 2026" read by hand: [year, month 0-11, day].
    function leesDatum(tekst) {
        const delen = tekst.split(" ")
        verify(delen.length === 3, tekst)
        const maand = maanden.indexOf(delen[1])
        verify(maand >= 0, tekst)
        return [Number(delen[2]), maand, Number(delen[0])]
    }

    // The form shows the date it holds after a reset, and Save stores the date, time and
    // offset the form shows, taken to universal time here by hand.
    function test_aNewFormShowsItsOwnDateAndSavesWhatItShows() {
        const w = venster()
        HoofdvensterFabriek.maakMap("Klanten")
        const eerste = nieuwFormulier(w)
        const datum = deel(w, "datum")
        typ(datum.veld, "10/03/1950")
        keyClick(Qt.Key_Tab)
        compare(datum.veld.text, "10 maart 1950")
        compare(eerste.moment.datum.getFullYear(), 1950)

        // The typed date makes the window ask first; a no keeps the form, a yes replaces it.
        mouseClick(deel(w, "nieuweRadixKnop"))
        HoofdvensterFabriek.draai()
        compare(HoofdvensterFabriek.openVragen(), 1)
        HoofdvensterFabriek.beantwoord(false)
        compare(w.vm.currentView, eerste)
        compare(datum.veld.text, "10 maart 1950")
        mouseClick(deel(w, "nieuweRadixKnop"))
        HoofdvensterFabriek.draai()
        compare(HoofdvensterFabriek.openVragen(), 1)
        HoofdvensterFabriek.beantwoord(true)
        HoofdvensterFabriek.draai()
        waitForRendering(w.contentItem)
        const tweede = w.vm.currentView
        verify(tweede !== eerste, "a fresh form")
        const veld = deel(w, "datum").veld
        const [jaar, maand, dag] = leesDatum(veld.text)
        verify(jaar !== 1950, "the fresh form shows its own date, not " + veld.text)
        compare(jaar, tweede.moment.datum.getFullYear())
        compare(maand, tweede.moment.datum.getMonth())
        compare(dag, tweede.moment.datum.getDate())

        tweede.persoonVoornaam = "Anna"
        verify(HoofdvensterFabriek.kiesUtrecht(tweede))
        tryVerify(() => tweede.opslaanCommand.canExecute)
        const tijd = deel(w, "tijd").text.split(":").map(Number)
        const offset = /^([+-])(\d\d):(\d\d)$/.exec(deel(w, "utcOffset").text)
        verify(offset !== null, deel(w, "utcOffset").text)
        const teken = offset[1] === "-" ? -1 : 1
        const utc = new Date(Date.UTC(jaar, maand, dag, tijd[0] - teken * Number(offset[2]),
                                      tijd[1] - teken * Number(offset[3])))
        const verwacht = utc.getUTCFullYear() + "-" + String(utc.getUTCMonth() + 1).padStart(2, "0") + "-"
                         + String(utc.getUTCDate()).padStart(2, "0") + " " + String(utc.getUTCHours()).padStart(2, "0")
                         + ":" + String(utc.getUTCMinutes()).padStart(2, "0")
        const opslaan = deel(w, "opslaanKnop")
        verify(opslaan.enabled)
        opslaan.clicked() // below the fold of the form
        HoofdvensterFabriek.draai()
        compare(HoofdvensterFabriek.laatstOpgeslagenUtc(), verwacht)
    }

    // A date and a time that did not read stay in their fields of that form only: the next
    // form, shown in the same layout, shows its own moment and no message.
    function test_aTextThatDidNotReadDoesNotStayForTheNextForm() {
        const w = venster()
        const eerste = nieuwFormulier(w)
        const datum = deel(w, "datum")
        const tijd = deel(w, "tijd")
        typ(datum.veld, "31 juno 1990")
        keyClick(Qt.Key_Tab)
        typ(tijd, "25:70")
        keyClick(Qt.Key_Tab)
        tryVerify(() => datum.meldtFout && tijd.meldtFout)
        mouseClick(deel(w, "nieuweRadixKnop"))
        HoofdvensterFabriek.draai()
        if (HoofdvensterFabriek.openVragen() > 0)
            HoofdvensterFabriek.beantwoord(true)
        HoofdvensterFabriek.draai()
        waitForRendering(w.contentItem)
        const tweede = w.vm.currentView
        verify(tweede !== eerste, "a fresh form")
        const [jaar, maand, dag] = leesDatum(deel(w, "datum").veld.text)
        compare(jaar, tweede.moment.datum.getFullYear())
        compare(maand, tweede.moment.datum.getMonth())
        compare(dag, tweede.moment.datum.getDate())
        compare(deel(w, "tijd").text, tweede.moment.tijd)
        verify(!deel(w, "datum").meldtFout)
        verify(!deel(w, "tijd").meldtFout)
    }

    // In a window of 760 the place search lies low in the form: the suggestions that a typed
    // name brings are scrolled into view, with the save button after them; Down and Enter
    // choose one and hand the keyboard on to saving, where Enter saves.
    function test_theSuggestionsComeIntoViewAndAChoiceHandsTheKeyboardOn() {
        const w = createTemporaryObject(hoofd, null, { vm: HoofdvensterFabriek.vensterMetPlaatsen(), visible: true })
        w.requestActivate()
        tryCompare(w, "active", true)
        waitForRendering(w.contentItem)
        HoofdvensterFabriek.maakMap("Klanten")
        const formulier = nieuwFormulier(w)
        formulier.persoonVoornaam = "Anna"
        const flick = deel(w, "formulierScroll").contentItem
        const inBeeld = (item) => {
            const p = item.mapToItem(flick, 0, 0)
            return p.y >= 0 && p.y + item.height <= flick.height + 0.5
        }
        const zoek = deel(w, "PlaceSearchBox")
        const lijst = deel(w, "plaatsSuggesties")
        const opslaan = deel(w, "opslaanKnop")
        zoek.forceActiveFocus()
        for (const teken of "Utr")
            keyClick(teken)
        tryVerify(() => { HoofdvensterFabriek.draai(); return lijst.visible && lijst.count === 6 }, 5000)
        tryVerify(() => inBeeld(lijst), 2000, "the suggestions in view")
        tryVerify(() => inBeeld(opslaan), 2000, "the save button after them in view")
        verify(inBeeld(zoek), "the search box stays in view")

        keyClick(Qt.Key_Down)
        verify(lijst.activeFocus)
        keyClick(Qt.Key_Down)
        keyClick(Qt.Key_Return)
        HoofdvensterFabriek.draai()
        tryVerify(() => formulier.plaats.gekozen)
        compare(formulier.plaats.tekst.indexOf("Utr 2") >= 0, true, formulier.plaats.tekst)
        tryVerify(() => opslaan.activeFocus, 2000, "the keyboard goes on to saving")
        verify(opslaan.enabled)
        compare(HoofdvensterFabriek.laatstOpgeslagenUtc(), "")
        keyClick(Qt.Key_Return)
        HoofdvensterFabriek.draai()
        verify(HoofdvensterFabriek.laatstOpgeslagenUtc() !== "", "Enter on the save button saves")
    }

    // "+" opens the row of a new folder with the keyboard in its name field, so typing names
    // the folder and Enter makes it; "✕" closes the row and gives the keyboard back to "+".
    function test_theNewFolderButtonGivesTheKeyboardToTheName() {
        const w = venster()
        nieuwFormulier(w)
        const plus = deel(w, "nieuweMapKnop")
        mouseClick(plus)
        const naam = deel(w, "nieuweMapNaam")
        tryVerify(() => naam.visible && naam.activeFocus, 5000, "the name field has the keyboard")
        verify(!deel(w, "annuleerMapKnop").activeFocus)
        keyClick("W")
        compare(w.vm.currentView.nieuweMapNaam, "W")
        mouseClick(deel(w, "annuleerMapKnop"))
        tryVerify(() => plus.visible && plus.activeFocus)
    }

    // Opened over a stored chart (Anna Jansen's solar return, cast in Amsterdam), the form of
    // every kind the menu makes shows her as its person and, where the kind asks for a place,
    // that chart's place, and can be saved at once.
    function test_everyKindOfNewChartShowsThePersonAndPlaceOfTheChartShown_data() {
        return [
            { tag: "Solaar", plaats: true }, { tag: "Lunaar", plaats: true }, { tag: "Ingres", plaats: true },
            { tag: "Uurhoek", plaats: true }, { tag: "Harmonische", plaats: false },
            { tag: "PrimaireDirecties", plaats: false }, { tag: "SecundaireDirecties", plaats: false },
            { tag: "TertiaireDirecties", plaats: false }, { tag: "ZonneboogDirecties", plaats: false },
            { tag: "MinEenSysteemDirecties", plaats: false }, { tag: "PrenatalSyzygie", plaats: false },
            { tag: "PrenatalLunatie", plaats: false }, { tag: "PrenatalEclips", plaats: false },
        ]
    }
    function test_everyKindOfNewChartShowsThePersonAndPlaceOfTheChartShown(d) {
        const w = createTemporaryObject(hoofd, null, { vm: HoofdvensterFabriek.venster("ZonneReturn", true),
                                                      visible: true })
        waitForRendering(w.contentItem)
        w.vm.commando("newChartCommand").execute(d.tag)
        HoofdvensterFabriek.draai()
        waitForRendering(w.contentItem)
        const formulier = w.vm.currentView
        verify(formulier.opslaanCommand !== undefined, "the new-chart form is shown")
        tryCompare(deel(w, "persoonKeuze"), "displayText", "Anna Jansen")
        compare(deel(w, "locatieGroep").visible, d.plaats)
        if (d.plaats) {
            verify(deel(w, "plaatsKaart").visible)
            verify(deel(w, "plaatsTekst").text.startsWith("Amsterdam"), deel(w, "plaatsTekst").text)
        }
        tryVerify(() => formulier.opslaanCommand.canExecute, 5000, "nothing left to choose")
        verify(deel(w, "opslaanKnop").enabled)
    }
}
