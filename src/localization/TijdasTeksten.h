#pragma once

// The words on the time axes of timelines and drawings, from the current texts: every
// canvas takes its month labels from here, never from a list of its own.

#include "core/enums/AstroPoint.h"
#include "core/enums/Zodiac.h"
#include "localization/IAppStrings.h"

#include <string>
#include <string_view>

namespace vdv {

class TijdasTeksten {
public:
    TijdasTeksten() = delete;

    // "jan" … "dec" in Dutch, "Jan" … "Dec" in English; month 1 to 12 (ArgumentBuitenBereikFout
    // otherwise).
    static std::string_view MaandKort(int maand, const IAppStrings& teksten);
    // The two letters of a classical planet in the blocks of the planetary hours ("Zo", "Mn"
    // in Dutch, "Su", "Mo" in English); "?" for any other point.
    static std::string_view PlaneetUurKort(AstroPoint punt, const IAppStrings& teksten);
    // The sign shortened as the texts' language writes it ("Ste" for Steenbok, "Cap" for
    // Capricorn, "Jgf" for Jungfrau), for bars too narrow for the whole name; the whole name
    // for a value outside the twelve.
    static std::string TekenKort(Zodiac teken, const IAppStrings& teksten);
};

} // namespace vdv
