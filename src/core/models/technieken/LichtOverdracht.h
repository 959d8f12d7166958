#pragma once

#include "core/base/Record.h"
#include "core/enums/AstroPoint.h"

#include <string>

namespace vdv {

// A transfer of light between the two significators of a horary question through a
// third planet.
struct LichtOverdracht {
    AstroPoint TussenpersoonPunt = AstroPoint::Zon;
    std::string TussenpersoonNaam; // falls back to the member name
    // True: translation (a faster intermediary carries the light); false: collection (a
    // slower one receives both aspects).
    bool IsTranslatie = false;
    bool IsProhibitie = false; // the light-transfer search builds it false
    // Strong: dignity score above 2 and not combust. Weak: combust, or score 0 without
    // detriment or fall. Both false when the intermediary is not evaluated.
    bool TussenpersoonSterk = false;
    bool TussenpersoonZwak = false;
    bool IsMalefischTranslator = false; // Mars or Saturn

    VDV_RECORD(LichtOverdracht, TussenpersoonPunt, TussenpersoonNaam, IsTranslatie, IsProhibitie, TussenpersoonSterk,
               TussenpersoonZwak, IsMalefischTranslator)
};

} // namespace vdv
