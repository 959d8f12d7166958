#pragma once

#include "core/base/Record.h"
#include "core/enums/OordeelSectieSoort.h"

#include <string>

namespace vdv {

// One section of the written horary judgement, in the user's language.
struct UurhoekOordeelSectie {
    OordeelSectieSoort Soort = OordeelSectieSoort::Opening;
    std::string Label;
    std::string Inhoud; // may span several lines
    // Every section reads favourably except a summary whose total weight is negative.
    bool IsPositief = true;

    VDV_RECORD(UurhoekOordeelSectie, Soort, Label, Inhoud, IsPositief)
};

} // namespace vdv
