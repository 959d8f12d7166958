#pragma once

// How the Lord of the Geniture was chosen: the significators that were scored, every
// candidate's score at each of them (debilities included) with its total, and the lord,
// the candidate with the strictly highest total above 0.

#include "core/base/Lijst.h"
#include "core/base/Record.h"
#include "core/calculation/DignityScore.h"
#include "core/enums/AstroPoint.h"

#include <optional>
#include <string>

namespace vdv {

struct GenitureSignificator {
    // "Asc", "Zon", "Maan", "MC" or "Pars Fortunae", in that order.
    std::string Naam;
    double Longitude = 0.0;
    VDV_RECORD(GenitureSignificator, Naam, Longitude)
};

struct GenitureKandidaat {
    AstroPoint Planeet = AstroPoint::Zon;
    // One score per significator, in the significators' order.
    Lijst<DignityScore> Scores;
    int Totaal = 0;
    VDV_RECORD(GenitureKandidaat, Planeet, Scores, Totaal)
};

struct LordOfGenitureDetail {
    Lijst<GenitureSignificator> Significatoren;
    // The classical planets among the positions, in planet order.
    Lijst<GenitureKandidaat> Kandidaten;
    std::optional<AstroPoint> Heer;
    VDV_RECORD(LordOfGenitureDetail, Significatoren, Kandidaten, Heer)
};

} // namespace vdv
