#pragma once

#include "core/base/Record.h"
#include "core/enums/AspectType.h"
#include "core/enums/AstroPoint.h"

#include <string>

namespace vdv {

// A significator in a major aspect to the cusp of the asked house, within 3 deg
// (inclusive).
struct SignificatorCuspAspect {
    AstroPoint SignificatorPunt = AstroPoint::Zon;
    std::string SignificatorNaam;
    int Huis = 0;
    vdv::AspectType AspectType = vdv::AspectType::Conjunctie;
    double Orb = 0.0;

    VDV_RECORD(SignificatorCuspAspect, SignificatorPunt, SignificatorNaam, Huis, AspectType, Orb)
};

} // namespace vdv
