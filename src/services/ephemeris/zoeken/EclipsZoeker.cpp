/*
 * Asks Swiss Ephemeris for eclipses and turns its result flags and number arrays into the result
 * models. The three queries follow one path: test the token, borrow an entry, convert the moment
 * to a Julian day, call the library, pass on its message and stop on a negative result. The two
 * searches for a next eclipse then make a second call at the maximum they found, because the
 * magnitudes come from there. The token is tested only at the start, so a search that has begun is
 * not interrupted by it.
 */
#include "services/ephemeris/zoeken/EclipsZoeker.h"

#include "core/base/Fouten.h"
#include "core/format/Cultuur.h"
#include "core/format/Formatteer.h"
#include "core/utilities/HoekWiskunde.h"
#include "services/ephemeris/zoeken/ZoekPrimitieven.h"

#include <array>
#include <string>
#include <swephexp.h>

namespace vdv {

namespace {

// For log lines only. Five decimals of a day are 0.864 seconds, and the invariant culture keeps
// the notation the same under any regional setting.
std::string Jd5(double jd)
{
    return FormatteerGetal(jd, "F5", Cultuur::Invariant());
}

// The library leaves 0 for a contact that does not occur; converted, that would be a date
// thousands of years before our era instead of no contact.
std::optional<DateTimeOffset> AlsContact(double jd)
{
    if (jd > 0.0) return ZoekPrimitieven::MomentUitJulianDag(jd);
    return std::nullopt;
}

void ControleerAnnulering(const std::stop_token& ct)
{
    if (ct.stop_requested()) throw GeannuleerdFout();
}

} // namespace

// The first match wins, so the order of the tests matters. Other bits are ignored: SE_ECL_TOTAL
// with SE_ECL_CENTRAL gives Totaal, and a value without any of the three kinds gives Partieel.
EclipsSoort EclipsZoeker::ZonSoort(std::int32_t vlaggen) noexcept
{
    if ((vlaggen & SE_ECL_ANNULAR_TOTAL) != 0) return EclipsSoort::RingTotaal;
    if ((vlaggen & SE_ECL_TOTAL) != 0) return EclipsSoort::Totaal;
    if ((vlaggen & SE_ECL_ANNULAR) != 0) return EclipsSoort::Ringvormig;
    return EclipsSoort::Partieel;
}

EclipsSoort EclipsZoeker::MaanSoort(std::int32_t vlaggen) noexcept
{
    if ((vlaggen & SE_ECL_TOTAL) != 0) return EclipsSoort::Totaal;
    if ((vlaggen & SE_ECL_PARTIAL) != 0) return EclipsSoort::Partieel;
    return EclipsSoort::Penumbraal;
}

std::optional<ZonsverduisteringResultaat>
EclipsZoeker::VolgendeZonsverduistering(const DateTimeOffset& vanafUtc, bool terugInDeTijd, std::stop_token ct)
{
    ControleerAnnulering(ct);
    EphemerisSessionPool::Lening entry(pool_);
    const double jd = HoekWiskunde::NaarJulianDag(vanafUtc);
    // The library writes through bare pointers, so these arrays keep the full length it expects,
    // although only a few elements are read.
    std::array<double, 10> tret{};
    char fout[AS_MAXCH] = {};
    // The 0 admits eclipses of any kind; the 1 or 0 after the array chooses the search direction
    // from jd.
    const std::int32_t r = swe_sol_eclipse_when_glob(jd, SEFLG_SWIEPH, 0, tret.data(), terugInDeTijd ? 1 : 0, fout);
    // The library can leave a message on a call that succeeds, so this is looked at before the
    // result and apart from it.
    if (fout[0] != '\0') entry->Instantie().MeldOntbrekendeBestanden(fout);
    if (r < 0) {
        logger_.Waarschuwing("[SE] swe_sol_eclipse_when_glob mislukt vanaf JD " + Jd5(jd) + ": " + fout);
        return std::nullopt;
    }
    // An eclipse past the files' end comes from what the library still holds of them.
    entry->Instantie().WeigerBuitenBereik(tret[0]);
    std::array<double, 10> geopos{};
    std::array<double, 20> attr{};
    // Cleared so that a failure logged below cannot show the text of the first call.
    fout[0] = '\0';
    if (swe_sol_eclipse_where(tret[0], SEFLG_SWIEPH, geopos.data(), attr.data(), fout) < 0) {
        logger_.Waarschuwing("[SE] swe_sol_eclipse_where mislukt op JD " + Jd5(tret[0]) + ": " + fout);
        return std::nullopt;
    }
    // Kind and centrality come from the flags of the search; the second call supplies only the
    // place and the attributes. attr[8] is the covered part of the Sun's diameter for a partial
    // eclipse and the ratio of the diameters for a total or annular one.
    return ZonsverduisteringResultaat{
        .Soort = ZonSoort(r),
        .Centraal = (r & SE_ECL_CENTRAL) != 0,
        .MaximumUtc = ZoekPrimitieven::MomentUitJulianDag(tret[0]),
        .BeginUtc = AlsContact(tret[2]),
        .EindeUtc = AlsContact(tret[3]),
        .Magnitude = attr[8],
        .Obscuratie = attr[2],
        .GeografischeLengteMaximum = geopos[0],
        .GeografischeBreedteMaximum = geopos[1],
    };
}

std::optional<MaansverduisteringResultaat>
EclipsZoeker::VolgendeMaansverduistering(const DateTimeOffset& vanafUtc, bool terugInDeTijd, std::stop_token ct)
{
    ControleerAnnulering(ct);
    EphemerisSessionPool::Lening entry(pool_);
    const double jd = HoekWiskunde::NaarJulianDag(vanafUtc);
    std::array<double, 10> tret{};
    char fout[AS_MAXCH] = {};
    const std::int32_t r = swe_lun_eclipse_when(jd, SEFLG_SWIEPH, 0, tret.data(), terugInDeTijd ? 1 : 0, fout);
    if (fout[0] != '\0') entry->Instantie().MeldOntbrekendeBestanden(fout);
    if (r < 0) {
        logger_.Waarschuwing("[SE] swe_lun_eclipse_when mislukt vanaf JD " + Jd5(jd) + ": " + fout);
        return std::nullopt;
    }
    // Only after the test on r, since a failed search leaves no maximum in tret[0].
    entry->Instantie().WeigerBuitenBereik(tret[0]);
    std::array<double, 20> attr{};
    fout[0] = '\0';
    // No place is passed: the magnitudes of a lunar eclipse are the same wherever it is seen from.
    if (swe_lun_eclipse_how(tret[0], SEFLG_SWIEPH, nullptr, attr.data(), fout) < 0) {
        logger_.Waarschuwing("[SE] swe_lun_eclipse_how mislukt op JD " + Jd5(tret[0]) + ": " + fout);
        return std::nullopt;
    }
    // The partial phase when there is one, else the penumbral phase.
    const std::optional<DateTimeOffset> begin = tret[2] > 0.0 ? AlsContact(tret[2]) : AlsContact(tret[6]);
    // A purely penumbral eclipse has 0 in tret[2] and tret[3], so begin and end both move to the
    // penumbral contacts in tret[6] and tret[7].
    const std::optional<DateTimeOffset> einde = tret[3] > 0.0 ? AlsContact(tret[3]) : AlsContact(tret[7]);
    return MaansverduisteringResultaat{
        .Soort = MaanSoort(r),
        .MaximumUtc = ZoekPrimitieven::MomentUitJulianDag(tret[0]),
        .BeginUtc = begin,
        .EindeUtc = einde,
        .UmbraleMagnitude = attr[0],
        .PenumbraleMagnitude = attr[1],
    };
}

std::optional<ZonsverduisteringWaarneming> EclipsZoeker::ZonsverduisteringVanuitLocatie(const DateTimeOffset& momentUtc,
                                                                                        const GeoLocation& locatie,
                                                                                        std::stop_token ct)
{
    ControleerAnnulering(ct);
    EphemerisSessionPool::Lening entry(pool_);
    // The library reads longitude, latitude and height by position, so this order is fixed.
    std::array<double, 3> geopos = {locatie.Longitude, locatie.Latitude, locatie.Altitude};
    const double jd = HoekWiskunde::NaarJulianDag(momentUtc);
    std::array<double, 20> attr{};
    char fout[AS_MAXCH] = {};
    const std::int32_t r = swe_sol_eclipse_how(jd, SEFLG_SWIEPH, geopos.data(), attr.data(), fout);
    if (fout[0] != '\0') entry->Instantie().MeldOntbrekendeBestanden(fout);
    if (r < 0) {
        logger_.Waarschuwing("[SE] swe_sol_eclipse_how mislukt op JD " + Jd5(jd) + ": " + fout);
        return std::nullopt;
    }
    // A result of 0 is an answer and not a failure, which is why only negative values were turned
    // away above.
    if (r > 0) return ZonsverduisteringWaarneming{true, ZonSoort(r), attr[8], attr[2], attr[6]};
    return ZonsverduisteringWaarneming{false, std::nullopt, 0.0, 0.0, attr[6]};
}

} // namespace vdv
