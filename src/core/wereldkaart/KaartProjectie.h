#pragma once

#include "core/base/Enum.h"

namespace vdv {

// How a world map lays the globe on the screen: longitude and latitude at one scale
// (drawn with the land outline alone), or Web Mercator (the grid of slippy-map tiles).
#define VDV_KAARTPROJECTIE_LEDEN(X) X(Equirectangular, 0) X(WebMercator, 1)
VDV_ENUM(KaartProjectie, VDV_KAARTPROJECTIE_LEDEN)

} // namespace vdv
