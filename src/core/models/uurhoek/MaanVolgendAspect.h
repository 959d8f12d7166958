#pragma once

#include "core/base/Record.h"
#include "core/enums/AspectType.h"
#include "core/enums/AstroPoint.h"

#include <string>

namespace vdv {

// The Moon's next applying major aspect to the Sun, Mercury, Venus, Mars, Jupiter or
// Saturn.
struct MaanVolgendAspect {
    AstroPoint Punt = AstroPoint::Zon;
    std::string PlaneetNaam;
    vdv::AspectType AspectType = vdv::AspectType::Conjunctie;
    double Orb = 0.0;
    bool IsPositief = false;

    // Favourable: a sextile or trine with any planet, or a conjunction with a planet
    // other than Mars and Saturn; squares, oppositions and other types never are.
    static constexpr bool IsGunstig(AstroPoint punt, vdv::AspectType type) noexcept
    {
        switch (type) {
        case vdv::AspectType::Sextiel:
        case vdv::AspectType::Trigon:
            return true;
        case vdv::AspectType::Conjunctie:
            return punt != AstroPoint::Mars && punt != AstroPoint::Saturnus;
        default:
            return false;
        }
    }

    VDV_RECORD(MaanVolgendAspect, Punt, PlaneetNaam, AspectType, Orb, IsPositief)
};

} // namespace vdv
