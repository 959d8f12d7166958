#pragma once

// The small planet distribution of the dashboard: three circles side by side (stacked when
// the panel is higher than wide) with the number of points per quadrant, in the east and
// west, and above and below the horizon. Only numbers, no words. Drawn through a wheel
// drawing surface; numbers are centred on their point, the baseline 0.35 × their size
// below it.

#include "core/calculation/PlaneetverdelingResultaat.h"
#include "core/rendering/IWielTekenVlak.h"
#include "core/rendering/WielPunt.h"
#include "core/settings/display/ChartDisplaySettings.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace vdv {

class PlaneetverdelingMiniRenderer {
public:
    PlaneetverdelingMiniRenderer() = delete;

    struct Cellen {
        std::array<WielPunt, 3> Centra; // quadrants, east/west, above/below
        float Straal = 0;               // below 4: nothing is drawn
        bool Gestapeld = false;
    };

    static Cellen Meet(float breedte, float hoogte) noexcept;
    // A colour text as ARGB; opaque grey #FF808080 when it does not parse.
    static std::uint32_t ParseColor(std::string_view hex) noexcept;
    static void Teken(IWielTekenVlak& vlak, float breedte, float hoogte, const PlaneetverdelingResultaat& resultaat,
                      const ChartDisplaySettings& settings);
};

} // namespace vdv
