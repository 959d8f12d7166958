#pragma once

// Pieces the tests of the rulership screens share: a pattern analyzer that fails, for the
// failure path of a run, and equal houses from a given Ascendant.

#include "core/interfaces/IPlaneetPatroonAnalyzer.h"
#include "core/models/chart/HuisCusp.h"

#include <cmath>
#include <optional>
#include <span>
#include <stdexcept>
#include <vector>

namespace vdv::testhulp {

class GooiendeAnalyzer final : public IPlaneetPatroonAnalyzer {
public:
    JonesPatroon Analyseer(std::span<const PuntPositie>, const std::optional<PlaneetPatroonOpties>&) override
    {
        throw std::runtime_error("patroon kapot");
    }
};

// Twelve houses of 30° each, the first at `begin`.
inline std::vector<HuisCusp> Gelijk(double begin)
{
    std::vector<HuisCusp> c;
    for (int h = 1; h <= 12; ++h) c.push_back({h, std::fmod(begin + (h - 1) * 30.0, 360.0)});
    return c;
}

} // namespace vdv::testhulp
