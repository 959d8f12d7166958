import QtQuick
import QtQuick.Controls
import QtTest
import Vededuvezi
import "../gedeeld"

// The person picker's layout on its view model over in-memory folders and persons, in a
// host that gives it the whole work area, as the main window's does.
SchermTest {
    name: "PersoonKiezerView"

    function toon(breedte, hoogte) {
        const vm = PersonenFabriek.persoonKiezer()
        werk()
        return open(vm, breedte || 600, hoogte || 500)
    }

    // The work area is wider and taller than the picker: the picker keeps its own width of
    // at most 500 and at least 300, its own height, and stands in the middle; its person
    // cards stand side by side.
    function test_thePickerKeepsItsOwnSizeInTheMiddleOfTheWorkArea_data() {
        return [
            { tag: "1100 x 760", breedte: 1100, hoogte: 760, verwacht: 500 },
            { tag: "670 x 488", breedte: 670, hoogte: 488, verwacht: 500 },
            { tag: "360 x 400", breedte: 360, hoogte: 400, verwacht: 336 },
            { tag: "250 x 300", breedte: 250, hoogte: 300, verwacht: 300 },
        ]
    }
    function test_thePickerKeepsItsOwnSizeInTheMiddleOfTheWorkArea(d) {
        const w = toon(d.breedte, d.hoogte)
        const kiezer = deel(w, "kiezer")
        compare(kiezer.width, d.verwacht)
        verify(kiezer.height >= 250, "at least 250 high")
        verify(kiezer.height < d.hoogte || d.hoogte - 24 < 250, "not the whole height")
        const midden = kiezer.mapToItem(w, kiezer.width / 2, kiezer.height / 2)
        // In the middle, to the pixel the anchors round to.
        verify(Math.abs(midden.x - d.breedte / 2) <= 0.5, "x " + midden.x)
        verify(Math.abs(midden.y - d.hoogte / 2) <= 0.5, "y " + midden.y)
        w.vm.geselecteerdMapItem = w.vm.mapItems.at(0)
        tryVerify(() => findChild(w, "persoon_1") !== null)
        const kaarten = deel(w, "PersonenKaarten")
        tryVerify(() => kaarten.count === 2)
        const eerste = kaarten.itemAtIndex(0), tweede = kaarten.itemAtIndex(1)
        verify(eerste.width >= 126, "room for a name: " + eerste.width)
        compare(tweede.y, eerste.y, "side by side")
        verify(tweede.x >= eerste.x + eerste.width)
    }

    function test_okNeedsAPersonAndAChartAndHelpNeverReacts() {
        const w = toon()
        const ok = deel(w, "Ok")
        const keuze = deel(w, "HoroscoopKeuze")
        // With no person chosen the chart box asks for a person first.
        compare(keuze.displayText, "Kies een persoon...")
        verify(!ok.enabled)
        verify(!deel(w, "Help").enabled)
        // The greyed Help says why it is off.
        const tip = deel(w, "HelpTip")
        verify(!tip.zichtbaar)
        mouseMove(deel(w, "Help"), 10, 5)
        tryVerify(() => tip.zichtbaar)
        compare(tip.ToolTip.toolTip.text, "Voor het kiezen van een persoon is geen hulp beschikbaar.")
        mouseMove(w, 2, 2)
        tryVerify(() => !tip.zichtbaar)

        w.vm.geselecteerdMapItem = w.vm.mapItems.at(1)
        tryVerify(() => findChild(w, "persoon_1") !== null)
        mouseClick(deel(w, "persoon_1"))
        werk()
        compare(w.vm.horoscopenVanPersoon.count, 1)
        // The person's first chart is chosen at once.
        compare(keuze.displayText, "Johanna Visser")
        verify(ok.enabled)
        w.vm.geselecteerdMapItem = w.vm.mapItems.at(0)
        compare(keuze.displayText, "Kies een persoon...")
        verify(!ok.enabled)
        // A person without a natal chart: the box asks for a chart, and Ok stays off.
        tryVerify(() => findChild(w, "persoon_2") !== null)
        mouseClick(deel(w, "persoon_2"))
        werk()
        compare(keuze.displayText, "Kies een kaart…")
        verify(!ok.enabled)
    }

    // The box's text in the four languages, with no person chosen.
    function test_theChartBoxAsksForAPersonInEveryLanguage_data() {
        return [
            { tag: "nl", taal: "nl", tekst: "Kies een persoon..." },
            { tag: "en", taal: "en", tekst: "Choose a person..." },
            { tag: "de", taal: "de", tekst: "Person wählen..." },
            { tag: "fr", taal: "fr", tekst: "Choisir une personne..." },
        ]
    }
    function test_theChartBoxAsksForAPersonInEveryLanguage(d) {
        const w = toon()
        TestFabriek.zetTaal(d.taal)
        compare(deel(w, "HoroscoopKeuze").displayText, d.tekst)
        TestFabriek.zetTaal("nl")
    }

    // A usual name fits its card: the first names on one line, the particles with the last
    // name on the next, neither cut nor wrapped, at the picker's widest and its narrowest.
    function test_aUsualNameFitsItsCard_data() {
        return [
            { tag: "widest", breedte: 670, namen: [["Pierre", "de Fermat"], ["Jean-Baptiste", "Poquelin-Molière"],
                                                   ["Anne-Louise Germaine", "de Staël-Holstein"]] },
            { tag: "narrowest", breedte: 324, namen: [["Pierre", "de Fermat"], ["Jean-Baptiste", "Poquelin-Molière"]] },
        ]
    }
    function test_aUsualNameFitsItsCard(d) {
        const w = open(PersonenFabriek.persoonKiezerMetNamen(0), d.breedte, 500)
        werk()
        const kaarten = deel(w, "PersonenKaarten")
        tryVerify(() => kaarten.count === 4)
        // The cards are laid out at the next frame.
        tryVerify(() => kaarten.itemAtIndex(3) !== null)
        function kaartVan(voornaam) {
            for (let i = 0; i < kaarten.count; ++i) {
                const k = kaarten.itemAtIndex(i)
                if (k && findChild(k, "voornaam").text === voornaam) return k
            }
            return null
        }
        for (const [voornaam, achternaam] of d.namen) {
            const kaart = kaartVan(voornaam)
            verify(kaart !== null, voornaam)
            for (const [naam, tekst] of [["voornaam", voornaam], ["achternaam", achternaam]]) {
                const regel = findChild(kaart, naam)
                compare(regel.text, tekst)
                verify(regel.visible, tekst)
                verify(!regel.truncated, tekst + " is cut")
                compare(regel.lineCount, 1, tekst)
                verify(regel.implicitWidth <= regel.width, tekst + ": " + regel.implicitWidth + " in " + regel.width)
                const boven = regel.mapToItem(kaart, 0, 0).y
                verify(boven >= 0 && boven + regel.height <= kaart.height, tekst + " stands inside its card")
            }
        }
        // A first name alone takes one line.
        const zeno = kaartVan("Zeno")
        verify(zeno !== null)
        verify(!findChild(zeno, "achternaam").visible)
    }

    // The arrows choose the card beside, above or below the chosen one, as a click does: the
    // chosen card is marked and kept in view, and Enter then confirms it.
    function test_theArrowsChooseTheCardBesideAndKeepItInView() {
        const w = open(PersonenFabriek.persoonKiezerMetNamen(30), 670, 500)
        werk()
        const kaarten = deel(w, "PersonenKaarten")
        tryVerify(() => kaarten.count === 34)
        tryVerify(() => kaarten.itemAtIndex(0) !== null)
        const kolommen = Math.floor(kaarten.width / kaarten.cellWidth)
        verify(kolommen >= 3, "columns " + kolommen)
        verify(kaarten.contentHeight > kaarten.height, "more cards than the list shows")
        // From the folder box the keyboard goes on to the cards.
        deel(w, "MapKeuze").forceActiveFocus()
        keyClick(Qt.Key_Tab)
        verify(kaarten.activeFocus)
        compare(w.vm.geselecteerdePersoon, null)

        function gekozen() { return w.vm.geselecteerdePersoonIndex }
        function inBeeld() {
            const kaart = kaarten.itemAtIndex(gekozen())
            verify(kaart !== null, "the chosen card is made")
            verify(kaart.highlighted, "the chosen card is marked")
            return kaart.y >= kaarten.contentY - 0.5 && kaart.y + kaart.height <= kaarten.contentY + kaarten.height + 0.5
        }
        keyClick(Qt.Key_Right)
        compare(gekozen(), 0, "the first card")
        keyClick(Qt.Key_Right)
        compare(gekozen(), 1)
        keyClick(Qt.Key_Down)
        compare(gekozen(), 1 + kolommen)
        keyClick(Qt.Key_Left)
        compare(gekozen(), kolommen)
        keyClick(Qt.Key_Up)
        compare(gekozen(), 0)
        keyClick(Qt.Key_Up)
        compare(gekozen(), 0, "nothing above the first row")
        verify(inBeeld())
        // Down to the last row, beyond what the list showed: the card stays in view.
        for (let i = 0; i < 20; ++i)
            keyClick(Qt.Key_Down)
        verify(gekozen() >= 34 - kolommen, "the last row: " + gekozen())
        tryVerify(inBeeld, 2000, "the chosen card is in view")
        werk()
        compare(w.vm.horoscopenVanPersoon.count, 1, "its charts are listed")
        verify(deel(w, "Ok").enabled)
    }

    // The title says what the chart is chosen for; Enter is Ok once a chart is chosen, from
    // wherever the keyboard is in the picker, and Escape is Cancel.
    function test_itsTitleSaysWhatForAndEnterAndEscapeAnswer() {
        const w = toon()
        const titel = deel(w, "Titel")
        verify(titel.visible)
        compare(titel.text, "Kies 2e persoon voor composiet-horoscoop")
        compare(titel.text, w.vm.schermTitel)

        keyClick(Qt.Key_Return)
        compare(PersonenFabriek.gekozen(), 0, "nothing chosen yet: Enter does nothing")
        w.vm.geselecteerdMapItem = w.vm.mapItems.at(1)
        tryVerify(() => findChild(w, "persoon_1") !== null)
        mouseClick(deel(w, "persoon_1"))
        werk()
        verify(deel(w, "Ok").enabled)
        // The keyboard on the list of persons, as after the click.
        deel(w, "PersonenKaarten").forceActiveFocus()
        keyClick(Qt.Key_Return)
        werk()
        compare(PersonenFabriek.gekozen(), w.vm.geselecteerdeHoroscoop.id)
        verify(PersonenFabriek.gekozen() > 0)

        compare(PersonenFabriek.geannuleerd(), 0)
        keyClick(Qt.Key_Escape)
        compare(PersonenFabriek.geannuleerd(), 1)
        // On the chart's list too, while it is closed: Escape cancels and Enter is Ok.
        const kaartKeuze = deel(w, "HoroscoopKeuze")
        kaartKeuze.forceActiveFocus()
        keyClick(Qt.Key_Escape)
        compare(PersonenFabriek.geannuleerd(), 2)
        compare(PersonenFabriek.keerGekozen(), 1)
        keyClick(Qt.Key_Return)
        werk()
        compare(PersonenFabriek.keerGekozen(), 2, "Enter on the closed chart list is Ok")
        // While the list is open Enter takes the row it marks and closes it, no more.
        keyClick(Qt.Key_Space)
        tryVerify(() => kaartKeuze.popup.opened)
        keyClick(Qt.Key_Return)
        tryVerify(() => !kaartKeuze.popup.visible)
        werk()
        compare(PersonenFabriek.keerGekozen(), 2)
    }

    function test_theFolderEntriesIndentSubfoldersAndTheEntryWithoutFolderHasNoIcon() {
        const w = toon()
        const combo = deel(w, "MapKeuze")
        mouseClick(combo)
        tryVerify(() => findChild(combo.popup.contentItem, "mapItem_2") !== null)
        const geen = findChild(combo.popup.contentItem, "mapItem_0")
        const familie = findChild(combo.popup.contentItem, "mapItem_1")
        const neven = findChild(combo.popup.contentItem, "mapItem_2")
        verify(!findChild(geen, "icoon").visible)
        verify(findChild(familie, "icoon").visible)
        verify(!findChild(familie, "inspringing").visible)
        verify(findChild(neven, "inspringing").visible)
        compare(findChild(neven, "inspringing").width, 14)
    }
}
