#pragma once

// The seven-part subdivision of a time-lord period, shared by the firdaria and the
// decennials: from the ruler of the period on, in a given order, each sub-period takes
// its planet's share of the period; the seventh ends exactly at the period's end.

#include "core/enums/AstroPoint.h"
#include "core/time/DateTime.h"
#include "services/tijdsheren/TijdsheerTijd.h"

#include <algorithm>
#include <functional>
#include <span>
#include <vector>

namespace vdv {

struct SubPeriodeVerdeler final {
    SubPeriodeVerdeler() = delete;

    // Starts at the first place of `planeet` in `volgorde` (at its start when absent) and
    // wraps round when the order has fewer than seven planets.
    template <class R>
    static std::vector<R> Verdeel(AstroPoint planeet, DateTime start, DateTime eind,
                                  std::span<const AstroPoint> volgorde,
                                  const std::function<double(AstroPoint)>& aandeel,
                                  const std::function<R(AstroPoint, DateTime, DateTime)>& maak)
    {
        std::vector<R> uit;
        if (volgorde.empty()) return uit;
        const double totaal = TijdsheerTijd::InDagen(eind - start);
        const auto gevonden = std::find(volgorde.begin(), volgorde.end(), planeet);
        const std::size_t begin =
            gevonden == volgorde.end() ? 0 : static_cast<std::size_t>(gevonden - volgorde.begin());
        uit.reserve(7);
        DateTime van = start;
        for (std::size_t j = 0; j < 7; ++j) {
            const AstroPoint q = volgorde[(begin + j) % volgorde.size()];
            const DateTime tot = j == 6 ? eind : van + TijdsheerTijd::Dagen(aandeel(q) * totaal);
            uit.push_back(maak(q, van, tot));
            van = tot;
        }
        return uit;
    }
};

} // namespace vdv
