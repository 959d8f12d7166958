#pragma once

// A solar eclipse as seen from one place.

#include "core/base/Record.h"
#include "core/enums/EclipsSoort.h"

#include <optional>

namespace vdv {

struct ZonsverduisteringWaarneming {
    bool Zichtbaar = false;
    std::optional<EclipsSoort> Soort;
    double Magnitude = 0.0;
    double Obscuratie = 0.0;                   // fraction of the solar disc covered
    double ApparenteSchijnbareHoogteZon = 0.0; // apparent altitude of the Sun, degrees
    VDV_RECORD(ZonsverduisteringWaarneming, Zichtbaar, Soort, Magnitude, Obscuratie, ApparenteSchijnbareHoogteZon)
};

} // namespace vdv
