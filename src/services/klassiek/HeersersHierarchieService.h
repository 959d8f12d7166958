#pragma once

// The ruler hierarchy of a chart for the hierarchy diagram: every point hangs under the
// planet that rules its sign, down from the final dispositors and dispositor loops;
// every house hangs under the house its ruler stands in; and the chart's planet pattern.

#include "core/calculation/HeerserHierarchieData.h"
#include "core/interfaces/IPlaneetPatroonAnalyzer.h"
#include "core/interfaces/ISternwaldLogger.h"
#include "core/models/chart/HuisCusp.h"
#include "core/models/chart/KaartHorizon.h"
#include "core/models/chart/PuntPositie.h"

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <vector>

namespace vdv {

class HeersersHierarchieService {
public:
    HeersersHierarchieService() = delete;

    // `allePosities` serves the sect test of the peregrine marks; the shown positions
    // when absent. Without the Sun or the Ascendant nothing is marked peregrine. `horizon`
    // is the chart's sky, for the sect of a chart beyond the polar circles (none for a chart
    // without a sky of its own).
    static HeerserHierarchieData
    BerekenHierarchie(std::span<const PuntPositie> posities, std::span<const HuisCusp> cusps,
                      IPlaneetPatroonAnalyzer& analyzer, bool moderneHeersers, bool buitenplanetenAlsHeersers,
                      const std::optional<KaartHorizon>& horizon, ISternwaldLogger* logger = nullptr,
                      std::optional<std::span<const PuntPositie>> allePosities = std::nullopt);

    // The final groups of a successor graph: walking on from each node in turn, a
    // walk that closes on itself is a loop (its members in walk order), and one that
    // stops at a node without successor makes that node a group of its own. Walks
    // that reach a finished node add nothing. Groups in the order found.
    template <class T>
    static std::vector<std::vector<T>> VindEindgroepen(const std::vector<T>& knopen,
                                                       const std::function<std::optional<T>(const T&)>& opvolger)
    {
        std::vector<std::vector<T>> groepen;
        std::map<T, bool> klaar;
        for (const T& begin : knopen) {
            if (klaar[begin]) continue;
            std::vector<T> pad;
            std::map<T, std::size_t> plaats;
            std::optional<T> huidig = begin;
            while (huidig) {
                if (klaar[*huidig]) break;
                if (auto it = plaats.find(*huidig); it != plaats.end()) {
                    groepen.emplace_back(pad.begin() + static_cast<std::ptrdiff_t>(it->second), pad.end());
                    break;
                }
                plaats[*huidig] = pad.size();
                pad.push_back(*huidig);
                const auto volgende = opvolger(*huidig);
                if (!volgende) {
                    groepen.push_back({*huidig});
                    break;
                }
                huidig = volgende;
            }
            for (const T& k : pad) klaar[k] = true;
        }
        return groepen;
    }
};

} // namespace vdv
