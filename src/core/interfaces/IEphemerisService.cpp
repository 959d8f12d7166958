/*
 * Supplies the fallback behaviour an ephemeris implementation inherits for each member it does not
 * override. The searches and event lookups return at once with an empty result, without looking at
 * their arguments, so they neither observe cancellation nor report progress. The position call
 * with provenance is different: it dispatches to the implementation's own CalculatePositions. The
 * two coordinate conversions do real work, rotating about the axis through 0 degrees longitude by
 * the obliquity passed in. Nothing here keeps state.
 */
#include "core/interfaces/IEphemerisService.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vdv {

namespace {

constexpr double NaarRadialen = std::numbers::pi / 180.0;
constexpr double NaarGraden = 180.0 / std::numbers::pi;

// Into [0, 360): fmod keeps the dividend's sign, so -0.0001 becomes 359.9999.
double Normaliseer360(double graden)
{
    // The inner fmod leaves a value between -360 and 360, adding 360 makes it non-negative, and
    // the outer fmod removes the surplus turn: -90 gives 270, and 450 gives 90. The outer step
    // also turns a sum that rounds to exactly 360 into 0.
    return std::fmod(std::fmod(graden, 360.0) + 360.0, 360.0);
}

} // namespace

PositieBerekeningResultaat IEphemerisService::BerekenPositiesMetHerkomst(const DateTimeOffset& utcMoment,
                                                                         std::span<const AstroPoint> punten,
                                                                         ZodiacSystem zodiac, Ayanamsa ayanamsa,
                                                                         double zodiacOffset, std::stop_token ct)
{
    // The token is a by-value parameter used for the last time here, so it can be moved on.
    return PositieBerekeningResultaat{
        .Posities = CalculatePositions(utcMoment, punten, zodiac, ayanamsa, zodiacOffset, std::move(ct)),
        .Herkomst = PositieHerkomst{},
    };
}

std::vector<MundaanAspectGebeurtenis>
IEphemerisService::CalculateMundaneAspecten(std::span<const AstroPoint>, const DateTimeOffset&, const DateTimeOffset&,
                                            std::span<const AspectMetOrb>, std::stop_token, const VoortgangOntvanger&,
                                            int)
{
    return {};
}

std::vector<AspectVerloop> IEphemerisService::BerekenAspectVerlopen(std::span<const AspectVerloopVraag>,
                                                                    const DateTimeOffset&, const DateTimeOffset&,
                                                                    std::stop_token)
{
    // Even when questions were asked the list is empty, so a caller must check its size before
    // pairing answers with questions by index.
    return {};
}

std::vector<MaanFaseGebeurtenis> IEphemerisService::CalculateMaanFasen(const DateTimeOffset&, const DateTimeOffset&,
                                                                       std::stop_token)
{
    return {};
}

std::vector<IngresGebeurtenis> IEphemerisService::CalculateIngressen(std::span<const AstroPoint>, const DateTimeOffset&,
                                                                     const DateTimeOffset&, std::stop_token,
                                                                     const VoortgangOntvanger&, int, ZodiacSystem,
                                                                     Ayanamsa, double)
{
    // The return value alone does not tell "not computed" from "no ingress in this period".
    return {};
}

std::vector<HuisIngresGebeurtenis>
IEphemerisService::CalculateHuisIngressen(std::span<const AstroPoint>, std::span<const HuisCusp>, const DateTimeOffset&,
                                          const DateTimeOffset&, std::stop_token, const VoortgangOntvanger&, int,
                                          ZodiacSystem, Ayanamsa, double)
{
    return {};
}

std::optional<OpkomstOndergangResultaat> IEphemerisService::BerekenOpkomstOndergang(AstroPoint, const DateTimeOffset&,
                                                                                    const GeoLocation&, std::stop_token)
{
    return std::nullopt;
}

std::optional<ZonsverduisteringResultaat> IEphemerisService::BerekenVolgendeZonsverduistering(const DateTimeOffset&,
                                                                                              bool, std::stop_token)
{
    return std::nullopt;
}

std::optional<ZonsverduisteringWaarneming>
IEphemerisService::BerekenZonsverduisteringVanuitLocatie(const DateTimeOffset&, const GeoLocation&, std::stop_token)
{
    return std::nullopt;
}

std::optional<MaansverduisteringResultaat> IEphemerisService::BerekenVolgendeMaansverduistering(const DateTimeOffset&,
                                                                                                bool, std::stop_token)
{
    return std::nullopt;
}

std::optional<FaseResultaat> IEphemerisService::BerekenFase(AstroPoint, const DateTimeOffset&, std::stop_token)
{
    return std::nullopt;
}

std::optional<DateTimeOffset> IEphemerisService::LaatsteBestandsmoment()
{
    return std::nullopt;
}

double IEphemerisService::BerekenWareObliquiteit(const DateTimeOffset&, std::stop_token)
{
    return GemiddeldeObliquiteitGraden;
}

std::pair<double, double> IEphemerisService::BerekenEclipticaNaarEquatoriaal(double lengte, double breedte,
                                                                             double obliquiteitGraden, std::stop_token)
{
    const double l = lengte * NaarRadialen;
    const double b = breedte * NaarRadialen;
    const double e = obliquiteitGraden * NaarRadialen;
    // With latitude 0, longitude 90 and obliquity 23.4393 this reduces to sin(23.4393), so the
    // declination is 23.4393.
    const double sinDec = std::clamp(std::sin(b) * std::cos(e) + std::cos(b) * std::sin(e) * std::sin(l), -1.0, 1.0);
    const double dec = std::asin(sinDec);
    // Both atan2 arguments have been divided by cos(b), which keeps the quadrant only while that
    // cosine is positive, so the latitude must lie within -90 to 90. atan2 returns -180 to 180
    // degrees: longitude 270 at latitude 0 gives -90, which the normalisation turns into 270.
    const double ra = std::atan2(std::sin(l) * std::cos(e) - std::tan(b) * std::sin(e), std::cos(l));
    return {Normaliseer360(ra * NaarGraden), dec * NaarGraden};
}

std::pair<double, double> IEphemerisService::BerekenEquatoriaalNaarEcliptica(double ra, double dec,
                                                                             double obliquiteitGraden, std::stop_token)
{
    const double a = ra * NaarRadialen;
    const double d = dec * NaarRadialen;
    const double e = obliquiteitGraden * NaarRadialen;
    // The same rotation with the sign of the obliquity terms reversed; a round trip returns the
    // starting point only when both calls get the same obliquity. Right ascension 90 with
    // declination and obliquity both 23.4393 gives latitude 0 and longitude 90.
    const double sinLat = std::clamp(std::sin(d) * std::cos(e) - std::cos(d) * std::sin(e) * std::sin(a), -1.0, 1.0);
    const double lat = std::asin(sinLat);
    const double lon = std::atan2(std::sin(a) * std::cos(e) + std::tan(d) * std::sin(e), std::cos(a));
    return {Normaliseer360(lon * NaarGraden), lat * NaarGraden};
}

} // namespace vdv
