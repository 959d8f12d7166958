import QtQuick
import QtQuick.Controls
import QtTest
import Vededuvezi

import "../gedeeld"

SchermTest {
    name: "AspectInstellingenView"

    function kleurRegel(view, index) {
        return deel(view, "kleurRijen").itemAt(index)
    }

    // The title band and the settings below span the whole window (within the tabs' margins
    // of 8), as on the other settings panels.
    function test_titelbandEnInstellingenLopenOverDeHeleBreedte() {
        const view = open(AspectPlaneetFabriek.aspecten(), 1280, 800)
        const kop = deel(view, "schermKop")
        compare(kop.width, view.width)
        compare(deel(view, "aspectTabs").width, view.width - 16)
    }

    function test_eenOrbOpslaanVerlaatHetScherm() {
        const view = open(AspectPlaneetFabriek.aspecten(), 1280, 800)
        compare(deel(view, "kleurRijen").count, 18)
        mouseClick(deel(view, "tabMajeur"))
        const lijst = deel(view, "majeurLijst")
        compare(lijst.count, 6)
        waitForRendering(lijst)
        // The sextile: 60°, orb 6.0; the up arrow adds half a degree.
        const sextiel = lijst.itemAtIndex(1)
        compare(findChild(sextiel, "aspectNaam").text, "Sextiel")
        compare(findChild(sextiel, "hoek").text, "60°")
        const orb = findChild(sextiel, "orbVeld")
        compare(orb.displayText, "6,0")
        orb.forceActiveFocus()
        keyClick(Qt.Key_Up)
        compare(orb.displayText, "6,5")
        mouseClick(deel(view, "opslaanKnop"))
        verify(!deel(view, "opslaanKnop").enabled)
        werk()
        compare(AspectPlaneetFabriek.terug(), 1)
        compare(AspectPlaneetFabriek.orb("Sextiel"), 6.5)
    }

    function test_eenOngeldigeKleurBlijftStaanMaarTeltNiet() {
        const view = open(AspectPlaneetFabriek.aspecten(), 1280, 800)
        // Row 3 is the trine.
        const trigon = kleurRegel(view, 3)
        compare(findChild(trigon, "kleurNaam").text, "Driehoek")
        const hex = findChild(trigon, "kleurHex")
        compare(hex.text, "#00AA00")
        const staal = findChild(trigon, "kleurStaal")
        const voor = staal.background.color
        hex.selectAll()
        hex.forceActiveFocus()
        keyClick(Qt.Key_Z)
        keyClick(Qt.Key_Z)
        compare(hex.text, "zz")
        compare(staal.background.color, voor)
        verify(Qt.colorEqual(hex.color, Stijl.foutTekst))
        compare(trigon.modelData.isGeldig, false)

        // A swatch of the palette gives a valid text again.
        mouseClick(staal)
        const kiezer = deel(view, "kleurKiezer")
        tryCompare(kiezer, "opened", true)
        const stalen = findChild(kiezer.contentItem, "paletStaal")
        verify(stalen !== null)
        mouseClick(stalen)
        compare(hex.text, "#FFD700")
        compare(trigon.modelData.isGeldig, true)
        mouseClick(deel(view, "opslaanKnop"))
        werk()
        compare(AspectPlaneetFabriek.aspectKleur("Trigon"), "#FFD700")
    }

    function test_eenMislukteOpslagBlijftInBeeldMetDeFout() {
        const view = open(AspectPlaneetFabriek.aspecten(), 1280, 800)
        AspectPlaneetFabriek.schrijvenMislukt(true)
        mouseClick(deel(view, "tekenVink"))
        mouseClick(deel(view, "opslaanKnop"))
        werk()
        compare(AspectPlaneetFabriek.terug(), 0)
        const fout = deel(view, "foutmelding")
        verify(fout.visible)
        // The system's own message is for the log.
        verify(fout.text.length > 0)
        verify(fout.text.indexOf("Geen ruimte meer op het apparaat") < 0)
        verify(deel(view, "opslaanKnop").enabled)
        verify(deel(view, "tekenVink").checked)
    }

    function test_standaardWerktOpHetOpenTabbladEnDeTaalVolgt() {
        const view = open(AspectPlaneetFabriek.aspecten(), 1280, 800)
        mouseClick(deel(view, "tabMineur"))
        const lijst = deel(view, "mineurLijst")
        waitForRendering(lijst)
        compare(lijst.count, 10)
        // The septile (row 6) by its exact angle; the minor orbs stop at 10.
        compare(findChild(lijst.itemAtIndex(5), "hoek").text, "51°25'43\"")
        const orb = findChild(lijst.itemAtIndex(5), "orbVeld")
        compare(orb.to, 100)
        TestFabriek.zetTaal("en")
        compare(deel(view, "tabMineur").text, "Minor Aspects")
        compare(findChild(lijst.itemAtIndex(0), "aspectNaam").text, "Vigintile")
        compare(deel(view, "standaardKnop").text, "Default")
        TestFabriek.zetTaal("nl")
    }
}
