#pragma once

// The rules that judge the return chart at one candidate place: which rules apply, each
// with its fixed points; a place's score is the plain sum. Pure: it reads its arguments,
// logs nothing and throws nothing of its own. Any thread.

#include "core/calculation/DiscepoloRegel.h"
#include "core/calculation/SolaarThema.h"
#include "core/models/chart/HuisCusp.h"
#include "core/models/chart/PuntPositie.h"

#include <span>
#include <vector>

namespace vdv {

class DiscepoloRegelset {
public:
    DiscepoloRegelset() = delete;

    // `soort` 0 for a solar return, 1 for a lunar return. The rules come in the order the
    // rule set adds them.
    static std::vector<DiscepoloRegel> Evalueer(std::span<const HuisCusp> cusps, std::span<const PuntPositie> posities,
                                                SolaarThema thema, int soort, double srAscendant, double srMc,
                                                double nataalAscendant, double nataalZon, double nataalMc,
                                                double nataalMaan);
};

} // namespace vdv
