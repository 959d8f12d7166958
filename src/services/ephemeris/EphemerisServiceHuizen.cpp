// The house, angle, lot, ayanamsa, obliquity and fixed-star members of EphemerisService.
#include "core/base/Fouten.h"
#include "core/format/Cultuur.h"
#include "core/format/Formatteer.h"
#include "core/interfaces/HuizenBerekeningException.h"
#include "core/models/chart/PuntPositieExtensions.h"
#include "core/utilities/HoekWiskunde.h"
#include "services/ephemeris/EphemerisService.h"
#include "services/ephemeris/HuissysteemVervangingBundel.h"
#include "services/ephemeris/SweAanroep.h"
#include "services/klassiek/DagNachtBepaling.h"
#include "services/klassiek/LotFormules.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <swephexp.h>
#include <vector>

namespace vdv {

namespace {

// Julian days count in days, so this second, about 1.157e-5 of a day, is the step taken either
// side of the moment when the house speeds are derived.
constexpr double EenSecondeInDagen = 1.0 / 86400.0;

// The invariant culture keeps numbers in log lines and exception texts the same whatever the
// user's regional settings are.
std::string Getal(double waarde, const char* formaat)
{
    return FormatteerGetal(waarde, formaat, Cultuur::Invariant());
}

// The point opposite on the circle: 200 gives 380 and so 20. fmod keeps the sign of its argument,
// so the input has to be a longitude already in [0, 360). A value that is not finite comes out as
// NaN, which the caller's finite check then filters out.
double Tegenover(double lengte)
{
    return std::fmod(lengte + 180.0, 360.0);
}

// Applies the caller's zodiac offset to a sidereal longitude and brings it back into the circle:
// 350 with an offset of 15 gives 5.
double MetOffset(double lengte, double zodiacOffset)
{
    return HoekWiskunde::Normaliseer360(lengte + zodiacOffset);
}

// A difference of two longitudes folded into (-180, 180].
double Gevouwen(double verschil)
{
    // Needed where a longitude passes 0 Aries between two samples: 0.5 - 359.5 = -359 becomes 1,
    // and 359.5 - 0.5 = 359 becomes -1. Exactly 180 stays positive.
    double d = HoekWiskunde::Normaliseer360(verschil);
    if (d > 180.0) d -= 360.0;
    return d;
}

// A default stop token never requests a stop, so callers without cancellation pass straight
// through. The members here call this before they borrow a pool entry; a library call already
// under way is not interrupted.
void ControleerAnnulering(const std::stop_token& ct)
{
    if (ct.stop_requested()) throw GeannuleerdFout();
}

// Raw library output before any offset. Cusps is indexed by house number, so index 0 is unused.
// Hoeken holds the Ascendant, MC, ARMC, vertex and east point at 0 to 4. The status starts as
// failed, so an instance that was never filled cannot pass for a result.
struct RuweHuizen {
    std::array<double, 13> Cusps{};
    std::array<double, 10> Hoeken{};
    int Status = 2; // 0 computed, 1 computed with another house system, 2 failed
    std::string Fout;
};

// `bundel`: where a substitution goes instead of the log while a run bundles them (the
// speed steps of a place replaced already say nothing more).
struct Vervanging {
    // Systeem is dereferenced without a check whenever a bundle is set, so the two must be given
    // together and the string must outlive the call.
    HuissysteemVervangingBundel* Bundel = nullptr;
    const std::string* Systeem = nullptr;
    // Has effect only together with a bundle; without one a substitution is logged even when this
    // is true.
    bool Zwijg = false;
};

// Runs one house calculation and sorts its outcome into the three statuses, without throwing for a
// library failure: the caller decides whether a failure is fatal. The caller must hold an active
// pool entry and, for sidereal flags, have set the sidereal mode already, because both live in the
// library state of this thread.
RuweHuizen BerekenRuweHuizen(int vlaggen, const GeoLocation& locatie, char letter, const std::string& label, double jd,
                             ISternwaldLogger& logger, const Vervanging& vervanging = {})
{
    RuweHuizen h;
    char fout[AS_MAXCH] = {};
    // The two null pointers decline the library's own speeds; CalculateHouses derives them from
    // two extra calls instead.
    const int r = swe_houses_ex2(jd, vlaggen, locatie.Latitude, locatie.Longitude, letter, h.Cusps.data(),
                                 h.Hoeken.data(), nullptr, nullptr, fout);
    h.Fout = fout;
    // A latitude that is not a number gives cusps that are not numbers either; nothing of
    // that is usable.
    bool eindig = true;
    for (int i = 1; i <= 12; ++i) eindig = eindig && std::isfinite(h.Cusps[static_cast<std::size_t>(i)]);
    for (std::size_t i : {0U, 1U, 2U, 3U, 4U}) eindig = eindig && std::isfinite(h.Hoeken[i]);
    // Comes before the look at the return code, so values that are not finite are refused whatever
    // the library reported.
    if (!eindig) {
        h.Status = 2;
        logger.Waarschuwing("[SE] swe_houses_ex2 gaf niet-eindige waarden " + label + ": " + h.Fout);
        return h;
    }
    if (r >= 0) {
        h.Status = 0;
        return h;
    }
    // A negative return code covers both a failure and a replaced house system. The cusps tell
    // them apart: all twelve still zero means nothing was computed, one nonzero cusp means usable
    // houses of another system.
    bool leeg = true;
    for (int i = 1; i <= 12; ++i) leeg = leeg && h.Cusps[static_cast<std::size_t>(i)] == 0.0;
    if (leeg) {
        h.Status = 2;
        logger.Waarschuwing("[SE] swe_houses_ex2 mislukt " + label + ": " + h.Fout);
    } else {
        // Placidus and Koch inside the polar circles: the library filled in Porphyry.
        h.Status = 1;
        if (vervanging.Bundel) {
            if (!vervanging.Zwijg) vervanging.Bundel->Voeg(*vervanging.Systeem, locatie, h.Fout);
        } else {
            logger.Waarschuwing("[SE] swe_houses_ex2 heeft het huissysteem vervangen " + label + ": " + h.Fout);
        }
    }
    return h;
}

} // namespace

// ---- Houses --------------------------------------------------------------------------

HuizenResultaat EphemerisService::CalculateHouses(const DateTimeOffset& utcMoment, const GeoLocation& location,
                                                  HouseSystem houseSystem, ZodiacSystem zodiac, Ayanamsa ayanamsa,
                                                  double zodiacOffset, std::stop_token ct)
{
    // The same Julian day serves the main calculation and, shifted by a second, both speed steps.
    const double jd = HoekWiskunde::NaarJulianDag(utcMoment);
    const char letter = HuisSysteemLetter(houseSystem);
    const bool siderisch = zodiac == ZodiacSystem::Siderisch;
    const std::string systeem(NaamOfGetal(houseSystem));
    const std::string plaats = location.ToString();

    ControleerAnnulering(ct);
    // Declared outside the block below so that the pool entry goes back before the result is
    // assembled.
    RuweHuizen hoofd;
    // These stay 0 when either speed step fails; the houses themselves are still returned.
    std::array<double, 13> snelheden{};
    double ascSnelheid = 0.0;
    double mcSnelheid = 0.0;
    {
        // One loan spans all three calculations, since the sidereal mode set next belongs to the
        // thread's library state and must hold for each of them. The destructor returns the entry
        // when an exception leaves the block too.
        EphemerisSessionPool::Lening entry(*pool_);
        int vlaggen = 0;
        if (siderisch) {
            // Has to precede the house calls: with the sidereal flag the library subtracts the
            // ayanamsa of this mode itself.
            entry->Instantie().ZetSiderischeModus(SiderischeModus(ayanamsa));
            vlaggen = SEFLG_SIDEREAL;
        }
        // A run over many places (the return-location finders) bundles the substitutions
        // into one line of its own instead of three warnings a place.
        HuissysteemVervangingBundel* bundel = HuissysteemVervangingBundel::Actief();
        hoofd = BerekenRuweHuizen(vlaggen, location, letter, "voor " + systeem + " op " + plaats, jd, *logger_,
                                  {bundel, &systeem, false});
        const Vervanging stapVervanging{bundel, &systeem, true};
        // Only the calculation for the moment itself is fatal. Its warning has been logged by now,
        // which is what the exception text refers to.
        if (hoofd.Status == 2)
            throw HuizenBerekeningException("Huizenberekening mislukt voor " + systeem + " op " + plaats + " (JD " +
                                            Getal(jd, "F5") + ") — zie voorgaande [SE]-log voor de reden.");

        // The daily motion of cusps and angles from one second before to one second after.
        // Near JD 2.45e6 a double holds a day to about 4.7e-10 (40 µs), so jd ± 1 s lands
        // up to that far off: the difference is divided by the step actually taken, not
        // by the nominal two seconds (which made every speed up to 1e-5 too slow).
        const double jdVoor = jd - EenSecondeInDagen;
        const double jdNa = jd + EenSecondeInDagen;
        const RuweHuizen voor =
            BerekenRuweHuizen(vlaggen, location, letter, "(snelheidsstap −1s) voor " + systeem + " op " + plaats,
                              jdVoor, *logger_, stapVervanging);
        if (voor.Status != 2) {
            const RuweHuizen na =
                BerekenRuweHuizen(vlaggen, location, letter, "(snelheidsstap +1s) voor " + systeem + " op " + plaats,
                                  jdNa, *logger_, stapVervanging);
            if (na.Status != 2) {
                // About 2.3148e-5 of a day, which makes the speeds degrees per day. A cusp going
                // from 359.996 to 0.004 differs by -359.992, folds to 0.008 and gives roughly
                // 345.6 degrees a day.
                const double stap = jdNa - jdVoor;
                for (std::size_t i = 1; i <= 12; ++i) snelheden[i] = Gevouwen(na.Cusps[i] - voor.Cusps[i]) / stap;
                ascSnelheid = Gevouwen(na.Hoeken[0] - voor.Hoeken[0]) / stap;
                mcSnelheid = Gevouwen(na.Hoeken[1] - voor.Hoeken[1]) / stap;
            }
        }
    }

    // The speeds need no such shift, because a constant offset cancels out in a difference. Index
    // 2 is passed over: the ARMC is measured along the equator, not in the zodiac.
    if (siderisch) {
        for (std::size_t i = 1; i <= 12; ++i) hoofd.Cusps[i] = MetOffset(hoofd.Cusps[i], zodiacOffset);
        for (std::size_t i : {0U, 1U, 3U, 4U}) hoofd.Hoeken[i] = MetOffset(hoofd.Hoeken[i], zodiacOffset);
    }

    std::vector<HuisCusp> cusps;
    cusps.reserve(12);
    for (int i = 1; i <= 12; ++i) cusps.push_back(HuisCusp{i, hoofd.Cusps[static_cast<std::size_t>(i)]});
    HuizenResultaat resultaat;
    resultaat.Huizen = Lijst<HuisCusp>(std::move(cusps));
    resultaat.Asc = hoofd.Hoeken[0];
    resultaat.Mc = hoofd.Hoeken[1];
    resultaat.Armc = hoofd.Hoeken[2];
    resultaat.Vertex = hoofd.Hoeken[3];
    resultaat.EastPoint = hoofd.Hoeken[4];
    // All 13 elements are passed on, so the speed of house 1 is at index 1, whereas the cusp of
    // house 1 is the first element of Huizen. Index 0 is always 0.
    resultaat.CuspSnelheden = Lijst<double>(std::vector<double>(snelheden.begin(), snelheden.end()));
    resultaat.AscSnelheid = ascSnelheid;
    resultaat.McSnelheid = mcSnelheid;
    // Set only for a replaced system, so callers can tell that the cusps do not belong to the
    // system they asked for.
    if (hoofd.Status == 1) resultaat.HuissysteemVervangenReden = hoofd.Fout;
    return resultaat;
}

// Derives houses from a given ARMC and latitude instead of a moment and place. The moment supplies
// only the obliquity and, in the sidereal zodiac, the ayanamsa; it does not influence the ARMC.
// Speeds are not computed.
IEphemerisService::ArmcHuizen EphemerisService::CalculateHousesFromArmc(double armc,
                                                                        const DateTimeOffset& tijdstipVoorObliquiteit,
                                                                        double latitude, HouseSystem houseSystem,
                                                                        ZodiacSystem zodiac, Ayanamsa ayanamsa,
                                                                        double zodiacOffset, std::stop_token ct)
{
    const double jd = HoekWiskunde::NaarJulianDag(tijdstipVoorObliquiteit);
    const char letter = HuisSysteemLetter(houseSystem);
    const bool siderisch = zodiac == ZodiacSystem::Siderisch;
    const std::string systeem(NaamOfGetal(houseSystem));
    const std::string waar = "(ARMC " + Getal(armc, "F4") + ", breedte " + Getal(latitude, "F4") + ")";

    ControleerAnnulering(ct);
    std::array<double, 13> cusps{};
    std::array<double, 10> hoeken{};
    {
        EphemerisSessionPool::Lening entry(*pool_);
        if (siderisch) entry->Instantie().ZetSiderischeModus(SiderischeModus(ayanamsa));
        // Needs the entry active on this thread, so it runs within the loan, and before the house
        // call that takes the obliquity as input.
        const double eps = WareObliquiteit(*entry, *logger_, jd);

        char fout[AS_MAXCH] = {};
        const int r =
            swe_houses_armc_ex2(armc, latitude, eps, letter, cusps.data(), hoeken.data(), nullptr, nullptr, fout);
        bool eindig = true;
        for (std::size_t i = 1; i <= 12; ++i) eindig = eindig && std::isfinite(cusps[i]);
        // The ARMC at index 2 is not checked because it is not used from this output.
        for (std::size_t i : {0U, 1U, 3U, 4U}) eindig = eindig && std::isfinite(hoeken[i]);
        if (!eindig) {
            logger_->Waarschuwing("[SE] swe_houses_armc_ex2 gaf niet-eindige waarden voor " + systeem + " " + waar +
                                  ": " + fout);
            throw HuizenBerekeningException("ARMC-huizenberekening mislukt voor " + systeem + " " + waar +
                                            ": niet-eindige waarden");
        }
        // The same distinction as in BerekenRuweHuizen: all cusps zero is a failure and throws,
        // anything else is a replaced system and goes on. Here the substitution goes to the log
        // even while a bundle is active.
        if (r < 0) {
            bool leeg = true;
            for (std::size_t i = 1; i <= 12; ++i) leeg = leeg && cusps[i] == 0.0;
            if (leeg) {
                logger_->Waarschuwing("[SE] swe_houses_armc_ex2 mislukt voor " + systeem + " " + waar + ": " + fout);
                throw HuizenBerekeningException("ARMC-huizenberekening mislukt voor " + systeem + " " + waar + ": " +
                                                fout);
            }
            logger_->Waarschuwing("[SE] swe_houses_armc_ex2 heeft het huissysteem vervangen voor " + systeem + " " +
                                  waar + ": " + fout);
        }

        if (siderisch) {
            // The ARMC call knows no zodiac: shift by the ayanamsa of the obliquity's moment.
            const double verschuiving = AyanamsaZoalsToegepast(*entry, *logger_, jd) - zodiacOffset;
            // Subtracting the ayanamsa less the offset matches the sidereal route of
            // CalculateHouses. With an ayanamsa of 24 and an offset of 1 the shift is 23, and a
            // tropical cusp at 10 becomes 347.
            for (std::size_t i = 1; i <= 12; ++i) cusps[i] = HoekWiskunde::Normaliseer360(cusps[i] - verschuiving);
            for (std::size_t i : {0U, 1U, 3U, 4U}) hoeken[i] = HoekWiskunde::Normaliseer360(hoeken[i] - verschuiving);
        }
    }

    // Whole-sign cusps must lie on sign boundaries, which the sidereal shift above moves them off,
    // so they are rebuilt from the shifted Ascendant. An Ascendant at 47.3 gives a first cusp at
    // 30, a second at 60 and a twelfth at 30 + 330 = 360, folded to 0.
    if (houseSystem == HouseSystem::WholeSign) {
        const double begin = std::floor(hoeken[0] / 30.0) * 30.0;
        for (std::size_t i = 1; i <= 12; ++i) cusps[i] = std::fmod(begin + static_cast<double>(i - 1) * 30.0, 360.0);
    }

    std::vector<HuisCusp> lijst;
    lijst.reserve(12);
    for (int i = 1; i <= 12; ++i) lijst.push_back(HuisCusp{i, cusps[static_cast<std::size_t>(i)]});
    return {std::move(lijst), hoeken[0], hoeken[1], hoeken[3], hoeken[4]};
}

// ---- Angles, lots and south nodes ----------------------------------------------------

std::vector<PuntPositie> EphemerisService::BerekenHoekpuntenEnArabischeDelen(double asc, double mc, double vertex,
                                                                             double eastPoint,
                                                                             std::span<const PuntPositie> posities,
                                                                             const std::optional<KaartHorizon>& horizon)
{
    std::vector<PuntPositie> lijst;
    lijst.reserve(14);
    // A value that is not finite (an angle at a pole, a lot of such an angle) is left out.
    const auto voegToe = [this, &lijst](AstroPoint punt, double lengte, double snelheid = 0.0) {
        if (!std::isfinite(lengte)) {
            logger_->Waarschuwing("[SE] Niet-eindige waarde overgeslagen voor " + std::string(NaamOfGetal(punt)));
            return;
        }
        // The angles and lots pass no speed and get 0; only the south nodes below bring one.
        lijst.push_back(PuntPositie{punt, lengte, 0.0, 0.0, snelheid});
    };

    voegToe(AstroPoint::Ascendant, asc);
    voegToe(AstroPoint::Descendant, Tegenover(asc));
    voegToe(AstroPoint::Midhemel, mc);
    voegToe(AstroPoint::ImumCoeli, Tegenover(mc));
    voegToe(AstroPoint::Vertex, vertex);
    voegToe(AstroPoint::AntiVertex, Tegenover(vertex));
    voegToe(AstroPoint::EastPoint, eastPoint);

    PuntPositie zon;
    PuntPositie maan;
    // The lots need both lights; if either is absent from the positions, all three points of this
    // block are left out without a warning.
    if (PuntPositieExtensions::TryFindByPunt(posities, AstroPoint::Zon, zon) &&
        PuntPositieExtensions::TryFindByPunt(posities, AstroPoint::Maan, maan)) {
        const bool dag = DagNachtBepaling::IsDagkaart(zon.Longitude, asc, mc, horizon);
        // Day and night exchange the Moon and Sun arguments, and NachtPars takes the opposite
        // order of ParsFortunae. For the same positions, the Pars Fortunae of a day chart
        // therefore equals the NachtPars of a night chart.
        voegToe(AstroPoint::ParsFortunae, dag ? LotFormules::Bereken(asc, maan.Longitude, zon.Longitude)
                                              : LotFormules::Bereken(asc, zon.Longitude, maan.Longitude));
        voegToe(AstroPoint::NachtPars, dag ? LotFormules::Bereken(asc, zon.Longitude, maan.Longitude)
                                           : LotFormules::Bereken(asc, maan.Longitude, zon.Longitude));
        voegToe(AstroPoint::Caduceuspunt, HoekWiskunde::Middelpunt(zon.Longitude, maan.Longitude));
    }
    PuntPositie knoop;
    // A point and its opposite move together, so the node's speed is taken over unchanged, sign
    // included. The two node types are looked up separately, and either may be missing.
    if (PuntPositieExtensions::TryFindByPunt(posities, AstroPoint::Knoop, knoop))
        voegToe(AstroPoint::Zuidknoop, Tegenover(knoop.Longitude), knoop.Speed);
    if (PuntPositieExtensions::TryFindByPunt(posities, AstroPoint::NoordknoopWaar, knoop))
        voegToe(AstroPoint::ZuidknoopWaar, Tegenover(knoop.Longitude), knoop.Speed);
    return lijst;
}

// ---- Ayanamsa and obliquity ----------------------------------------------------------

double EphemerisService::AyanamsaZoalsToegepast(EphemerisSessionPool::Entry&, ISternwaldLogger& logger,
                                                double julianDag)
{
    // Reads the sidereal mode from the thread's library state, so the caller must have set it
    // during the current loan; the unused entry parameter makes a loan part of the signature.
    double ayanamsa = 0.0;
    char fout[AS_MAXCH] = {};
    if (swe_get_ayanamsa_ex_ut(julianDag, SEFLG_SWIEPH, &ayanamsa, fout) >= 0) return ayanamsa;
    logger.Waarschuwing(std::string("[SE] swe_get_ayanamsa_ex_ut mislukt, terugval op swe_get_ayanamsa_ut: ") + fout);
    // This call has no error return, so its value is passed on as it comes.
    return swe_get_ayanamsa_ut(julianDag);
}

double EphemerisService::BerekenAyanamsaGraden(const DateTimeOffset& momentUtc, Ayanamsa ayanamsa)
{
    const double jd = HoekWiskunde::NaarJulianDag(momentUtc);
    EphemerisSessionPool::Lening entry(*pool_);
    // Set anew for this loan, as the thread's state may still hold the ayanamsa of an earlier
    // calculation.
    entry->Instantie().ZetSiderischeModus(SiderischeModus(ayanamsa));
    return AyanamsaZoalsToegepast(*entry, *logger_, jd);
}

double EphemerisService::WareObliquiteit(EphemerisSessionPool::Entry& entry, ISternwaldLogger& logger, double julianDag)
{
    SweAanroep swe;
    // This is the entry's shared buffer: the call overwrites whatever an earlier calculation in
    // the same loan left there.
    const auto xx = entry.Buffer();
    // For SE_ECL_NUT the first number is the true obliquity, nutation included. The fallback below
    // lacks nutation, a difference of roughly ten arcseconds at most, so callers get a usable
    // value instead of an error.
    if (swe.CalcUt(entry, julianDag, SE_ECL_NUT, SEFLG_SWIEPH, xx) >= 0 && std::isfinite(xx[0])) return xx[0];
    logger.Waarschuwing("[SE] SE_ECL_NUT mislukt, terugval op gemiddelde obliquiteit: " + std::string(swe.FoutTekst()));
    return HoekWiskunde::GemiddeldeObliquiteit(julianDag);
}

double EphemerisService::BerekenWareObliquiteit(const DateTimeOffset& momentUtc, std::stop_token ct)
{
    ControleerAnnulering(ct);
    const double jd = HoekWiskunde::NaarJulianDag(momentUtc);
    EphemerisSessionPool::Lening entry(*pool_);
    return WareObliquiteit(*entry, *logger_, jd);
}

std::optional<DateTimeOffset> EphemerisService::LaatsteBestandsmoment()
{
    EphemerisSessionPool::Lening entry(*pool_);
    // Without known file bounds there is no last moment. Otherwise the Julian day is counted from
    // 2440587.5, the Unix epoch: 2440588.5 gives 86400000 ms, the start of 2 January 1970.
    const auto randen = entry->Instantie().Bestandsranden();
    if (!randen) return std::nullopt;
    // Down to the millisecond, so the moment itself is one the files give.
    const double ms = std::floor((randen->LaatsteJd - 2440587.5) * 86400000.0);
    try {
        return DateTimeOffset::FromUnixTimeMilliseconds(static_cast<std::int64_t>(ms));
    } catch (const std::exception&) {
        return std::nullopt; // beyond the moments a date holds
    }
}

// ---- Fixed stars ---------------------------------------------------------------------

std::vector<VasteSterPositie> EphemerisService::BerekenVasteSterren(const DateTimeOffset& utcMoment,
                                                                    std::span<const VasteSterInstelling> sterren,
                                                                    ZodiacSystem zodiac, Ayanamsa ayanamsa,
                                                                    double zodiacOffset, std::stop_token ct)
{
    const double jd = HoekWiskunde::NaarJulianDag(utcMoment);
    std::vector<VasteSterPositie> lijst;
    const bool siderisch = zodiac == ZodiacSystem::Siderisch;
    // Returns before the cancellation check and the loan, so an empty request neither throws for a
    // stop nor occupies an entry.
    if (sterren.empty()) return lijst;

    ControleerAnnulering(ct);
    EphemerisSessionPool::Lening entry(*pool_);
    if (siderisch) entry->Instantie().ZetSiderischeModus(SiderischeModus(ayanamsa));
    const int vlaggen = siderisch ? SiderischeVlaggen : TropischeVlaggen;
    std::array<double, 6> xx{};
    // All stars share one loan, and a stop request is not looked at between them. Stars that fail
    // are dropped, so the result can be shorter than the input and must be matched by name, not by
    // index.
    for (const VasteSterInstelling& ster : sterren) {
        // A star without a library name is passed over silently, unlike the failures below, which
        // are logged.
        if (ster.SwissEphNaam.find_first_not_of(" \t\r\n\f\v") == std::string::npos) continue;
        SweAanroep swe;
        if (swe.Fixstar2Ut(*entry, ster.SwissEphNaam, jd, vlaggen, xx) < 0) {
            logger_->Waarschuwing("[SE] swe_fixstar2_ut mislukt: " + ster.Naam + " (" + ster.SwissEphNaam +
                                  "): " + std::string(swe.FoutTekst()));
            continue;
        }
        if (!std::isfinite(xx[0]) || !std::isfinite(xx[1])) {
            logger_->Waarschuwing("[SE] swe_fixstar2_ut gaf een niet-eindige waarde: " + ster.Naam + " (" +
                                  ster.SwissEphNaam + "); de ster wordt overgeslagen.");
            continue;
        }
        // The offset applies to the longitude alone, and only in the sidereal zodiac; the latitude
        // in xx[1] is taken as it is.
        lijst.push_back(VasteSterPositie{ster.Naam, siderisch ? MetOffset(xx[0], zodiacOffset) : xx[0], xx[1]});
    }
    return lijst;
}

} // namespace vdv
