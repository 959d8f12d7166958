#pragma once

// The whole-chart shape of the planets after Marc Edmund Jones: bundle, bowl, bucket
// (and its close-pair variant), locomotive, splash, splay, seesaw, or none of them.
// Points at equal longitudes and gaps of equal size keep their list order, so the
// result does not depend on the sort.

#include "core/interfaces/IPlaneetPatroonAnalyzer.h"

namespace vdv {

class PlaneetPatroonAnalyzer final : public IPlaneetPatroonAnalyzer {
public:
    JonesPatroon Analyseer(std::span<const PuntPositie> posities,
                           const std::optional<PlaneetPatroonOpties>& opties = std::nullopt) override;
};

} // namespace vdv
