#pragma once

// Verdict of a horary judgement, from not radical and a strong yes down to a strong no; and
// the no of a matter whose significators do not perfect, whatever the testimonies weigh.

#include "core/base/Enum.h"

namespace vdv {

// clang-format off
#define VDV_VERDICTSOORT_LEDEN(X) \
    X(NietRadicaal, 0) X(JaSterk, 1) X(JaMetVoorbehoud, 2) X(LichtPositief, 3) X(Onzeker, 4) \
    X(LichtNegatief, 5) X(NeeOverwegend, 6) X(NeeSterk, 7) X(NeeGeenPerfectie, 8)
// clang-format on
VDV_ENUM(VerdictSoort, VDV_VERDICTSOORT_LEDEN)

} // namespace vdv
