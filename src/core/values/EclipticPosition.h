#pragma once

// A position on the ecliptic: longitude, latitude and distance as the caller gives them
// (nothing is normalised), with the sign and the degree, minutes and seconds within it.
// Callers pass longitudes in 0..360: the degree members of a negative longitude keep
// its sign.

#include "core/enums/Zodiac.h"

#include <cstddef>
#include <optional>
#include <ostream>
#include <string>

namespace vdv {

struct EclipticPosition {
    double Longitude = 0.0; // degrees
    double Latitude = 0.0;  // degrees
    double Distance = 0.0;  // astronomical units where the caller fills it

    // The sign of the longitude, normalised and clamped to 0..11; absent for NaN or an
    // infinity.
    std::optional<Zodiac> Sign() const noexcept;
    // Longitude mod 30 with the sign of the longitude (not normalised).
    double DegreeInSign() const noexcept;
    // Whole minutes and seconds within the degree of the value itself, truncated (29.99999°
    // is 29°59'59" of Aries, as Sign and DegreeInSign say); absent for a longitude that is
    // not finite. Texts round instead (ToString).
    std::optional<int> Minutes() const noexcept;
    std::optional<int> Seconds() const noexcept;

    // 15° Stier 30' 00" in the current culture, rounded to whole seconds with the carry into
    // the next sign (GraadDelen); "—" for a longitude that is not finite.
    std::string ToString() const;

    friend bool operator==(const EclipticPosition& a, const EclipticPosition& b) noexcept;
    friend std::size_t HashWaarde(const EclipticPosition& p) noexcept;
    friend std::ostream& operator<<(std::ostream& os, const EclipticPosition& p) { return os << p.ToString(); }
};

} // namespace vdv
