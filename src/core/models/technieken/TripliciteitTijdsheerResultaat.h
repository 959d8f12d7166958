#pragma once

#include "core/base/Record.h"
#include "core/enums/AstroPoint.h"

#include <string>

namespace vdv {

// The triplicity lords of the Ascendant's element as time lords of the three thirds of
// the span of life.
struct TripliciteitTijdsheerResultaat {
    AstroPoint Primair = AstroPoint::Zon;       // ruler of the chart's sect
    AstroPoint Secundair = AstroPoint::Zon;     // the other sect ruler
    AstroPoint Participerend = AstroPoint::Zon; // the participating ruler
    // "Jeugd (0–a j)", "Volwassenheid (a–bj)" or "Ouderdom (b+j)", a and b the thirds.
    std::string ActievePeriode;
    AstroPoint ActievePlaneet = AstroPoint::Zon; // Primair, Secundair or Participerend

    VDV_RECORD(TripliciteitTijdsheerResultaat, Primair, Secundair, Participerend, ActievePeriode, ActievePlaneet)
};

} // namespace vdv
