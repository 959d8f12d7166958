#pragma once

// Considerations before judgement of a horary chart.

#include "core/base/Enum.h"

namespace vdv {

// clang-format off
#define VDV_RADICALITEITCHECKSOORT_LEDEN(X) \
    X(Onbekend, 0) X(AscTeVroeg, 1) X(AscTeLaat, 2) X(MaanVoidOfCourse, 3) X(MaanVoidOfCourseZacht, 4) \
    X(MaanViaCombusta, 5) X(MaanLaatsteGraden, 6) X(MaanLaatsteGradenVerzwarend, 7) X(MaanConjunctZon, 8) \
    X(MaanOppositieZon, 9) X(SaturnusHuis7, 10) X(SaturnusHuis9, 11) X(AscDcZelfdeTeken, 12) X(Zelfvraag, 13) \
    X(AscHeerserVerbrand, 14)
// clang-format on
VDV_ENUM(RadicaliteitCheckSoort, VDV_RADICALITEITCHECKSOORT_LEDEN)

} // namespace vdv
