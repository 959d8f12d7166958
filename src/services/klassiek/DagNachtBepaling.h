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
};

} // namespace vdv
