#pragma once

#include "core/enums/AstroPoint.h"

namespace vdv {

// Whether the point is a body of its own, moving with a speed the ephemeris gives. The vertex
// points, the angles, the lots and the midpoints are worked out from the houses or from other
// points: they carry no speed, and a motion mark ("St" for their speed 0) would be wrong.
constexpr bool HeeftEigenBeweging(AstroPoint punt) noexcept
{
    const int w = static_cast<int>(punt);
    return !(w >= static_cast<int>(AstroPoint::Vertex) && w <= static_cast<int>(AstroPoint::EastPoint)) &&
           w < static_cast<int>(AstroPoint::Ascendant);
}

} // namespace vdv
