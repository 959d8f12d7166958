import QtQuick
import QtQuick.Controls
import QtTest
import Vededuvezi

// The side bar's layout on its view model over in-memory folders and persons.
TestCase {
    name: "PersonenLijstView"
    when: windowShown

    Component {
        id: venster
        ApplicationWindow {
            id: w
            property var vm
            width: 300; height: 600
            PersonenLijstView { anchors.fill: parent; vm: w.vm }
        }
    }

    function toon() {
        const vm = PersonenFabriek.personenLijst()
        TestFabriek.voerWerkUit()
        const w = createTemporaryObject(venster, null, { vm: vm, visible: true })
        w.requestActivate()
        tryCompare(w, "active", true)
        return w
    }

    function kop(w, naam) { return findChild(w.contentItem, "groep_" + naam) }

    function test_closedGroupsShowOnlyTheirHeadersAndOpenOnAClick() {
        const w = toon()
        verify(kop(w, "Familie"))
        verify(kop(w, "Kliënten"))
        verify(!findChild(w.contentItem, "groep_Neven"))
        verify(!findChild(w.contentItem, "KaartPaneel").visible)
        mouseClick(kop(w, "Familie"))
        tryVerify(() => findChild(w.contentItem, "groep_Neven") !== null)
        verify(w.vm.regels.count > 3)
    }

    function test_aLockedFolderShowsTheClosedLockOnly() {
        const w = toon()
        const slot = findChild(kop(w, "Kliënten"), "slot")
        const open = findChild(kop(w, "Kliënten"), "open")
        verify(slot.visible)
        verify(!open.visible)
        verify(!findChild(kop(w, "Familie"), "slot").visible)
        verify(!findChild(kop(w, "(Geen map)"), "slot").visible)
    }

    function test_typingSwitchesToTheResultsAndSpacesDoNot() {
        const w = toon()
        const veld = findChild(w.contentItem, "Zoekveld")
        mouseClick(veld)
        keyClick(Qt.Key_Space)
        keyClick(Qt.Key_Space)
        verify(findChild(w.contentItem, "MappenBoom").visible)
        keyClick(Qt.Key_K)
        compare(w.vm.zoekterm, "  k")
        verify(findChild(w.contentItem, "Zoekresultaten").visible)
        verify(!findChild(w.contentItem, "MappenBoom").visible)
        tryVerify(() => findChild(w.contentItem, "persoon_3") !== null)
    }

    function test_choosingAPersonShowsItsChartsAndTheCloseButtonHidesThem() {
        const w = toon()
        mouseClick(kop(w, "Familie"))
        tryVerify(() => findChild(w.contentItem, "groep_Neven") !== null)
        mouseClick(findChild(w.contentItem, "groep_Neven"))
        tryVerify(() => findChild(w.contentItem, "persoon_3") !== null)
        mouseClick(findChild(w.contentItem, "persoon_3"))
        TestFabriek.voerWerkUit()
        const paneel = findChild(w.contentItem, "KaartPaneel")
        tryVerify(() => paneel.visible)
        compare(findChild(w.contentItem, "PersoonNaam").text, "Karel Anker")
        // 40 % of the side bar less its margins: 0.4 × (600 − 2 × 6).
        tryVerify(() => Math.abs(paneel.height - 235.2) < 1)
        mouseClick(findChild(w.contentItem, "SluitHoroscopen"))
        verify(!paneel.visible)
        compare(w.vm.horoscopenVanPersoon.count, 1)
    }

    // Reading everything anew lets the rows of the persons and of the charts go while their
    // delegates still show them for a moment: no binding reads a property of nothing then.
    function test_aReloadLeavesNoBindingReadingNothing() {
        failOnWarning(/TypeError/)
        const w = toon()
        mouseClick(kop(w, "Familie"))
        tryVerify(() => findChild(w.contentItem, "groep_Neven") !== null)
        mouseClick(findChild(w.contentItem, "groep_Neven"))
        tryVerify(() => findChild(w.contentItem, "persoon_3") !== null)
        mouseClick(findChild(w.contentItem, "persoon_3"))
        TestFabriek.voerWerkUit()
        tryVerify(() => findChild(w.contentItem, "KaartPaneel").visible)
        for (let keer = 0; keer < 3; ++keer) {
            PersonenFabriek.personenAlsNieuwGelezen()
            w.vm.refreshCommand.execute()
            do TestFabriek.voerWerkUit()
            while (TestFabriek.wachtend() > 0)
            waitForRendering(w.contentItem)
            wait(20)
        }
        tryVerify(() => findChild(w.contentItem, "persoon_3") !== null)
        compare(w.vm.horoscopenVanPersoon.count, 1)
    }

    function test_aRightClickOnAPersonOffersToDeleteIt() {
        const w = toon()
        mouseClick(kop(w, "(Geen map)"))
        tryVerify(() => findChild(w.contentItem, "persoon_5") !== null)
        const zeno = findChild(w.contentItem, "persoon_5")
        waitForRendering(w.contentItem)
        mouseClick(zeno, 10, 5, Qt.RightButton)
        const menu = findChild(findChild(w.contentItem, "Root"), "PersoonMenu")
        tryVerify(() => menu.opened)
        compare(findChild(menu.contentItem, "VerwijderPersoon").text, "Verwijderen")
    }
}
