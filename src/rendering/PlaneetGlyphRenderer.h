#pragma once

// The glyph of one chart point in a small cell (list rows, legends), drawn as the wheel
// draws it: the wheel's glyph text and typeface, 0.72 of the cell for a single character
// and 0.5 for a two-letter stand-in (times the typeface's own scale), shrunk to 88 % of
// the width when it is wider, centred with its baseline 0.35 × its size below the middle.

#include "core/enums/AstroPoint.h"
#include "core/rendering/IWielTekenVlak.h"
#include "rendering/WielContext.h"

#include <cstdint>
#include <string>

namespace vdv {

class PlaneetGlyphRenderer {
public:
    PlaneetGlyphRenderer() = delete;

    struct Plaatsing {
        std::string Tekst;
        WielFont Font;
        float X = 0, Y = 0; // centre of the text's baseline
    };

    // The cell in whole pixels, never below 1 × 1.
    static Plaatsing Meet(const WielContext& context, IWielTekenVlak& vlak, int pw, int ph, AstroPoint punt);
    static void Teken(const WielContext& context, IWielTekenVlak& vlak, int pw, int ph, AstroPoint punt,
                      std::uint32_t kleur);
};

} // namespace vdv
