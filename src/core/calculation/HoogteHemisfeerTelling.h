#pragma once

#include "core/base/Lijst.h"
#include "core/base/RecordMetAfgeleiden.h"
#include "core/enums/AstroPoint.h"

#include <string_view>
#include <tuple>

namespace vdv {

// The points above and below the horizon, in input order.
struct HoogteHemisfeerTelling {
    Lijst<AstroPoint> Boven;
    Lijst<AstroPoint> Onder;
    int Totaal() const { return static_cast<int>(Boven.size() + Onder.size()); }
    static constexpr std::string_view RecordAfgeleidenTekst = "Totaal";
    auto AfgeleideWaarden() const { return std::make_tuple(Totaal()); }
    VDV_RECORD_MET_AFGELEIDEN(HoogteHemisfeerTelling, Boven, Onder)
};

} // namespace vdv
