#pragma once

#include "core/base/Record.h"
#include "core/calculation/DiscepoloRegelTekst.h"

#include <string>

namespace vdv {

// One relocation rule that applied to a candidate place.
struct DiscepoloRegel {
    std::string Id;           // the rule set's id, for example "R4a"
    std::string Omschrijving; // Dutch description from the rule set
    int Score = 0;            // negative for an unfavourable rule
    DiscepoloRegelTekst Tekst;
    VDV_RECORD(DiscepoloRegel, Id, Omschrijving, Score, Tekst)
};

} // namespace vdv
