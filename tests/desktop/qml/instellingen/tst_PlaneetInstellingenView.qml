import QtQuick
import QtQuick.Controls
import QtTest
import Vededuvezi

import "../gedeeld"

SchermTest {
    name: "PlaneetInstellingenView"

    // The title band and the settings below span the whole window (within the tabs' margins
    // of 8), as on the other settings panels.
    function test_titelbandEnInstellingenLopenOverDeHeleBreedte() {
        const view = open(AspectPlaneetFabriek.planeten(), 1280, 800)
        const kop = deel(view, "schermKop")
        compare(kop.width, view.width)
        compare(deel(view, "planeetTabs").width, view.width - 16)
    }

    function test_deMaanpuntenMetDeWarePositiesEnStandaard() {
        const view = open(AspectPlaneetFabriek.planeten(), 1280, 800)
        compare(deel(view, "planetenLijst").count, 10)
        mouseClick(deel(view, "tabMaanpunten"))
        const lijst = deel(view, "maanpuntenLijst")
        waitForRendering(lijst)
        compare(lijst.count, 6)
        compare(findChild(lijst.itemAtIndex(0), "puntNaam").text, "Noordknoop")
        const knoop = deel(view, "wareNodeVink")
        verify(knoop.visible)
        mouseClick(knoop)
        verify(knoop.checked)
        mouseClick(deel(view, "standaardKnop"))
        verify(!knoop.checked)
        mouseClick(knoop)
        mouseClick(deel(view, "opslaanKnop"))
        werk()
        compare(AspectPlaneetFabriek.terug(), 1)
        verify(AspectPlaneetFabriek.wareNode())
    }

    function test_sterrenEnVeldGrenzen() {
        const view = open(AspectPlaneetFabriek.planeten(), 1280, 800)
        mouseClick(deel(view, "tabSterren"))
        const sterren = deel(view, "sterrenLijst")
        waitForRendering(sterren)
        compare(sterren.count, 15)
        compare(findChild(sterren.itemAtIndex(0), "sterNaam").text, "Aldebaran")
        mouseClick(deel(view, "tabPlaneten"))
        const zon = deel(view, "planetenLijst").itemAtIndex(0)
        const reductie = findChild(zon, "orbReductieVeld")
        compare(reductie.displayText, "100")
        // At 100 the up arrow does nothing; the down arrow steps by 5.
        reductie.forceActiveFocus()
        keyClick(Qt.Key_Up)
        compare(reductie.displayText, "100")
        keyClick(Qt.Key_Down)
        compare(reductie.displayText, "95")
        compare(findChild(zon, "invloedVeld").displayText, "18,0")
    }

    function test_eenMislukteOpslagBlijftInBeeldMetDeFout() {
        const view = open(AspectPlaneetFabriek.planeten(), 1280, 800)
        AspectPlaneetFabriek.schrijvenMislukt(true)
        mouseClick(deel(view, "opslaanKnop"))
        werk()
        compare(AspectPlaneetFabriek.terug(), 0)
        verify(deel(view, "foutmelding").visible)
        AspectPlaneetFabriek.schrijvenMislukt(false)
        mouseClick(deel(view, "opslaanKnop"))
        werk()
        compare(AspectPlaneetFabriek.terug(), 1)
    }
}
