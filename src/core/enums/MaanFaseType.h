#pragma once

// The eight moon phases of the phase records.

#include "core/base/Enum.h"

namespace vdv {

// clang-format off
#define VDV_MAANFASETYPE_LEDEN(X) \
    X(NieuweMaan, 0) X(WassendeSikkel, 1) X(EerstKwartier, 2) X(WassendeGibbous, 3) X(VolleMaan, 4) \
    X(AfnemendGibbous, 5) X(LaatstKwartier, 6) X(AfnemendeSikkel, 7)
// clang-format on
VDV_ENUM(MaanFaseType, VDV_MAANFASETYPE_LEDEN)

} // namespace vdv
