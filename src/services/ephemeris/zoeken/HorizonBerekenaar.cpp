/*
 * Turns moments, places and chart positions into arguments for the Swiss Ephemeris and shapes its
 * raw output arrays into the program's own result types. Moments go in as Julian days, and the
 * library is called while an entry from the shared pool is on loan, so a loan must outlive the
 * last call that depends on it. Where a point has to become a library body, it is looked up in the
 * point catalog first and a point without a number never reaches the library. The astrocartography
 * path builds on the others: one sidereal time for the whole set, then an equatorial position per
 * body on the pool's workers.
 */
#include "services/ephemeris/zoeken/HorizonBerekenaar.h"

#include "core/astrocartography/LijnBerekenaar.h"
#include "core/base/Fouten.h"
#include "core/calculation/PointCatalog.h"
#include "core/format/Cultuur.h"
#include "core/format/Formatteer.h"
#include "core/utilities/HoekWiskunde.h"
#include "services/ephemeris/EphemerisService.h"
#include "services/ephemeris/SweAanroep.h"
#include "services/ephemeris/zoeken/PerLichaamUitvoerder.h"
#include "services/ephemeris/zoeken/ZoekPrimitieven.h"

#include <array>
#include <cmath>
#include <string>
#include <swephexp.h>

namespace vdv {

namespace {

// Absence is an empty optional and not a number, since 0 is itself a valid body in the library
// (the Sun). Test the optional, not the number in it.
std::optional<int> LichaamVan(AstroPoint punt)
{
    const auto& ids = PointCatalog::EphemerisIds();
    const auto it = ids.find(punt);
    if (it == ids.end()) return std::nullopt;
    return it->second;
}

// Throws instead of returning a flag, so a cancelled call can't be mistaken for one that found
// nothing. The callers check before they borrow an entry, and a cancelled request takes none from
// the pool.
void ControleerAnnulering(const std::stop_token& ct)
{
    if (ct.stop_requested()) throw GeannuleerdFout();
}

std::string Naam(AstroPoint p)
{
    return NaamOfGetal(p);
}

// The invariant culture keeps the decimal separator in log lines the same under every user locale.
std::string Getal(double x, const char* formaat)
{
    return FormatteerGetal(x, formaat, Cultuur::Invariant());
}

// A library value in a log line: "NaN" and "∞" as the runtime writes them, else the
// shortest round-trip form.
std::string Waarde(double x)
{
    if (std::isnan(x)) return "NaN";
    if (std::isinf(x)) return x > 0 ? "∞" : "-∞";
    return Getal(x, "R");
}

} // namespace

std::optional<DateTimeOffset> HorizonBerekenaar::RiseOfSet(EphemerisSessionPool::Entry& entry, AstroPoint punt,
                                                           int lichaam, double jd, const GeoLocation& locatie,
                                                           bool opkomst)
{
    // The library expects longitude before latitude. All three are doubles, so a swap would
    // compile and give the times of another place.
    std::array<double, 3> geopos = {locatie.Longitude, locatie.Latitude, locatie.Altitude};
    char ster[AS_MAXCH] = {};
    char fout[AS_MAXCH] = {};
    double tret = 0.0;
    // With a pressure of 0 the library estimates the pressure from the altitude in geopos, so the
    // altitude influences the refraction and with it the moment found.
    const int r = swe_rise_trans(jd, lichaam, ster, SEFLG_SWIEPH, opkomst ? SE_CALC_RISE : SE_CALC_SET, geopos.data(),
                                 0.0, 0.0, &tret, fout);
    // Looked at before the return code, because the library can also leave a message here when the
    // call succeeds.
    if (fout[0] != '\0') entry.Instantie().MeldOntbrekendeBestanden(fout);
    // Has to come before the failure path: -2 is negative too, and an ordinary polar day would
    // otherwise be logged as an error.
    if (r == -2) return std::nullopt; // circumpolar that day: no rise or no set
    // A rise or set past the files' end is none the files tell (the library answers there
    // from the segment it still holds): the day's chart stands without it.
    if (r >= 0 && !entry.Instantie().IsBinnenBereik(tret)) return std::nullopt;
    if (r >= 0) return ZoekPrimitieven::MomentUitJulianDag(tret);
    // A day beyond the files fails the computation; it is not a day without a rise or a set.
    entry.Instantie().WeigerBuitenBereik(jd);
    logger_.Waarschuwing("[SE] swe_rise_trans mislukt voor " + Naam(punt) + " (" + (opkomst ? "opkomst" : "ondergang") +
                         "): " + fout);
    return std::nullopt;
}

// Two levels of absence: an empty result means the point has no body number, an empty field inside
// it means that no rise or no set was obtained. Both searches start at the same moment, so the set
// may come before the rise: from noon, a set at 18:00 is followed by a rise the next morning.
std::optional<OpkomstOndergangResultaat> HorizonBerekenaar::OpkomstOndergang(AstroPoint punt,
                                                                             const DateTimeOffset& vanafUtc,
                                                                             const GeoLocation& locatie,
                                                                             std::stop_token ct)
{
    const std::optional<int> lichaam = LichaamVan(punt);
    if (!lichaam) {
        logger_.Waarschuwing("[SE] Onbekend punt zonder SwissEph-mapping voor op-/ondergang: " + Naam(punt));
        return std::nullopt;
    }
    const double jd = HoekWiskunde::NaarJulianDag(vanafUtc);
    ControleerAnnulering(ct);
    EphemerisSessionPool::Lening entry(pool_);
    OpkomstOndergangResultaat r;
    r.Opkomst = RiseOfSet(*entry, punt, *lichaam, jd, locatie, true);
    r.Ondergang = RiseOfSet(*entry, punt, *lichaam, jd, locatie, false);
    return r;
}

std::vector<PuntAzimut> HorizonBerekenaar::Azimutten(const DateTimeOffset& tijdUtc, const GeoLocation& locatie,
                                                     std::span<const PuntPositie> posities, ZodiacSystem zodiac,
                                                     Ayanamsa ayanamsa, double zodiacOffset, std::stop_token ct)
{
    ControleerAnnulering(ct);
    EphemerisSessionPool::Lening entry(pool_);
    const double jd = HoekWiskunde::NaarJulianDag(tijdUtc);
    const bool siderisch = zodiac == ZodiacSystem::Siderisch;
    double ayan = 0.0;
    if (siderisch) {
        // The mode must be in place before the ayanamsa is asked for, as the library answers for
        // the mode then in force.
        entry->Instantie().ZetSiderischeModus(EphemerisService::SiderischeModus(ayanamsa));
        char fout[AS_MAXCH] = {};
        if (swe_get_ayanamsa_ex_ut(jd, SEFLG_SWIEPH, &ayan, fout) < 0) {
            logger_.Waarschuwing(std::string("[SE] swe_get_ayanamsa_ex_ut mislukt, terugval op swe_get_ayanamsa_ut: ") +
                                 fout);
            ayan = swe_get_ayanamsa_ut(jd);
        }
    }

    std::array<double, 3> geopos = {locatie.Longitude, locatie.Latitude, locatie.Altitude};
    std::vector<PuntAzimut> uit;
    uit.reserve(posities.size());
    for (const PuntPositie& p : posities) {
        // Undoes what made the chart longitude sidereal: the offset comes off and the ayanamsa
        // goes back on. The double fmod brings either sign into range: 350 + 24 = 374 becomes 14,
        // and 5 - 30 + 24 = -1 becomes 359.
        const double lambda =
            siderisch ? std::fmod(std::fmod(p.Longitude - zodiacOffset + ayan, 360.0) + 360.0, 360.0) : p.Longitude;
        // The conversion needs only the two angles; 1.0 fills the slot when a position carries no
        // distance.
        std::array<double, 3> in = {lambda, p.Latitude, p.Distance > 0.0 ? p.Distance : 1.0};
        std::array<double, 3> out{};
        // Pressure and temperature affect only the apparent altitude in out[2]; the result takes
        // the true altitude from out[1]. The half turn added below makes the library's 270 into
        // 450, hence 90: due east.
        swe_azalt(jd, SE_ECL2HOR, geopos.data(), 1013.25, 15.0, in.data(), out.data());
        // Only logged: the point still gets its element, which keeps the result aligned index by
        // index with `posities`.
        if (!std::isfinite(out[0]) || !std::isfinite(out[1]))
            logger_.Waarschuwing("[SE] swe_azalt gaf niet-eindig resultaat voor " + Naam(p.Punt) + " " +
                                 "(lon=" + Getal(lambda, "F4") + ", lat=" + Getal(p.Latitude, "F4") +
                                 "): azimut=" + Waarde(out[0]) + ", hoogte=" + Waarde(out[1]));
        // The library counts azimuth from the south.
        uit.push_back(PuntAzimut{p.Punt, std::fmod(out[0] + 180.0, 360.0), out[1]});
    }
    return uit;
}

// The library returns hours and one hour is 15 degrees, so 6.5 h becomes 97.5. The entry isn't
// read; it is held so that the call runs under a loan.
double HorizonBerekenaar::GstGraden(const DateTimeOffset& tijdUtc)
{
    EphemerisSessionPool::Lening entry(pool_);
    return std::fmod(swe_sidtime(HoekWiskunde::NaarJulianDag(tijdUtc)) * 15.0 + 360.0, 360.0);
}

// The sign of `eps` picks the direction: positive turns equatorial into ecliptic, negative the
// reverse. The third coordinate is a unit radius and is dropped from the result.
std::pair<double, double> HorizonBerekenaar::Cotrans(double a, double b, double eps, std::stop_token ct)
{
    ControleerAnnulering(ct);
    EphemerisSessionPool::Lening entry(pool_);
    std::array<double, 3> in = {a, b, 1.0};
    std::array<double, 3> out{};
    swe_cotrans(in.data(), out.data(), eps);
    return {HoekWiskunde::Normaliseer360(out[0]), out[1]};
}

// The minus sign selects the direction: longitude 90, latitude 0 with an obliquity of 23.44 gives
// right ascension 90 and declination +23.44.
std::pair<double, double> HorizonBerekenaar::EclipticaNaarEquatoriaal(double lengte, double breedte,
                                                                      double obliquiteitGraden, std::stop_token ct)
{
    return Cotrans(lengte, breedte, -obliquiteitGraden, std::move(ct));
}

std::pair<double, double> HorizonBerekenaar::EquatoriaalNaarEcliptica(double ra, double dec, double obliquiteitGraden,
                                                                      std::stop_token ct)
{
    return Cotrans(ra, dec, obliquiteitGraden, std::move(ct));
}

std::vector<AstrocartografieLijn> HorizonBerekenaar::Astrocartografie(const DateTimeOffset& tijdUtc,
                                                                      std::span<const AstroPoint> punten,
                                                                      std::stop_token ct)
{
    const double jd = HoekWiskunde::NaarJulianDag(tijdUtc);
    // Computed once, before the workers start, so that all lines share one sidereal time.
    // GstGraden has returned its own loan by then.
    const double gst = GstGraden(tijdUtc);

    // Filtering here is what allows the worker to dereference LichaamVan without a check.
    std::vector<AstroPoint> lichamen;
    for (AstroPoint p : punten)
        if (LichaamVan(p)) lichamen.push_back(p);

    // Captures by reference, so `lichamen`, `jd` and `gst` must stay alive and unchanged until
    // Voer is done. The token is ignored: a body once begun is one library call and runs to its
    // end.
    const std::function<std::vector<AstrocartografieLijn>(std::size_t, std::stop_token)> werk = [&](std::size_t index,
                                                                                                    std::stop_token) {
        const AstroPoint punt = lichamen[index];
        EphemerisSessionPool::Lening entry(pool_);
        SweAanroep swe;
        const auto xx = entry->Buffer();
        // With the equatorial flag, xx[0] is right ascension and xx[1] declination. A body that
        // fails yields no lines, and the others are unaffected.
        if (swe.CalcUt(*entry, jd, *LichaamVan(punt), SEFLG_SWIEPH | SEFLG_EQUATORIAL, xx) < 0 ||
            !std::isfinite(xx[0]) || !std::isfinite(xx[1]))
            return std::vector<AstrocartografieLijn>{};
        const double ra = xx[0];
        const double dec = xx[1];
        // Mind the argument order: MC and IC take gst before dec, AC and DC take dec before gst.
        // All are doubles, so the compiler won't notice a swap.
        return std::vector<AstrocartografieLijn>{
            LijnBerekenaar::BouwMcLijn(punt, ra, gst, dec, 1.0),
            LijnBerekenaar::BouwIcLijn(punt, ra, gst, dec, 1.0),
            LijnBerekenaar::BouwAcLijn(punt, ra, dec, gst, 1.0),
            LijnBerekenaar::BouwDcLijn(punt, ra, dec, gst, 1.0),
        };
    };
    return PerLichaamUitvoerder::Voer<AstrocartografieLijn>(pool_.Werkers(), lichamen, -1, std::move(ct), nullptr,
                                                            werk);
}

std::optional<FaseResultaat> HorizonBerekenaar::Fase(AstroPoint punt, const DateTimeOffset& momentUtc,
                                                     std::stop_token ct)
{
    const std::optional<int> lichaam = LichaamVan(punt);
    if (!lichaam) {
        logger_.Waarschuwing("[SE] Onbekend punt zonder SwissEph-mapping voor fase/elongatie: " + Naam(punt));
        return std::nullopt;
    }
    ControleerAnnulering(ct);
    EphemerisSessionPool::Lening entry(pool_);
    const double jd = HoekWiskunde::NaarJulianDag(momentUtc);
    // The library asks for room for 20 values, although only the first five are used.
    std::array<double, 20> attr{};
    char fout[AS_MAXCH] = {};
    const int r = swe_pheno_ut(jd, *lichaam, SEFLG_SWIEPH, attr.data(), fout);
    if (fout[0] != '\0') entry->Instantie().MeldOntbrekendeBestanden(fout);
    if (r < 0) {
        logger_.Waarschuwing("[SE] swe_pheno_ut mislukt voor " + Naam(punt) + " op JD " + Getal(jd, "F5") + ": " +
                             fout);
        return std::nullopt;
    }
    // In order: phase angle, illuminated fraction, elongation, apparent diameter and apparent
    // magnitude. The initialisation is positional, so it depends on the field order of
    // FaseResultaat.
    return FaseResultaat{attr[0], attr[1], attr[2], attr[3], attr[4]};
}

} // namespace vdv
