#pragma once

// The choices of one two-wheel comparison page: aspect lines in the wheels, the table of
// the points that change house, the requested wheel size and glyph sizes, the header lines
// and the company details. A plain options object that the two-wheel export screen fills.

#include "core/settings/BedrijfsgegevensInstellingen.h"

#include <cstdint>
#include <optional>

namespace vdv {

struct TweeWielenExportOpties {
    bool InclAspecten = true;
    bool InclHuisVerschillen = true;
    std::int32_t WielGroottePt = 400; // requested diameter; the page allows 150 to 387
    float SymboolGrootte = 16;        // planet glyphs; applied when above 0
    float TekenGrootte = 26;          // zodiac glyphs; applied when above 0
    bool InclDatumTijd = true;
    bool InclUtcTijd = false;
    bool InclGeboorteplaats = true;
    bool InclExacteLocatie = false;
    bool InclKaartType = true;
    bool ToonBedrijfsgegevens = false;
    std::optional<BedrijfsgegevensInstellingen> Bedrijf;
};

} // namespace vdv
