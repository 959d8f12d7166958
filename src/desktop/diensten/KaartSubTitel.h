#pragma once

// The one-line subtitle under a chart's title: its moment in local time with the zone's
// abbreviation (and in universal time when the user chose to see it), a middle dot and
// its place label in the interface language.
//
//   "14-03-1987 09:30 CET  ·  Amsterdam, Nederland"   (separators as below)

#include "core/models/entiteiten/Radix.h"

#include <string>
#include <string_view>

namespace vdv {

class KaartSubTitel {
public:
    KaartSubTitel() = delete;

    static std::string Bouw(const Radix& radix);

    // Logs a warning when the place name ends in ", XY" with two capitals that name no
    // country we know; the name itself is shown as it is.
    static void WaarschuwBijOnbekendeIso(std::string_view plaatsnaam);
};

} // namespace vdv
