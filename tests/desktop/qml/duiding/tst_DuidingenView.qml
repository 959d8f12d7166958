import QtQuick
import QtQuick.Controls
import QtTest
import Vededuvezi

import "../gedeeld"

SchermTest {
    name: "DuidingenView"

    // The row of a list at `i`, made by scrolling it into view.
    function regel(lijst, i) {
        lijst.positionViewAtIndex(i, ListView.Beginning)
        waitForRendering(lijst)
        return findChild(lijst, "regel" + i)
    }
    function zoekRegel(lijst, begin) {
        for (let i = 0; i < lijst.count; ++i) {
            const r = regel(lijst, i)
            if (r !== null && r.modelData.tekst.startsWith(begin))
                return r
        }
        return null
    }

    function test_hetRapportHetVerhaalEnDeUitleg() {
        const view = open(DuidingFabriek.scherm("radix"), 1280, 800)
        verify(deel(view, "rapportBezig").visible)
        werk()
        verify(!deel(view, "rapportBezig").visible)
        verify(deel(view, "wiel").visible)
        compare(deel(view, "kaartContext").text, "Geboortekaart \u00B7 Placidus")
        verify(deel(view, "kopieerKnop").visible)
        verify(!deel(view, "rapportReden").visible)

        const rapport = deel(view, "rapport")
        verify(rapport.visible)
        compare(regel(rapport, 0).text, "Inleiding")
        compare(regel(rapport, 0).font.weight, Font.Bold)
        const zon = zoekRegel(rapport, "Zon in Ram")
        verify(zon !== null, "the Sun's section")
        compare(zon.text, "Zon in Ram \u00B7 1e huis")
        verify(zoekRegel(rapport, "Mars in Weegschaal \u00B7 7e huis") !== null)
        const aspecten = zoekRegel(rapport, "Aspecten")
        verify(aspecten !== null, "a heading inside a section")
        compare(aspecten.font.weight, Font.DemiBold)

        mouseClick(deel(view, "tabVerhaal"))
        compare(deel(view, "tabPaginas").currentIndex, 1)
        compare(view.vm.actieveTabIndex, 1)
        verify(deel(view, "themaBalk").visible)
        const thema = deel(view, "themaKeuze")
        compare(thema.count, 13)
        compare(thema.displayText, "Volledige duiding")
        // The Sun in Aries' story sentence holds a bold span: shown formatted, without its tags.
        const verhaal = deel(view, "verhaal")
        const vet = zoekRegel(verhaal, "Je Zon zet het liefst de eerste stap.")
        verify(vet !== null, "the Sun's story paragraph")
        verify(vet.modelData.tekst.indexOf("[b]Er zit een drang") > 0)
        verify(vet.text.indexOf("Er zit een drang") > 0)
        compare(vet.text.indexOf("[b]"), -1)

        thema.activated(7)
        compare(view.vm.geselecteerdThema, 7)
        werk()
        compare(thema.displayText, "Liefde & relaties")
        verify(verhaal.count > 0)
        compare(deel(view, "moderneHeersers").visible, view.vm.heersersToggleRelevant)

        mouseClick(deel(view, "tabEducatie"))
        compare(deel(view, "tabPaginas").currentIndex, 2)
        compare(view.vm.educatieItems.count, 9)
    }

    function test_zonderDuidingAlleenDeReden() {
        const view = open(DuidingFabriek.scherm("siderisch"), 1280, 800)
        werk()
        const reden = deel(view, "rapportReden")
        verify(reden.visible)
        verify(reden.text.length > 0)
        compare(reden.text, view.vm.nietBeschikbaarTekst)
        verify(!deel(view, "rapport").visible)
        verify(!deel(view, "kopieerKnop").visible)
        mouseClick(deel(view, "tabVerhaal"))
        verify(!deel(view, "themaBalk").visible)
        verify(!deel(view, "verhaal").visible)
        verify(deel(view, "verhaalReden").visible)
        compare(deel(view, "verhaalReden").text, reden.text)
        mouseClick(deel(view, "tabEducatie"))
        compare(view.vm.educatieItems.count, 9)
    }

    function test_zonderWielNemenDeTabsDeBreedte() {
        const view = open(DuidingFabriek.scherm("zonder wiel"), 1280, 800)
        werk()
        verify(!deel(view, "wiel").visible)
        verify(!deel(view, "splitter").visible)
        const kolom = deel(view, "tabKolom")
        verify(kolom.width > deel(view, "lichaam").width - 30, "the tabs take the width: " + kolom.width)
    }

    function test_eenTaalwisselSchrijftAllesOpnieuw() {
        const view = open(DuidingFabriek.scherm("radix"), 1280, 800)
        werk()
        TestFabriek.zetTaal("en")
        compare(deel(view, "tabDuiding").text, "Interpretation")
        compare(deel(view, "tabVerhaal").text, "Story")
        werk()
        compare(regel(deel(view, "rapport"), 0).text, "Introduction")
        verify(zoekRegel(deel(view, "rapport"), "Sun in Aries \u00B7 House 1") !== null)
        compare(deel(view, "themaKeuze").displayText, "Full reading")
        TestFabriek.zetTaal("nl")
        werk()
    }
}
