#pragma once

#include "core/base/Record.h"
#include "core/enums/AstroPoint.h"

#include <string>

namespace vdv {

// Besiegement: a significator (neither Mars nor Saturn) between Mars and Saturn, within
// the moieties of each. Distances in degrees.
struct OmsingelingInfo {
    AstroPoint Punt = AstroPoint::Zon;
    std::string Naam;
    double AfstandTotMars = 0.0;
    double AfstandTotSaturnus = 0.0;
    bool IsPerfecteBesieging = false;
    std::string Omschrijving;

    VDV_RECORD(OmsingelingInfo, Punt, Naam, AfstandTotMars, AfstandTotSaturnus, IsPerfecteBesieging, Omschrijving)
};

} // namespace vdv
