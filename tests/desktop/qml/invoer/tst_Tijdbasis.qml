import QtQuick
import QtQuick.Controls
import QtTest
import Vededuvezi
import "../gedeeld"

// The date-time-zone group of the entry forms, through the real forms with keys and clicks:
// the basis the time is read on (the zone's rule, the place's local mean time, a typed
// offset with its seconds), what a save then stores, and the word on a zone's rule that is one
// city's mean time. Brno (16.6 E) on 14 March 1880 at 11:30: zdump -v Europe/Prague gives
// Prague Mean Time, +0:57:44, so 10:32:16 UT; the place's own mean time is 16.6 x 240 s =
// 3984 s = +1:06:24, so 10:23:36 UT. A stored offset keeps whole minutes (+00:57, +01:06).
SchermTest {
    id: test
    name: "Tijdbasis"

    function init() { TestFabriek.zetTaal("nl") }

    // Replaces the field's text as a user does: everything selected, then typed over.
    function typ(veld, tekst) {
        veld.forceActiveFocus()
        veld.selectAll()
        keyClick(Qt.Key_Delete)
        for (const teken of tekst)
            keyClick(teken)
    }
    // The date and time typed, Brno searched and chosen from its suggestions by keys.
    function vulMomentEnPlaatsIn(v) {
        typ(deel(v, "datum").veld, "14/03/1880")
        keyClick(Qt.Key_Tab)
        typ(deel(v, "tijd"), "11:30")
        keyClick(Qt.Key_Tab)
        typ(deel(v, "PlaceSearchBox"), "Brno")
        keyClick(Qt.Key_Return)
        const lijst = deel(v, "plaatsSuggesties")
        tryVerify(() => { werk(); return lijst.visible && lijst.count === 1 }, 5000)
        keyClick(Qt.Key_Down)
        keyClick(Qt.Key_Return)
        verify(v.vm.plaats.gekozen, "Brno chosen")
        waitForRendering(v)
    }
    function slaOp(v) {
        const knop = deel(v, "opslaanKnop")
        verify(knop.enabled, "save is possible")
        // The form brings the button into view when the keyboard reaches it, as Tab does.
        knop.forceActiveFocus()
        waitForRendering(v)
        mouseClick(knop)
        werk()
        compare(v.vm.foutmelding, "", "saved without a message")
        return InvoerFabriek.laatstOpgeslagen()
    }

    function test_theNewPersonFormStoresTheBasisChosen_data() {
        return [
            { tag: "the zone's rule, left as it is", kies: "", getypt: "",
              utc: "1880-03-14 10:32:16", offset: 57, zone: "Europe/Prague" },
            { tag: "the place's own mean time, from the word", kies: "gebruikLmtKnop", getypt: "",
              toont: "+01:06:24", utc: "1880-03-14 10:23:36", offset: 0, zone: "" },
            { tag: "local mean time", kies: "basisLmt", getypt: "",
              toont: "+01:06:24", utc: "1880-03-14 10:23:36", offset: 0, zone: "" },
            { tag: "the offset as the form fills it in", kies: "basisOffset", getypt: "",
              toont: "+00:57:44", utc: "1880-03-14 10:32:16", offset: 57, zone: "Europe/Prague" },
            { tag: "an offset with seconds typed", kies: "basisOffset", getypt: "+01:06:24",
              toont: "+00:57:44", utc: "1880-03-14 10:23:36", offset: 66, zone: "Europe/Prague" }
        ]
    }
    function test_theNewPersonFormStoresTheBasisChosen(rij) {
        const v = open(InvoerFabriek.nieuwePersoon())
        typ(deel(v, "voornaam"), "Karel")
        vulMomentEnPlaatsIn(v)
        const woord = deel(v, "stadstijd")
        verify(woord.visible, "the word on Prague Mean Time")
        const tekst = deel(v, "stadstijdMelding").text
        verify(tekst.indexOf("Europe/Prague geeft op deze datum PMT (UTC+00:57:44)") >= 0, tekst)
        verify(tekst.indexOf("11:30 PMT is 10:32:16 UTC") >= 0, tekst)
        verify(tekst.indexOf("UTC+01:06:24: 11:30 LMT is 10:23:36 UTC") >= 0, tekst)
        verify(deel(v, "basisZone").checked)
        verify(deel(v, "utcOffset").readOnly)
        if (rij.kies !== "")
            mouseClick(deel(v, rij.kies))
        if (rij.kies !== "") {
            verify(!woord.visible, "the word goes once the basis is chosen")
            compare(deel(v, "utcOffset").text, rij.toont)
        }
        if (rij.getypt !== "") {
            verify(!deel(v, "utcOffset").readOnly)
            typ(deel(v, "utcOffset"), rij.getypt)
        }
        const opgeslagen = slaOp(v)
        compare(v.vm.foutmelding, "")
        compare(opgeslagen.utc, rij.utc)
        compare(opgeslagen.offsetMinuten, rij.offset)
        compare(opgeslagen.zone, rij.zone)
    }

    // The user who works by keys reaches the choice from the time field and takes it with Space.
    function test_theChoiceIsReachedByKeys() {
        const v = open(InvoerFabriek.nieuwePersoon())
        vulMomentEnPlaatsIn(v)
        deel(v, "tijd").forceActiveFocus()
        const knop = deel(v, "gebruikLmtKnop")
        for (let i = 0; i < 4 && !knop.activeFocus; ++i)
            keyClick(Qt.Key_Tab)
        verify(knop.activeFocus, "Tab from the time field reaches the choice")
        keyClick(Qt.Key_Space)
        verify(deel(v, "basisLmt").checked)
        verify(deel(v, "basisLmt").activeFocus, "the keyboard stays on the choice made")
        // The radio buttons take the keyboard too: back to the zone's rule, then Space.
        const zone = deel(v, "basisZone")
        for (let i = 0; i < 3 && !zone.activeFocus; ++i)
            keyClick(Qt.Key_Backtab)
        verify(zone.activeFocus, "Tab reaches the zone's rule")
        keyClick(Qt.Key_Space)
        verify(zone.checked)
        verify(deel(v, "stadstijd").visible, "the word is back with the zone's rule")
    }

    // The other-chart form saves an offset with seconds as the form fills it in (it failed with
    // "the chart could not be saved" while offsets had to be whole minutes).
    function test_theChartEntryFormSavesAnOffsetWithSeconds() {
        const v = open(InvoerFabriek.nieuweHoroscoop("Horary", true))
        vulMomentEnPlaatsIn(v)
        verify(deel(v, "stadstijd").visible)
        mouseClick(deel(v, "basisOffset"))
        compare(deel(v, "utcOffset").text, "+00:57:44")
        const opgeslagen = slaOp(v)
        compare(v.vm.foutmelding, "")
        compare(opgeslagen.utc, "1880-03-14 10:32:16")
        compare(opgeslagen.offsetMinuten, 57)
        compare(opgeslagen.zone, "Europe/Prague")
    }

    // The edit form opens on the stored basis: a chart without a zone on local mean time, where
    // the zone's rule cannot be chosen; a chart on the zone's rule with the word, whose choice
    // stores the place's own mean time.
    function test_theEditFormOpensOnTheStoredBasis() {
        const lmt = open(InvoerFabriek.radixBewerken("1880-03-14T10:23:36", 0, ""))
        verify(deel(lmt, "basisLmt").checked)
        verify(!deel(lmt, "basisZone").enabled)
        compare(deel(lmt, "tijd").text, "11:30")
        compare(deel(lmt, "utcOffset").text, "+01:06:24")
        compare(deel(lmt, "tijdzoneAfkorting").text, "LMT")
        verify(!deel(lmt, "stadstijd").visible)

        const zone = open(InvoerFabriek.radixBewerken("1880-03-14T10:32:16", 57, "Europe/Prague"))
        verify(deel(zone, "basisZone").checked)
        compare(deel(zone, "tijd").text, "11:30")
        verify(deel(zone, "stadstijd").visible)
        const knop = deel(zone, "gebruikLmtKnop")
        mouseClick(knop)
        verify(deel(zone, "basisLmt").checked, "the place's own mean time chosen")
        const opgeslagen = slaOp(zone)
        compare(opgeslagen.utc, "1880-03-14 10:23:36")
        compare(opgeslagen.offsetMinuten, 0)
        compare(opgeslagen.zone, "")
    }

    // At the smallest window (900 x 600: 670 x 520 beside the side bar and under the menus) in
    // the longest languages the word wraps inside its band, its button and the three choices
    // show their whole text, and the band lies above what follows it.
    function test_theGroupFitsTheSmallestWindow_data() {
        return [
            { tag: "fr, new person", taal: "fr", vorm: "persoon" },
            { tag: "de, new person", taal: "de", vorm: "persoon" },
            { tag: "fr, chart entry", taal: "fr", vorm: "horoscoop" },
            { tag: "de, chart entry", taal: "de", vorm: "horoscoop" },
            { tag: "fr, edit", taal: "fr", vorm: "bewerken" },
            { tag: "de, edit", taal: "de", vorm: "bewerken" }
        ]
    }
    function test_theGroupFitsTheSmallestWindow(rij) {
        TestFabriek.zetTaal(rij.taal)
        const vm = rij.vorm === "persoon" ? InvoerFabriek.nieuwePersoon()
                 : rij.vorm === "horoscoop" ? InvoerFabriek.nieuweHoroscoop("Horary", true)
                 : InvoerFabriek.radixBewerken("1880-03-14T10:32:16", 57, "Europe/Prague")
        const v = open(vm, 670, 520)
        if (rij.vorm !== "bewerken")
            vulMomentEnPlaatsIn(v)
        const groep = deel(v, "datumGroep")
        const band = deel(v, "stadstijd")
        verify(band.visible)
        const tekst = deel(v, "stadstijdMelding")
        const knop = deel(v, "gebruikLmtKnop")
        const rechts = groep.mapToItem(v, groep.width, 0).x
        const bandRechts = band.mapToItem(v, band.width, 0).x
        verify(bandRechts <= rechts + 0.5, "the band within the group")
        verify(tekst.lineCount > 1, "the word wraps")
        verify(tekst.mapToItem(v, tekst.width, 0).x <= bandRechts + 0.5)
        verify(knop.width >= knop.implicitWidth - 0.5, "the button's whole text: " + knop.text)
        verify(knop.mapToItem(v, knop.width, 0).x <= bandRechts + 0.5, "the button within the band")
        for (const naam of ["basisZone", "basisLmt", "basisOffset"]) {
            const keuze = deel(v, naam)
            verify(keuze.width >= keuze.implicitWidth - 0.5, naam + " whole: " + keuze.text)
            verify(keuze.mapToItem(v, keuze.width, 0).x <= rechts + 0.5, naam + " within the group")
        }
        const onder = band.mapToItem(v, 0, band.height).y
        verify(deel(v, "tijdBasis").mapToItem(v, 0, 0).y >= onder - 0.5, "the choices below the band")
        verify(band.mapToItem(v, 0, 0).y >= deel(v, "tijd").mapToItem(v, 0, deel(v, "tijd").height).y - 0.5,
               "the band under the time field")
    }
}
