import QtQuick
import QtQuick.Controls
import QtTest
import Vededuvezi

import "../gedeeld"

SchermTest {
    name: "HoroscoopgegevensView"

    function waarde(view, rij) {
        return deel(deel(view, rij), "waarde").text
    }
    // A tab is made when it is first shown: its list is laid out a frame later.
    function rij(view, lijst, naam, i) {
        const l = deel(view, lijst)
        tryVerify(() => l.height > 0, 2000, lijst)
        l.positionViewAtIndex(i, ListView.Contain)
        tryVerify(() => findChild(l, naam + i) !== null, 2000, naam + i)
        return findChild(l, naam + i)
    }

    function test_deGegevensPositiesEnHuizen() {
        const view = open(KaartgegevensFabriek.scherm("gewoon"), 1280, 800)
        compare(deel(view, "tabPaginas").currentIndex, 0)
        compare(waarde(view, "rijNaam"), "Vera")
        // The kind of chart, not its label ("Geboortehoroscoop" in the set-up).
        compare(waarde(view, "rijHoroscooptype"), "Geboortekaart")
        compare(waarde(view, "rijDatum"), "01-01-2000 13:00:00 CET")
        compare(waarde(view, "rijGmt"), "01-01-2000 12:00:00")
        compare(waarde(view, "rijVertex"), "\u2014")
        verify(deel(view, "wiel").visible)
        verify(deel(view, "splitter").visible)

        mouseClick(deel(view, "tabPosities"))
        compare(deel(view, "tabPaginas").currentIndex, 1)
        const lijst = deel(view, "positiesLijst")
        // Sun, Moon, Mars, then the Ascendant and the MC.
        compare(lijst.count, 5)
        const zon = rij(view, "positiesLijst", "planeetRij", 0)
        compare(zon.modelData.naam, "Zon")
        compare(zon.modelData.declinatie, " 23\u00B026'")
        verify(!zon.modelData.isOutOfBounds)
        compare(deel(zon, "oob").text, "")
        const maan = rij(view, "positiesLijst", "planeetRij", 1)
        verify(maan.modelData.isOutOfBounds)
        compare(deel(maan, "oob").text, "OOB")
        compare(deel(maan, "declinatie").color, Stijl.foutTekst)
        const mars = rij(view, "positiesLijst", "planeetRij", 2)
        compare(mars.modelData.retrograde, "R")
        compare(mars.modelData.huis, "9")
        compare(rij(view, "positiesLijst", "planeetRij", 3).modelData.symbool, "Asc")

        mouseClick(deel(view, "tabHuizen"))
        compare(deel(view, "huizenLijst").count, 12)
        const achtste = rij(view, "huizenLijst", "huisRij", 7)
        compare(achtste.modelData.nummer, 8)
        compare(achtste.modelData.heerserKlassiek, "Mars")
        compare(achtste.modelData.heerserModern, "Pluto")
    }

    function test_zonderWielBlijftDeLinkerHelftLeeg() {
        const view = open(KaartgegevensFabriek.scherm("zonder wiel"), 1280, 800)
        verify(!deel(view, "wiel").visible)
        verify(!deel(view, "splitter").visible)
        // The tabs keep the right half.
        const tabs = deel(view, "tabKolom")
        verify(tabs.x > view.width / 3)
    }

    function test_deStatistiekVolgtDeOpties() {
        const view = open(KaartgegevensFabriek.scherm("gewoon"), 1280, 800)
        mouseClick(deel(view, "tabStatistieken"))
        const st = view.vm.statistiek
        // Sun and Moon in Cancer (water), Mars in Sagittarius (fire).
        compare(st.waterPct, "66%")
        compare(st.vuurPct, "33%")
        const ascMc = deel(view, "optieAscMc")
        mouseClick(ascMc)
        verify(st.includeAscMc)
        // The Ascendant at 0° Aries (fire), the MC at 0° Capricorn (earth): 2 of 5 fire.
        compare(st.vuurPct, "40%")
        compare(st.aardeSymb, "MC")
        mouseClick(ascMc)
        verify(!st.includeAscMc)
        compare(st.aardeSymb, "")
    }

    // Each pair of pies stands under the heading of what it divides: elements, modalities,
    // polarities, in the language shown.
    function test_deStatistiekNoemtElkeVerdeling_data() {
        return [{ tag: "nl", koppen: ["Elementen", "Modaliteiten", "Polariteiten"] },
                { tag: "fr", koppen: ["\u00C9l\u00E9ments", "Modes", "Polarit\u00E9s"] }]
    }
    function test_deStatistiekNoemtElkeVerdeling(d) {
        TestFabriek.zetTaal(d.tag)
        try {
            const view = open(KaartgegevensFabriek.scherm("gewoon"), 1280, 800)
            mouseClick(deel(view, "tabStatistieken"))
            const pagina = deel(view, "statistiekPagina")
            const hoogte = (naam) => deel(view, naam).mapToItem(pagina, 0, 0).y
            const koppen = ["kopElementen", "kopModaliteiten", "kopPolariteiten"]
            const blokken = ["elementenAanleg", "modaliteitenAanleg", "polariteitenAanleg"]
            for (let i = 0; i < 3; ++i) {
                const kop = deel(view, koppen[i])
                verify(kop.visible)
                compare(kop.text, d.koppen[i])
                verify(hoogte(koppen[i]) + kop.height <= hoogte(blokken[i]), koppen[i] + " above its pies")
                if (i > 0)
                    verify(hoogte(koppen[i]) > hoogte(blokken[i - 1]), koppen[i] + " below the pies before it")
            }
        } finally {
            TestFabriek.zetTaal("nl")
        }
    }

    // With nearly every point in one element, modality and polarity, each block's glyph list
    // wraps within its block: every glyph shows, in each language, in the window of 1280 × 800
    // and beside the side bar of the smallest window (900 × 600: 670 × 488 for the screen).
    function test_elkeGlyphVanDeStatistiekStaatInBeeld_data() {
        const uit = []
        for (const taal of ["nl", "en", "de", "fr"])
            for (const maat of [[1280, 800], [670, 488]])
                uit.push({ tag: taal + " " + maat[0] + "x" + maat[1], taal: taal, breedte: maat[0], hoogte: maat[1] })
        return uit
    }
    function test_elkeGlyphVanDeStatistiekStaatInBeeld(d) {
        TestFabriek.zetTaal(d.taal)
        try {
            const view = open(KaartgegevensFabriek.scherm("vol"), d.breedte, d.hoogte)
            mouseClick(deel(view, "tabStatistieken"))
            for (const optie of ["optieAscMc", "optieChiron", "optieKnoop"])
                mouseClick(deel(view, optie))
            const st = view.vm.statistiek
            // Ten planets, Chiron and the north node in Cancer, the Ascendant in Aries.
            compare(st.waterSymb.split(" ").length, 12)
            compare(st.hoofdSymb.split(" ").length, 15)
            waitForRendering(view)
            const pagina = deel(view, "statistiekPagina")
            const rechts = pagina.availableWidth
            for (const blokNaam of ["elementenAanleg", "elementenOntwikkeling", "modaliteitenAanleg",
                                    "modaliteitenOntwikkeling", "polariteitenAanleg", "polariteitenOntwikkeling"]) {
                const blok = deel(view, blokNaam)
                let onderVorige = -1
                for (let i = 0; i < blok.rijen.length; ++i) {
                    const wat = blokNaam + " " + i
                    const naam = deel(blok, "naam" + i)
                    const glyphs = deel(blok, "glyphs" + i)
                    compare(glyphs.text, blok.rijen[i].symb, wat)
                    verify(!naam.truncated, wat + ": " + naam.text)
                    verify(!glyphs.truncated, wat + ": " + glyphs.text)
                    // Every line of the list lies inside its own row, the row below starts under it,
                    // and the list ends inside the page.
                    verify(glyphs.contentHeight <= glyphs.height + 0.5, wat + ": " + glyphs.lineCount + " lines")
                    verify(glyphs.contentWidth <= glyphs.width + 0.5, wat + ": " + glyphs.contentWidth + " of " + glyphs.width)
                    verify(glyphs.mapToItem(pagina, glyphs.width, 0).x <= rechts + 0.5, wat + " ends inside the page")
                    const boven = glyphs.mapToItem(pagina, 0, 0).y
                    verify(boven >= onderVorige - 0.5, wat + " under the row before")
                    onderVorige = boven + glyphs.height
                }
                const taart = blok.children[blok.children.length - 1]
                verify(taart.mapToItem(pagina, 0, 0).y >= onderVorige - 0.5, blokNaam + ": the pie below the rows")
            }
        } finally {
            TestFabriek.zetTaal("nl")
        }
    }

    function test_deUitlegOpTweeNiveaus() {
        const view = open(KaartgegevensFabriek.scherm("gewoon"), 1280, 800)
        mouseClick(deel(view, "tabEducatie"))
        compare(deel(view, "tabPaginas").currentIndex, 4)
        verify(!view.vm.educatie.toonBeginner)
        compare(view.vm.educatie.astroloogItems.count, 12)
        compare(view.vm.educatie.beginnerItems.count, 7)
    }

    function test_eenTaalwisselVertaaltKoppenEnRijen() {
        const view = open(KaartgegevensFabriek.scherm("gewoon"), 1280, 800)
        TestFabriek.zetTaal("de")
        compare(deel(view, "tabGegevens").text, "Daten")
        compare(deel(deel(view, "rijRamc"), "waarde").text.indexOf(","), 3)
        mouseClick(deel(view, "tabPosities"))
        compare(rij(view, "positiesLijst", "planeetRij", 0).modelData.naam, "Sonne")
        TestFabriek.zetTaal("nl")
        compare(deel(view, "tabGegevens").text, "Gegevens")
    }
}
