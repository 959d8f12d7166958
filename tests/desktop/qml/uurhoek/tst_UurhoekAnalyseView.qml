import QtQuick
import QtQuick.Controls
import QtTest
import Vededuvezi

import "../gedeeld"

SchermTest {
    name: "UurhoekAnalyseView"

    // Scrolls the analysis column until the item is in view, for a click on it.
    function inBeeld(view, item) {
        const vlak = deel(view, "analyseKolom").contentItem
        // The rows a run filled are laid out first.
        waitForRendering(view)
        const y = item.mapToItem(vlak.contentItem, 0, 0).y
        vlak.contentY = Math.max(0, Math.min(y - 40, vlak.contentHeight - vlak.height))
        waitForRendering(view)
        return item
    }

    // The badge of the total weight is green above 0, red below and grey at 0, whatever the
    // verdict's own colour.
    function badgeKleur(view) {
        const totaal = parseInt(view.vm.oordeelScoreTekst)
        const kleur = totaal > 0 ? "#43A047" : totaal < 0 ? "#E53935" : "#9E9E9E"
        return Stijl.leesbaar(kleur, deel(view, "verdictKaart").color).toString()
    }

    function test_hetOordeelVerschijntEnHetHuisIsTeKiezen() {
        const view = open(UurhoekFabriek.scherm("trigon"), 1280, 800)
        verify(deel(view, "bezig").visible)
        verify(!deel(view, "herberekenKnop").enabled)
        compare(deel(view, "verdict").text, "")
        werk()
        verify(!deel(view, "bezig").visible)
        verify(deel(view, "herberekenKnop").enabled)
        compare(deel(view, "vraag").text, "Komt het contract rond?")
        verify(deel(view, "verdict").text.length > 0)
        compare(deel(view, "score").color.toString(), badgeKleur(view))
        compare(deel(view, "scoreTekst").text, view.vm.oordeelScoreTekst)
        verify(view.vm.perfectieItems.count > 0)
        verify(!deel(view, "geenAspecten").visible)
        // The receptions' expander shows only with receptions.
        compare(deel(view, "recepties").visible, view.vm.uurhoekReceptieRijen.length > 0)

        const huis = deel(view, "huisKeuze")
        compare(huis.currentIndex, 6)
        huis.currentIndex = 9
        huis.activated(9)
        compare(view.vm.geselecteerdHuisIndex, 9)
        // The old judgement is gone while the new one computes.
        compare(deel(view, "verdict").text, "")
        werk()
        verify(deel(view, "verdict").text.length > 0)
    }

    function test_zonderAspectenEnZonderWaarschuwingen() {
        const view = open(UurhoekFabriek.scherm("leeg"), 1280, 800)
        werk()
        verify(view.vm.heeftResultaat)
        // No aspect rows; the planetary day and hour may still be listed.
        verify(view.vm.geenSignificatorAspecten)
        verify(deel(view, "geenAspecten").visible)
        // No perfection reads no, in the verdict's red, while the weight keeps its own sign.
        compare(deel(view, "verdict").color.toString(),
                Stijl.leesbaar(view.vm.oordeelVerdictKleur, deel(view, "verdictKaart").color).toString())
        compare(deel(view, "score").color.toString(), badgeKleur(view))
        verify(deel(view, "herberekenKnop").visible)
        compare(deel(view, "geenWaarschuwingen").visible, view.vm.radicaliteitItems.count === 0)
    }

    function test_moietyKolommenAlleenMetMoietyOrbs() {
        const view = open(UurhoekFabriek.scherm("trigon"), 1280, 800)
        werk()
        mouseClick(inBeeld(view, deel(view, "klassiekeVerfijningen").kop))
        const kolommen = deel(view, "moietyKolommen")
        const eigen = deel(view, "kolomVazudEigen")
        const anderen = deel(view, "kolomVolgensAnderen")
        verify(!kolommen.enabled)
        verify(eigen.checked && !anderen.checked)
        mouseClick(inBeeld(view, deel(view, "moietyOrb")))
        verify(view.vm.gebruikMoietyOrb)
        verify(kolommen.enabled)
        mouseClick(inBeeld(view, anderen))
        verify(view.vm.gebruikAndereKolom)
        verify(!eigen.checked && anderen.checked)
        werk()
    }

    function test_vasteSterrenAlleenWanneerGevraagd() {
        const view = open(UurhoekFabriek.scherm("trigon"), 1280, 800)
        werk()
        // The hand-made chart has no star longitudes: no conjunctions.
        compare(view.vm.vasteSterItems.count, 0)
        verify(!deel(view, "geenSterren").visible)
        mouseClick(inBeeld(view, deel(view, "toonVasteSterren")))
        verify(view.vm.toonVasteSterren)
        verify(deel(view, "geenSterren").visible)
    }

    function test_eenOptieEnEenLotTraditieRekenenOpnieuw() {
        const view = open(UurhoekFabriek.scherm("trigon"), 1280, 800)
        werk()
        mouseClick(inBeeld(view, deel(view, "moderneModus").kop))
        const chiron = deel(view, "optie_chiron")
        verify(!chiron.checked)
        mouseClick(inBeeld(view, chiron))
        verify(chiron.checked)
        verify(view.vm.isBezig)
        werk()
        verify(!view.vm.isBezig)

        mouseClick(inBeeld(view, deel(view, "lotTradities").kop))
        const traditie = deel(view, "lotTraditie1")
        verify(traditie.count >= 2)
        const anders = traditie.currentIndex === 0 ? 1 : 0
        traditie.currentIndex = anders
        traditie.activated(anders)
        compare(view.vm.lotTraditieRijen.at(1).gekozenIndex, anders)
        verify(view.vm.isBezig)
        werk()

        TestFabriek.zetTaal("en")
        werk()
        compare(chiron.text, "Chiron as extra point")
        compare(deel(view, "huisKeuze").displayText, "7 — Partner, marriage, open enemies")
        verify(chiron.checked)
        TestFabriek.zetTaal("nl")
        werk()
    }
}
