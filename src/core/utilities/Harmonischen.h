#pragma once

#include "core/enums/AspectType.h"

#include <optional>

namespace vdv {

// Separation and aspect recognition for the harmonics screen.
class Harmonischen {
public:
    struct Herkenning {
        double Afwijking = 0.0; // degrees from the exact angle
        AspectType Aspect = AspectType::Conjunctie;
        bool operator==(const Herkenning&) const = default;
    };

    Harmonischen() = delete;

    // The separation of two longitudes in [0, 360) on the shorter arc, 0..180.
    static double HoekAfstand(double a, double b) noexcept;

    // The first aspect of the harmonics table (conjunction 8°, opposition 8°, square 6°,
    // trine 6°, sextile 6°, in that order) within whose orb the separation lies.
    static std::optional<Herkenning> HerkenAspect(double afstand) noexcept;
};

} // namespace vdv
