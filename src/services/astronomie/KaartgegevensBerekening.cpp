/*
 * Derives a chart's astronomical figures: Julian day, sidereal time, obliquity, ayanamsa and
 * declinations. Bereken fills them in that order because later values read earlier ones. Where an
 * ephemeris is supplied it provides the sidereal time, obliquity and declinations; otherwise a
 * formula or a standard value takes its place. The remaining helpers are independent conversions
 * that keep no state.
 */
#include "services/astronomie/KaartgegevensBerekening.h"

#include "core/base/Fouten.h"
#include "core/calculation/HuisPlaatsing.h"
#include "core/interfaces/IEphemerisService.h"
#include "core/models/entiteiten/Radix.h"
#include "core/utilities/HoekWiskunde.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vdv {

namespace {

constexpr double Rad = std::numbers::pi / 180.0;

// The inner fmod keeps the sign of its input, so one turn is added and reduced again: on a circle
// of 360, -30 becomes 330 and 370 becomes 10.
double Normaliseer(double graden, double kring) noexcept
{
    return std::fmod(std::fmod(graden, kring) + kring, kring);
}

} // namespace

// Linear search in which the first match wins; a point that was not among the input positions
// gives an empty result.
std::optional<double> KaartgegevensAstronomie::DeclinatieVan(AstroPoint punt) const
{
    for (const auto& [p, d] : Declinaties)
        if (p == punt) return d;
    return std::nullopt;
}

KaartgegevensAstronomie KaartgegevensBerekening::Bereken(const KaartgegevensInvoer& invoer, std::stop_token stop)
{
    if (!invoer.Kaart) throw ArgumentNullFout("kaart");
    const Radix& kaart = *invoer.Kaart;
    IEphemerisService* se = invoer.Ephemeris.get();

    KaartgegevensAstronomie a;
    a.JulianDag = HoekWiskunde::NaarJulianDag(kaart.GeboorteTijdUtc);
    a.GstGraden =
        se != nullptr ? se->BerekenGstGraden(kaart.GeboorteTijdUtc, stop) : GreenwichSiderealGraden(a.JulianDag);
    a.Obliquiteit = se != nullptr ? se->BerekenWareObliquiteit(kaart.GeboorteTijdUtc, stop) : StandaardObliquiteit;
    a.AyanamsaGraden = invoer.Zodiac == ZodiacSystem::Siderisch && se != nullptr
                           ? se->BerekenAyanamsaGraden(kaart.GeboorteTijdUtc, invoer.AyanamsaKeuze)
                           : 0.0;
    // Captures the result by reference, so it may only be called once the ayanamsa has been filled
    // in.
    const auto tropisch = [&](double lengte) {
        return NaarTropischeLengte(lengte, invoer.Zodiac, invoer.ZodiacOffset, a.AyanamsaGraden);
    };
    a.Declinaties.reserve(invoer.Posities.size());
    for (const PuntPositie& p : invoer.Posities) {
        if (stop.stop_requested()) throw GeannuleerdFout();
        a.Declinaties.emplace_back(p.Punt, Declinatie(se, tropisch(p.Longitude), p.Latitude, a.Obliquiteit, stop));
    }
    // The ascendant and midheaven are points on the ecliptic itself, hence latitude 0.
    a.DeclinatieAsc = Declinatie(se, tropisch(invoer.Asc), 0.0, a.Obliquiteit, stop);
    a.DeclinatieMc = Declinatie(se, tropisch(invoer.Mc), 0.0, a.Obliquiteit, stop);
    return a;
}

double KaartgegevensBerekening::GreenwichSiderealGraden(double julianDag) noexcept
{
    // Days since the J2000 epoch; t is the same span in Julian centuries. The result is mean
    // sidereal time, without nutation.
    const double d = julianDag - 2451545.0;
    const double t = d / 36525.0;
    const double gmst = 280.46061837 + 360.98564736629 * d + 0.000387933 * t * t - t * t * t / 38710000.0;
    return Normaliseer(gmst, 360.0);
}

double KaartgegevensBerekening::LokaleSterrentijdUren(double gstGraden, double lengtegraad) noexcept
{
    // Fifteen degrees make one hour, and east longitude counts as positive. Sidereal time 350 at
    // longitude 20 gives 24.67, which wraps to 0.67 hours.
    return Normaliseer(gstGraden / 15.0 + lengtegraad / 15.0, 24.0);
}

double KaartgegevensBerekening::Ramc(double gstGraden, double lengtegraad) noexcept
{
    return Normaliseer(gstGraden + lengtegraad, 360.0);
}

double KaartgegevensBerekening::Declinatie(IEphemerisService* ephemeris, double lengte, double breedte,
                                           double obliquiteit, std::stop_token stop)
{
    if (ephemeris != nullptr)
        return ephemeris->BerekenEclipticaNaarEquatoriaal(lengte, breedte, obliquiteit, stop).second;
    const double s = std::sin(breedte * Rad) * std::cos(obliquiteit * Rad) +
                     std::cos(breedte * Rad) * std::sin(obliquiteit * Rad) * std::sin(lengte * Rad);
    return std::asin(std::clamp(s, -1.0, 1.0)) / Rad;
}

double KaartgegevensBerekening::NaarTropischeLengte(double lengte, ZodiacSystem zodiac, double zodiacOffset,
                                                    double ayanamsaGraden) noexcept
{
    if (zodiac != ZodiacSystem::Siderisch) return lengte;
    // Undoes the sidereal shift: 350 with offset 0 and ayanamsa 24 gives 374, which wraps to 14. A
    // tropical longitude is returned above as it came, without wrapping.
    return Normaliseer(lengte - zodiacOffset + ayanamsaGraden, 360.0);
}

int KaartgegevensBerekening::BepaalHuis(std::span<const HuisCusp> huizen, double lengte)
{
    // House 0 means that no house was found.
    return HuisPlaatsing::HuisVan(huizen, lengte).value_or(0);
}

std::string KaartgegevensBerekening::BerekITjing(double lengte)
{
    const double x = Normaliseer(lengte, 360.0);
    const int hexagram = std::min(64, static_cast<int>(x / 5.625) + 1);
    const int lijn = std::min(6, static_cast<int>(std::fmod(x, 5.625) / 0.9375) + 1);
    return std::to_string(hexagram) + "/" + std::to_string(lijn);
}

} // namespace vdv
