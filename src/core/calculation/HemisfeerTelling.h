#pragma once

#include "core/base/Lijst.h"
#include "core/base/RecordMetAfgeleiden.h"
#include "core/enums/AstroPoint.h"

#include <string_view>
#include <tuple>

namespace vdv {

// The points in the eastern and the western half, in input order.
struct HemisfeerTelling {
    Lijst<AstroPoint> Oost;
    Lijst<AstroPoint> West;
    int Totaal() const { return static_cast<int>(Oost.size() + West.size()); }
    static constexpr std::string_view RecordAfgeleidenTekst = "Totaal";
    auto AfgeleideWaarden() const { return std::make_tuple(Totaal()); }
    VDV_RECORD_MET_AFGELEIDEN(HemisfeerTelling, Oost, West)
};

} // namespace vdv
