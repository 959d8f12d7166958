#pragma once

// The result of one house calculation: the twelve cusps, the angles and their speeds.
// Longitudes are in the zodiac that was asked for; `Armc` never is, it stays the
// right ascension of the midheaven.

#include "core/base/Lijst.h"
#include "core/base/Record.h"
#include "core/models/chart/HuisCusp.h"

#include <optional>
#include <string>

namespace vdv {

struct HuizenResultaat {
    Lijst<HuisCusp> Huizen; // houses 1 to 12 in order
    double Asc = 0.0;
    double Mc = 0.0;
    double Vertex = 0.0;
    double EastPoint = 0.0; // equatorial ascendant
    double Armc = 0.0;      // degrees
    // Degrees a day, indexed by house number: 13 entries with entry 0 always 0, all 0
    // when the neighbouring calculations failed, empty when no speeds were computed.
    Lijst<double> CuspSnelheden;
    double AscSnelheid = 0.0; // degrees a day; 0 when not computed
    double McSnelheid = 0.0;  // degrees a day; 0 when not computed
    // Why the library replaced the requested house system (polar latitudes); none otherwise.
    std::optional<std::string> HuissysteemVervangenReden;
    VDV_RECORD(HuizenResultaat, Huizen, Asc, Mc, Vertex, EastPoint, Armc, CuspSnelheden, AscSnelheid, McSnelheid,
               HuissysteemVervangenReden)
};

} // namespace vdv
