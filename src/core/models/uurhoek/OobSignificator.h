#pragma once

#include "core/base/Record.h"
#include "core/enums/AstroPoint.h"

#include <cmath>
#include <string>

namespace vdv {

// A significator out of bounds: |declination| beyond the true obliquity of the ecliptic.
struct OobSignificator {
    AstroPoint Punt = AstroPoint::Zon;
    std::string Naam;
    double Declinatie = 0.0; // degrees, north positive

    // The obliquity used when the caller passes none (degrees).
    static constexpr double StandaardObliquiteit = 23.4392911;

    static bool IsBuitenGrenzen(double declinatie, double obliquiteit = StandaardObliquiteit)
    {
        return std::abs(declinatie) > obliquiteit;
    }

    VDV_RECORD(OobSignificator, Punt, Naam, Declinatie)
};

} // namespace vdv
