#pragma once

// Centred text in the astrology typeface of a font set on a QPainter: the text figures
// of the vector glyphs draw through it. y is the baseline; callers that want a symbol
// centred on a point pass y + 0.35 × size. A text that cannot be set becomes a dot of
// radius 2.

#include "core/rendering/WielVerf.h"
#include "rendering/WielLettertypen.h"

#include <string_view>

class QPainter;

namespace vdv {

class TekstHulp {
public:
    TekstHulp() = delete;

    static void DrawTextCentered(QPainter& painter, const WielLettertypen& lettertypen, std::string_view tekst, float x,
                                 float y, float grootte, const WielVerf& verf);
    // The advance width the text gets in DrawTextCentered.
    static float MeetTekst(const WielLettertypen& lettertypen, std::string_view tekst, float grootte);
};

} // namespace vdv
