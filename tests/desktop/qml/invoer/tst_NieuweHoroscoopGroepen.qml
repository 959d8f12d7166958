import QtQuick
import QtQuick.Controls
import QtTest
import Vededuvezi

// Which groups the chart entry form shows for each chart kind, before and after a person
// with a natal chart is chosen. The person and label groups and the save button always
// show; the tab headers and the education tab only for the three pre-natal kinds; the
// status box whenever there is a status, with the previous and next buttons only for a
// return.
TestCase {
    id: test
    name: "NieuweHoroscoopGroepen"
    when: windowShown
    visible: true
    width: 700
    height: 1400

    Component { id: scherm; NieuweHoroscoopView { width: 700; height: 1400 } }

    function init() { TestFabriek.zetTaal("nl") }

    // The groups beyond person and label, by chart kind, written out from what each kind
    // asks of the user.
    readonly property var datumEnPlaats: ["datumGroep", "locatieGroep"]
    readonly property var soorten: [
        { soort: "Geboortekaart", groepen: datumEnPlaats },
        { soort: "Transit", groepen: datumEnPlaats },
        { soort: "Synastrie", groepen: datumEnPlaats },
        { soort: "Composiet", groepen: datumEnPlaats },
        { soort: "Mundaan", groepen: datumEnPlaats },
        { soort: "Combine", groepen: datumEnPlaats },
        { soort: "ZonneReturn", groepen: datumEnPlaats, isReturn: true },
        { soort: "MaanReturn", groepen: datumEnPlaats, isReturn: true },
        { soort: "SecundaireProgressie", groepen: ["directieGroep", "datumGroep"] },
        { soort: "SolaireArc", groepen: ["directieGroep", "datumGroep"] },
        { soort: "TertiaireProgressie", groepen: ["directieGroep", "datumGroep"] },
        { soort: "MinEenProgressie", groepen: ["directieGroep", "datumGroep"] },
        { soort: "PrimaireDirectie", groepen: ["methodeGroep", "directieGroep", "datumGroep"] },
        { soort: "Harmonisch", groepen: ["harmonischGroep"] },
        { soort: "Horary", groepen: ["vraagGroep", "datumGroep", "locatieGroep"] },
        { soort: "Ingres", groepen: ["seizoenGroep", "datumGroep", "locatieGroep"] },
        { soort: "PrenatalSyzygie", groepen: [], prenataal: true },
        { soort: "PrenatalLunatie", groepen: [], prenataal: true },
        { soort: "PrenatalEclips", groepen: [], prenataal: true }
    ]
    readonly property var kindGroepen: ["seizoenGroep", "methodeGroep", "directieGroep", "harmonischGroep",
                                        "vraagGroep", "datumGroep", "locatieGroep"]

    function maak(soort, metAnna) {
        const vm = InvoerFabriek.nieuweHoroscoop(soort, metAnna)
        verify(vm !== null, soort)
        const v = createTemporaryObject(scherm, test, { vm: vm })
        waitForRendering(v)
        return v
    }
    function deel(v, naam) {
        const d = findChild(v, naam)
        verify(d !== null, naam)
        return d
    }

    function test_groupsShownPerChartKind_data() {
        let rijen = []
        for (const s of soorten)
            for (const metAnna of [false, true])
                rijen.push({ tag: s.soort + (metAnna ? " met Anna" : ""), geval: s, metAnna: metAnna })
        return rijen
    }
    function test_groupsShownPerChartKind(rij) {
        const g = rij.geval
        const v = maak(g.soort, rij.metAnna)
        for (const naam of kindGroepen)
            compare(deel(v, naam).visible, g.groepen.indexOf(naam) >= 0, naam)
        for (const naam of ["persoonGroep", "labelGroep", "opslaanKnop"])
            verify(deel(v, naam).visible, naam)

        compare(deel(v, "tabs").visible, g.prenataal === true, "tabkoppen")
        compare(deel(v, "tabEducatie").visible, g.prenataal === true, "tab Leren")

        const status = v.vm.returnStatus
        compare(deel(v, "statusBox").visible, status.length > 0, "statusvak bij '" + status + "'")
        if (g.isReturn && rij.metAnna)
            verify(status.length > 0, "een return met een gekozen persoon heeft een status")
        compare(deel(v, "returnKnoppen").visible, g.isReturn === true && status.length > 0, "vorige en volgende")
    }

    // The education tab of a pre-natal kind is reached through its header; the form's
    // groups are then out of sight.
    function test_prenatalKindReachesTheLearnTab() {
        const v = maak("PrenatalSyzygie", true)
        verify(!deel(v, "educatieAstroloog").visible)
        mouseClick(deel(v, "tabEducatie"))
        tryCompare(deel(v, "educatieAstroloog"), "visible", true)
        verify(deel(v, "educatieBeginner").visible)
        verify(!deel(v, "persoonGroep").visible)
        mouseClick(deel(v, "tabHoroscoop"))
        tryCompare(deel(v, "persoonGroep"), "visible", true)
    }

    // The horary question field stays inside its group, also when the question runs over
    // several lines, so it never covers the label group below it.
    function test_horaryQuestionStaysInsideItsGroup() {
        const v = maak("Horary", true)
        const groep = deel(v, "vraagGroep")
        const vraag = deel(v, "vraag")
        const onder = function() { return vraag.mapToItem(groep, 0, vraag.height).y }
        verify(vraag.height >= 72, "ruimte voor drie regels")
        verify(onder() <= groep.height, "veld binnen de groep: " + onder() + " > " + groep.height)
        v.vm.soort.vraagTekst = "Zal ik de baan krijgen?\nEn zo ja, wanneer?\nBlijf ik er lang?\nVerhuis ik ervoor?\nGaat mijn partner mee?"
        waitForRendering(v)
        verify(vraag.height > 72, "het veld groeit met de tekst")
        verify(onder() <= groep.height, "gegroeid veld binnen de groep: " + onder() + " > " + groep.height)
        verify(deel(v, "labelGroep").y >= groep.y + groep.height, "omschrijving onder de vraag")
    }

    // Nobody is chosen until the user chooses: the person list shows its placeholder and
    // saving waits, also when the persons arrive after the form is on screen; what the list
    // shows is always the person the screen will save for.
    function test_thePersonListShowsWhoIsChosen_data() {
        return [{ tag: "geladen, toetsen", ladend: false, klik: false },
                { tag: "geladen, klik", ladend: false, klik: true },
                { tag: "personen komen na het scherm, klik", ladend: true, klik: true }]
    }
    function test_thePersonListShowsWhoIsChosen(rij) {
        const v = rij.ladend ? createTemporaryObject(scherm, test, { vm: InvoerFabriek.nieuweHoroscoopNogLadend("Horary") })
                             : maak("Horary", false)
        waitForRendering(v)
        const keuze = deel(v, "persoonKeuze")
        if (rij.ladend) {
            compare(keuze.count, 0)
            TestFabriek.voerWerkUit()
        }
        tryCompare(keuze, "count", 1)
        tryCompare(keuze, "currentIndex", -1)
        compare(keuze.displayText, Strings.PlaceholderKiesPersoon)
        verify(!deel(v, "opslaanKnop").enabled)
        if (rij.klik) {
            mouseClick(keuze)
            tryCompare(keuze.popup, "opened", true)
            const regel = keuze.popup.contentItem.itemAtIndex(0)
            verify(regel !== null)
            mouseClick(regel)
        } else {
            keuze.forceActiveFocus()
            keyClick(Qt.Key_Down)
        }
        tryCompare(v.vm, "geselecteerdePersoonIndex", 0)
        tryCompare(keuze, "currentIndex", 0)
        compare(keuze.displayText, "Anna Berg")
    }
}
