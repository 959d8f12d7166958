#pragma once

// The options of the reception tests. Where a creator has nothing better it uses the
// defaults below.

#include "core/base/Record.h"
#include "core/enums/DecanatenSysteem.h"
#include "core/enums/OrbStrictheid.h"
#include "core/enums/TermenSysteem.h"
#include "core/enums/TripliciteitSysteem.h"

namespace vdv {

struct ReceptieDetectorOpties {
    bool IsDag = false;                                      // picks the day or night triplicity ruler
    TermenSysteem Termen = TermenSysteem::Egyptisch;         // only Ptolemaeisch changes the term table
    DecanatenSysteem Decanaten = DecanatenSysteem::Klassiek; // Indisch or else the Chaldean faces
    TripliciteitSysteem Tripliciteit = TripliciteitSysteem::Dorotheaans;
    bool IncludeAntiscion = false;
    vdv::OrbStrictheid OrbStrictheid = vdv::OrbStrictheid::Standaard;
    double AntiscionOrb = 1.0;           // degrees, before the strictness factor
    bool TripliciteitBeschikbaar = true; // false: no triplicity receptions (the sect is unknown)
    VDV_RECORD(ReceptieDetectorOpties, IsDag, Termen, Decanaten, Tripliciteit, IncludeAntiscion, OrbStrictheid,
               AntiscionOrb, TripliciteitBeschikbaar)
};

} // namespace vdv
