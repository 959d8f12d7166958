#pragma once

// The distribution pattern of a chart after Marc Edmund Jones.

#include "core/interfaces/PlaneetPatroonOpties.h"
#include "core/models/chart/PuntPositie.h"
#include "core/models/technieken/JonesPatroon.h"

#include <optional>
#include <span>

namespace vdv {

class IPlaneetPatroonAnalyzer {
public:
    virtual ~IPlaneetPatroonAnalyzer() = default;

    // Without options every flag counts as off.
    virtual JonesPatroon Analyseer(std::span<const PuntPositie> posities,
                                   const std::optional<PlaneetPatroonOpties>& opties = std::nullopt) = 0;
};

} // namespace vdv
