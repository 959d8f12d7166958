#pragma once

#include "core/base/Record.h"
#include "core/enums/LunatiePhase.h"

namespace vdv {

// The soli-lunar phase of birth.
struct LunatieAnalyse {
    LunatiePhase Phase = LunatiePhase::Nieuw; // separation / 45 rounded down, capped at Balsamisch
    double SeparatieGraden = 0.0;             // Moon - Sun, in 0..360
    double Voortgang = 0.0;                   // (separation mod 45) / 45, 0 up to 1

    VDV_RECORD(LunatieAnalyse, Phase, SeparatieGraden, Voortgang)
};

} // namespace vdv
