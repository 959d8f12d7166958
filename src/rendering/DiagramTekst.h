#pragma once

// Text helpers of the small diagrams beside the wheel, on any wheel drawing surface.

#include "core/rendering/IWielTekenVlak.h"

#include <algorithm>
#include <string_view>

namespace vdv {

class DiagramTekst {
public:
    DiagramTekst() = delete;

    // Bold without a bold face: the text drawn twice, the second time a little to the right
    // (a tenth of a pixel per two pixels of size, at least 0.4), so every surface and every
    // glyph font can show it. The anchor keeps its alignment.
    static void TekenVet(IWielTekenVlak& vlak, std::string_view tekst, float x, float y, TekstUitlijning uitlijning,
                         const WielFont& font, const WielVerf& verf)
    {
        const float dx = std::max(font.Grootte * 0.05f, 0.4f);
        const float links = uitlijning == TekstUitlijning::Links    ? 0.0f
                            : uitlijning == TekstUitlijning::Midden ? dx / 2
                                                                    : dx;
        vlak.TekenTekst(tekst, x - links, y, uitlijning, font, verf);
        vlak.TekenTekst(tekst, x - links + dx, y, uitlijning, font, verf);
    }
};

} // namespace vdv
