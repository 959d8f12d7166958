#pragma once

// Orb strictness; OrbFactor gives its multiplier 0.5, 1.0 and 1.5 (any other value 1.0).

#include "core/base/Enum.h"

namespace vdv {

#define VDV_ORBSTRICTHEID_LEDEN(X) X(Strikt, 0) X(Standaard, 1) X(Soepel, 2)
VDV_ENUM(OrbStrictheid, VDV_ORBSTRICTHEID_LEDEN)

// The orb multiplier of a strictness: 0.5 strict, 1.5 lenient, 1.0 standard and for any value
// not declared (read from a newer or damaged settings file).
constexpr double OrbFactor(OrbStrictheid strictheid) noexcept
{
    switch (strictheid) {
    case OrbStrictheid::Strikt:
        return 0.5;
    case OrbStrictheid::Soepel:
        return 1.5;
    default:
        return 1.0;
    }
}

struct OrbStrictheidExtensions {
    static constexpr double OrbFactor(OrbStrictheid strictheid) noexcept { return ::vdv::OrbFactor(strictheid); }
};

} // namespace vdv
