#pragma once

#include "core/base/Lijst.h"
#include "core/base/Record.h"

#include <string>

namespace vdv {

// One place that an exonym search found: where it lies, how far around that point a
// places-database entry still counts as this place, and every usable Latin-script name.
struct ExoniemTreffer {
    std::string LandIso;
    double Latitude = 0.0;
    double Longitude = 0.0;
    double StraalKm = 0.0;
    Lijst<std::string> Namen;
    VDV_RECORD(ExoniemTreffer, LandIso, Latitude, Longitude, StraalKm, Namen)
};

} // namespace vdv
