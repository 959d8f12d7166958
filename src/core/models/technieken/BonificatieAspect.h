#pragma once

#include "core/base/Lijst.h"
#include "core/base/Record.h"
#include "core/enums/AstroPoint.h"

#include <cstdint>
#include <optional>
#include <string>

namespace vdv {

// One contribution of a benefic or malefic (or a besieging pair) to a point.
struct BonificatieAspect {
    AstroPoint VanPunt = AstroPoint::Zon;
    bool IsInSekte = false; // a benefic in sect; always false for a malefic's entry
    // Signed: positive when bonifying, negative when maltreating (a reception mitigates
    // by +1).
    std::int32_t BijdrageScore = 0;
    // The condition texts ("in sekte", "adherentie", ...) in their fixed order. Absent
    // unless given; the bonification service always gives a list.
    std::optional<Lijst<std::string>> Condities;

    VDV_RECORD(BonificatieAspect, VanPunt, IsInSekte, BijdrageScore, Condities)
};

} // namespace vdv
