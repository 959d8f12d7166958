#pragma once

#include "core/base/Record.h"
#include "core/enums/AspectType.h"
#include "core/enums/AstroPoint.h"

#include <string>

namespace vdv {

// A major aspect of Mars or Saturn to the querent's or the quesited's significator
// (when that significator is not itself Mars or Saturn).
struct MalefiekAspectOpSignificator {
    AstroPoint MalefiekPunt = AstroPoint::Mars;
    std::string MalefiekNaam;
    AstroPoint SignificatorPunt = AstroPoint::Zon;
    std::string SignificatorNaam;
    vdv::AspectType AspectType = vdv::AspectType::Conjunctie;
    double Orb = 0.0;
    bool IsApplying = false;

    VDV_RECORD(MalefiekAspectOpSignificator, MalefiekPunt, MalefiekNaam, SignificatorPunt, SignificatorNaam, AspectType,
               Orb, IsApplying)
};

} // namespace vdv
