#pragma once

// Named presets of the rulership settings; Aangepast is a custom set.

#include "core/base/Enum.h"

namespace vdv {

// clang-format off
#define VDV_HEERSERSPRESETNAAM_LEDEN(X) \
    X(Aangepast, 0) X(KlassiekTraditioneel, 1) X(VazudStrikteHoraire, 2) X(BrennanHellenistisch, 3) \
    X(ModernPsychologisch, 4) X(IndiaasDecanaat, 5) X(EvolutionairPlutoCentrisch, 6)
// clang-format on
VDV_ENUM(HeersersPresetNaam, VDV_HEERSERSPRESETNAAM_LEDEN)

} // namespace vdv
