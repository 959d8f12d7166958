#pragma once

// The choices of one chart report: which sections it prints, what its header shows and how
// large its wheel and glyphs are. A plain options object that the export screen fills; the
// defaults are those of a report nothing has been chosen for yet (only the header lines and
// the sub-groups of the statistics switched on).
//
// Decanaten, Disposities, Planeetwaardering and HarmonicsPosities have no section of their
// own in the chart report: each switches on the positions table, and Disposities and
// Planeetwaardering the houses table too.

#include "core/settings/BedrijfsgegevensInstellingen.h"

#include <cstdint>
#include <optional>

namespace vdv {

struct PrintExportOpties {
    bool Wiel = false;
    bool WielAspecten = true;
    bool Posities = false;
    bool Aspecten = false;
    bool Huizen = false;
    bool Statistieken = false;
    bool StatistiekenElement = true;
    bool StatistiekenKwaliteit = true;
    bool StatistiekenPolariteit = true;
    bool Progressies = false;
    bool Transities = false;
    bool Levenslijn = false;
    bool Heerschap = false;
    bool Digniteiten = false;
    bool Tijdsheren = false;
    bool Halfsommen = false;
    bool Composiet = false;
    bool AspectPatronen = false;
    bool Decanaten = false;
    bool Disposities = false;
    bool Planeetwaardering = false;
    bool HarmonicsPosities = false;
    bool InclDatumTijd = true;
    bool InclUtcTijd = false;
    bool InclGeboorteplaats = true;
    bool InclExacteLocatie = false;
    bool InclKaartType = true;
    std::int32_t WielGroottePt = 480;   // diameter in points, at most the text width (505)
    float SymboolGrootte = 16;          // planet glyphs; applied when above 0
    float TekenGrootte = 26;            // zodiac glyphs; applied when above 0
    float BuitenRingSymboolGrootte = 0; // 0: as the wheel decides
    bool ToonBedrijfsgegevens = false;
    std::optional<BedrijfsgegevensInstellingen> Bedrijf;
};

} // namespace vdv
