import QtQuick
import QtQuick.Controls
import QtTest
import Vededuvezi

import "../gedeeld"

SchermTest {
    name: "SettingsView"

    // Tall enough for the whole form, buttons included, without scrolling.
    readonly property int hoog: 1700

    function test_deSiderischeRijenVolgenDeDierenriem() {
        const view = open(SettingsFabriek.scherm(true), 1280, 800)
        const tropisch = deel(view, "tropischKeuze")
        const siderisch = deel(view, "siderischKeuze")
        verify(tropisch.checked && !siderisch.checked)
        verify(!deel(view, "ayanamsaKeuze").visible)
        verify(!deel(view, "zodiacOffsetVeld").visible)
        verify(!deel(view, "ophiuchusKeuze").visible)
        mouseClick(siderisch)
        verify(!tropisch.checked && siderisch.checked)
        verify(deel(view, "ayanamsaKeuze").visible)
        verify(deel(view, "zodiacOffsetVeld").visible)
        verify(deel(view, "ophiuchusKeuze").visible)
        mouseClick(siderisch)
        verify(siderisch.checked, "clicking the checked one changes nothing")
        verify(view.vm.isSiderisch)
        mouseClick(tropisch)
        verify(!deel(view, "ayanamsaKeuze").visible)
        verify(!deel(view, "ophiuchusKeuze").visible)
    }

    function test_zonderSlangendragermodusGeenOphiuchus() {
        const view = open(SettingsFabriek.scherm(false), 1280, 800)
        mouseClick(deel(view, "siderischKeuze"))
        verify(deel(view, "ayanamsaKeuze").visible)
        verify(!deel(view, "ophiuchusKeuze").visible)
    }

    function test_deMcIcAsVraagtDeHuizen() {
        const view = open(SettingsFabriek.scherm(), 1280, 800)
        const huizen = deel(view, "laagHouses")
        const mcIc = deel(view, "laagMcIcAssen")
        verify(mcIc.enabled && mcIc.checked)
        mouseClick(huizen)
        verify(!huizen.checked)
        verify(!mcIc.enabled)
        verify(mcIc.checked, "keeps its state while greyed out")
        mouseClick(huizen)
        verify(mcIc.enabled)
        compare(deel(view, "laagRijen").count, 17)
    }

    function test_opslaanBewaartHetHuizensysteemEnSluit() {
        const view = open(SettingsFabriek.scherm(), 1280, hoog)
        const keuze = deel(view, "huisSysteemKeuze")
        compare(keuze.currentText, "Placidus")
        keuze.forceActiveFocus()
        keyClick(Qt.Key_Down)
        compare(keuze.currentText, "Koch")
        compare(view.vm.huisSysteemIndex, 1)
        compare(SettingsFabriek.huisSysteem(), 0, "nothing stored before Save")
        mouseClick(deel(view, "opslaanKnop"))
        werk()
        compare(SettingsFabriek.huisSysteem(), 1)
        compare(SettingsFabriek.gesloten(), 1)
    }

    // A failed save says so beside the save button, where the user looks after pressing it,
    // not in the box of the default place.
    function test_eenMislukteOpslagBlijftInBeeld() {
        const view = open(SettingsFabriek.scherm(), 1280, hoog)
        SettingsFabriek.opslaanFaalt(true)
        const fout = deel(view, "opslaanFout")
        verify(!fout.visible)
        view.vm.huisSysteemIndex = 1
        const knop = deel(view, "opslaanKnop")
        mouseClick(knop)
        werk()
        compare(SettingsFabriek.gesloten(), 0)
        verify(fout.visible)
        compare(fout.text, "De instellingen konden niet worden opgeslagen")
        verify(!deel(view, "foutmelding").visible, "nothing in the place's box")
        const groep = deel(view, "standaardlocatieGroep")
        const formulier = deel(view, "formulier")
        const onderGroep = () => groep.mapToItem(formulier, 0, groep.height).y
        const foutBoven = () => fout.mapToItem(formulier, 0, 0).y
        const knopBoven = () => knop.mapToItem(formulier, 0, 0).y
        tryVerify(() => foutBoven() >= onderGroep(), 5000, "below the place's box")
        verify(foutBoven() + fout.height <= knopBoven() + 0.5 && knopBoven() - (foutBoven() + fout.height) < 24,
               "just above the save button")
        compare(deel(view, "huisSysteemKeuze").currentText, "Koch")
        verify(deel(view, "opslaanKnop").enabled)
    }

    function test_ongeldigeCoordinatenWordenGeweigerd() {
        const view = open(SettingsFabriek.scherm(), 1280, hoog)
        const veld = deel(view, "breedtegraadVeld")
        compare(veld.text, "52,374000")
        veld.forceActiveFocus()
        veld.selectAll()
        keyClick(Qt.Key_A)
        keyClick(Qt.Key_B)
        mouseClick(deel(view, "opslaanKnop"))
        werk()
        const fout = deel(view, "foutmelding")
        verify(fout.visible)
        compare(fout.text, "Ongeldige coördinaten (gebruik decimale graden, bv. 52.37)")
        compare(SettingsFabriek.gesloten(), 0)
        compare(SettingsFabriek.latitude(), 52.374)
    }

    function test_eenGekozenPlaatsVultDeVelden() {
        const view = open(SettingsFabriek.scherm(), 1280, hoog)
        const zoek = deel(view, "PlaceSearchBox")
        zoek.forceActiveFocus()
        keyClick(Qt.Key_U)
        keyClick(Qt.Key_T)
        keyClick(Qt.Key_Return)
        werk()
        const lijst = deel(view, "plaatsSuggesties")
        tryVerify(() => lijst.visible && lijst.count === 1)
        waitForRendering(lijst)
        mouseClick(lijst.itemAtIndex(0))
        compare(deel(view, "plaatsnaamVeld").text, "Utrecht, Nederland")
        compare(deel(view, "breedtegraadVeld").text, "52,090830")
        compare(deel(view, "lengtegraadVeld").text, "5,122220")
        compare(deel(view, "tijdzoneVeld").text, "Europe/Amsterdam")
        verify(!lijst.visible)
        compare(zoek.text, "")
    }

    function test_eenTaalwisselingHerlabeltAlles() {
        const view = open(SettingsFabriek.scherm(), 1280, 800)
        view.vm.huisSysteemIndex = 1
        view.vm.kleurenblindIndex = 2
        TestFabriek.zetTaal("en")
        compare(deel(view, "titel").text, "General chart settings")
        compare(view.vm.schermTitel, "Chart settings")
        // A list given its rows anew shows the chosen one again once the switch is handled.
        tryCompare(deel(view, "kleurenblindKeuze"), "currentText", "Protanopia (red-green, no red cones)")
        compare(deel(view, "opslaanKnop").text, "Save")
        compare(deel(view, "standaardKnop").text, "Default")
        compare(deel(view, "laagZodiacRing").text, "Zodiac ring")
        compare(deel(view, "huisSysteemKeuze").currentIndex, 1)
        compare(deel(view, "zonneboogHuizenKeuze").currentText, "Shift with the arc")
        compare(deel(view, "PlaceSearchBox").placeholderText, "Search city...")
        TestFabriek.zetTaal("nl")
        compare(deel(view, "opslaanKnop").text, "Opslaan")
    }

    function test_hetFormulierIsHoogstens560BreedEnGecentreerd() {
        const breed = open(SettingsFabriek.scherm(), 1280, 800)
        const scroll = deel(breed, "formulierScroll")
        const formulier = deel(breed, "formulier")
        compare(formulier.width, 512)
        compare(formulier.x, (scroll.availableWidth - 560) / 2 + 24)
        const smal = open(SettingsFabriek.scherm(), 480, 600)
        compare(deel(smal, "formulier").width, deel(smal, "formulierScroll").availableWidth - 48)
    }
}
