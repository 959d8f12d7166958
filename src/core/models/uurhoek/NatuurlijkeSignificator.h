#pragma once

#include "core/base/Record.h"
#include "core/calculation/DignityScore.h"
#include "core/enums/AstroPoint.h"

#include <limits>
#include <optional>
#include <string>

namespace vdv {

// A planet that signifies the matter of the asked house by nature, with its condition.
struct NatuurlijkeSignificator {
    AstroPoint Punt = AstroPoint::Zon;
    std::string Naam;
    std::string Thema; // short Dutch text, e.g. "welvaart/uitbreiding"
    std::string TekenNaam;
    int WaardigheidsScore = 0;
    std::string WaardigheidsLabel;
    bool IsCombust = false;
    bool IsRetrograde = false;
    // NaN stands for a longitude that was not supplied (NaN fields compare equal).
    double Longitude = std::numeric_limits<double>::quiet_NaN();
    std::optional<DignityScore> Digniteit;

    VDV_RECORD(NatuurlijkeSignificator, Punt, Naam, Thema, TekenNaam, WaardigheidsScore, WaardigheidsLabel, IsCombust,
               IsRetrograde, Longitude, Digniteit)
};

} // namespace vdv
