#pragma once

// Houses and their rulers: the house in which a longitude falls (the one
// house-of-a-longitude routine of the whole system), the ruler of every house and where
// it stands, the dispositor chain of a point, the intercepted signs of a house division
// and the mutual receptions of a chart. Pure functions; any thread may call them.

#include "core/enums/AstroPoint.h"
#include "core/interfaces/ISternwaldLogger.h"
#include "core/models/chart/HuisCusp.h"
#include "core/models/chart/PuntPositie.h"
#include "core/models/technieken/DispositorStap.h"
#include "core/models/technieken/HuisHeerser.h"
#include "core/models/technieken/MutueleReceptie.h"

#include <functional>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace vdv {

class HuisHeerschappij {
public:
    HuisHeerschappij() = delete;

    // The house HuisPlaatsing::HuisVan gives (core/calculation/HuisPlaatsing.h: a longitude
    // on a cusp belongs to the house that cusp begins). No house (no cusps, NaN) gives
    // house 1, with a warning when a logger is given.
    static int BepaalHuis(std::span<const HuisCusp> cusps, ISternwaldLogger* logger, double lengte);

    // HuisPlaatsing::HuisVan: the house BepaalHuis finds, or nothing where it falls back on
    // house 1.
    static std::optional<int> ZoekHuis(std::span<const HuisCusp> cusps, double lengte) noexcept;

    // Each position for which `telt` holds, with its house, in position order: the angles
    // in their own houses (Ascendant 1, Imum Coeli 4, Descendant 7, Midheaven 10), every
    // other point in the house BepaalHuis finds. What a planet distribution counts.
    static std::vector<std::pair<AstroPoint, int>> PuntenMetHuis(std::span<const PuntPositie> posities,
                                                                 std::span<const HuisCusp> cusps,
                                                                 const std::function<bool(AstroPoint)>& telt);

    // One entry per cusp, in cusp order, with the traditional and the modern ruler (the
    // traditional one again when modern rulers are off) and where each stands.
    static std::vector<HuisHeerser> BerekenHuisHeersers(std::span<const HuisCusp> cusps,
                                                        std::span<const PuntPositie> posities, bool moderneHeersers);

    // From the point to the ruler of its sign, to that ruler's ruler, and so on: it ends
    // at a point in its own sign, a sign without ruler, a ruler missing from the
    // positions (after the step that names it) or with a closing step for a point
    // already passed. Empty for a point that is not among the positions.
    static std::vector<DispositorStap> BerekenDispositorKeten(AstroPoint start, std::span<const PuntPositie> posities,
                                                              bool moderneHeersers);

    // Sign numbers 0..11, ascending: those without a cusp (intercepted) and those with
    // two or more.
    static std::pair<std::vector<int>, std::vector<int>> TelCuspenPerTeken(std::span<const HuisCusp> cusps);

    // The mutual receptions between points in different signs, pair by pair in list
    // order, without Uranus, Neptune, Pluto and Chiron unless the outer planets take part.
    static std::vector<MutueleReceptie> ZoekWederzijdseRecepties(std::span<const PuntPositie> posities,
                                                                 bool metBuitenplaneten, bool isDag,
                                                                 bool ptolemaeischeTermen);
};

} // namespace vdv
