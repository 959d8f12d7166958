#pragma once

#include "core/base/Record.h"
#include "core/enums/AstroPoint.h"
#include "core/time/DateTime.h"

#include <cstdint>
#include <optional>

namespace vdv {

// The profection in force at a reference date: by year, and by month and day when asked.
// A profection month is 30.436875 days from the last anniversary, a profection day a
// twelfth of that (2.53640625 days) from the start of the month.
struct ProfectieResultaat {
    DateTime ReferentieDatum;
    std::int32_t Leeftijdsjaar = 0;                   // whole years of 365.2425 days, never below 0
    std::int32_t GeprofectedHuisJaar = 1;             // Leeftijdsjaar mod 12 + 1
    std::optional<AstroPoint> JaarHeerser;            // empty when the sign is unknown (no Ascendant or cusp)
    std::optional<std::int32_t> GeprofectedHuisMaand; // only for monthly or daily profection
    std::optional<AstroPoint> MaandHeerser;
    std::optional<std::int32_t> GeprofectedHuisDag; // only for daily profection
    std::optional<AstroPoint> DagHeerser;

    VDV_RECORD(ProfectieResultaat, ReferentieDatum, Leeftijdsjaar, GeprofectedHuisJaar, JaarHeerser,
               GeprofectedHuisMaand, MaandHeerser, GeprofectedHuisDag, DagHeerser)
};

} // namespace vdv
