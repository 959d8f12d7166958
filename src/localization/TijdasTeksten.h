#pragma once

// The words on the time axes of timelines and drawings, from the current texts: every
// canvas takes its month labels from here, never from a list of its own.

#include "localization/IAppStrings.h"

#include <string_view>

namespace vdv {

class TijdasTeksten {
public:
    TijdasTeksten() = delete;

    // "jan" … "dec" in Dutch, "Jan" … "Dec" in English; month 1 to 12 (ArgumentBuitenBereikFout
    // otherwise).
    static std::string_view MaandKort(int maand, const IAppStrings& teksten);
};

} // namespace vdv
