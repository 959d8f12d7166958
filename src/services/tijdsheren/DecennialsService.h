#pragma once

// The decennials: periods of 129 months ruled in turn by the seven classical planets in
// the order they stand in the zodiac, from a chosen planet on, each divided into seven
// sub-periods in proportion to the planets' minor years.

#include "core/enums/DecennialsKlok.h"
#include "core/interfaces/ISternwaldLogger.h"
#include "core/models/chart/PuntPositie.h"
#include "core/models/technieken/Decennial.h"
#include "core/time/DateTime.h"

#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace vdv {

class DecennialsService {
public:
    explicit DecennialsService(std::shared_ptr<ISternwaldLogger> logger = nullptr);

    // The classical planets missing from the positions, in Chaldean order.
    static std::vector<AstroPoint> OntbrekendePlaneten(std::span<const PuntPositie> posities);

    // The seven planets by longitude (equal longitudes in Chaldean order), rotated to
    // begin with the start planet; empty when it is not one of them.
    static std::vector<AstroPoint> PlaneetVolgorde(AstroPoint startPlaneet, std::span<const PuntPositie> posities);

    // In time order from the birth until a period reaches the end (birth + 110 calendar
    // years without one). A missing planet or a start planet that is not classical gives
    // a warning and no periods; an undeclared clock is an ArgumentBuitenBereikFout.
    std::vector<Decennial> Bereken(AstroPoint startPlaneet, std::span<const PuntPositie> posities, DateTime geboorteUtc,
                                   std::optional<DateTime> eindUtc, DecennialsKlok klok) const;

private:
    std::shared_ptr<ISternwaldLogger> logger_;
};

} // namespace vdv
