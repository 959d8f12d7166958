#include "services/klassiek/LotFormules.h"

#include <cmath>
#include <limits>

namespace vdv {

double LotFormules::Bereken(double basis, double plus, double min) noexcept
{
    if (!std::isfinite(basis) || !std::isfinite(plus) || !std::isfinite(min))
        return std::numeric_limits<double>::quiet_NaN();
    const double som = std::fmod(basis + plus - min, 360.0);
    const double lot = som < 0.0 ? som + 360.0 : som;
    return lot >= 360.0 ? 0.0 : lot; // a tiny negative remainder plus 360 can round to 360
}

} // namespace vdv
