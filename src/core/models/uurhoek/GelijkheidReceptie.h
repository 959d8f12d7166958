#pragma once

#include "core/base/Record.h"
#include "core/enums/AstroPoint.h"

#include <string>

namespace vdv {

// The equality relation: the querent's and the quesited's significators, different
// planets in different signs, whose degrees within their signs differ by at most 1 deg.
struct GelijkheidReceptie {
    AstroPoint PuntA = AstroPoint::Zon; // the querent's significator
    std::string NaamA;
    AstroPoint PuntB = AstroPoint::Zon; // the quesited's significator
    std::string NaamB;
    double GraadVerschil = 0.0; // 0..1

    VDV_RECORD(GelijkheidReceptie, PuntA, NaamA, PuntB, NaamB, GraadVerschil)
};

} // namespace vdv
