#pragma once

// House systems. The translation to the ephemeris library's house-system codes belongs to the
// ephemeris service.

#include "core/base/Enum.h"

namespace vdv {

// clang-format off
#define VDV_HOUSESYSTEM_LEDEN(X) \
    X(Placidus, 0) X(Koch, 1) X(WholeSign, 2) X(Equal, 3) X(Campanus, 4) X(Regiomontanus, 5) X(Porphyry, 6) \
    X(Alcabitius, 7) X(Morinus, 8) X(Meridian, 9) X(Azimuthal, 10) X(Polich_Page, 11) X(Krusinski, 12) \
    X(Pullen_SD, 13) X(Pullen_SR, 14) X(Sripati, 15)
// clang-format on
VDV_ENUM(HouseSystem, VDV_HOUSESYSTEM_LEDEN)

} // namespace vdv
