#pragma once

#include "core/base/Record.h"
#include "core/enums/AstroPoint.h"

#include <string>

namespace vdv {

// A significator or the Part of Fortune within 3 deg (inclusive) of a lunar node.
// KnoopPunt is `Knoop` for the North Node and `Zuidknoop` for the South Node, also when
// the South Node was taken as the point opposite the North Node.
struct KnoopConjunctie {
    AstroPoint KnoopPunt = AstroPoint::Knoop;
    bool IsNoordknoop = false;
    AstroPoint SignificatorPunt = AstroPoint::Zon; // `ParsFortunae` for the Part of Fortune
    std::string SignificatorNaam;                  // "Gelukspunt" for the Part of Fortune
    double Orb = 0.0;

    VDV_RECORD(KnoopConjunctie, KnoopPunt, IsNoordknoop, SignificatorPunt, SignificatorNaam, Orb)
};

} // namespace vdv
