#pragma once

// The choices of a transits document (the lists of transit aspects, sign ingresses and house
// ingresses of one chart): the wheel on the first page and its glyph sizes, the lines of the
// meta row, the period printed at the top right of every page and the company block. A plain
// options object that the transits export screen fills.

#include "core/settings/BedrijfsgegevensInstellingen.h"

#include <cstdint>
#include <optional>
#include <string>

namespace vdv {

struct TransitsExportOpties {
    std::int32_t WielGroottePt = 350; // raised to at least 150, limited to what the first page holds
    float SymboolGrootte = 16;
    float TekenGrootte = 26;
    bool InclWiel = true;
    bool InclDatumTijd = true;
    bool InclGeboorteplaats = true;
    bool InclKaartType = true;
    std::string PeriodeLabel;
    bool ToonBedrijfsgegevens = false;
    std::optional<BedrijfsgegevensInstellingen> Bedrijf;
};

} // namespace vdv
