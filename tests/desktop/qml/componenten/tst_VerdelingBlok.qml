import QtQuick
import QtTest
import Vededuvezi

// A statistics block shows every glyph of a category, however narrow its place: the list
// wraps beside the share, or under the name in a narrow side panel, and the next row and the
// pie start below it.
TestCase {
    id: test
    name: "VerdelingBlok"
    when: windowShown
    width: 400
    height: 600

    Component {
        id: blokVorm
        VerdelingBlok {
            naamBreedte: 0
            kop: "Développement (maisons)"
            kleuren: ["#DD3333", "#8844AA", "#22AA55"]
            rijen: [{ naam: "Kardinal:", pct: "80%", symb: "\u2609 \u263D \u263F \u2640 \u2642 \u2643 \u2644 \u2645 \u2646 \u2647 \u26B7 \u260A Asc MC" },
                    { naam: "Fix:", pct: "0%", symb: "" },
                    { naam: "Ver\u00E4nderlich:", pct: "20%", symb: "\u260B \u2609 \u263D" }]
            Item { anchors.fill: parent }
        }
    }

    function test_elkeGlyphStaatInHetBlok_data() {
        return [{ tag: "side panel 130", breedte: 130, grootte: Stijl.kleinGrootte },
                { tag: "side panel 180", breedte: 180, grootte: Stijl.kleinGrootte },
                { tag: "chart data 300", breedte: 300, grootte: Stijl.tekstGrootte }]
    }
    // Made at one width and then given the width of the case, as a panel that is resized.
    function test_elkeGlyphStaatInHetBlok(d) {
        const blok = createTemporaryObject(blokVorm, test, { width: d.breedte > 200 ? 130 : 300, tekstGrootte: d.grootte })
        waitForRendering(blok)
        blok.width = d.breedte
        waitForRendering(blok)
        // The caption whole on its line, the rows under it.
        const kop = findChild(blok, "kop")
        verify(!kop.truncated, kop.text)
        compare(kop.lineCount, 1)
        verify(kop.contentWidth <= kop.width + 0.5, kop.contentWidth + " of " + kop.width)
        let onderVorige = kop.mapToItem(blok, 0, 0).y + kop.height
        for (let i = 0; i < blok.rijen.length; ++i) {
            const naam = findChild(blok, "naam" + i)
            const glyphs = findChild(blok, "glyphs" + i)
            verify(!naam.truncated, naam.text)
            compare(glyphs.text, blok.rijen[i].symb)
            const boven = naam.mapToItem(blok, 0, 0).y
            verify(boven >= onderVorige - 0.5, i + " starts under the row before")
            onderVorige = boven + naam.height
            if (glyphs.text === "")
                continue
            verify(!glyphs.truncated)
            verify(glyphs.contentHeight <= glyphs.height + 0.5, i + ": " + glyphs.lineCount + " lines")
            verify(glyphs.contentWidth <= glyphs.width + 0.5, i + ": " + glyphs.contentWidth + " of " + glyphs.width)
            verify(glyphs.mapToItem(blok, glyphs.width, 0).x <= blok.width + 0.5, i + " ends inside the block")
            // Room for several glyphs a line, never a column of single glyphs.
            verify(glyphs.width >= 4 * d.grootte, i + ": " + glyphs.width + " px for the glyphs")
            const glyphsBoven = glyphs.mapToItem(blok, 0, 0).y
            verify(glyphsBoven >= boven - 0.5)
            onderVorige = Math.max(onderVorige, glyphsBoven + glyphs.height)
        }
        const taart = blok.children[blok.children.length - 1]
        verify(taart.mapToItem(blok, 0, 0).y >= onderVorige - 0.5, "the pie below the rows")
    }
}
