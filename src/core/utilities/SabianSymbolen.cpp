#include "core/utilities/SabianSymbolen.h"

#include <cmath>

namespace vdv {

std::optional<int> SabianSymbolen::GraadIndex(double lengte) noexcept
{
    if (!std::isfinite(lengte)) return std::nullopt;
    const double genormaliseerd = std::fmod(std::fmod(lengte, 360.0) + 360.0, 360.0);
    const double graad = std::floor(genormaliseerd);
    // -0.2 + 360 is 359.8; a tiny negative value plus 360 can round to exactly 360.
    if (graad >= 360.0) return 359;
    return static_cast<int>(graad);
}

} // namespace vdv
