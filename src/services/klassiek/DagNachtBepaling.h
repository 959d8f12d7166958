#pragma once

#include "core/models/chart/KaartHorizon.h"
#include "core/models/chart/PuntPositie.h"

#include <optional>
#include <span>

namespace vdv {

// Sect of a chart: the one day-chart test of the whole system. A day chart has the Sun above
// the horizon.
class DagNachtBepaling {
public:
    DagNachtBepaling() = delete;

    // Between the polar circles, and for a chart without a horizon of its own, the half of the
    // ecliptic above the horizon is the one from the Descendant to the Ascendant: (Sun - Ascendant)
    // reduced to [0, 360) is exactly 0 (the Sun on the Ascendant) or beyond 180. The Sun exactly on
    // the Descendant is night; NaN is night.
    //
    // Beyond the polar circles the Midheaven itself can be below the horizon, and then that half
    // is the one below: there the Sun's altitude decides, from the horizon's latitude and meridian.
    // The Sun's tropical longitude follows from the Midheaven the meridian gives and the Sun's
    // distance to the chart's Midheaven, so the longitudes may be in any zodiac.
    static bool IsDagkaart(double zonLongitude, double ascendantLongitude, double midhemelLongitude,
                           const std::optional<KaartHorizon>& horizon) noexcept;

    // The same test on a chart's positions (the Sun, the Ascendant and, when present, the
    // Midheaven); none without the Sun or the Ascendant.
    static std::optional<bool> IsDagkaart(std::span<const PuntPositie> posities,
                                          const std::optional<KaartHorizon>& horizon);

    // The horizon that a tropical chart's Ascendant and Midheaven belong to: the meridian of the
    // Midheaven and the latitude at which that Ascendant rises with it. Only for a chart of a real
    // moment and place in the tropical zodiac; none when the two leave the latitude open (the
    // equinoxes on the horizon).
    static std::optional<KaartHorizon> HorizonUitHoeken(double ascendantTropisch, double midhemelTropisch) noexcept;
};

} // namespace vdv
