import QtQuick
import QtQuick.Controls
import QtTest
import Vededuvezi

import "../gedeeld"

SchermTest {
    name: "AstrocartografieView"

    function cleanup() { TestFabriek.zetTaal("nl") }

    function test_deBronBepaaltDeWerkbalkEnDeKaartKrijgtDeLijnen() {
        const view = open(AstrocartografieFabriek.scherm(), 1280, 800)
        werk()
        const kaart = deel(view, "KaartControl")
        verify(kaart.lijnen !== null)
        verify(!deel(view, "statusVak").visible)
        // The colour mode and the projection are each one choice: both show what is chosen.
        verify(deel(view, "kleurPerPlaneet").checked)
        verify(deel(view, "projectiePlat").checked)
        mouseClick(deel(view, "projectieMercator"))
        compare(view.vm.projectie, 1)
        verify(deel(view, "kleurPerPlaneet").checked)
        verify(!deel(view, "projectiePlat").checked)
        // Natal: no year, no date; the finder button the view model has, not the other.
        verify(!deel(view, "solaarGroep").visible)
        verify(!deel(view, "ccgGroep").visible)
        verify(deel(view, "solaarZoeker").visible)
        verify(!deel(view, "lunaarZoeker").visible)
        // Comparison: the year, the moment and the legend.
        mouseClick(deel(view, "bron2"))
        compare(view.vm.bronModus, 2)
        verify(deel(view, "solaarGroep").visible)
        verify(deel(view, "legendaSolaar").visible)
        verify(!deel(view, "ccgGroep").visible)
        // Cyclocartography: exactly one of play and pause.
        mouseClick(deel(view, "bron3"))
        verify(deel(view, "ccgGroep").visible)
        verify(deel(view, "ccgStart").visible)
        verify(!deel(view, "ccgStop").visible)
        mouseClick(deel(view, "ccgStart"))
        verify(!deel(view, "ccgStart").visible)
        verify(deel(view, "ccgStop").visible)
        mouseClick(deel(view, "ccgStop"))
        verify(deel(view, "ccgStart").visible)
    }

    // The map opens on the chart's place (Amsterdam, 52.37° N 4.90° E) at a zoom where its
    // continent shows whole (3: the world 2048 pixels wide), not at the street zoom of the
    // "birth place" button, and marks the place.
    function test_deKaartOpentOpHetWerelddeelMetDeGeboorteplaats() {
        const view = open(AstrocartografieFabriek.scherm(), 1280, 800)
        werk()
        const kaart = deel(view, "KaartControl")
        tryCompare(kaart, "zoom", 3)
        fuzzyCompare(kaart.geboorteplaats.y, 52.37, 1e-9)
        fuzzyCompare(kaart.geboorteplaats.x, 4.90, 1e-9)
    }

    // At 1280 × 800 the whole options column is in view without scrolling, in every language,
    // and no planet's name is cut; the date field shows its whole date.
    function test_deOptiesPassenEnDeDatumStaatHeel() {
        for (const taal of ["nl", "en", "de", "fr"]) {
            TestFabriek.zetTaal(taal)
            const view = open(AstrocartografieFabriek.scherm(), 1280, 800)
            werk()
            const opties = deel(view, "opties")
            for (const naam of ["referentielijnen", "parans"]) {
                const vak = deel(view, naam)
                const p = vak.mapToItem(opties, 0, 0)
                verify(p.y + vak.height <= opties.height, taal + " " + naam + " onder " + p.y)
            }
            for (let i = 0; i < view.vm.planeetToggles.count; ++i) {
                const planeet = deel(view, "planeet" + i)
                verify(planeet.contentItem.implicitWidth <= planeet.contentItem.width + 0.5,
                       taal + " " + planeet.text)
            }
            mouseClick(deel(view, "bron3"))
            const veld = deel(view, "ccgDatum").veld
            // The widest date of the language, 28 September (or its month) 2026.
            view.vm.ccgDatumGeselecteerd = new Date(2026, 8, 28)
            werk()
            verify(veld.contentWidth <= veld.width - veld.leftPadding - veld.rightPadding,
                   taal + " " + veld.text + " " + veld.contentWidth + " > " + veld.width)
        }
        TestFabriek.zetTaal("nl")
    }

    function test_eenPlaneetUitEnDeUitlegInDeTweedeTab() {
        const view = open(AstrocartografieFabriek.scherm(), 1280, 800)
        werk()
        const mars = deel(view, "planeet4")
        verify(mars.checked)
        compare(mars.text, "Mars")
        waitForRendering(view)
        mouseClick(mars)
        verify(!mars.checked)
        compare(view.vm.zichtbareLijnen !== null, true)
        mouseClick(deel(view, "tabEducatie"))
        verify(deel(view, "educatiePagina").visible)
        TestFabriek.zetTaal("en")
        compare(deel(view, "tabKaart").text, "Map")
        compare(deel(view, "detailTekst").text, "Click a line for details.")
        TestFabriek.zetTaal("nl")
    }

    // Beside the side bar of the smallest window the explanation of a clicked line goes
    // below the map, which otherwise keeps the whole height.
    function test_smalVensterZetDeUitlegOnderDeKaart() {
        const view = open(AstrocartografieFabriek.scherm(), 670, 488)
        werk()
        verify(!deel(view, "detailErnaast").visible)
        verify(!deel(view, "detailOnder").visible)
        const hoog = deel(view, "kaartVlak").height
        verify(deel(view, "kaartVlak").width > 300)
        view.vm.selecteerLijnCommand.execute(0)
        verify(deel(view, "detailOnder").visible)
        tryVerify(() => deel(view, "kaartVlak").height < hoog)
    }

    // The texts beside the map read at 4.5:1 on their panels in both themes (WCAG 2's
    // relative luminance and contrast ratio written out); the map's own labels are the
    // drawing's (AstrocartoTekeningTest).
    function luminantie(kleur) {
        const k = Qt.lighter(kleur, 1.0)
        const l = c => c <= 0.04045 ? c / 12.92 : Math.pow((c + 0.055) / 1.055, 2.4)
        return 0.2126 * l(k.r) + 0.7152 * l(k.g) + 0.0722 * l(k.b)
    }
    function verhouding(a, b) {
        const la = luminantie(a), lb = luminantie(b)
        return (Math.max(la, lb) + 0.05) / (Math.min(la, lb) + 0.05)
    }
    function test_tekstenLeesbaarInBeideThemas_data() {
        return [{ tag: "licht", donker: false }, { tag: "donker", donker: true }]
    }
    function test_tekstenLeesbaarInBeideThemas(data) {
        TestFabriek.zetDonker(data.donker)
        tryCompare(Stijl, "donker", data.donker)
        const view = open(AstrocartografieFabriek.scherm(), 1280, 800)
        werk()
        const paren = [["detailTekst", "detailErnaast"], ["detailKop", "detailErnaast"], ["statusTekst", "statusVak"]]
        for (const [tekst, grond] of paren) {
            const v = verhouding(deel(view, tekst).color, deel(view, grond).color)
            verify(v >= 4.5, tekst + " on " + grond + " is " + v.toFixed(2) + ":1")
        }
        TestFabriek.zetDonker(false)
    }

    // The legend draws its line samples, the natal one solid and the overlay's dashed as
    // the map draws them, beside the names without a glyph standing in for the line.
    function test_deLegendaTekentEchteLijnmonsters_data() {
        return [
            { tag: "vergelijking", knop: "bron2", legenda: "legendaSolaar", overlay: "Révolution solaire (overlay)", strepen: 3 },
            { tag: "ccg", knop: "bron3", legenda: "legendaCcg", overlay: "CCG (superposé)", strepen: 4 }
        ]
    }
    function test_deLegendaTekentEchteLijnmonsters(rij) {
        TestFabriek.zetTaal("fr")
        const view = open(AstrocartografieFabriek.scherm(), 1280, 800)
        werk()
        mouseClick(deel(view, rij.knop))
        const legenda = deel(view, rij.legenda)
        verify(legenda.visible)
        compare(deel(legenda, "legendaNataal").text, "Natal")
        compare(deel(legenda, "legendaOverlay").text, rij.overlay)
        const nataal = deel(legenda, "monsterNataal")
        const overlay = deel(legenda, "monsterOverlay")
        // A Row's children: the dashes and their Repeater.
        compare(nataal.children.length - 1, 1)
        compare(overlay.children.length - 1, rij.strepen)
        verify(overlay.width >= 20 && overlay.width <= 28, "the dashed sample is as long as the solid one: " + overlay.width)
    }
}
