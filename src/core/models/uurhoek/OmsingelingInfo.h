#pragma once

#include "core/base/Record.h"
#include "core/enums/AstroPoint.h"

#include <string>
#include <string_view>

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

    // The record as the analysis makes it: a perfect besiegement with its display text.
    static OmsingelingInfo Maak(AstroPoint punt, std::string naam, double afstandTotMars, double afstandTotSaturnus);

    // "<naam> ingesloten tussen Mars (x.x°) en Saturnus (y.y°)", the numbers with one
    // decimal in the current culture's number format.
    static std::string MaakOmschrijving(std::string_view naam, double afstandTotMars, double afstandTotSaturnus);

    VDV_RECORD(OmsingelingInfo, Punt, Naam, AfstandTotMars, AfstandTotSaturnus, IsPerfecteBesieging, Omschrijving)
};

} // namespace vdv
