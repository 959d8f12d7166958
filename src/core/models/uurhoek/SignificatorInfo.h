#pragma once

#include "core/base/Record.h"
#include "core/calculation/DignityScore.h"
#include "core/enums/AstroPoint.h"
#include "core/enums/SignificatorRol.h"

#include <optional>
#include <string>

namespace vdv {

// One significator of a horary chart with its condition. Names are the Dutch display
// names the analysis writes. Longitude in degrees 0..360, speed in degrees a day
// (negative when retrograde).
//
// Solar distance bands: cazimi under 17' (0.2833 deg), combust under 8.5 deg but not
// cazimi, under the beams from 8.5 to under 17 deg; the three exclude each other, as do
// oriental and occidental. The Sun itself has none of them, the Moon is never oriental
// or occidental.
struct SignificatorInfo {
    AstroPoint Punt = AstroPoint::Zon;
    std::string Naam;
    std::string Rol; // e.g. "Vrager (heerser 1e huis)"
    double Longitude = 0.0;
    double Speed = 0.0;
    std::string TekenNaam;
    std::string WaardigheidsLabel;
    int WaardigheidsScore = 0;
    bool IsRetrograde = false;
    bool IsCombust = false;
    bool IsCazimi = false;
    int AccidenteelScore = 0;
    std::string AccidenteelLabel = "Neutraal (acc.)"; // the label of score 0
    bool IsInJoy = false;
    bool IsDetriment = false;
    bool IsVal = false;
    bool IsInSect = false;
    bool IsUnderSunBeams = false;
    bool IsOrientaal = false;
    bool IsOccidentaal = false;
    SignificatorRol RolSoort = SignificatorRol::Overig;
    int RolHuis = 0; // the ruled asked house for the quesited, else 0
    std::optional<DignityScore> Digniteit;

    VDV_RECORD(SignificatorInfo, Punt, Naam, Rol, Longitude, Speed, TekenNaam, WaardigheidsLabel, WaardigheidsScore,
               IsRetrograde, IsCombust, IsCazimi, AccidenteelScore, AccidenteelLabel, IsInJoy, IsDetriment, IsVal,
               IsInSect, IsUnderSunBeams, IsOrientaal, IsOccidentaal, RolSoort, RolHuis, Digniteit)
};

} // namespace vdv
