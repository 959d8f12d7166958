#pragma once

// The aspects within one chart, the mirror-point contacts within one chart and the
// aspects between two charts. Stateless: every call works on its arguments only, so one
// engine serves all threads at once.
//
// Aspect types are tried in a fixed order (conjunction, vigintile, semi-sextile, decile,
// novile, semi-square, septile, sextile, quintile, square, tredecile, trine,
// sesquiquadrate, biquintile, quincunx, opposition); a pair may give several aspects when
// the orbs of neighbouring types overlap. A longitude that is not a number gives no
// aspect.

#include "core/interfaces/IAspectEngine.h"

namespace vdv {

class AspectEngine final : public IAspectEngine {
public:
    std::vector<Aspect> CalculateAspects(std::span<const PuntPositie> positions, std::span<const HuisCusp> houses,
                                         double asc, double mc, const AspectConfiguration& config,
                                         const OrbResolver& orbResolver = nullptr) override;

    // Antiscion and contra-antiscion contacts within 1 degree, in pair order (the
    // antiscion of a pair before its contra-antiscion), not sorted. An exact contact
    // counts as applying.
    std::vector<Aspect> CalculateSpiegelpunten(std::span<const PuntPositie> positions, SpiegelpuntModus modus,
                                               double ayanamsaGraden, double zodiacOffset) override;

    std::vector<Aspect> CalculateSynastry(std::span<const PuntPositie> chartA, std::span<const PuntPositie> chartB,
                                          const AspectConfiguration& config) override;
};

} // namespace vdv
