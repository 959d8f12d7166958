#pragma once

// A solar eclipse as a whole (global circumstances).

#include "core/base/Record.h"
#include "core/enums/EclipsSoort.h"
#include "core/time/DateTimeOffset.h"

#include <optional>

namespace vdv {

struct ZonsverduisteringResultaat {
    EclipsSoort Soort = EclipsSoort::Totaal;
    bool Centraal = false;
    DateTimeOffset MaximumUtc;
    std::optional<DateTimeOffset> BeginUtc;
    std::optional<DateTimeOffset> EindeUtc;
    double Magnitude = 0.0;
    double Obscuratie = 0.0;                 // fraction of the solar disc covered
    double GeografischeLengteMaximum = 0.0;  // degrees east, place of greatest eclipse
    double GeografischeBreedteMaximum = 0.0; // degrees north
    VDV_RECORD(ZonsverduisteringResultaat, Soort, Centraal, MaximumUtc, BeginUtc, EindeUtc, Magnitude, Obscuratie,
               GeografischeLengteMaximum, GeografischeBreedteMaximum)
};

} // namespace vdv
