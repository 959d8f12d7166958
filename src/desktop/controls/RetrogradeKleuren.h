#pragma once

// Which planets the retrograde periods screen shows, in which order (the lanes of its
// timelines, its legend and the order it computes in), and the colour of each.

#include "core/enums/AstroPoint.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>

namespace vdv {

struct RgbKleur {
    int R = 128;
    int G = 128;
    int B = 128;
    bool operator==(const RgbKleur&) const = default;
};

class RetrogradeKleuren {
public:
    RetrogradeKleuren() = delete;

    // Mercury to Pluto: the planets the search computes (RetrogradeBerekening::Planeten).
    static std::span<const AstroPoint> Volgorde();
    // Grey (128, 128, 128) for a point outside the order.
    static RgbKleur Kleur(AstroPoint punt);
    // "#C83C3C": upper-case hexadecimal digits.
    static std::string Hex(AstroPoint punt);
    // The colour as opaque ARGB.
    static std::uint32_t Argb(AstroPoint punt);
};

} // namespace vdv
