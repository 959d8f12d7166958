#pragma once

#include "core/base/Record.h"
#include "core/enums/AspectType.h"
#include "core/enums/AstroPoint.h"
#include "core/models/uurhoek/MaanVolgendAspect.h"

#include <string>

namespace vdv {

// The Moon's last separating major aspect; the same fields as MaanVolgendAspect except
// the name of the last one.
struct MaanVorigAspect {
    AstroPoint Punt = AstroPoint::Zon;
    std::string PlaneetNaam;
    vdv::AspectType AspectType = vdv::AspectType::Conjunctie;
    double Orb = 0.0;
    bool WasPositief = false;

    // The same rule as for the next aspect.
    static constexpr bool IsGunstig(AstroPoint punt, vdv::AspectType type) noexcept
    {
        return MaanVolgendAspect::IsGunstig(punt, type);
    }

    VDV_RECORD(MaanVorigAspect, Punt, PlaneetNaam, AspectType, Orb, WasPositief)
};

} // namespace vdv
