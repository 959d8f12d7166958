#pragma once

#include "core/base/Lijst.h"
#include "core/base/Record.h"
#include "core/enums/CircumambulatieLoslater.h"
#include "core/enums/CircumambulatieModus.h"
#include "core/enums/CircumambulatieSleutel.h"
#include "core/enums/DirectieCoordinaat.h"
#include "core/enums/GrensZodiak.h"
#include "core/enums/PartnerStralen.h"
#include "core/enums/TermenSysteem.h"
#include "core/models/technieken/BoogNaarJarenFunctie.h"

namespace vdv {

// What to circumambulate and how. The first ten fields are required; the time-lords
// screen fills them from the user's time-lord settings.
struct CircumambulatieOpties {
    Lijst<CircumambulatieLoslater> Loslaters;         // order does not matter
    TermenSysteem Grenzen = TermenSysteem::Egyptisch; // terms that divide the periods
    // Ptolemeisch: one degree a year; Naibod and Placidus: arc / 0.9856472222222221,
    // unless PlacidusSleutel is given for Placidus.
    CircumambulatieSleutel Sleutel = CircumambulatieSleutel::Ptolemeisch;
    DirectieCoordinaat Coordinaat = DirectieCoordinaat::InZodiaco; // in mundo only for Zon and Maan
    PartnerStralen Stralen = PartnerStralen::Zodiakaal;            // mundane rays only for Zon and Maan in mundo
    GrensZodiak Zodiak = GrensZodiak::Tropisch;                    // read by the caller, who sets Ayanamsha to match
    CircumambulatieModus Modus = CircumambulatieModus::Thema;
    bool ToonPartners = false; // false: every period's Partners is empty
    double MaxLeeftijd = 0.0;  // years; later boundaries and contacts are dropped
    // Degrees subtracted from the releaser before the terms are looked up and added back
    // to each boundary before its arc is measured; 0 for tropical terms.
    double Ayanamsha = 0.0;
    bool ToonGenesteRonden = false;
    BoogNaarJarenFunctie PlacidusSleutel; // used when Sleutel is Placidus; empty by default

    VDV_RECORD(CircumambulatieOpties, Loslaters, Grenzen, Sleutel, Coordinaat, Stralen, Zodiak, Modus, ToonPartners,
               MaxLeeftijd, Ayanamsha, ToonGenesteRonden, PlacidusSleutel)
};

} // namespace vdv
