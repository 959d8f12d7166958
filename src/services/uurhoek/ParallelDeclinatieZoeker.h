#pragma once

// Significators at (nearly) the same declination, or at opposite declinations
// (contra-parallel), within the caller's orb.

#include "core/enums/ZodiacSystem.h"
#include "core/models/chart/PuntPositie.h"
#include "core/models/uurhoek/DeclinatieParallel.h"
#include "core/models/uurhoek/SignificatorInfo.h"

#include <optional>
#include <span>
#include <vector>

namespace vdv {

class ParallelDeclinatieZoeker {
public:
    ParallelDeclinatieZoeker() = delete;

    // Every pair of present significators with different points, in list order; a pair
    // within orb of both counts as a parallel. Ordered by orb, equal orbs in the order
    // found. A sidereal chart is taken back to the tropical zodiac first.
    static std::vector<DeclinatieParallel> Zoek(std::span<const PuntPositie> posities,
                                                std::span<const std::optional<SignificatorInfo>> significatoren,
                                                ZodiacSystem zodiac, double orb, double obliquiteit,
                                                double ayanamsaGraden, double zodiacOffset);
};

} // namespace vdv
