#pragma once

#include "core/base/Record.h"
#include "core/calculation/Hemisfeer.h"
#include "core/calculation/HoogteHemisfeer.h"
#include "core/calculation/Kwadrant.h"
#include "core/enums/AstroPoint.h"

namespace vdv {

// One point of the planet distribution with its house and the three halves and
// quarters that house belongs to.
struct VerdeeldPunt {
    AstroPoint Punt{};
    int Huis = 0;
    // Qualified: a member may not share the name of its unqualified type.
    ::vdv::Kwadrant Kwadrant = ::vdv::Kwadrant::Eerste;
    ::vdv::Hemisfeer Hemisfeer = ::vdv::Hemisfeer::Oost;
    ::vdv::HoogteHemisfeer HoogteHemisfeer = ::vdv::HoogteHemisfeer::Boven;
    VDV_RECORD(VerdeeldPunt, Punt, Huis, Kwadrant, Hemisfeer, HoogteHemisfeer)
};

} // namespace vdv
