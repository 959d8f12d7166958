/*
 * Turns ecliptic positions into map lines: the requested points are split into two groups, each
 * group's positions come from one ephemeris call, and each position is converted to right
 * ascension and declination for LijnBerekenaar. Progressed positions depend on birth time and age,
 * transits on the moment alone, yet both are placed with the same sidereal time and obliquity.
 * Positions are requested in the tropical zodiac because the conversion counts longitude from the
 * equinox.
 */
#include "services/astrocartography/CcgLijnBerekenaar.h"

#include "core/astrocartography/LijnBerekenaar.h"
#include "core/base/Fouten.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vdv {

namespace {

constexpr double Rad = std::numbers::pi / 180.0;
constexpr double Stap = 1.0;

// Tests the enum's numeric value, so reordering AstroPoint would silently move points between the
// groups or out of both.
bool Geprogresseerd(AstroPoint p)
{
    const auto i = static_cast<int>(p);
    return i >= 0 && i <= 4;
}

bool Transiterend(AstroPoint p)
{
    const auto i = static_cast<int>(p);
    return i >= 5 && i <= 9;
}

} // namespace

CcgLijnBerekenaar::CcgLijnBerekenaar(std::shared_ptr<IEphemerisService> efemeride) : efemeride_(std::move(efemeride)) {}

std::pair<double, double> CcgLijnBerekenaar::NaarEquatoriaal(double lengte, double breedte, double obliquiteit)
{
    const double l = lengte * Rad, b = breedte * Rad, e = obliquiteit * Rad;
    // Rounding can push the sum just past 1, where asin would return NaN.
    const double sinDec = std::clamp(std::sin(b) * std::cos(e) + std::cos(b) * std::sin(e) * std::sin(l), -1.0, 1.0);
    const double dec = std::asin(sinDec) / Rad;
    // Using atan2 keeps the quadrant. With longitude 90, latitude 0 and obliquity 23.44 it gives
    // right ascension 90, and the declination is 23.44.
    double ra = std::atan2(std::sin(l) * std::cos(e) - std::tan(b) * std::sin(e), std::cos(l)) / Rad;
    ra = std::fmod(std::fmod(ra, 360.0) + 360.0, 360.0);
    return {ra, dec};
}

std::vector<AstrocartografieLijn> CcgLijnBerekenaar::Bereken(const Radix& radix, const DateTimeOffset& moment,
                                                             std::span<const AstroPoint> punten,
                                                             std::stop_token ct) const
{
    const double gst = efemeride_->BerekenGstGraden(moment, ct);
    // Ticks are 100 nanoseconds, 864 billion to a day. A span of 3652.422 days gives age 10; a
    // moment before birth gives a negative age.
    const double leeftijd =
        static_cast<double>(moment.UtcTicks() - radix.GeboorteTijdUtc.UtcTicks()) / 864'000'000'000.0 / DagenPerJaar;
    std::vector<AstroPoint> progressie, transit;
    for (AstroPoint p : punten) {
        if (Geprogresseerd(p))
            progressie.push_back(p);
        else if (Transiterend(p))
            transit.push_back(p);
    }
    std::vector<PuntPositie> geprogresseerd, transiterend;
    if (!progressie.empty())
        geprogresseerd = efemeride_->CalculateSecundaireProgressies(radix.GeboorteTijdUtc, leeftijd, progressie,
                                                                    ZodiacSystem::Tropisch, Ayanamsa{}, 0.0, ct);
    if (!transit.empty())
        transiterend = efemeride_->CalculatePositions(moment, transit, ZodiacSystem::Tropisch, Ayanamsa{}, 0.0, ct);
    if (ct.stop_requested()) throw GeannuleerdFout();
    const double eps = efemeride_->BerekenWareObliquiteit(moment, ct);

    std::vector<AstrocartografieLijn> lijnen;
    lijnen.reserve(4 * (geprogresseerd.size() + transiterend.size()));
    const auto voegToe = [&](const PuntPositie& p) {
        const auto [ra, dec] = NaarEquatoriaal(p.Longitude, p.Latitude, eps);
        // The MC and IC builders take sidereal time before declination, the AC and DC builders the
        // reverse. Both values are doubles, so a swap would still compile.
        lijnen.push_back(LijnBerekenaar::BouwMcLijn(p.Punt, ra, gst, dec, Stap));
        lijnen.push_back(LijnBerekenaar::BouwIcLijn(p.Punt, ra, gst, dec, Stap));
        lijnen.push_back(LijnBerekenaar::BouwAcLijn(p.Punt, ra, dec, gst, Stap));
        lijnen.push_back(LijnBerekenaar::BouwDcLijn(p.Punt, ra, dec, gst, Stap));
    };
    for (const auto& p : geprogresseerd) voegToe(p);
    for (const auto& p : transiterend) voegToe(p);
    return lijnen;
}

} // namespace vdv
