#pragma once

#include "core/utilities/HoekWiskunde.h"

#include <cmath>

namespace vdv {

// Midpoint rules of composite charts.
class ComposietWiskunde {
public:
    ComposietWiskunde() = delete;

    // The midpoint of two latitudes (geographic or ecliptic) on their meridian: the
    // plain mean, so 10 N and 30 S give 10 S.
    static double MiddelpuntBreedtegraad(double a, double b) noexcept
    {
        return HoekWiskunde::MiddelpuntBreedtegraad(a, b);
    }

    // Daily speed of a composite point from the speeds of the two charts: the mean,
    // made non-negative unless both are negative, so the composite point moves
    // retrograde only when it is retrograde in both charts. NaN stays NaN.
    static double ComposietSnelheid(double snelheidA, double snelheidB) noexcept
    {
        const double m = (snelheidA + snelheidB) / 2.0;
        if (snelheidA < 0.0 && snelheidB < 0.0) return m;
        return std::fabs(m);
    }
};

} // namespace vdv
