#pragma once

// Kinds of milestones on the life line. A member ending in Einde marks the end of the period that the
// member without it begins.

#include "core/base/Enum.h"

namespace vdv {

// clang-format off
#define VDV_MIJLPAALTYPE_LEDEN(X) \
    X(JupiterReturn, 0) X(JupiterReturnEinde, 1) X(SaturnReturn, 2) X(SaturnReturnEinde, 3) \
    X(SaturnKwadrant, 4) X(SaturnKwadrantEinde, 5) X(SaturnOppositie, 6) X(SaturnOppositieEinde, 7) \
    X(UranusKwadrant, 8) X(UranusKwadrantEinde, 9) X(UranusOppositie, 10) X(UranusOppositieEinde, 11) \
    X(UranusReturn, 12) X(UranusReturnEinde, 13) X(ChironReturn, 14) X(ChironReturnEinde, 15) \
    X(NodalReturn, 16) X(NodalOppositie, 17) X(PlutoKwadrant, 18) X(PlutoKwadrantEinde, 19) \
    X(PlutoDriehoek, 20) X(PlutoDriehoekEinde, 21) X(NeptunusKwadrant, 22) X(NeptunusKwadrantEinde, 23) \
    X(ProgressiefNieuweMaan, 24) X(ProgressiefNieuweMaanEinde, 25) X(ProgressiefVolleMaan, 26) \
    X(ProgressiefEersteVierkant, 27) X(ProgressiefLaatsteVierkant, 28) X(ZonneReturn, 29) X(MaanReturn, 30) \
    X(FirdariaPeriode, 31)
// clang-format on
VDV_ENUM(MijlpaalType, VDV_MIJLPAALTYPE_LEDEN)

} // namespace vdv
