/*
 * Measures the separation of two longitudes and matches it against a fixed table of angles and
 * orbs.
 */
#include "core/utilities/Harmonischen.h"

#include <array>
#include <cmath>

namespace vdv {
namespace {

struct HarmonischAspect {
    double Hoek;
    double Orb;
    AspectType Aspect;
};

// Searched in this order: the conjunction and opposition before the narrower aspects.
constexpr std::array<HarmonischAspect, 5> kAspecten{{
    {0.0, 8.0, AspectType::Conjunctie},
    {180.0, 8.0, AspectType::Oppositie},
    {90.0, 6.0, AspectType::Kwadrant},
    {120.0, 6.0, AspectType::Trigon},
    {60.0, 6.0, AspectType::Sextiel},
}};

} // namespace

double Harmonischen::HoekAfstand(double a, double b) noexcept
{
    const double d = std::fabs(a - b);
    // For 350 and 10 the difference is 340, so the shorter arc is 20.
    return d > 180.0 ? 360.0 - d : d;
}

std::optional<Harmonischen::Herkenning> Harmonischen::HerkenAspect(double afstand) noexcept
{
    for (const auto& rij : kAspecten) {
        const double verschil = std::fabs(afstand - rij.Hoek);
        // The orb is inclusive: 114 lies exactly 6 from 120 and counts as a trine. NaN fails each
        // comparison and ends in no result.
        if (verschil <= rij.Orb) return Herkenning{verschil, rij.Aspect};
    }
    return std::nullopt;
}

} // namespace vdv
