#pragma once

#include "core/base/Record.h"
#include "core/enums/AstroPoint.h"
#include "core/enums/ReceptieType.h"

#include <string>

namespace vdv {

// A mutual reception between two planets. Names are the producer's display names, or
// the member name when it has none.
struct WederzijdseReceptie {
    AstroPoint PuntA = AstroPoint::Zon;
    std::string NaamA;
    AstroPoint PuntB = AstroPoint::Zon;
    std::string NaamB;
    ReceptieType Type = ReceptieType::Domicilie; // Gemengd: one by domicile, the other by exaltation

    VDV_RECORD(WederzijdseReceptie, PuntA, NaamA, PuntB, NaamB, Type)
};

} // namespace vdv
