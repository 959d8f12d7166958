import QtQuick
import QtQuick.Controls
import QtTest
import Vededuvezi

// The persons management layout on its view model over in-memory folders and persons:
// which actions and questions show in each state of the three areas.
TestCase {
    name: "PersonenBeheerView"
    when: windowShown

    Component {
        id: venster
        ApplicationWindow {
            id: w
            property var vm
            width: 900; height: 640
            PersonenBeheerView { anchors.fill: parent; vm: w.vm }
        }
    }

    function cleanup() { TestFabriek.zetTaal("nl") }

    function toon(pincodeInstelbaar) {
        const vm = PersonenFabriek.personenBeheer(pincodeInstelbaar || false)
        werk()
        const w = createTemporaryObject(venster, null, { vm: vm, visible: true })
        w.requestActivate()
        tryCompare(w, "active", true)
        return w
    }

    // Loading goes in steps (folders, then persons): runs them all.
    function werk() {
        do TestFabriek.voerWerkUit()
        while (TestFabriek.wachtend() > 0)
    }

    function deel(w, naam) { return findChild(w.contentItem, naam) }

    // Shown on screen: the item and every item above it visible and not transparent (a part
    // that keeps its place while hidden is transparent and out of reach).
    function zichtbaar(w, naam) {
        const item = deel(w, naam)
        verify(item, naam)
        for (let i = item; i !== null && i !== w.contentItem; i = i.parent)
            if (!i.visible || i.opacity === 0) return false
        if (!item.enabled && item.opacity === 0) return false
        return true
    }
    // Where an item stands in the window.
    function plek(w, naam) {
        const item = deel(w, naam)
        return item.mapToItem(w.contentItem, 0, 0)
    }

    function klik(w, naam) {
        // A list lays out its rows at the next frame.
        tryVerify(() => deel(w, naam) !== null, 2000, naam)
        const item = deel(w, naam)
        // Where the layout has put it by now.
        waitForRendering(w.contentItem)
        mouseClick(item)
        werk()
    }

    function test_theFolderAreaFollowsTheSelectionTheRenameAndTheDeleteQuestion() {
        const w = toon()
        // Familie is selected: every folder action and the PIN row show.
        for (const naam of ["SubmapAanmaken", "MapHernoemen", "MapVerwijderen", "PincodeInstellen"])
            verify(zichtbaar(w, naam), naam)
        verify(!zichtbaar(w, "PincodeVerwijderen"))
        verify(!zichtbaar(w, "PincodeSlot"))

        // The delete question, with the persons of Familie and of Neven below it in red,
        // replaces rename and delete; the PIN row stays.
        klik(w, "MapVerwijderen")
        tryVerify(() => zichtbaar(w, "MapVerwijderVraag"))
        verify(!zichtbaar(w, "MapActies"))
        verify(zichtbaar(w, "MapWaarschuwing"))
        compare(deel(w, "MapWaarschuwing").text, "Let op: de map bevat 3 persoon(en) die ook worden verwijderd.")
        verify(zichtbaar(w, "PincodeRij"))
        klik(w, "MapVerwijderenAnnuleren")
        verify(!zichtbaar(w, "MapVerwijderVraag"))

        // The rename hides the new-folder box, both create buttons and the PIN row, and hands
        // the keyboard to the name, which Cancel gives back to "Rename".
        klik(w, "MapHernoemen")
        verify(zichtbaar(w, "MapNaamBewerker"))
        compare(deel(w, "BewerkNaam").text, "Familie")
        tryVerify(() => deel(w, "BewerkNaam").activeFocus, 2000, "the name field has the keyboard")
        keyClick("X")
        compare(w.vm.mappenPaneel.bewerkNaam, "X", "what is typed replaces the name")
        verify(!zichtbaar(w, "MapBeheer"))
        verify(!zichtbaar(w, "PincodeRij"))
        klik(w, "MapBewerkingAnnuleren")
        tryVerify(() => deel(w, "MapHernoemen").activeFocus)

        // Without a selection only the new-folder box and its button are left.
        w.vm.mappenPaneel.geselecteerdeMap = null
        werk()
        verify(zichtbaar(w, "NieuwMapNaam"))
        verify(zichtbaar(w, "MapAanmaken"))
        for (const naam of ["SubmapAanmaken", "MapActies", "PincodeRij"])
            verify(!zichtbaar(w, naam), naam)
        compare(w.vm.personenPaneel.personen.count, 1)
    }

    function test_aSubfolderRowIsIndentedBehindAnArrowAndALockedFolderListsNoChildren() {
        const w = toon()
        const neven = deel(w, "map_Neven")
        const familie = deel(w, "map_Familie")
        verify(neven && familie)
        compare(neven.contentItem.leftPadding, 14)
        compare(familie.contentItem.leftPadding, 0)
        compare(neven.contentItem.children[0].text, "↳ ")
        verify(neven.contentItem.children[0].visible)
        verify(!familie.contentItem.children[0].visible)
        compare(w.vm.mappenPaneel.mappen.count, 3)
    }

    function test_choosingAPersonShowsItsActionsTheMoveRowAndItsCharts() {
        const w = toon()
        verify(!zichtbaar(w, "PersoonActies"))
        verify(!zichtbaar(w, "HoroscopenLijst"))
        klik(w, "persoon_1")
        tryVerify(() => zichtbaar(w, "HoroscopenLijst"))
        verify(zichtbaar(w, "NaamWijzigen"))
        // Every listed folder is a target, the person's own included.
        for (const naam of ["verplaats_Familie", "verplaats_Neven", "verplaats_Kliënten"])
            verify(zichtbaar(w, naam), naam)

        klik(w, "NaamWijzigen")
        verify(zichtbaar(w, "PersoonNaamBewerker"))
        compare(deel(w, "BewerkVoornaam").text, "Johanna")
        tryVerify(() => deel(w, "BewerkVoornaam").activeFocus, 2000, "the first name has the keyboard")
        verify(!zichtbaar(w, "VerplaatsRij"))
        klik(w, "PersoonBewerkingAnnuleren")

        klik(w, "PersoonVerwijderen")
        verify(zichtbaar(w, "PersoonVerwijderVraag"))
        verify(zichtbaar(w, "VerplaatsRij"))
        klik(w, "PersoonVerwijderenAnnuleren")
        verify(!zichtbaar(w, "PersoonVerwijderVraag"))
    }

    // A name typed and confirmed with Enter is saved; Escape leaves the name as it was. The
    // same holds for a folder's name, and Enter in the new-folder box creates the folder.
    function test_enterSavesATypedNameAndEscapeLeavesIt() {
        const w = toon()
        klik(w, "persoon_1")
        klik(w, "NaamWijzigen")
        tryVerify(() => deel(w, "BewerkVoornaam").activeFocus, 2000, "the first name has the keyboard")
        keyClick("H"); keyClick("a"); keyClick("n"); keyClick("s")
        keyClick(Qt.Key_Return)
        werk()
        tryVerify(() => !zichtbaar(w, "PersoonNaamBewerker"), 2000, "saved, the editor closes")
        tryVerify(() => deel(w, "persoon_1") !== null && deel(w, "persoon_1").text.indexOf("Hans") === 0, 2000,
                  "the list shows the new name")

        klik(w, "NaamWijzigen")
        tryVerify(() => deel(w, "BewerkVoornaam").activeFocus, 2000)
        keyClick("Z")
        keyClick(Qt.Key_Escape)
        werk()
        tryVerify(() => !zichtbaar(w, "PersoonNaamBewerker"))
        verify(deel(w, "persoon_1").text.indexOf("Hans") === 0, deel(w, "persoon_1").text)

        klik(w, "map_Familie")
        klik(w, "MapHernoemen")
        tryVerify(() => deel(w, "BewerkNaam").activeFocus, 2000)
        keyClick("G"); keyClick("e"); keyClick("z"); keyClick("i"); keyClick("n")
        keyClick(Qt.Key_Enter)
        werk()
        tryVerify(() => deel(w, "map_Gezin") !== null, 2000, "the folder bears the name typed")

        const nieuw = deel(w, "NieuwMapNaam")
        nieuw.forceActiveFocus()
        keyClick("O"); keyClick("u"); keyClick("d")
        keyClick(Qt.Key_Return)
        werk()
        tryVerify(() => deel(w, "map_Oud") !== null, 2000, "Enter in the new-folder box creates it")
    }

    function test_theChartActionsFollowTheKindOfChartAndHideWhileAQuestionIsOpen() {
        const w = toon()
        klik(w, "persoon_1")
        tryVerify(() => w.vm.horoscopenPaneel.horoscopenVanPersoon.count === 2)
        verify(!zichtbaar(w, "HoroscoopActies"))

        // The natal chart: the birth data editor, no delete.
        klik(w, "kaart_1")
        verify(zichtbaar(w, "GeboortegegevensWijzigen"))
        verify(!zichtbaar(w, "HoroscoopVerwijderen"))
        verify(!zichtbaar(w, "ComposietHerstellen"))

        // The solar return: delete, asked in place.
        klik(w, "kaart_2")
        verify(zichtbaar(w, "HoroscoopVerwijderen"))
        verify(!zichtbaar(w, "GeboortegegevensWijzigen"))
        klik(w, "HoroscoopVerwijderen")
        verify(zichtbaar(w, "HoroscoopVerwijderVraag"))
        verify(!zichtbaar(w, "HoroscoopActierij"))
        klik(w, "HoroscoopJaVerwijderen")
        tryVerify(() => w.vm.horoscopenPaneel.horoscopenVanPersoon.count === 1)
        verify(!zichtbaar(w, "HoroscoopActies"))
    }

    // Choosing a person or setting a folder's PIN moves nothing under the pointer: the
    // person list keeps its height (its rows stay under the pointer that chose one), and "Set
    // PIN" keeps its place, where in French its row used to wrap once "Remove PIN" showed and
    // lift it, leaving "Remove PIN" under the pointer. Hidden, the actions are out of reach.
    function test_nothingMovesUnderThePointerWhenAPersonIsChosenOrAPinIsSet() {
        TestFabriek.zetTaal("fr")
        const w = toon(true)
        const lijst = deel(w, "PersonenLijst")
        const hoogte = lijst.height
        const knop = deel(w, "PersoonVerwijderen")
        verify(!knop.enabled, "a hidden delete button cannot be pressed")
        verify(!zichtbaar(w, "PersoonActies"))
        klik(w, "persoon_1")
        verify(zichtbaar(w, "PersoonActies"))
        verify(knop.enabled)
        waitForRendering(w.contentItem) // laid out anew
        compare(lijst.height, hoogte, "the person list keeps its height")

        const instellen = deel(w, "PincodeInstellen")
        const voor = plek(w, "PincodeInstellen")
        verify(!zichtbaar(w, "PincodeVerwijderen"))
        verify(!deel(w, "PincodeVerwijderen").enabled)
        mouseClick(instellen)
        werk()
        tryVerify(() => zichtbaar(w, "PincodeVerwijderen"), 2000, "the folder has its PIN")
        verify(zichtbaar(w, "PincodeSlot"))
        waitForRendering(w.contentItem) // laid out anew
        const na = plek(w, "PincodeInstellen")
        compare(na.x, voor.x)
        compare(na.y, voor.y, "Set PIN stays under the pointer")
    }
}
