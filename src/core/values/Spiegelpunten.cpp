/*
 * Both mirrors subtract the longitude and wrap at 360: 100 gives 80 and 260.
 */
#include "core/values/Spiegelpunten.h"

#include <cmath>

namespace vdv {

double Spiegelpunten::Antiscion(double lengte) noexcept
{
    return std::fmod(180.0 - lengte + 360.0, 360.0);
}

double Spiegelpunten::ContraAntiscion(double lengte) noexcept
{
    return std::fmod(360.0 - lengte, 360.0);
}

} // namespace vdv
