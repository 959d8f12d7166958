/*
 * Holds points split over four quadrant lists and computes their total from the list sizes on each
 * call, so no stored count can fall out of step when a list changes.
 */
#pragma once

#include "core/base/Lijst.h"
#include "core/base/RecordMetAfgeleiden.h"
#include "core/enums/AstroPoint.h"

#include <string_view>
#include <tuple>

namespace vdv {

// The points per quadrant, each list in input order.
struct KwadrantTelling {
    Lijst<AstroPoint> Eerste;
    Lijst<AstroPoint> Tweede;
    Lijst<AstroPoint> Derde;
    Lijst<AstroPoint> Vierde;
    int Totaal() const { return static_cast<int>(Eerste.size() + Tweede.size() + Derde.size() + Vierde.size()); }
    static constexpr std::string_view RecordAfgeleidenTekst = "Totaal";
    auto AfgeleideWaarden() const { return std::make_tuple(Totaal()); }
    VDV_RECORD_MET_AFGELEIDEN(KwadrantTelling, Eerste, Tweede, Derde, Vierde)
};

} // namespace vdv
