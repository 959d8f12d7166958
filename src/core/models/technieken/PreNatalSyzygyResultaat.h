#pragma once

#include "core/base/Record.h"
#include "core/enums/SyzygyType.h"
#include "core/time/DateTimeOffset.h"

#include <string>

namespace vdv {

// The last new or full moon before birth, with its significator degree.
struct PreNatalSyzygyResultaat {
    DateTimeOffset Tijdstip; // universal time
    double ZonLongitude = 0.0;
    double MaanLongitude = 0.0;
    SyzygyType Type = SyzygyType::NieuweManen;
    double SignificatorLongitude = 0.0; // the longitude of the light SignificatorBron names
    std::string SignificatorBron;       // "Zon" or "Maan"

    VDV_RECORD(PreNatalSyzygyResultaat, Tijdstip, ZonLongitude, MaanLongitude, Type, SignificatorLongitude,
               SignificatorBron)
};

} // namespace vdv
