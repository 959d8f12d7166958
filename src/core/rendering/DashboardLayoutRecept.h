#pragma once

// The standard placement of the nine panels of the one-page print dashboard (a landscape
// page), no two of them overlapping: the wheel in the middle, chart data and the aspect grid
// on the left, positions, polarities, elements and modalities on the right, the planet
// distribution and under it the company details below the wheel. The export screen takes it
// for a new or reset layout, the report when none is stored.

#include "core/settings/DashboardZoneLayout.h"
#include "core/settings/display/LosseObjectLayout.h"

#include <cstdint>

namespace vdv {

class DashboardLayoutRecept {
public:
    DashboardLayoutRecept() = delete;

    // A new layout of the nine panels, each free to move.
    static DashboardZoneLayout Standaard() { return DashboardZoneLayout{}; }
    // One free panel in fractions of the page.
    static LosseObjectLayout Pos(double x, double y, double breedte, double hoogte, std::int32_t zIndex) noexcept
    {
        return LosseObjectLayout{
            .Modus = LayoutModus::Vrij, .X = x, .Y = y, .Breedte = breedte, .Hoogte = hoogte, .ZIndex = zIndex};
    }
};

} // namespace vdv
