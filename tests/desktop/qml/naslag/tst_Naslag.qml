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

    // After the last section the list ends in the image-credits row: scrolled to the end it
    // stands in view under the last section, and opened it lists the caption of every one of
    // the 64 drawings, each closing with the drawings' credit.
    function test_geschiedenisEindigtMetBeeldverantwoording() {
        for (const niveau of ["niveauAstroloog", "niveauBeginner"]) {
            const view = open(NaslagFabriek.geschiedenis(), 1280, 800)
            if (niveau === "niveauBeginner")
                mouseClick(deel(view, niveau))
            const lijst = deel(view, "sectieLijst")
            lijst.positionViewAtEnd()
            tryVerify(() => lijst.itemAtIndex(lijst.count - 1) !== null, 2000, niveau)
            const laatste = lijst.itemAtIndex(lijst.count - 1)
            const rij = deel(laatste, "beeldverantwoording")
            tryVerify(() => rij.visible && rij.height > 0, 2000, niveau)
            lijst.positionViewAtEnd()
            waitForRendering(lijst)
            const knop = deel(rij, "educatieKnop")
            compare(knop.Accessible.name, "Beeldverantwoording")
            const kop = knop.mapToItem(lijst, 0, 0)
            verify(kop.y >= 0 && kop.y + knop.height <= lijst.height,
                   niveau + ": the credits row in view at " + kop.y + " of " + lijst.height)
            verify(deel(laatste, "educatieKnop").mapToItem(lijst, 0, 0).y < kop.y, niveau + ": below the last section")

            mouseClick(knop)
            verify(rij.rij.isGeopend)
            tryVerify(() => findChild(rij, "educatieAlinea") !== null)
            lijst.positionViewAtEnd()
            let tekst = ""
            for (let i = 0; i < rij.children.length; ++i)
                tekst += alineaTeksten(rij.children[i])
            compare(tekst.split("Tekening: Sternwald.").length - 1, 64, niveau)
        }
    }

    // The texts of the paragraphs under an item, one after the other.
    function alineaTeksten(item) {
        let uit = item.objectName === "educatieAlinea" ? item.text + "\n" : ""
        for (let i = 0; i < item.children.length; ++i)
            uit += alineaTeksten(item.children[i])
        return uit
    }

    // At 900 × 600 the sections keep most of the height: the bars above the list take less
    // than half of it, also with the longest era names.
    function test_geschiedenisLaatBijKleinVensterRuimteVoorDeTekst() {
        for (const taal of ["fr", "de", "nl"]) {
            TestFabriek.zetTaal(taal)
            const view = open(NaslagFabriek.geschiedenis(), 900, 600)
            const lijst = deel(view, "sectieLijst")
            verify(lijst.height >= 360, taal + ": the list is " + lijst.height + " high")
            // Every era stays reachable: the bar scrolls where it is too wide.
            const rol = deel(view, "tijdperkRol")
            verify(rol.contentWidth <= rol.width || rol.ScrollBar.horizontal.visible, taal)
        }
        TestFabriek.zetTaal("nl")
    }
}
