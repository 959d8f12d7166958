#include "services/klassiek/DagNachtBepaling.h"

#include <cmath>

namespace vdv {

bool DagNachtBepaling::IsDagkaart(double zonLongitude, double ascendantLongitude) noexcept
{
    double d = std::fmod(zonLongitude - ascendantLongitude, 360.0);
    if (d < 0.0) d += 360.0;
    return d == 0.0 || d > 180.0;
}

} // namespace vdv
