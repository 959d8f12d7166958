#pragma once

#include "core/base/Lijst.h"
#include "core/base/Record.h"
#include "core/enums/AstroPoint.h"
#include "core/enums/RadicaliteitCheckSoort.h"

#include <optional>
#include <string>

namespace vdv {

// One consideration before judgement of a horary chart: either a caution or a reason
// why the chart is not fit to judge. At most one of the two flags is set.
struct RadicaliteitCheck {
    std::string Omschrijving; // Dutch, as the analysis writes it
    bool IsWaarschuwing = false;
    bool IsProblematisch = false;
    RadicaliteitCheckSoort Soort = RadicaliteitCheckSoort::Onbekend;
    std::optional<AstroPoint> Punt;
    double Orb = 0.0; // degrees, 0 when the consideration has no distance

    // A chart is radical exactly when none of its checks is problematic; an empty list
    // is radical.
    static bool IsRadicaal(const Lijst<RadicaliteitCheck>& checks)
    {
        for (const auto& check : checks)
            if (check.IsProblematisch) return false;
        return true;
    }

    VDV_RECORD(RadicaliteitCheck, Omschrijving, IsWaarschuwing, IsProblematisch, Soort, Punt, Orb)
};

} // namespace vdv
