#pragma once

// Arithmetic on ecliptic and geographic angles, all in degrees. "mod" below is the
// floating remainder (std::fmod), which keeps the sign of the dividend.

#include "core/time/DateTimeOffset.h"

#include <cstdint>
#include <optional>

namespace vdv {

class HoekWiskunde {
public:
    // A point on the sphere: latitude and longitude in degrees.
    struct BreedteLengte {
        double Breedte = 0.0;
        double Lengte = 0.0;
    };

    HoekWiskunde() = delete;

    // ((hoek mod 360) + 360) mod 360, in [0, 360) for every finite input, also for -0
    // and for tiny negative values (whose sum with 360 rounds to 360). NaN and the
    // infinities give NaN.
    static double Normaliseer360(double hoek) noexcept;

    // The sign number 0..11 of a longitude; absent for NaN or an infinity (lots and
    // events hand those in when the geometry has no answer).
    static std::optional<int> TekenIndex(double lengte) noexcept;

    // The ecliptic midpoint on the shorter arc; at an exact opposition the candidate
    // 90 degrees after the smaller longitude.
    static double Middelpunt(double a, double b) noexcept;

    // The midpoint of two geographic longitudes on the shorter arc, in [-180, 180].
    static double MiddelpuntLengtegraad(double a, double b) noexcept;

    // The midpoint of two latitudes on their meridian: the plain mean, so 10 N and
    // 30 S give 10 S. (The rule that keeps a mean non-negative unless both values are
    // negative belongs to composite speeds: ComposietWiskunde::ComposietSnelheid.)
    static double MiddelpuntBreedtegraad(double a, double b) noexcept;

    // The weighted midpoint of two points on the sphere; gewicht is the share of the
    // first point (0.5 is the plain midpoint). Opposite points fall back to the plain
    // averages.
    static BreedteLengte GewogenSferischMiddelpunt(double breedte1, double lengte1, double breedte2, double lengte2,
                                                   double gewicht) noexcept;

    // Julian day of an instant, from whole milliseconds since the Unix epoch (the
    // sub-millisecond ticks are dropped; the offset plays no part).
    static double NaarJulianDag(const DateTimeOffset& moment) noexcept
    {
        return NaarJulianDagUitUtcTicks(moment.UtcTicks());
    }
    // The same of an instant given by its universal-time ticks.
    static constexpr double NaarJulianDagUitUtcTicks(std::int64_t utcTicks) noexcept
    {
        return static_cast<double>(utcTicks / TimeSpan::TicksPerMillisecond -
                                   DateTime::UnixEpochTicks / TimeSpan::TicksPerMillisecond) /
                   86400000.0 +
               2440587.5;
    }

    // Mean obliquity of the ecliptic (IAU 1980) in degrees.
    static double GemiddeldeObliquiteit(double julianDag) noexcept;
};

} // namespace vdv
