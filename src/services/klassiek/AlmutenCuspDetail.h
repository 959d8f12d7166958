#pragma once

// The essential-dignity scores of the classical planets at one house cusp, with the
// planet that scores best there.

#include "core/base/Lijst.h"
#include "core/base/Record.h"
#include "core/enums/AstroPoint.h"
#include "core/enums/Zodiac.h"

#include <cstdint>
#include <optional>

namespace vdv {

struct CuspDigniteitScore {
    AstroPoint Punt = AstroPoint::Zon;
    std::int32_t Score = 0;
    VDV_RECORD(CuspDigniteitScore, Punt, Score)
};

struct AlmutenCuspDetail {
    std::int32_t HuisNummer = 1;
    double CuspLongitude = 0.0;
    Zodiac CuspTeken = Zodiac::Ram;
    // The first planet with the best score, also when that score is 0 or negative;
    // empty only when no classical planet is among the positions.
    std::optional<AstroPoint> AlmutenPunt;
    std::int32_t AlmutenScore = 0;
    Lijst<CuspDigniteitScore> AlleScores; // best first; equal scores in planet order
    VDV_RECORD(AlmutenCuspDetail, HuisNummer, CuspLongitude, CuspTeken, AlmutenPunt, AlmutenScore, AlleScores)
};

} // namespace vdv
