#pragma once

#include "core/base/Lijst.h"
#include "core/base/Record.h"
#include "core/enums/AstroPoint.h"
#include "core/enums/Zodiac.h"
#include "core/time/DateTime.h"

#include <cstdint>

namespace vdv {

// One period of zodiacal releasing with the periods of the next level inside it. A
// period lasts its sign's years times the level's unit (365.2425 days, 30 days, 2.5 days,
// 5 hours on levels 1 to 4); a sub-period never ends after its parent.
struct ZRPeriode {
    Zodiac Teken = Zodiac::Ram;
    AstroPoint Heerser = AstroPoint::Zon; // traditional domicile ruler of Teken
    DateTime Start;                       // inclusive
    DateTime Eind;                        // exclusive; the next period's Start on the same level
    std::int32_t Niveau = 1;              // 1 for the main periods, 2..4 below
    // The sub-period that takes the sign opposite the parent's after a full round of
    // twelve; never on level 1, at most one per parent.
    bool IsLoosingOfBond = false;
    Lijst<ZRPeriode> SubPeriodes; // in time order; empty on the deepest level computed

    VDV_RECORD(ZRPeriode, Teken, Heerser, Start, Eind, Niveau, IsLoosingOfBond, SubPeriodes)
};

} // namespace vdv
