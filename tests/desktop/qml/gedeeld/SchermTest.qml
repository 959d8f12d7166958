import QtQuick
import QtQuick.Controls
import QtTest
import Vededuvezi

// What the layout tests of a screen share: the screen's layout, the one the main window
// shows for its view model (SchermRegister; the side bar's for the person list) or the one
// the test names in `layout`, on the view model the test gives, in an active window of the
// size the test gives; a part found by its objectName; the waiting work run to the end.
//
//   import "../gedeeld"
//   SchermTest {
//       name: "NotitiesView"
//       function test_eenNotitieOpslaan() {
//           const view = open(NotitiesFabriek.scherm(3))
//           mouseClick(deel(view, "opslaanKnop"))
//           werk()
//       }
//   }
TestCase {
    id: test
    when: windowShown

    // A layout that is not a screen of the register: its name in the module.
    property string layout: ""

    Component {
        id: vensterVorm
        ApplicationWindow {
            property alias lader: lader
            visible: true
            Loader {
                id: lader
                anchors.fill: parent
            }
        }
    }

    // The layout on `vm` in an active window of `breedte` × `hoogte` (1100 × 760 when not
    // given); returns the layout.
    function open(vm, breedte, hoogte) {
        verify(vm !== null && vm !== undefined, "a view model")
        const w = createTemporaryObject(vensterVorm, test, { width: breedte || 1100, height: hoogte || 760 })
        let bron = layout !== "" ? SchermRegister.layoutMetNaam(layout) : SchermRegister.layoutVoor(vm)
        if (bron.toString() === "")
            bron = SchermRegister.zijbalkLayoutVoor(vm)
        verify(bron.toString() !== "", "a layout for the view model")
        w.lader.setSource(bron, { vm: vm })
        verify(w.lader.item !== null, "the layout loads")
        w.requestActivate()
        tryCompare(w, "active", true)
        waitForRendering(w.lader.item)
        return w.lader.item
    }

    // A test that changes the language leaves the next one in Dutch, also when it fails
    // halfway. A test case that needs a cleanup of its own sets the language there.
    function cleanup() { TestFabriek.zetTaal("nl") }

    function deel(item, naam) {
        const gevonden = findChild(item, naam)
        verify(gevonden !== null, naam)
        return gevonden
    }

    // Runs the waiting work until none waits any more (work that delivered work included).
    function werk() {
        do
            TestFabriek.voerWerkUit()
        while (TestFabriek.wachtend() > 0)
    }
}
