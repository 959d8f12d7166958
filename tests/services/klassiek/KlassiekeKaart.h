#pragma once

// Small charts for the classical tests: positions from (point, longitude) pairs and
// equal houses from a first cusp.

#include "core/models/chart/HuisCusp.h"
#include "core/models/chart/PuntPositie.h"

#include <cmath>
#include <initializer_list>
#include <utility>
#include <vector>

namespace vdv::test {

inline std::vector<PuntPositie> Posities(std::initializer_list<std::pair<AstroPoint, double>> punten)
{
    std::vector<PuntPositie> uit;
    for (const auto& [p, l] : punten) uit.push_back(PuntPositie{.Punt = p, .Longitude = l, .Speed = 0.5});
    return uit;
}

// Twelve cusps 30° apart, house 1 at `eerste`.
inline std::vector<HuisCusp> GelijkeHuizen(double eerste)
{
    std::vector<HuisCusp> c;
    for (int h = 1; h <= 12; ++h) c.push_back({h, std::fmod(eerste + (h - 1) * 30.0, 360.0)});
    return c;
}

} // namespace vdv::test
