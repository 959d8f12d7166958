#pragma once

// The point catalogue's grouping of points; GroteSterrenbeelden is the four main asteroids, Huispunten
// the angles.

#include "core/base/Enum.h"

namespace vdv {

// clang-format off
#define VDV_POINTCATEGORY_LEDEN(X) \
    X(KlassiekePlaneten, 0) X(Maansknopen, 1) X(Centauren, 2) X(MaanApsiden, 3) X(Vertex, 4) \
    X(GroteSterrenbeelden, 5) X(OverigeAsteroiden, 6) X(Plutoiden, 7) X(Huispunten, 8) X(ArabischePunten, 9) \
    X(Lots, 10) X(Midpoints, 11)
// clang-format on
VDV_ENUM(PointCategory, VDV_POINTCATEGORY_LEDEN)

} // namespace vdv
