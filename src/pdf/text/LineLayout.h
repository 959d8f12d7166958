#pragma once

// One line of text laid out for the page: the characters in the order they are read (logical
// order), each with the embedded font that draws it, become runs of glyphs in the order they
// stand on the line, left to right. The directions follow the Unicode bidirectional algorithm
// (FriBidi; the line's own direction from its first strong character, left to right when it
// has none), so an Arabic or Hebrew name is drawn from right to left, also inside a Latin
// label, and digits keep their order. A run of a script that needs it (Arabic, Hebrew, the
// Indic scripts, combining marks …) is shaped by its font (HarfBuzz): joined letters,
// ligatures and placed marks. Any other run takes each character's glyph from the font's
// cmap with its plain width, as a Tj draws it.
//
// The runs hold no text: the fonts' ToUnicode maps give each glyph its characters, so a reader
// that orders the glyphs by position gets the line back in logical order.

#include "pdf/canvas/PdfCanvas.h"
#include "pdf/fonts/EmbeddedFontHandle.h"
#include "pdf/fonts/PositionedGlyph.h"

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

namespace vdv::pdf {

struct GlyphRun {
    EmbeddedFontHandle* Font = nullptr;
    std::vector<PositionedGlyph> Glyphs; // left to right
    double Width = 0;                    // the sum of the advances, thousandths of an em
    std::size_t Begin = 0;               // the run's characters in the line: [Begin, End)
    std::size_t End = 0;
    bool RightToLeft = false;
};

class LineLayout {
public:
    // `fonts[i]` draws `text[i]` (the same number of each; a null font is an argument error).
    static std::vector<GlyphRun> LayOut(std::u32string_view text, std::span<EmbeddedFontHandle* const> fonts);
    // Thousandths of an em.
    static double Width(const std::vector<GlyphRun>& runs) noexcept;
    // Whether a line with these characters is shaped or reordered at all (else every run is
    // the fonts' plain glyphs, left to right).
    static bool NeedsShaping(std::u32string_view text) noexcept;
    // Draws the runs with the baseline starting at (x, y) along the text matrix's direction
    // (a, b, c, d), each run a text object of its own font at the size. The fonts must be
    // registered for the canvas's page.
    static void Draw(PdfCanvas& canvas, const std::vector<GlyphRun>& runs, double size, double x, double y,
                     double a = 1, double b = 0, double c = 0, double d = 1);
};

} // namespace vdv::pdf
