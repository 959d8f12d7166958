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
