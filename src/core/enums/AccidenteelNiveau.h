#pragma once

// Accidental strength level, strongest first.

#include "core/base/Enum.h"

namespace vdv {

// clang-format off
#define VDV_ACCIDENTEELNIVEAU_LEDEN(X) \
    X(Sterk, 0) X(Bovengemiddeld, 1) X(Gemiddeld, 2) X(Neutraal, 3) X(Verzwakt, 4) X(ErnstigVerzwakt, 5)
// clang-format on
VDV_ENUM(AccidenteelNiveau, VDV_ACCIDENTEELNIVEAU_LEDEN)

} // namespace vdv
