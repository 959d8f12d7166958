#pragma once

#include "core/base/Lijst.h"
#include "core/base/Record.h"
#include "core/models/technieken/CrossReference.h"
#include "core/models/technieken/HistorischeBron.h"
#include "core/models/technieken/ToggleOnderbouwing.h"

#include <string>

namespace vdv {

// The history-of-schools panel of one rulership screen, built per language by the
// text catalogues.
struct StromingsgeschiedenisData {
    // "Heerschap", "Digniteiten", "Tijdsheren" or "Archetypen" (not translated); the
    // placeholder of an unknown key carries that key here.
    std::string StreamSleutel;
    std::string KorteIntroductie;
    std::string OorsprongTekst;
    Lijst<HistorischeBron> Bronnen;
    std::string EvolutieTekst;
    Lijst<ToggleOnderbouwing> Onderbouwingen;
    Lijst<CrossReference> CrossReferences;

    VDV_RECORD(StromingsgeschiedenisData, StreamSleutel, KorteIntroductie, OorsprongTekst, Bronnen, EvolutieTekst,
               Onderbouwingen, CrossReferences)
};

} // namespace vdv
