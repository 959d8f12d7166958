import QtQuick
import QtQuick.Controls
import QtTest
import Vededuvezi

import "../gedeeld"

// The chart of DigniteitenFabriek: Sun 12° Aries, Moon 2° Virgo, Ascendant 2° Libra, MC 20°
// Taurus, the other planets at 0° Aries, equal houses from the Ascendant (a day chart).
SchermTest {
    name: "DigniteitenView"

    function cleanup() { TestFabriek.zetTaal("nl") }

    function items(herhaler) {
        const uit = []
        for (let i = 0; i < herhaler.count; ++i)
            uit.push(herhaler.itemAt(i))
        return uit
    }

    function test_elkeTabToontZijnRijen() {
        const view = open(DigniteitenFabriek.scherm(), 1280, 800)
        werk()
        const paginas = deel(view, "tabPaginas")
        // House rulers: Libra on the Ascendant is Venus's; the Sun (12° Aries) is the
        // almuten of the 7th cusp at 2° Aries: exaltation 4 + fire day triplicity 3.
        mouseClick(deel(view, "tab0"))
        compare(paginas.currentIndex, 0)
        const huizen = items(deel(view, "huisHeersersRijen"))
        compare(huizen.length, 12)
        compare(huizen[0].modelData.klassiekNaam, "Venus")
        compare(huizen[6].modelData.klassiekNaam, "Mars")
        compare(huizen[6].modelData.almutenNaam, "Zon")
        // The sign table: twelve signs, Aries first with Mars in domicile.
        mouseClick(deel(view, "tab2"))
        const tekens = items(deel(view, "waardighedenRijen"))
        compare(tekens.length, 12)
        compare(tekens[0].modelData.teken, "Ram")
        compare(tekens[0].modelData.domicilie, "Mars")
        verify(deel(view, "gezichtenRing").visible)
        // Accidental: Sun to Saturn, the Sun angular in the 7th (5) and in the day's sect.
        mouseClick(deel(view, "tab3"))
        compare(paginas.currentIndex, 3)
        const planeten = items(deel(view, "accidenteelRijen"))
        compare(planeten.length, 7)
        compare(planeten[0].modelData.planeet, "Zon")
        compare(planeten[0].modelData.huis, "7")
        compare(planeten[0].modelData.sect, "\u2605")
        compare(planeten[1].modelData.sect, "\u2715")
        // Without planetary-day service there are no hours to show.
        verify(!deel(view, "planetaireUren").visible)
        // Almuten per cusp: the 1st at 2° Libra is Saturn's (4 + 3 + 2 = 9).
        mouseClick(deel(view, "tab4"))
        const cusps = items(deel(view, "almutenPerCuspRijen"))
        compare(cusps.length, 12)
        compare(cusps[0].modelData.almutenNaam, "Saturnus")
        compare(cusps[0].modelData.score, "+9")
        // Almuten Figuris: the candidates highest first, the first with its reading.
        mouseClick(deel(view, "tab5"))
        const figuris = items(deel(view, "almutenFigurisRijen"))
        compare(figuris.length, 7)
        verify(figuris[0].modelData.interpretatie.length > 0)
        compare(figuris[1].modelData.interpretatie, "")
        // Lord of the Geniture: Saturn, with the breakdown that chose it and its total.
        mouseClick(deel(view, "tab6"))
        compare(deel(view, "lordOfGeniture").text, "Saturnus")
        const lord = items(deel(view, "lordOfGenitureRijen"))
        compare(lord.length, 1)
        verify(lord[0].text.indexOf("\u03A3 +14") > 0)
        // History, settings, education.
        mouseClick(deel(view, "tab7"))
        compare(paginas.currentIndex, 7)
        // The checked tab is set in bold: the strip settles before the next click.
        waitForRendering(view)
        mouseClick(deel(view, "tab8"))
        verify(deel(view, "toonAccidenteel").checked)
        mouseClick(deel(view, "tab9"))
        compare(paginas.currentIndex, 9)
    }

    function test_hetVerbergenVanDeGekozenTabGaatNaarDeEerste() {
        const view = open(DigniteitenFabriek.scherm(), 1280, 800)
        werk()
        const paginas = deel(view, "tabPaginas")
        mouseClick(deel(view, "tab3"))
        compare(paginas.currentIndex, 3)
        view.vm.toonAccidenteel = false
        compare(view.vm.actieveTabIndex, 0)
        compare(paginas.currentIndex, 0)
        verify(!deel(view, "tab3").visible)
        // The others keep their numbers.
        mouseClick(deel(view, "tab4"))
        compare(paginas.currentIndex, 4)
        mouseClick(deel(view, "tab8"))
        verify(!deel(view, "toonAccidenteel").checked)
        mouseClick(deel(view, "toonAccidenteel"))
        verify(deel(view, "tab3").visible)
        compare(paginas.currentIndex, 8)
        // Another tab stays when one that is not shown goes.
        mouseClick(deel(view, "toonLordOfGeniture"))
        verify(!deel(view, "tab6").visible)
        compare(paginas.currentIndex, 8)
        werk()
    }

    // A heading is as wide as its text in every language: none is cut off ("Hou…" in English,
    // "Mai…" in French) and none runs into the next ("ZeichenKlassisch" in German).
    function test_geenKolomkopIsAfgekapt_data() {
        return [ { tag: "en", taal: "en" }, { tag: "de", taal: "de" }, { tag: "fr", taal: "fr" } ]
    }
    function test_geenKolomkopIsAfgekapt(data) {
        TestFabriek.zetTaal(data.taal)
        const view = open(DigniteitenFabriek.scherm(), 1280, 800)
        werk()
        const koppen = [[0, "huisKop"], [2, "tekenKop"]]
        for (const [tab, naam] of koppen) {
            mouseClick(deel(view, "tab" + tab))
            waitForRendering(view)
            const kop = deel(view, naam)
            verify(kop.children.length > 4)
            for (let i = 0; i < kop.children.length; ++i) {
                const cel = kop.children[i]
                verify(!cel.truncated, naam + " " + i + " \"" + cel.text + "\" is cut off")
                verify(cel.width >= cel.implicitWidth, naam + " " + i + " \"" + cel.text + "\" overruns its column")
            }
        }
    }

    // The sign table is wider than its place: its scroll bar stands right under its last row
    // (not at the bottom of the tab, under the faces ring), and scrolled to its end the table
    // shows its last heading whole. The same in the window of 1280 × 800 and beside the side bar
    // of the smallest one.
    function test_deBalkVanDeTekentabelStaatOnderDeTabel_data() {
        const uit = []
        for (const taal of ["nl", "en", "de", "fr"])
            for (const maat of [[1050, 688], [670, 488]])
                uit.push({ tag: taal + " " + maat[0] + "x" + maat[1], taal: taal, breedte: maat[0], hoogte: maat[1] })
        return uit
    }
    function test_deBalkVanDeTekentabelStaatOnderDeTabel(d) {
        TestFabriek.zetTaal(d.taal)
        const view = open(DigniteitenFabriek.scherm(), d.breedte, d.hoogte)
        werk()
        mouseClick(deel(view, "tab2"))
        waitForRendering(view)
        const tabel = deel(view, "waardighedenTabel")
        const balk = tabel.ScrollBar.horizontal
        tryVerify(() => tabel.width > 0 && tabel.contentWidth > tabel.width, 2000, "a table wider than its place")
        verify(balk.visible && balk.policy === ScrollBar.AlwaysOn, "its scroll bar shows")
        const rijen = items(deel(view, "waardighedenRijen"))
        compare(rijen.length, 12)
        const laatste = rijen[rijen.length - 1]
        const onderRij = laatste.mapToItem(view, 0, laatste.height).y
        const balkBoven = balk.mapToItem(view, 0, 0).y
        verify(balkBoven >= onderRij - 0.5 && balkBoven <= onderRij + 12,
               "the bar at " + balkBoven + " right under the last row at " + onderRij)
        verify(deel(view, "gezichtenRing").mapToItem(view, 0, 0).y >= balkBoven + balk.height - 0.5, "the ring below the bar")

        // Scrolled to its column, the last heading shows whole.
        const kop = deel(view, "tekenKop")
        const termen = kop.children[kop.children.length - 1]
        compare(termen.text, view.vm.Strings.KolTermen)
        verify(!termen.truncated)
        tabel.contentX = Math.min(termen.mapToItem(tabel.contentItem, 0, 0).x, tabel.contentWidth - tabel.width)
        waitForRendering(view)
        const links = tabel.mapToItem(view, 0, 0).x
        verify(termen.mapToItem(view, 0, 0).x >= links - 0.5, "the last heading begins in view")
        verify(termen.mapToItem(view, termen.implicitWidth, 0).x <= links + tabel.width + 0.5, "the last heading ends in view")
    }

    // Beside the side bar of the smallest window in French the frame with its options is
    // taller than the screen's half: the screen scrolls as a page and the tabs keep a third
    // of the height.
    function test_bijHetKleinsteVensterHoudenDeTabsEenDerdeVanDeHoogte() {
        TestFabriek.zetTaal("fr")
        const view = open(DigniteitenFabriek.scherm(), 670, 488)
        werk()
        const paginas = deel(view, "tabPaginas")
        verify(paginas.height >= view.height / 3, "the tabs are " + paginas.height + " high in " + view.height)
    }

    function test_deKopVanDeAccidenteleTabelVolgtZijwaarts() {
        const view = open(DigniteitenFabriek.scherm(), 900, 600)
        werk()
        mouseClick(deel(view, "tab3"))
        const kop = deel(view, "accidenteelKop")
        const tabel = deel(view, "accidenteelTabel")
        tryVerify(() => tabel.width > 0 && tabel.contentWidth > tabel.width)
        const kopY = kop.mapToItem(view, 0, 0).y
        compare(kop.x, 12)
        tabel.contentX = 60
        compare(kop.x, 12 - 60)
        tabel.contentY = Math.max(0, tabel.contentHeight - tabel.height)
        compare(kop.mapToItem(view, 0, 0).y, kopY)
        tabel.contentX = tabel.contentWidth - tabel.width
        compare(kop.x, 12 - tabel.contentX)
    }

    function test_deTabWordtOnthoudenEnDeKopSchakelaarsLopenMee() {
        const view = open(DigniteitenFabriek.scherm(), 1280, 800)
        werk()
        verify(!deel(view, "wisselDigniteiten").enabled)
        verify(deel(view, "wisselHeerschap").enabled)
        mouseClick(deel(view, "tab5"))
        const tweede = open(DigniteitenFabriek.opnieuw(), 1280, 800)
        werk()
        compare(tweede.vm.actieveTabIndex, 5)
        compare(deel(tweede, "tabPaginas").currentIndex, 5)
        // The significator set of the header and of the settings tab are one choice.
        const kopKeuze = deel(tweede, "almutenSetKop")
        mouseClick(deel(tweede, "tab8"))
        const instelling = deel(tweede, "almutenSetKeuze")
        tweede.vm.almutenSetIndex = 1
        compare(kopKeuze.currentIndex, 1)
        compare(instelling.currentIndex, 1)
        werk()
    }

    function test_deTekstenVolgenDeTaal() {
        const view = open(DigniteitenFabriek.scherm(), 1280, 800)
        werk()
        mouseClick(deel(view, "tab6"))
        TestFabriek.zetTaal("en")
        werk()
        compare(deel(view, "tab2").text, "Dignities")
        compare(deel(view, "lordOfGeniture").text, "Saturn")
        TestFabriek.zetTaal("nl")
        werk()
    }
}
