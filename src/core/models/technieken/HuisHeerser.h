#pragma once

#include "core/base/Record.h"
#include "core/enums/AstroPoint.h"
#include "core/enums/Zodiac.h"

#include <cstdint>
#include <optional>

namespace vdv {

// The ruler of one house with where that ruler stands. Unlike HuisHeerserRij, a modern
// ruler that was not asked for repeats the traditional ruler here.
struct HuisHeerser {
    std::int32_t Huis = 1; // 1..12
    Zodiac CuspTeken = Zodiac::Ram;
    std::optional<AstroPoint> KlassiekHeerser;
    std::optional<double> KlassiekLongitude;    // empty when the ruler is not among the positions
    std::optional<std::int32_t> KlassiekInHuis; // empty exactly when KlassiekLongitude is
    std::optional<AstroPoint> ModernHeerser;    // KlassiekHeerser again when modern rulers are off
    std::optional<double> ModernLongitude;
    std::optional<std::int32_t> ModernInHuis; // empty exactly when ModernLongitude is

    VDV_RECORD(HuisHeerser, Huis, CuspTeken, KlassiekHeerser, KlassiekLongitude, KlassiekInHuis, ModernHeerser,
               ModernLongitude, ModernInHuis)
};

} // namespace vdv
