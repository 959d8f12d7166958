#pragma once

namespace vdv {

// Sect of a chart: the one day-chart test of the whole system.
class DagNachtBepaling {
public:
    DagNachtBepaling() = delete;

    // A day chart has the Sun above the horizon: (Sun - Ascendant) reduced to [0, 360)
    // is exactly 0 (the Sun on the Ascendant) or beyond 180. The Sun exactly on the
    // Descendant is night; NaN is night.
    static bool IsDagkaart(double zonLongitude, double ascendantLongitude) noexcept;

    // The same with the Midheaven, right beyond the polar circles too. There the half of the
    // ecliptic above the horizon is not always the one the Ascendant test takes (at times the
    // Midheaven itself is below the horizon): the place's latitude, found from the Ascendant and
    // the Midheaven, gives the Sun's altitude instead. Elsewhere the answer is IsDagkaart's.
    static bool IsDagkaart(double zonLongitude, double ascendantLongitude, double midhemelLongitude) noexcept;
};

} // namespace vdv
