#pragma once

// The distribution circle of the planet-distribution screen: a circle cut by its axes with
// one block per part (quadrant, eastern or western half, half above or below the horizon):
// the part's caption, the glyphs of its points in a grid (short names where a point has no
// single glyph), and the number of points. Its own dark background and fixed colours; the
// colour scheme does not apply. Drawn through a wheel drawing surface; bold texts are set
// in the default typeface, emboldened.
//
// Layouts: 0 the four quadrants (sectors lower left, lower right, upper right, upper left,
// with ASC, DSC, MC and IC at the axes), 1 east and west (left, right), 2 above and below
// the horizon (top, bottom).

#include "core/base/Lijst.h"
#include "core/rendering/IWielTekenVlak.h"
#include "core/rendering/VerdelingsSector.h"
#include "rendering/WielContext.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace vdv {

class VerdelingsCirkelRenderer {
public:
    VerdelingsCirkelRenderer() = delete;

    static constexpr std::uint32_t Achtergrond = 0xFF1E1E2Eu;
    static constexpr std::uint32_t CirkelKleur = 0xFFA0A0C8u;
    static constexpr std::uint32_t AsKleur = 0xA0B0B0C8u;
    static constexpr std::uint32_t LabelKleur = 0xFFC8C8E0u;
    static constexpr std::uint32_t GlyphKleur = 0xFFF0E090u;
    static constexpr std::uint32_t AantalKleur = 0xFF8888AAu;
    static constexpr std::uint32_t KopKleur = 0xFFE8E8F0u;

    struct Cirkel {
        float cx = 0, cy = 0, r = 0, kopMarge = 0;
    };
    struct GlyphRaster {
        int Kolommen = 0, Rijen = 0;
    };

    static Cirkel Meet(float breedte, float hoogte, std::string_view kop) noexcept;
    // Columns and rows for g glyphs: 4 columns, widened one by one up to 8 while more than
    // three rows would be needed.
    static GlyphRaster RasterVoor(int glyphs) noexcept;
    // A glyph is a single character; anything longer is a short name.
    static bool IsGlyph(std::string_view tekst);

    // Nothing below 10 × 10 or without sectors.
    static void Teken(const WielContext& context, IWielTekenVlak& vlak, float breedte, float hoogte,
                      std::span<const VerdelingsSector> sectoren, int layout, std::string_view kop);
};

} // namespace vdv
