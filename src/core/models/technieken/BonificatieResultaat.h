#pragma once

#include "core/base/Lijst.h"
#include "core/base/Record.h"
#include "core/enums/AstroPoint.h"
#include "core/models/technieken/BonificatieAspect.h"

#include <cstdint>

namespace vdv {

// How one point is helped by the benefics and harmed by the malefics.
struct BonificatieResultaat {
    AstroPoint Punt = AstroPoint::Zon;
    Lijst<BonificatieAspect> Bonificerend; // Jupiter, Venus, then a besieging entry
    Lijst<BonificatieAspect> Maltreatend;  // Saturnus, Mars, then a besieging entry
    std::int32_t Score = 0;                // sum of BijdrageScore over both lists

    VDV_RECORD(BonificatieResultaat, Punt, Bonificerend, Maltreatend, Score)
};

} // namespace vdv
