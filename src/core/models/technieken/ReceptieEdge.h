#pragma once

#include "core/base/Record.h"
#include "core/enums/AstroPoint.h"
#include "core/enums/ReceptieType.h"

#include <cstdint>

namespace vdv {

// A directed edge of the reception network, from the guest to the receiver.
struct ReceptieEdge {
    AstroPoint Van = AstroPoint::Zon;  // the guest
    AstroPoint Naar = AstroPoint::Zon; // the receiver
    ReceptieType Type = ReceptieType::Domicilie;
    std::int32_t Sterkte = 0;  // ReceptieSterkte(Type); 1 for antiscion edges
    bool IsWederzijds = false; // part of a mutual reception or an antiscion pair
    bool IsAntiscion = false;  // an antiscion contact, not a dignity reception

    VDV_RECORD(ReceptieEdge, Van, Naar, Type, Sterkte, IsWederzijds, IsAntiscion)
};

} // namespace vdv
