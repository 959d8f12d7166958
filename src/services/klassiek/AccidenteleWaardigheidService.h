#pragma once

// The accidental condition of the planets of a chart, flag by flag, summed into one
// score in the manner of Lilly's table of fortitudes: house strength (angular, succedent, cadent, or close
// before an angle), the distance from the Sun (cazimi, combust, under the beams),
// motion (retrograde, fast, slow), joy, hayyiz and peregrine state.

#include "core/enums/HuisType.h"
#include "core/models/chart/HuisCusp.h"
#include "core/models/chart/PuntPositie.h"
#include "core/models/technieken/AccidenteleWaardigheid.h"

#include <optional>
#include <span>
#include <vector>

namespace vdv {

class AccidenteleWaardigheidService {
public:
    AccidenteleWaardigheidService() = delete;

    // One entry per planet Sun to Pluto among the positions, in that order.
    static std::vector<AccidenteleWaardigheid> BerekenVoorPlaneten(std::span<const PuntPositie> posities,
                                                                   std::span<const HuisCusp> cusps, bool isDag,
                                                                   bool ptolemaeischeTermen,
                                                                   bool planeetSpecifiekeVerbrandOrb,
                                                                   bool indischeDecanaten, bool moderneDecanaten);

    static AccidenteleWaardigheid BepaalWaardigheid(const PuntPositie& positie, const std::optional<PuntPositie>& zon,
                                                    std::span<const HuisCusp> cusps, bool isDag,
                                                    bool ptolemaeischeTermen, bool planeetSpecifiekeVerbrandOrb,
                                                    bool indischeDecanaten, bool moderneDecanaten);

    // The mean daily motion in degrees a day of Sun to Pluto; none for any other point.
    static std::optional<double> GemiddeldeDagbeweging(AstroPoint planeet) noexcept;
    // The shorter arc between two longitudes, 0..180.
    static double HoekAfstand(double a, double b) noexcept;
    // Houses 1, 4, 7, 10 angular; 2, 5, 8, 11 succedent; every other number cadent.
    static HuisType BepaalHuisType(int huis) noexcept;
    // The planet stands behind the Sun in longitude (it rises before it).
    static bool IsOriental(double planeet, double zon) noexcept;
    // Hayyiz: a planet of the chart's sect in a sign of its gender on its side of the
    // horizon. Mercury follows the Sun's rule when oriental and the Moon's when
    // occidental; without the Sun (oriental unknown) either rule will do.
    static bool IsHayyiz(AstroPoint planeet, bool isDag, double lengte, bool bovenHorizon,
                         std::optional<bool> mercuriusOriental) noexcept;
    // An angle's cusp (houses 1, 4, 7, 10) lies up to 5° ahead of the longitude.
    static bool IsNabijHoekpunt(double lengte, std::span<const HuisCusp> cusps) noexcept;
};

} // namespace vdv
