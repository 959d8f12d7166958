#pragma once

#include "core/base/Record.h"
#include "core/enums/AstroPoint.h"

#include <cstdint>
#include <string>

namespace vdv {

// One of the seven ages of man ("Kindertijd" under the Moon to "Hoge ouderdom" under
// Saturn).
struct AgeOfMan {
    std::string Naam; // Dutch name of the age
    AstroPoint Planeet = AstroPoint::Zon;
    std::int32_t VanJaar = 0; // first year of age, inclusive
    std::int32_t TotJaar = 0; // exclusive
    bool IsActief = false;    // VanJaar <= completed years (of 365.2425 days) < TotJaar

    VDV_RECORD(AgeOfMan, Naam, Planeet, VanJaar, TotJaar, IsActief)
};

} // namespace vdv
