import QtQuick
import QtQuick.Controls
import QtTest
import Vededuvezi

import "../gedeeld"

SchermTest {
    name: "Naslag"

    function test_begrippenLetterbalkZoekenEnWissen() {
        const view = open(NaslagFabriek.begrippen(), 1280, 800)
        // The 84 Dutch terms begin with 22 letters; none with K, Q, X or Y.
        compare(deel(view, "groepenLijst").count, 22)
        verify(deel(view, "letterA").enabled)
        verify(deel(view, "letterZ").enabled)
        verify(!deel(view, "letterK").enabled)
        verify(!deel(view, "letterQ").enabled)
        verify(!deel(view, "wisKnop").visible)
        verify(!deel(view, "geenResultaten").visible)

        const zoek = deel(view, "zoekVeld")
        zoek.forceActiveFocus()
        keyClick(" ")
        verify(deel(view, "wisKnop").visible)
        compare(deel(view, "groepenLijst").count, 22)
        for (const c of "xyzzy") keyClick(c)
        verify(deel(view, "geenResultaten").visible)
        verify(!deel(view, "groepenLijst").visible)
        verify(!deel(view, "letterA").enabled)

        mouseClick(deel(view, "wisKnop"))
        compare(zoek.text, "")
        verify(!deel(view, "wisKnop").visible)
        verify(deel(view, "groepenLijst").visible)
        compare(deel(view, "groepenLijst").count, 22)
    }

    function test_begrippenEenLetterBrengtZijnGroepInBeeld() {
        const view = open(NaslagFabriek.begrippen(), 1280, 400)
        const lijst = deel(view, "groepenLijst")
        compare(lijst.contentY, lijst.originY)
        mouseClick(deel(view, "letterC"))
        tryVerify(() => lijst.contentY > lijst.originY)
        const eerste = lijst.itemAt(0, lijst.contentY + 1)
        compare(eerste.modelData.letter, "C")
    }

    function test_geschiedenisNiveauEnTijdperken() {
        const view = open(NaslagFabriek.geschiedenis(), 1280, 800)
        const lijst = deel(view, "sectieLijst")
        verify(deel(view, "niveauAstroloog").checked)
        compare(lijst.count, 66)
        for (let i = 0; i < 7; ++i) verify(deel(view, "tijdperk" + i).enabled)
        compare(deel(view, "tijdperk0").text, "Oudheid")

        mouseClick(deel(view, "niveauBeginner"))
        verify(view.vm.toonBeginner)
        compare(lijst.count, 53)

        const zoek = deel(view, "zoekVeld")
        zoek.forceActiveFocus()
        for (const c of "EISINGA") keyClick(c)
        compare(lijst.count, 1)
        verify(!deel(view, "tijdperk0").enabled)
        verify(deel(view, "tijdperk3").enabled)
        verify(deel(view, "wisKnop").visible)
        for (const c of "qqq") keyClick(c)
        verify(deel(view, "geenResultaten").visible)
        verify(!lijst.visible)
        mouseClick(deel(view, "terugKnop"))
        compare(NaslagFabriek.terugGeroepen(), 1)
    }

    // An opened section shows its drawing, once drawn, above its text, with the caption.
    function test_geschiedenisOpenSectieToontTekening() {
        const view = open(NaslagFabriek.geschiedenis(), 1280, 800)
        const lijst = deel(view, "sectieLijst")
        const eerste = lijst.itemAtIndex(0)
        verify(eerste)
        eerste.item.rij.isGeopend = true
        tryVerify(() => TestFabriek.wachtend() > 0)
        TestFabriek.voerWerkUit()
        tryVerify(() => eerste.item.heeftAfbeelding)
        const beeld = deel(eerste, "afbeeldingBeeld")
        tryVerify(() => beeld.visible && beeld.width > 0 && beeld.height > 0)
        const bijschrift = deel(eerste, "afbeeldingBijschrift")
        verify(bijschrift.visible)
        verify(bijschrift.text.endsWith("Tekening: Sternwald."))
    }
}
