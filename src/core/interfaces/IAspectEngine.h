#pragma once

// Finds the aspects of a chart, its mirror-point contacts and the aspects between two
// charts. `ExacteHoek`, `Orb` and `IsApplying` of every result are filled as Aspect
// describes; aspects come ordered by weight (highest first), then smaller orb, then
// PuntA, PuntB and Type ascending.

#include "core/enums/AspectType.h"
#include "core/enums/AstroPoint.h"
#include "core/enums/SpiegelpuntModus.h"
#include "core/interfaces/AspectConfiguration.h"
#include "core/models/chart/Aspect.h"
#include "core/models/chart/HuisCusp.h"
#include "core/models/chart/PuntPositie.h"

#include <functional>
#include <span>
#include <vector>

namespace vdv {

class IAspectEngine {
public:
    // The allowed orb of a pair for one aspect type, from both points, the type and the
    // type's orb in the configuration.
    using OrbResolver = std::function<double(AstroPoint a, AstroPoint b, AspectType type, double typeOrb)>;

    virtual ~IAspectEngine() = default;

    // All pairs of `positions` (the earlier point of a pair becomes PuntA). With
    // IncludeAscMc the ascendant and midheaven join with speed 0 unless already present.
    // Without a resolver the allowed orb is the type's orb times the smaller orb factor
    // of the two points. `houses` does not influence the result.
    virtual std::vector<Aspect> CalculateAspects(std::span<const PuntPositie> positions,
                                                 std::span<const HuisCusp> houses, double asc, double mc,
                                                 const AspectConfiguration& config,
                                                 const OrbResolver& orbResolver = nullptr) = 0;

    // Antiscion and contra-antiscion contacts within 1 degree; empty for mode Geen.
    // Positions are first taken back to the tropical zodiac when an ayanamsa or an extra
    // offset is given.
    virtual std::vector<Aspect> CalculateSpiegelpunten(std::span<const PuntPositie> positions, SpiegelpuntModus modus,
                                                       double ayanamsaGraden, double zodiacOffset) = 0;

    // Every point of A against every point of B; IsApplying is always false.
    virtual std::vector<Aspect> CalculateSynastry(std::span<const PuntPositie> chartA,
                                                  std::span<const PuntPositie> chartB,
                                                  const AspectConfiguration& config) = 0;
};

} // namespace vdv
