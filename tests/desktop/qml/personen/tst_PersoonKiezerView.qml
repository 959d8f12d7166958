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
    // cards are 96 wide, side by side.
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
        compare(eerste.width, 96)
        compare(tweede.y, eerste.y, "side by side")
        verify(tweede.x > eerste.x + 96)
    }

    function test_okNeedsAPersonAndAChartAndHelpNeverReacts() {
        const w = toon()
        const ok = deel(w, "Ok")
        const keuze = deel(w, "HoroscoopKeuze")
        // The chart box under "Kaart" asks for a chart, not for a person.
        compare(keuze.displayText, "Kies een kaart…")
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
        compare(keuze.displayText, "Kies een kaart…")
        verify(!ok.enabled)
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
