#pragma once

#include "core/base/Lijst.h"
#include "core/base/Record.h"
#include "core/enums/AstroPoint.h"
#include "core/enums/CircumambulatieLoslater.h"

namespace vdv {

// The elected hyleg (giver of life).
struct HylegElectie {
    AstroPoint Hyleg = AstroPoint::Zon;
    // Zon for Zon, Maan for Maan, LotVanFortuin for ParsFortunae, Ascendant otherwise.
    CircumambulatieLoslater AlsLoslater = CircumambulatieLoslater::Zon;
    Lijst<AstroPoint> Kandidaten; // in the order tried, without repeats

    VDV_RECORD(HylegElectie, Hyleg, AlsLoslater, Kandidaten)
};

} // namespace vdv
