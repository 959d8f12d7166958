#pragma once

// The colours of the seven classical planets on the time strips (planetary hours, zodiacal
// releasing): Mercury to Saturn as on the retrograde lanes, so a planet keeps its colour from
// one timeline to the next, with a warm gold for the Sun and a pale lilac grey for the Moon.

#include "core/enums/AstroPoint.h"

#include <cstdint>
#include <optional>

namespace vdv {

class KlassiekePlaneetKleuren {
public:
    KlassiekePlaneetKleuren() = delete;

    // Opaque ARGB; none for a point outside the seven.
    static std::optional<std::uint32_t> Argb(AstroPoint punt);

    // White or near-black (#212121), whichever contrasts more with `argb` laid over white (by
    // relative luminance): a label on a pale Moon or Sun block is dark, on Mars or Saturn white.
    static std::uint32_t TekstKleurOp(std::uint32_t argb);
};

} // namespace vdv
