#pragma once

#include "core/calculation/Hemisfeer.h"
#include "core/calculation/HoogteHemisfeer.h"
#include "core/calculation/Kwadrant.h"
#include "core/calculation/PlaneetverdelingResultaat.h"
#include "core/enums/AstroPoint.h"

#include <utility>
#include <vector>

namespace vdv {

// Spreads points over quadrants and hemispheres by the house each stands in. The
// caller assigns the houses (the angles get 1, 4, 7 and 10).
class PlaneetverdelingBerekenaar {
public:
    PlaneetverdelingBerekenaar() = delete;

    // Throw ArgumentBuitenBereikFout ("huis") outside 1..12.
    static Kwadrant KwadrantVanHuis(int huis);
    static Hemisfeer HemisfeerVanHuis(int huis);
    static HoogteHemisfeer HoogteVanHuis(int huis);

    // Pairs with a house outside 1..12 are left out of every list.
    static PlaneetverdelingResultaat Bereken(const std::vector<std::pair<AstroPoint, int>>& puntenMetHuis);
};

} // namespace vdv
