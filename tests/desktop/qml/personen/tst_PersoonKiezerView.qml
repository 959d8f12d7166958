import QtQuick
import QtQuick.Controls
import QtTest
import Vededuvezi

// The person picker's layout on its view model over in-memory folders and persons.
TestCase {
    name: "PersoonKiezerView"
    when: windowShown

    Component {
        id: venster
        ApplicationWindow {
            id: w
            property var vm
            width: 600; height: 500
            PersoonKiezerView { x: 20; y: 20; vm: w.vm }
        }
    }

    function werk() {
        do TestFabriek.voerWerkUit()
        while (TestFabriek.wachtend() > 0)
    }

    function toon() {
        const vm = PersonenFabriek.persoonKiezer()
        werk()
        const w = createTemporaryObject(venster, null, { vm: vm, visible: true })
        w.requestActivate()
        tryCompare(w, "active", true)
        return w
    }

    function deel(w, naam) { return findChild(w.contentItem, naam) }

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
        mouseMove(w.contentItem, 2, 2)
        tryVerify(() => !tip.zichtbaar)

        w.vm.geselecteerdMapItem = w.vm.mapItems.at(1)
        tryVerify(() => deel(w, "persoon_1") !== null)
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
        tryVerify(() => deel(w, "persoon_1") !== null)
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
        // On the chart's list too, while it is closed.
        deel(w, "HoroscoopKeuze").forceActiveFocus()
        keyClick(Qt.Key_Escape)
        compare(PersonenFabriek.geannuleerd(), 2)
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
