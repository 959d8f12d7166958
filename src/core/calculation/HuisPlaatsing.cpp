/*
 * Finds the house of a longitude by walking the cusps in house order and testing the half-open
 * span from each cusp to the next.
 */
#include "core/calculation/HuisPlaatsing.h"

#include "core/utilities/HoekWiskunde.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace vdv {

std::optional<int> HuisPlaatsing::HuisVan(std::span<const HuisCusp> cusps, double lengte)
{
    if (cusps.empty() || !std::isfinite(lengte)) return std::nullopt;
    // The caller's cusps are read-only, so a copy is sorted; the neighbour in the copy is then the
    // next house.
    std::vector<HuisCusp> geordend(cusps.begin(), cusps.end());
    std::stable_sort(geordend.begin(), geordend.end(),
                     [](const HuisCusp& a, const HuisCusp& b) { return a.Huis < b.Huis; });
    for (const HuisCusp& c : geordend)
        if (!std::isfinite(c.Longitude)) return std::nullopt;
    const double x = HoekWiskunde::Normaliseer360(lengte);
    const std::size_t n = geordend.size();
    for (std::size_t i = 0; i < n; ++i) {
        const double van = HoekWiskunde::Normaliseer360(geordend[i].Longitude);
        // The remainder lets the last cusp close on the first. A lone cusp is its own neighbour,
        // so its span is empty.
        const double tot = HoekWiskunde::Normaliseer360(geordend[(i + 1) % n].Longitude);
        // A span that runs over 0° Aries holds what lies after its cusp and before the next.
        const bool binnen = van < tot ? (x >= van && x < tot) : van > tot ? (x >= van || x < tot) : false;
        if (binnen) return geordend[i].Huis;
    }
    return std::nullopt;
}

} // namespace vdv
