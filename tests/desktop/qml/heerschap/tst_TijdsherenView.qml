import QtQuick
import QtQuick.Controls
import QtTest
import Vededuvezi

import "../gedeeld"

SchermTest {
    name: "TijdsherenView"

    // A test that changes the language leaves Dutch behind, also when it fails.
    function cleanup() {
        TestFabriek.zetTaal("nl")
        werk()
    }

    function items(herhaler) {
        const uit = []
        for (let i = 0; i < herhaler.count; ++i)
            uit.push(herhaler.itemAt(i))
        return uit
    }

    // The rows of a list view, each brought into view to be made.
    function lijstItems(lijst) {
        const uit = []
        for (let i = 0; i < lijst.count; ++i) {
            lijst.positionViewAtIndex(i, ListView.Contain)
            uit.push(lijst.itemAtIndex(i))
        }
        return uit
    }

    // The chart of the factory is a day chart with the Ascendant at 15° Aries, looked at
    // 40 years on: the fifth sign from Aries, Leo, and its lord the Sun.
    function test_elkeTabToontZijnInhoud() {
        const view = open(TijdsherenFabriek.scherm(), 1280, 800)
        werk()
        const paginas = deel(view, "tabPaginas")
        mouseClick(deel(view, "tab0"))
        compare(paginas.currentIndex, 0)
        const huizen = items(deel(view, "huisHeersersRijen"))
        compare(huizen.length, 12)
        compare(huizen[0].modelData.klassiekNaam, "Mars")
        compare(huizen[0].modelData.sectSymbool, "\u2715")   // Mars by day
        compare(huizen[4].modelData.sectSymbool, "\u2605")   // the Sun by day
        // Saturn, ruler of Capricorn and Aquarius, is retrograde.
        verify(findChild(huizen[9], "retrograde").visible)
        verify(!findChild(huizen[0], "retrograde").visible)

        mouseClick(deel(view, "tab2"))
        compare(paginas.currentIndex, 2)
        compare(deel(view, "sectLight").text, "Zon (dag)")
        compare(items(deel(view, "sectRijen")).length, 9)
        verify(items(deel(view, "doryphorieRijen")).length > 0)

        mouseClick(deel(view, "tab3"))
        compare(paginas.currentIndex, 3)
        compare(deel(view, "profectie0").text, "40")
        compare(deel(view, "profectie1").text, "H5")
        compare(deel(view, "profectie2").text, "Zon")
        verify(!deel(view, "quadrantBadge").visible)
        compare(deel(view, "triplActief").text, "Volwassenheid (30\u201360j): Jupiter")
        verify(deel(view, "zrActief1").text.length > 1)
        verify(!deel(view, "firdariaSectie").visible)

        mouseClick(deel(view, "tab7"))
        compare(paginas.currentIndex, 7)
    }

    function test_eenAndereReleasingPeriodeToontHaarTweedeNiveau() {
        // Tall enough for the lists of every level to be in view.
        const view = open(TijdsherenFabriek.scherm(), 1280, 1800)
        werk()
        mouseClick(deel(view, "tab3"))
        const l1 = items(deel(view, "zrL1Rijen"))
        verify(l1.length > 2)
        const actief = view.vm.geselecteerdeL1Index
        verify(actief >= 0)
        verify(l1[actief].modelData.isActief)
        verify(deel(view, "zrDuiding").visible)
        // Another period (here a past one: the list runs twenty years past the day, which
        // Capricorn's 27 years outlast) holds the day in none of its sub-periods.
        const ander = actief === 0 ? 1 : 0
        mouseClick(l1[ander])
        compare(view.vm.geselecteerdeL1Index, ander)
        verify(view.vm.heeftZRL2)
        compare(view.vm.geselecteerdeL2Index, -1)
        verify(!view.vm.heeftZRL3)
        const l2 = items(deel(view, "zrL2Rijen"))
        verify(l2.length > 0)
        mouseClick(l2[0])
        compare(view.vm.geselecteerdeL2Index, 0)
        verify(items(deel(view, "zrL3Rijen")).length > 0)
    }

    // The three lists are off at first; their switches on the settings tab bring them.
    function test_deLijstenVerschijnenMetHunSchakelaar() {
        const view = open(TijdsherenFabriek.scherm(), 1280, 800)
        werk()
        mouseClick(deel(view, "tab6"))
        for (const naam of ["toonFirdaria", "toonDecennials", "toonAgesOfMan"]) {
            const schakelaar = deel(view, naam)
            verify(schakelaar.visible, naam)
            verify(!schakelaar.checked, naam + " off at first")
            mouseClick(schakelaar)
        }
        werk()
        verify(view.vm.toonFirdaria && view.vm.toonDecennials && view.vm.toonAgesOfMan)
        mouseClick(deel(view, "tab3"))
        verify(deel(view, "firdariaSectie").visible)
        const firdaria = items(deel(view, "firdariaRijen"))
        compare(firdaria.map(r => r.modelData.planeet), ["Zon", "Venus", "Mercurius", "Maan", "Saturnus"])
        compare(firdaria.map(r => r.modelData.isActief), [false, false, false, false, true])
        verify(items(deel(view, "decennialsRijen")).length > 0)
        verify(!deel(view, "decennialsMelding").visible)
        compare(items(deel(view, "agesOfManRijen")).length, 7)
        view.vm.toonFirdaria = false
        werk()
        verify(!deel(view, "firdariaSectie").visible)
    }

    // Unticking "Show zodiacal releasing" takes the section away, its separator with it; the
    // aggregate sect score shows on the sect tab while its switch is on.
    function test_deSchakelaarsVanDeInstellingenDoenWatZeZeggen() {
        const view = open(TijdsherenFabriek.scherm(), 1280, 800)
        werk()
        mouseClick(deel(view, "tab3"))
        verify(deel(view, "zrSectie").visible)
        mouseClick(deel(view, "tab6"))
        verify(deel(view, "zrTonen").checked)
        mouseClick(deel(view, "zrTonen"))
        verify(!view.vm.zrTonen)
        mouseClick(deel(view, "sectAggregaat"))
        verify(view.vm.toonSectAggregaatScore)
        werk()
        mouseClick(deel(view, "tab3"))
        verify(!deel(view, "zrSectie").visible)
        verify(!deel(view, "zrTijdlijn").visible)
        mouseClick(deel(view, "tab2"))
        const regel = deel(view, "sectAggregaatRegel")
        verify(regel.visible)
        compare(regel.text, view.vm.sectAggregaatTekst)
        verify(regel.text.startsWith("Totale sektescore: "), regel.text)
        mouseClick(deel(view, "tab6"))
        mouseClick(deel(view, "sectAggregaat"))
        mouseClick(deel(view, "tab2"))
        verify(!deel(view, "sectAggregaatRegel").visible)
    }

    function test_deSekteTabVerdwijntEnDeIndexTeltHemMee() {
        const view = open(TijdsherenFabriek.scherm(), 1280, 800)
        werk()
        mouseClick(deel(view, "tab2"))
        compare(view.vm.actieveTabIndex, 2)
        view.vm.toonSekteTab = false
        compare(view.vm.actieveTabIndex, 0)
        verify(!deel(view, "tab2").visible)
        waitForRendering(view)
        mouseClick(deel(view, "tab3"))
        compare(deel(view, "tabPaginas").currentIndex, 3)
    }

    // What the controls of the tab change is stored and read again by the next screen, the
    // list switches too.
    function test_deKeuzesGaanNaarDeInstellingen() {
        const view = open(TijdsherenFabriek.scherm(), 1280, 800)
        werk()
        mouseClick(deel(view, "tab3"))
        const bron = deel(view, "zrBron")
        bron.currentIndex = 1
        bron.activated(1)
        compare(view.vm.zrBronIndex, 1)
        const levensduur = deel(view, "levensduur")
        levensduur.forceActiveFocus()
        keyClick(Qt.Key_Up)
        compare(view.vm.tripliciteitLevensduurJaren, 93)
        view.vm.toonDecennials = true
        werk()
        const klok = deel(view, "davuviKlok")
        verify(klok.checked)
        mouseClick(klok)
        verify(!view.vm.decennialsDavuviKlok)
        werk()

        const weer = TijdsherenFabriek.opnieuw()
        compare(weer.zrBronIndex, 1)
        compare(weer.tripliciteitLevensduurJaren, 93)
        compare(weer.decennialsDavuviKlok, false)
        compare(weer.toonDecennials, true)
        werk()
    }

    function test_deTekstenVolgenDeTaal() {
        const view = open(TijdsherenFabriek.scherm(), 1280, 800)
        werk()
        mouseClick(deel(view, "tab3"))
        TestFabriek.zetTaal("en")
        werk()
        compare(deel(view, "tab3").text, "Time lords")
        compare(deel(view, "profectie2").text, "Sun")
        TestFabriek.zetTaal("nl")
        werk()
        compare(deel(view, "tab3").text, "Tijdsheren")
    }

    function test_circumambulatieMetHaarInstellingen() {
        const view = open(TijdsherenFabriek.scherm(), 1280, 800)
        werk()
        mouseClick(deel(view, "tab4"))
        compare(deel(view, "tabPaginas").currentIndex, 4)
        verify(!deel(view, "circumInstellingen").visible)
        verify(!deel(view, "circumTabel").visible)
        mouseClick(deel(view, "toonCircumambulatie"))
        werk()
        verify(view.vm.toonCircumambulatie)
        verify(deel(view, "circumInstellingen").visible)
        // The settings just shown are laid out in the next frame; click them after it.
        waitForRendering(view)
        const rijen = lijstItems(deel(view, "circumTabel"))
        verify(rijen.length > 0)
        // The default releasers: Ascendant, Sun, Moon and the Lot of Fortune, in that order.
        compare(rijen[0].modelData.loslaterNaam, "Ascendant")
        verify(rijen.some(r => r.modelData.isActief))
        verify(!deel(view, "mundaanHint").visible)
        mouseClick(deel(view, "circumStralen1"))
        compare(view.vm.circumStralen, 1)
        verify(deel(view, "mundaanHint").visible)
        // The zodiac is shown, not chosen.
        verify(!deel(view, "circumZodiak1").enabled)
        mouseClick(deel(view, "circumModus1"))
        werk()
        compare(view.vm.circumModus, 1)
        verify(deel(view, "hylegSuggestie").visible)
        verify(deel(view, "hylegSuggestie").text.indexOf("Hyleg") >= 0)
    }

    // At the smallest window, in the longest languages, every choice of the circumambulation's
    // settings stands inside the settings: the long rows wrap instead of running off the edge;
    // the table below them keeps its room, the tab scrolling.
    function test_deKeuzesVanDeCircumambulatieBlijvenBinnenDeRand() {
        const view = open(TijdsherenFabriek.scherm(), 900, 600)
        werk()
        mouseClick(deel(view, "tab4"))
        if (!view.vm.toonCircumambulatie)
            mouseClick(deel(view, "toonCircumambulatie"))
        werk()
        const instellingen = deel(view, "circumInstellingen")
        const groepen = [ [ "circumModus", 2 ], [ "circumGrenzen", view.vm.circumGrenzenNamen.length ],
                          [ "circumSleutel", view.vm.circumSleutelNamen.length ],
                          [ "circumCoordinaat", view.vm.circumCoordinaatNamen.length ],
                          [ "circumStralen", view.vm.circumStralenNamen.length ],
                          [ "circumZodiak", view.vm.circumZodiakNamen.length ] ]
        for (const taal of [ "de", "fr" ]) {
            TestFabriek.zetTaal(taal)
            werk()
            waitForRendering(view)
            for (const [naam, aantal] of groepen) {
                verify(aantal > 0, naam)
                for (let i = 0; i < aantal; ++i) {
                    const knop = deel(view, naam + i)
                    const rand = knop.mapToItem(instellingen, knop.width, 0).x
                    verify(rand <= instellingen.width,
                           taal + ": " + knop.text + " ends at " + rand + " of " + instellingen.width)
                }
            }
            // Below the settings the tab scrolls to a table with room for its rows.
            const tabel = deel(view, "circumTabel")
            verify(tabel.height >= 200, taal + ": a table " + tabel.height + " high")
        }
    }

    function test_deHeatMapKeuzeToontHaarNamenInHetSmalstePaneel() {
        const view = open(TijdsherenFabriek.scherm(), 900, 600)
        werk()
        mouseClick(deel(view, "tab1"))
        werk()
        const keuze = deel(view, "heatMapKeuze")
        for (const taal of [ "de", "fr" ]) {
            TestFabriek.zetTaal(taal)
            werk()
            verify(keuze.count > 1, taal)
            for (let i = 0; i < keuze.count; ++i) {
                keuze.currentIndex = i
                waitForRendering(view)
                const tekst = keuze.contentItem
                const ruimte = tekst.width - tekst.leftPadding - tekst.rightPadding
                verify(tekst.contentWidth <= ruimte + 0.5,
                       taal + ": \"" + keuze.displayText + "\" needs " + tekst.contentWidth + " of " + ruimte)
            }
        }
    }

    function test_instellingenEnGeschiedenis() {
        const view = open(TijdsherenFabriek.scherm(), 1280, 800)
        werk()
        mouseClick(deel(view, "tab6"))
        compare(deel(view, "tabPaginas").currentIndex, 6)
        compare(deel(view, "instellingZrNiveaus").count, 3)
        compare(deel(view, "instellingZrNiveaus").currentText, "3")
        mouseClick(deel(view, "toonSekteTab"))
        verify(!view.vm.toonSekteTab)
        verify(!deel(view, "tab2").visible)
        mouseClick(deel(view, "tab5"))
        compare(deel(view, "tabPaginas").currentIndex, 5)
        verify(deel(view, "stromingIntroductie").text.length > 0)
        werk()
        const weer = TijdsherenFabriek.opnieuw()
        compare(weer.toonSekteTab, false)
        werk()
    }
}
