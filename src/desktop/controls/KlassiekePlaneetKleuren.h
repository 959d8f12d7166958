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

    // White or near-black (#212121), whichever contrasts more with the colour of `argb` (by
    // relative luminance): a label on a pale Moon or Sun block is dark, on Mars or Saturn white.
    // The alpha is left out, so a block with a label is drawn opaque.
    static std::uint32_t TekstKleurOp(std::uint32_t argb);

    // The opaque paler form of a colour: `dekking` of 255 parts of it over white. A pale block
    // drawn so looks the same on a light and on a dark ground, and its label (TekstKleurOp)
    // is chosen for what is drawn; a translucent block would take the ground's colour and
    // leave a label chosen for the full colour unreadable on it.
    static std::uint32_t Bleek(std::uint32_t argb, std::uint8_t dekking);
};

} // namespace vdv
