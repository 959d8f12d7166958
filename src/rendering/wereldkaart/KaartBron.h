#pragma once

// The source that a world map names in its corner: the tile server's under its tiles (Web
// Mercator), the land outline's on the flat map drawn from that outline alone.

#include "core/wereldkaart/KaartProjectie.h"

namespace vdv::KaartBron {

inline constexpr const char* Tegels = "© OpenStreetMap contributors";
inline constexpr const char* Omtrek = "Natural Earth";

constexpr const char* Voor(KaartProjectie projectie)
{
    return projectie == KaartProjectie::WebMercator ? Tegels : Omtrek;
}

} // namespace vdv::KaartBron
