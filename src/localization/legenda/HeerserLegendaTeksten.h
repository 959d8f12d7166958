#pragma once

// The symbol legend of each rulership screen: one row per mark the screen draws, with its
// name and explanation in the language of the texts given. Screen keys are compared exactly.

#include "core/base/Lijst.h"
#include "core/models/technieken/SymboolRij.h"
#include "localization/IAppStrings.h"

#include <string_view>

namespace vdv {

class HeerserLegendaTeksten {
public:
    HeerserLegendaTeksten() = delete;

    // "Heerschap", "Digniteiten", "Tijdsheren", "Uurhoek" or "Archetypen": a new list on every
    // call; any other key gives the one shared empty list.
    static Lijst<SymboolRij> VoorScherm(std::string_view scherm, const IAppStrings& teksten);
};

} // namespace vdv
