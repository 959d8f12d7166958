/*
 * Maps a point to its orb with a plain switch; the default branch also catches undeclared values,
 * so the lookup cannot fail.
 */
#include "core/calculation/DiscepoloRegels.h"

namespace vdv {

double DiscepoloRegels::OrbVoor(AstroPoint punt) noexcept
{
    switch (punt) {
    case AstroPoint::Zon:
    case AstroPoint::Maan:
    case AstroPoint::Mercurius:
    case AstroPoint::Venus:
    case AstroPoint::Mars:
        return 5.0;
    case AstroPoint::Jupiter:
    case AstroPoint::Saturnus:
        return 3.0;
    case AstroPoint::Pluto:
        return 1.0;
    default:
        return 2.0;
    }
}

} // namespace vdv
