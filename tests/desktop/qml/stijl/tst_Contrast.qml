import QtQuick
import QtTest
import Vededuvezi

// Every text colour of the style reads at 4.5:1 (WCAG AA) on what it is drawn on, in the
// light and the dark theme; so does every colour of the tables a view model hands to a layout
// for text (the verdicts, the horary rows' tones, the planets of the retrograde lanes, the
// categories of the transit summary, a password's strength) once
// the layout has made it readable with Stijl.leesbaar, and the label on a badge filled with
// one. WCAG 2's relative luminance and contrast ratio are written out here.
TestCase {
    name: "Contrast"

    // The darkest light ground a text stands on (a card, Universal's chromeMediumColor) and the
    // lightest dark one (a tab page).
    readonly property var gronden: ({ licht: "#E6E6E6", donker: "#2D2D2D" })

    function luminantie(kleur) {
        const k = Qt.lighter(kleur, 1.0)
        const l = c => c <= 0.04045 ? c / 12.92 : Math.pow((c + 0.055) / 1.055, 2.4)
        return 0.2126 * l(k.r) + 0.7152 * l(k.g) + 0.0722 * l(k.b)
    }
    function verhouding(a, b) {
        const la = luminantie(a), lb = luminantie(b)
        return (Math.max(la, lb) + 0.05) / (Math.min(la, lb) + 0.05)
    }
    function leest(tekst, grond, wat) {
        const v = verhouding(tekst, grond)
        verify(v >= 4.5, wat + ": " + tekst + " on " + grond + " is " + v.toFixed(2) + ":1")
    }

    function init_data() {
        return [{ tag: "licht", donker: false }, { tag: "donker", donker: true }]
    }
    function cleanup() { TestFabriek.zetDonker(false) }
    function thema(donker) {
        TestFabriek.zetDonker(donker)
        tryCompare(Stijl, "donker", donker)
        return gronden[donker ? "donker" : "licht"]
    }

    function test_deTekstkleurenVanDeStijl(data) {
        const grond = thema(data.donker)
        for (const naam of ["foutTekst", "waarschuwingTekst", "aandachtTekst", "getuigenisVoor", "getuigenisTegen",
                            "boomLus", "boomPeregrien", "nabijHoek", "cazimi", "bezettingTekst", "inSekte",
                            "maltreatie", "losmaking", "waardigheidPositief", "waardigheidNegatief", "accentLicht1",
                            "kaartOverrideBadgeBrush", "transitPersoon"])
            leest(Stijl[naam], grond, naam)
        // The notice bands keep their pale fill in both themes, and their text with them.
        leest(Stijl.waarschuwingBandTekst, Stijl.waarschuwingBand, "waarschuwingBandTekst")
        leest(Stijl.infoBandTekst, Stijl.infoBand, "infoBandTekst")
        leest(Stijl.sectBandTekst, Stijl.sectBand, "sectBandTekst")
        leest(Stijl.hintBandTekst, Stijl.hintBand, "hintBandTekst")
        // Filled marks with their label.
        leest(Stijl.actiefTekst, Stijl.actiefAchtergrond, "actiefTekst")
        leest(Stijl.actiefTekst, Stijl.retrogradeBadge, "retrogradeBadge")
        leest(Stijl.tekstOp(Stijl.kaartOverrideBadgeBrush), Stijl.kaartOverrideBadgeBrush, "override badge")
    }

    function test_deKleurtabellenWordenLeesbaar(data) {
        const grond = thema(data.donker)
        const tabellen = { verdict: KleurTabellen.verdictKleuren(), uurhoek: KleurTabellen.uurhoekRijKleuren(),
                           retrograde: KleurTabellen.retrogradeKleuren(),
                           transitSamenvatting: KleurTabellen.transitSamenvattingKleuren(),
                           wachtwoordSterkte: KleurTabellen.sterkteKleuren() }
        let onleesbaar = 0
        for (const tabel in tabellen) {
            verify(tabellen[tabel].length > 0, tabel)
            for (const kleur of tabellen[tabel]) {
                if (verhouding(kleur, grond) < 4.5)
                    ++onleesbaar
                const tekst = Stijl.leesbaar(kleur)
                leest(tekst, grond, tabel)
                // On a lighter ground still (a light page, the dark theme's cards).
                leest(Stijl.leesbaar(kleur, data.donker ? "#1F1F1F" : "#FFFFFF"), data.donker ? "#1F1F1F" : "#FFFFFF",
                      tabel)
                // A badge filled with the readable colour carries a readable label.
                leest(Stijl.tekstOp(tekst), tekst, tabel + " badge")
            }
        }
        // The tables' own colours do not all read on the ground: the mend is what the test sees.
        verify(onleesbaar > 0)
    }

    // A colour that reads already is kept as it is.
    function test_eenLeesbareKleurBlijft() {
        thema(false)
        verify(verhouding(Stijl.leesbaar("#1565C0"), "#1565C0") < 1.01)
        thema(true)
        verify(verhouding(Stijl.leesbaar("#FFD700"), "#FFD700") < 1.01)
    }
}
