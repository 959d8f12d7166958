#pragma once

#include "core/base/Record.h"
#include "core/enums/AstroPoint.h"

#include <cstdint>
#include <optional>

namespace vdv {

// The progress of a running transit search, reported each time the search for one
// point has finished. The reports come from TransitVoortgangTeller, which raises the
// finished count atomically across the parallel per-point searches.
struct TransitVoortgang {
    std::int32_t Voltooid = 0;                // points finished, the reported one included
    std::int32_t Totaal = 0;                  // points searched in all
    std::optional<AstroPoint> HuidigePlaneet; // the point that has just finished

    VDV_RECORD(TransitVoortgang, Voltooid, Totaal, HuidigePlaneet)
};

} // namespace vdv
