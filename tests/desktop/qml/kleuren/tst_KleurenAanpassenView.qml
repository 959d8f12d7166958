import QtQuick
import QtQuick.Controls
import QtTest
import Vededuvezi

import "../gedeeld"

SchermTest {
    name: "KleurenAanpassenView"

    function rijVan(view, groep, index) {
        const g = deel(view, groep)
        const velden = []
        zoekVelden(g, velden)
        return velden[index]
    }
    function zoekVelden(item, uit, naam) {
        for (let i = 0; i < item.children.length; ++i) {
            const c = item.children[i]
            if (c.objectName === (naam || "hexInvoer")) uit.push(c)
            zoekVelden(c, uit, naam)
        }
    }

    function test_eenStaalOpentHetPaletEnEenKeuzeKomtInDeRij() {
        const view = open(KleurenFabriek.scherm(), 1280, 800)
        const stalen = []
        zoekVelden(deel(view, "groepStructuur"), stalen, "staal")
        verify(stalen.length > 0)
        const kiezer = findChild(view, "kleurKiezer")
        verify(!kiezer.opened)
        mouseClick(stalen[0])
        tryVerify(() => kiezer.opened)
        const keuzes = []
        zoekVelden(kiezer.contentItem, keuzes, "paletStaal")
        verify(keuzes.length > 1)
        const gekozen = keuzes[1].modelData
        verify(gekozen.toUpperCase() !== "#101010")
        mouseClick(keuzes[1])
        tryVerify(() => !kiezer.opened)
        compare(view.vm.structuurRijen.at(0).hexWaarde.toUpperCase(), gekozen.toUpperCase())
        compare(rijVan(view, "groepStructuur", 0).text.toUpperCase(), gekozen.toUpperCase())
    }

    function test_eenIngebouwdSchemaIsAlleenTeLezen() {
        const view = open(KleurenFabriek.scherm(), 1280, 800)
        const lijst = deel(view, "schemaLijst")
        compare(lijst.count, 6)
        compare(lijst.currentIndex, 4)
        verify(!deel(view, "ingebouwdMelding").visible)
        verify(deel(view, "hernoemKnop").enabled)

        lijst.itemAtIndex(1).clicked()
        compare(view.vm.geselecteerdeIndex, 1)
        verify(deel(view, "ingebouwdMelding").visible)
        verify(!deel(view, "hernoemKnop").enabled)
        // Read only, but every colour is shown in full: the swatch is not greyed and opens
        // no palette, the entry takes no typing, the groups still open and close.
        const stalen = [], velden = []
        zoekVelden(deel(view, "groepStructuur"), stalen, "staal")
        zoekVelden(deel(view, "groepStructuur"), velden)
        verify(stalen.length > 0)
        compare(stalen[0].opacity, 1.0)
        verify(!stalen[0].enabled)
        verify(velden[0].readOnly)
        verify(!deel(view, "pasToeOpAlleKnop").enabled)
        mouseClick(stalen[0])
        verify(!findChild(view, "kleurKiezer").opened)
        verify(!deel(view, "verwijderKnop").enabled)
        verify(deel(view, "nieuwSchemaKnop").enabled)
        verify(deel(view, "opslaanKnop").enabled)
        // The padlock marks the built-in schemes only.
        verify(findChild(lijst.itemAtIndex(1), "slot").visible)
        verify(!findChild(lijst.itemAtIndex(4), "slot").visible)
    }

    function test_eenGetypteKleurDieNietLeestBlijftGemarkeerdEnWordtNietOpgeslagen() {
        const view = open(KleurenFabriek.scherm(), 1280, 800)
        const veld = rijVan(view, "groepStructuur", 0)
        compare(veld.text, "#101010")
        veld.forceActiveFocus()
        veld.selectAll()
        keyClick(Qt.Key_Delete)
        keyClick("#")
        keyClick("1")
        keyClick("2")
        compare(veld.text, "#12")
        verify(Qt.colorEqual(veld.color, Stijl.foutTekst))
        compare(view.vm.structuurRijen.at(0).hexWaarde, "#101010")
        compare(view.vm.structuurRijen.at(0).isGeldig, false)
        for (const c of "3456") keyClick(c)
        compare(view.vm.structuurRijen.at(0).hexWaarde, "#123456")
        mouseClick(deel(view, "opslaanKnop"))
        werk()
        compare(KleurenFabriek.terugGeroepen(), 1)
        compare(KleurenFabriek.opgeslagenAchtergrond(0), "#123456")
        compare(KleurenFabriek.actiefSchema(), "Rood")
    }

    function test_deEntryNeemtHoogstNegenTekens() {
        const view = open(KleurenFabriek.scherm(), 1280, 800)
        const veld = rijVan(view, "groepStructuur", 1)
        veld.forceActiveFocus()
        veld.selectAll()
        keyClick(Qt.Key_Delete)
        for (const c of "#80FF00001") keyClick(c)
        compare(veld.text, "#80FF0000")
        compare(view.vm.structuurRijen.at(1).hexWaarde, "#80FF0000")
    }

    function test_nieuwEnVerwijderen() {
        const view = open(KleurenFabriek.scherm(), 1280, 800)
        const lijst = deel(view, "schemaLijst")
        KleurenFabriek.zetNaam("Paars")
        mouseClick(deel(view, "nieuwSchemaKnop"))
        compare(lijst.count, 7)
        compare(lijst.currentIndex, 6)
        mouseClick(deel(view, "verwijderKnop"))
        compare(lijst.count, 6)
        compare(lijst.currentIndex, 5)
        mouseClick(deel(view, "annulerenKnop"))
        compare(KleurenFabriek.terugGeroepen(), 1)
    }

    function test_alleenDeEersteGroepIsOpenEnPerTekenBlijftDicht() {
        const view = open(KleurenFabriek.scherm(), 1280, 800)
        verify(deel(view, "groepStructuur").open)
        verify(!deel(view, "groepAssen").open)
        const dierenriem = deel(view, "groepDierenriem")
        verify(!dierenriem.open)
        mouseClick(dierenriem.kop)
        verify(dierenriem.open)
        verify(!deel(view, "groepPerTeken").open)
    }
}
