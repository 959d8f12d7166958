/*
 * Computes positions, longitudes and speeds with Swiss Ephemeris, and hands searches over time and
 * questions about the sky to helper objects made for one call. A computation borrows an entry from
 * the pool, sets the sidereal mode on it when needed, and only then asks for bodies, whose values
 * come back in the entry's own buffer. Points defined as the opposite of another point or as a
 * midpoint are derived from the points they rest on. The list computation also tallies where its
 * values came from, and tests the data files only after a problem. A failed point drops out of a
 * list or comes back as NaN, while a cancelled call throws.
 */
#include "services/ephemeris/EphemerisService.h"

#include "core/base/Fouten.h"
#include "core/calculation/PointCatalog.h"
#include "core/format/Cultuur.h"
#include "core/format/Formatteer.h"
#include "core/interfaces/NullSternwaldLogger.h"
#include "core/utilities/HoekWiskunde.h"
#include "services/ephemeris/OntbrekendeAsteroiden.h"
#include "services/ephemeris/SweAanroep.h"
#include "services/ephemeris/SwissEphFactory.h"
#include "services/ephemeris/zoeken/AspectVerloopZoeker.h"
#include "services/ephemeris/zoeken/EclipsZoeker.h"
#include "services/ephemeris/zoeken/HorizonBerekenaar.h"
#include "services/ephemeris/zoeken/HuisIngresZoeker.h"
#include "services/ephemeris/zoeken/IngresZoeker.h"
#include "services/ephemeris/zoeken/MaanFaseZoeker.h"
#include "services/ephemeris/zoeken/MundaanAspectZoeker.h"
#include "services/ephemeris/zoeken/PositieStroom.h"
#include "services/ephemeris/zoeken/PrimaireDirectieBerekenaar.h"
#include "services/ephemeris/zoeken/ProgressieBerekenaar.h"
#include "services/ephemeris/zoeken/ReturnZoeker.h"
#include "services/ephemeris/zoeken/StatieZoeker.h"
#include "services/ephemeris/zoeken/TransitZoeker.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <limits>
#include <string>
#include <swephexp.h>
#include <vector>

namespace vdv {

namespace {

// The public single-point functions return this for a failed value. NaN is unequal even to itself,
// so a caller has to test with std::isnan.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// (base, derived): the derived point lies exactly opposite its base.
constexpr std::array<std::pair<AstroPoint, AstroPoint>, 2> TegenpuntParen = {{
    {AstroPoint::ZwarteMaanGemiddeld, AstroPoint::WitteMaan},
    {AstroPoint::ZwarteMaanWaar, AstroPoint::Priapus},
}};

// Answers only for the derived side of a pair: WitteMaan gives ZwarteMaanGemiddeld, but
// ZwarteMaanGemiddeld gives nothing. The recursive functions below rely on that to stop at the
// base.
std::optional<AstroPoint> BasisVan(AstroPoint afgeleid) noexcept
{
    for (const auto& [basis, a] : TegenpuntParen)
        if (a == afgeleid) return basis;
    return std::nullopt;
}

// Empty both for a point the catalogue does not know and for a known point that is not a midpoint.
std::optional<PointCatalog::MidpointDef> MiddelpuntVan(AstroPoint punt)
{
    const PointCatalog::PointDefinition* d = PointCatalog::Zoek(punt);
    return d != nullptr ? d->MidpointDef : std::nullopt;
}

// The body number to ask the library for. Empty when the catalogue maps the point to no body, so
// that it can only be derived from others.
std::optional<int> LichaamVan(AstroPoint punt)
{
    const auto& ids = PointCatalog::EphemerisIds();
    const auto it = ids.find(punt);
    if (it == ids.end()) return std::nullopt;
    return it->second;
}

// Five decimals of a day are a little under one second. The invariant culture keeps the log text
// the same whatever the user's number format is.
std::string Jd5(double jd)
{
    return FormatteerGetal(jd, "F5", Cultuur::Invariant());
}

std::string Naam(AstroPoint p)
{
    return std::string(NaamOfGetal(p));
}

double Tegenover(double lengte)
{
    // 100 becomes 280, and 200 becomes 380 and then 20. The result stays within 0 to 360 for a
    // longitude that is not negative; fmod keeps the sign of its input and would not lift a value
    // below -180.
    return std::fmod(lengte + 180.0, 360.0);
}

// A sidereal longitude of the library shifted by the settings' extra offset.
double MetOffset(double lengte, double zodiacOffset)
{
    // The sum can leave the circle: 359.5 with an offset of 1 gives 360.5, which has to come back
    // as 0.5.
    return HoekWiskunde::Normaliseer360(lengte + zodiacOffset);
}

// Tests longitude, latitude, distance and speed in longitude, the four values that a PuntPositie
// stores. The last two of the six, the speeds in latitude and distance, are not used and so not
// tested.
bool AllesEindig(std::span<const double, 6> xx)
{
    return std::isfinite(xx[0]) && std::isfinite(xx[1]) && std::isfinite(xx[2]) && std::isfinite(xx[3]);
}

// Counts where the bodies of one position computation came from and which files the
// library looked for.
class HerkomstTeller {
public:
    // Puts one computation in exactly one of three counters. A negative result is a failure;
    // otherwise the library returns the flags it really used, and the Moshier bit in them shows
    // that it fell back on its analytical theory. The message is searched in both cases, because a
    // successful fallback can also name the file that was not found.
    void Registreer(AstroPoint punt, int resultaat, std::string_view fout)
    {
        if (resultaat < 0) {
            ++mislukt_;
            zonderPositie_.push_back(punt);
            Noteer(fout);
        } else if ((resultaat & SEFLG_MOSEPH) != 0) {
            ++benadering_;
            Noteer(fout);
        } else {
            ++uitBestanden_;
        }
    }

    // Decides whether the file test is worth running; a computation served wholly from the files
    // has no problem to explain.
    bool HeeftProblemen() const noexcept { return benadering_ > 0 || mislukt_ > 0; }

    // The caller supplies `onleesbaar`, since the teller sees only separate results and cannot
    // tell one absent file from a set that cannot be read.
    PositieHerkomst Bouw(bool onleesbaar) const
    {
        PositieHerkomst h;
        h.AantalUitBestanden = uitBestanden_;
        h.AantalUitBenadering = benadering_;
        h.AantalMislukt = mislukt_;
        h.BestandenOnleesbaar = onleesbaar;
        h.ZonderPositie = zonderPositie_;
        // Without a file name the field keeps its default, so a reader can tell "none named" from
        // a list.
        if (!bestanden_.empty()) {
            std::string tekst;
            for (const std::string& b : bestanden_) {
                if (!tekst.empty()) tekst += ", ";
                tekst += b;
            }
            h.GezochteBestanden = std::move(tekst);
        }
        return h;
    }

private:
    // Takes the name between the quotes after "file" from a library message: "file 'seas_18.se1'
    // not found" gives seas_18.se1. Messages without such a part, or with empty quotes, add
    // nothing.
    void Noteer(std::string_view fout)
    {
        // Four names are enough for a message to the user; later ones are dropped, though their
        // points still count.
        if (bestanden_.size() >= 4) return;
        constexpr std::string_view kop = "file '";
        const std::size_t pos = fout.find(kop);
        if (pos == std::string_view::npos) return;
        const std::size_t begin = pos + kop.size();
        const std::size_t einde = fout.find('\'', begin);
        if (einde == std::string_view::npos || einde == begin) return;
        const std::string_view naam = fout.substr(begin, einde - begin);
        // Compares without regard to case, so one file named in two spellings is listed once. The
        // cast to unsigned char is needed because std::tolower is undefined for a negative char.
        const auto zelfde = [naam](const std::string& b) {
            return b.size() == naam.size() && std::equal(b.begin(), b.end(), naam.begin(), [](char x, char y) {
                       return std::tolower(static_cast<unsigned char>(x)) ==
                              std::tolower(static_cast<unsigned char>(y));
                   });
        };
        if (std::none_of(bestanden_.begin(), bestanden_.end(), zelfde)) bestanden_.emplace_back(naam);
    }

    std::vector<std::string> bestanden_;
    std::vector<AstroPoint> zonderPositie_;
    int uitBestanden_ = 0;
    int benadering_ = 0;
    int mislukt_ = 0;
};

// The positions of one computation, in the order they were stored.
class Resultaten {
public:
    // Reserves room only; the list still grows beyond `n` when more points are stored.
    void Reserveer(std::size_t n) { posities_.reserve(n); }
    // Gives a pointer into the list, or null when the point was not stored. A later Bewaar can
    // move the list, so the pointer must not be used after one.
    const PuntPositie* Zoek(AstroPoint p) const
    {
        for (const PuntPositie& pp : posities_)
            if (pp.Punt == p) return &pp;
        return nullptr;
    }
    // Keeps at most one position per point. Storing a point again overwrites it in place, so the
    // order remains that of the first storing.
    void Bewaar(const PuntPositie& p)
    {
        for (PuntPositie& pp : posities_) {
            if (pp.Punt == p.Punt) {
                pp = p;
                return;
            }
        }
        posities_.push_back(p);
    }

private:
    std::vector<PuntPositie> posities_;
};

// Asks the library for one body, records the outcome in the teller and stores the position if it
// succeeded. The sidereal mode must already be set on the entry, because only the flags and the
// offset arrive here.
void BerekenEnBewaarPunt(EphemerisSessionPool::Entry& entry, AstroPoint punt, double jd, int vlaggen, bool siderisch,
                         double zodiacOffset, HerkomstTeller& teller, Resultaten& resultaten, ISternwaldLogger& logger)
{
    const std::optional<int> lichaam = LichaamVan(punt);
    // A point without a body number is neither stored, counted nor logged; the caller derives it
    // afterwards where it can.
    if (!lichaam) return;
    SweAanroep swe;
    const auto xx = entry.Buffer();
    int r = swe.CalcUt(entry, jd, *lichaam, vlaggen, xx);
    // The library can report success and still deliver a value that is not finite. Such a point is
    // counted as failed, with no message text, so it adds no file name.
    if (r >= 0 && !AllesEindig(xx)) {
        logger.Waarschuwing("[SE] swe_calc_ut gaf een niet-eindige waarde: " + Naam(punt) +
                            " (seId=" + std::to_string(*lichaam) + "); het punt wordt overgeslagen.");
        teller.Registreer(punt, -1, {});
        return;
    }
    // Must come before the test for failure, so that failures are counted as well as fallbacks.
    teller.Registreer(punt, r, swe.FoutTekst());
    if (r < 0) {
        // Onthouden silences the log line only; the failure has been counted above.
        if (!swe.Onthouden)
            logger.Waarschuwing("[SE] swe_calc_ut mislukt: " + Naam(punt) + " (seId=" + std::to_string(*lichaam) +
                                "): " + std::string(swe.FoutTekst()));
        return;
    }
    // The extra offset belongs to the sidereal zodiac; a tropical longitude is stored as the
    // library gave it, whatever `zodiacOffset` holds.
    const double lengte = siderisch ? MetOffset(xx[0], zodiacOffset) : xx[0];
    resultaten.Bewaar(PuntPositie{punt, lengte, xx[1], xx[2], xx[3]});
}

// Cancellation leaves by exception, so a caller cannot take a half-finished result for a complete
// one.
void ControleerAnnulering(const std::stop_token& ct)
{
    if (ct.stop_requested()) throw GeannuleerdFout();
}

} // namespace

// ---- Construction --------------------------------------------------------------------

EphemerisService::EphemerisService(std::string ephemerisMap, std::shared_ptr<ISternwaldLogger> logger)
    : ephemerisMap_(SwissEphFactory::NormaliseerPad(ephemerisMap)),
      logger_(NullSternwaldLogger::OfNull(std::move(logger)))
{
    // The callbacks hold the logger, not the service, so instances may outlive a loan.
    std::shared_ptr<ISternwaldLogger> log = logger_;
    SwissEphFactory::Melding waarschuwing = [log](const std::string& pad) { log->Waarschuwing("[SE] " + pad); };
    SwissEphFactory::Melding info = [log](const std::string& pad) {
        log->Info("[SE] " + pad + " (optioneel Delta-T-overschrijfbestand, ingebouwd Delta-T-model gebruikt)");
    };
    // A copy for the factory below, which would otherwise have to reach the path through the
    // service.
    std::string map = ephemerisMap_;
    // One object for all instances that the factory creates, so what is recorded in it is shared
    // between them.
    auto ontbrekend = std::make_shared<OntbrekendeAsteroiden>();
    // The factory captures copies and shared pointers, never `this`. Keep it that way when adding
    // a capture, or an instance could refer to a service that is gone.
    pool_ = std::make_unique<EphemerisSessionPool>(
        [map, waarschuwing, info, ontbrekend] { return SwissEphFactory::Create(map, waarschuwing, info, ontbrekend); },
        EphemerisSessionPool::ProcessorAantal());
}

EphemerisService::~EphemerisService()
{
    // Closes the pool explicitly, while the other members of the service still exist.
    pool_->Dispose();
}

// ---- Tables --------------------------------------------------------------------------

int EphemerisService::SiderischeModus(Ayanamsa ayanamsa) noexcept
{
    // There is no default label, so a compiler can warn when a new ayanamsa is not handled. A
    // value outside the enumeration ends at the Lahiri mode below.
    switch (ayanamsa) {
    case Ayanamsa::Lahiri:
        return SE_SIDM_LAHIRI;
    case Ayanamsa::Raman:
        return SE_SIDM_RAMAN;
    case Ayanamsa::Krishnamurti:
        return SE_SIDM_KRISHNAMURTI;
    case Ayanamsa::Fagan_Bradley:
        return SE_SIDM_FAGAN_BRADLEY;
    case Ayanamsa::DeLuce:
        return SE_SIDM_DELUCE;
    case Ayanamsa::Usha_Shashi:
        return SE_SIDM_USHASHASHI;
    }
    return SE_SIDM_LAHIRI;
}

char EphemerisService::HuisSysteemLetter(HouseSystem houseSystem) noexcept
{
    // The letters are the codes that the library's house functions expect. They often differ from
    // the initial of the name: Porphyry is 'O', Alcabitius 'B' and Meridian 'X'. A wrong letter
    // would select another house system without an error.
    switch (houseSystem) {
    case HouseSystem::Placidus:
        return 'P';
    case HouseSystem::Koch:
        return 'K';
    case HouseSystem::WholeSign:
        return 'W';
    case HouseSystem::Equal:
        return 'E';
    case HouseSystem::Campanus:
        return 'C';
    case HouseSystem::Regiomontanus:
        return 'R';
    case HouseSystem::Porphyry:
        return 'O';
    case HouseSystem::Alcabitius:
        return 'B';
    case HouseSystem::Morinus:
        return 'M';
    case HouseSystem::Meridian:
        return 'X';
    case HouseSystem::Azimuthal:
        return 'H';
    case HouseSystem::Polich_Page:
        return 'T';
    case HouseSystem::Krusinski:
        return 'U';
    case HouseSystem::Pullen_SD:
        return 'L';
    case HouseSystem::Pullen_SR:
        return 'Q';
    case HouseSystem::Sripati:
        return 'S';
    }
    // A value outside the enumeration is treated as Placidus.
    return 'P';
}

std::optional<AstroPoint> EphemerisService::TegenpuntBasis(AstroPoint punt) noexcept
{
    return BasisVan(punt);
}

// Tells whether a point can be reduced to bodies of the library: directly, through its base, or
// through both ends of its midpoint. The recursion ends only as long as the catalogue has no
// midpoint that leads back to itself. It says nothing about the data files, so a computation can
// still fail.
bool EphemerisService::IsBerekenbaarPunt(AstroPoint punt)
{
    if (LichaamVan(punt)) return true;
    if (const auto basis = BasisVan(punt)) return IsBerekenbaarPunt(*basis);
    if (const auto m = MiddelpuntVan(punt)) return IsBerekenbaarPunt(m->PuntA) && IsBerekenbaarPunt(m->PuntB);
    return false;
}

// ---- Readability of the shipped files ------------------------------------------------

bool EphemerisService::ZijnBestandenLeesbaar()
{
    // A negative value means not tested yet, 0 unreadable and 1 readable. Two threads can both
    // find it negative and both run the test; each then stores its own outcome, and the warning
    // has a separate guard. The answer is kept for the life of the service, so files added later
    // do not change it.
    const int bekend = leesbaar_.load(std::memory_order_acquire);
    if (bekend >= 0) return bekend == 1;
    const bool uitkomst = ProbeerBestanden();
    leesbaar_.store(uitkomst ? 1 : 0, std::memory_order_release);
    return uitkomst;
}

// Computes the Sun and the Moon at one fixed moment and checks that both came from the files. It
// borrows an entry of its own, so a caller should have returned its loan first.
bool EphemerisService::ProbeerBestanden()
{
    EphemerisSessionPool::Lening entry(*pool_);
    struct Proef {
        int Lichaam;
        const char* Label;
    };
    // The planets and the Moon are in different files, hence two bodies. The first failure ends
    // the test, so with unreadable planet files the Moon is not tried.
    for (const Proef& p : {Proef{SE_SUN, "sepl"}, Proef{SE_MOON, "semo"}}) {
        SweAanroep swe;
        // Julian day 2451545.0 is noon on 1 January 2000.
        const int r = swe.CalcUt(*entry, 2451545.0, p.Lichaam, SEFLG_SWIEPH, entry->Buffer());
        // A non-negative result is not enough: without its files the library still answers from
        // the analytical theory, and only the returned flag shows it.
        if (r >= 0 && (r & SEFLG_MOSEPH) == 0) continue;
        // The exchange hands the value 0 to one thread only, so simultaneous tests give a single
        // warning.
        if (waarschuwingGegeven_.exchange(1) == 0) {
            std::string reden(swe.FoutTekst());
            // Line breaks become spaces and the ends are trimmed, so that the reason fits inside
            // one sentence of the log.
            std::replace(reden.begin(), reden.end(), '\n', ' ');
            const auto niet = reden.find_first_not_of(" \t\r\f\v");
            // With only white space there is no first character to start from; the reason then
            // becomes empty and gets a fixed text below.
            reden = niet == std::string::npos ? std::string()
                                              : reden.substr(niet, reden.find_last_not_of(" \t\r\f\v") - niet + 1);
            if (reden.empty()) reden = "geen melding van SwissEph";
            logger_->Waarschuwing(
                std::string("[SE] De meegeleverde ephemeridebestanden zijn niet te lezen: de proefberekening ") +
                "op 2000-01-01 uit de " + p.Label + "-bestanden viel terug op de analytische theorie. " +
                "Reden: " + reden + ". Deze melding verschijnt eenmaal per EphemerisService.");
        }
        return false;
    }
    return true;
}

// ---- Positions -----------------------------------------------------------------------

PositieBerekeningResultaat EphemerisService::BerekenPositiesMetHerkomst(const DateTimeOffset& utcMoment,
                                                                        std::span<const AstroPoint> punten,
                                                                        ZodiacSystem zodiac, Ayanamsa ayanamsa,
                                                                        double zodiacOffset, std::stop_token ct)
{
    // Computes the requested points under one loan, adds the points that others are derived from,
    // and returns only what was asked. The teller counts library computations, not returned
    // points: for WitteMaan alone it counts the base from which it was derived.
    HerkomstTeller teller;
    const double jd = HoekWiskunde::NaarJulianDag(utcMoment);
    const bool siderisch = zodiac == ZodiacSystem::Siderisch;
    const int vlaggen = siderisch ? SiderischeVlaggen : TropischeVlaggen;

    // These two flags choose between the path with derived points and the direct path, which needs
    // no work list.
    bool afgeleidNodig = false;
    for (const auto& [basis, afgeleid] : TegenpuntParen)
        if (std::find(punten.begin(), punten.end(), afgeleid) != punten.end()) afgeleidNodig = true;
    bool middelpuntNodig = false;
    for (AstroPoint p : punten)
        if (MiddelpuntVan(p)) middelpuntNodig = true;

    Resultaten resultaten;
    // Four extra places for bases and midpoint ends. This is a guess at the size, not a limit.
    resultaten.Reserveer(punten.size() + 4);
    // Tested once, before the loan; a stop request during the computations below does not
    // interrupt them.
    ControleerAnnulering(ct);
    {
        // The block ends the loan before the file test further down, which borrows an entry
        // itself.
        EphemerisSessionPool::Lening entry(*pool_);
        // The mode is a setting of the instance and may remain from an earlier loan with another
        // ayanamsa, so it is set for each sidereal computation.
        if (siderisch) entry->Instantie().ZetSiderischeModus(SiderischeModus(ayanamsa));

        if (afgeleidNodig || middelpuntNodig) {
            std::vector<AstroPoint> teBerekenen;
            // Keeps the work list free of duplicates. A request for ZwarteMaanGemiddeld and
            // WitteMaan thus computes the shared base once.
            const auto voegToe = [&teBerekenen](AstroPoint p) {
                if (std::find(teBerekenen.begin(), teBerekenen.end(), p) == teBerekenen.end()) teBerekenen.push_back(p);
            };
            for (AstroPoint p : punten) voegToe(p);
            // A base is needed even when the caller did not ask for it; the final list leaves it
            // out again.
            for (const auto& [basis, afgeleid] : TegenpuntParen)
                if (std::find(punten.begin(), punten.end(), afgeleid) != punten.end()) voegToe(basis);
            for (AstroPoint p : punten) {
                if (const auto m = MiddelpuntVan(p)) {
                    voegToe(m->PuntA);
                    voegToe(m->PuntB);
                }
            }
            // The list can also hold derived points. Those without a body number are passed over
            // here and filled in by the two loops below.
            for (AstroPoint p : teBerekenen)
                BerekenEnBewaarPunt(*entry, p, jd, vlaggen, siderisch, zodiacOffset, teller, resultaten, *logger_);

            // Opposites come before midpoints, so that a midpoint can use a requested opposite as
            // one of its ends.
            for (const auto& [basis, afgeleid] : TegenpuntParen) {
                if (std::find(punten.begin(), punten.end(), afgeleid) == punten.end()) continue;
                // The opposite mirrors the latitude and keeps distance and speed: a base at
                // longitude 100 and latitude 3 gives 280 and -3, moving at the same rate. If the
                // base failed, the opposite is left out too.
                if (const PuntPositie* b = resultaten.Zoek(basis))
                    resultaten.Bewaar(
                        PuntPositie{afgeleid, Tegenover(b->Longitude), -b->Latitude, b->Distance, b->Speed});
            }
            for (AstroPoint p : punten) {
                // A point that already has a position, whether computed or derived as an opposite,
                // is not replaced by a midpoint.
                if (resultaten.Zoek(p) != nullptr) continue;
                const auto m = MiddelpuntVan(p);
                if (!m) continue;
                const PuntPositie* a = resultaten.Zoek(m->PuntA);
                const PuntPositie* b = resultaten.Zoek(m->PuntB);
                // Both ends are needed; with one missing the midpoint is left out. Only its
                // longitude is computed here, the other fields being zero.
                // BerekenLongitudeEnSnelheid gives a midpoint's speed as well.
                if (a != nullptr && b != nullptr)
                    resultaten.Bewaar(
                        PuntPositie{p, HoekWiskunde::Middelpunt(a->Longitude, b->Longitude), 0.0, 0.0, 0.0});
            }
        } else {
            // No point needs another here, so the requested points are computed in order. The
            // lookup passes over a repeated point that already has a position.
            for (AstroPoint p : punten)
                if (resultaten.Zoek(p) == nullptr)
                    BerekenEnBewaarPunt(*entry, p, jd, vlaggen, siderisch, zodiacOffset, teller, resultaten, *logger_);
        }
    }

    std::vector<PuntPositie> lijst;
    lijst.reserve(punten.size());
    // Follows the order of the request, not that of storing, and leaves out helper points and
    // failures. A point requested twice is returned twice. Callers must therefore match by point
    // and not by index.
    for (AstroPoint p : punten)
        if (const PuntPositie* pp = resultaten.Zoek(p)) lijst.push_back(*pp);

    // The test runs only after a fallback or failure, and its answer is remembered. This separates
    // files that cannot be read from a problem with single points, such as an absent asteroid
    // file.
    const bool onleesbaar = teller.HeeftProblemen() && !ZijnBestandenLeesbaar();
    return PositieBerekeningResultaat{Lijst<PuntPositie>(std::move(lijst)), teller.Bouw(onleesbaar)};
}

std::vector<PuntPositie> EphemerisService::CalculatePositions(const DateTimeOffset& utcMoment,
                                                              std::span<const AstroPoint> punten, ZodiacSystem zodiac,
                                                              Ayanamsa ayanamsa, double zodiacOffset,
                                                              std::stop_token ct)
{
    // The same computation without its provenance; a caller that has to notice fallbacks or
    // failures needs BerekenPositiesMetHerkomst.
    return BerekenPositiesMetHerkomst(utcMoment, punten, zodiac, ayanamsa, zodiacOffset, std::move(ct))
        .Posities.Vector();
}

// ---- Single points -------------------------------------------------------------------

std::pair<bool, double> EphemerisService::BerekenLongitudeMetFlagsIntern(EphemerisSessionPool::Entry& entry,
                                                                         AstroPoint punt, const DateTimeOffset& moment,
                                                                         int vlaggen, ISternwaldLogger& logger,
                                                                         double zodiacOffset)
{
    // The order of resolving is opposite, midpoint, own body. The recursion stays on the entry the
    // caller borrowed, with the sidereal mode the caller set, so a derived point takes no second
    // loan.
    if (const auto basis = BasisVan(punt)) {
        const auto [gelukt, lengte] =
            BerekenLongitudeMetFlagsIntern(entry, *basis, moment, vlaggen, logger, zodiacOffset);
        // The offset is already in the base's longitude and must not be added again: base 100 with
        // offset 1 returns as 101, and the opposite is 281. The 0.0 of a failure has no meaning;
        // test the flag first.
        return gelukt ? std::pair{true, Tegenover(lengte)} : std::pair{false, 0.0};
    }
    if (const auto m = MiddelpuntVan(punt)) {
        // Each end is returned by value. Both computations write to the same buffer of the entry,
        // so a view of the first result would be overwritten by the second.
        const auto a = BerekenLongitudeMetFlagsIntern(entry, m->PuntA, moment, vlaggen, logger, zodiacOffset);
        const auto b = BerekenLongitudeMetFlagsIntern(entry, m->PuntB, moment, vlaggen, logger, zodiacOffset);
        if (a.first && b.first) return {true, HoekWiskunde::Middelpunt(a.second, b.second)};
        return {false, 0.0};
    }
    const std::optional<int> lichaam = LichaamVan(punt);
    // A single request for a point that cannot be resolved is logged, whereas the list computation
    // passes over it silently.
    if (!lichaam) {
        logger.Waarschuwing("[SE] Onbekend punt zonder SwissEph-mapping: " + Naam(punt));
        return {false, 0.0};
    }
    const double jd = HoekWiskunde::NaarJulianDag(moment);
    SweAanroep swe;
    const auto xx = entry.Buffer();
    const int r = swe.CalcUt(entry, jd, *lichaam, vlaggen, xx);
    // Only the longitude is tested, since nothing else of the result is used here.
    if (r < 0 || !std::isfinite(xx[0])) {
        if (!swe.Onthouden)
            logger.Waarschuwing("[SE] swe_calc_ut mislukt voor " + Naam(punt) + " op JD " + Jd5(jd) + ": " +
                                (r < 0 ? std::string(swe.FoutTekst()) : std::string("niet-eindige lengte")));
        return {false, 0.0};
    }
    // Whether the offset applies is read from the flags, so a tropical call may pass any offset
    // without effect.
    return {true, (vlaggen & SEFLG_SIDEREAL) != 0 ? MetOffset(xx[0], zodiacOffset) : xx[0]};
}

// Gives the speed in longitude in degrees per day. There is no offset parameter, because a
// constant shift of the zodiac does not change a speed. An opposite moves exactly as its base does
// and takes its speed unchanged.
std::pair<bool, double> EphemerisService::BerekenSnelheidMetFlagsIntern(EphemerisSessionPool::Entry& entry,
                                                                        AstroPoint punt, const DateTimeOffset& moment,
                                                                        int vlaggen, ISternwaldLogger& logger)
{
    if (const auto basis = BasisVan(punt)) return BerekenSnelheidMetFlagsIntern(entry, *basis, moment, vlaggen, logger);
    if (const auto m = MiddelpuntVan(punt)) {
        const auto a = BerekenSnelheidMetFlagsIntern(entry, m->PuntA, moment, vlaggen, logger);
        const auto b = BerekenSnelheidMetFlagsIntern(entry, m->PuntB, moment, vlaggen, logger);
        // A midpoint moves at the mean of its ends: 1.0 and 0.5 degrees per day give 0.75.
        if (a.first && b.first) return {true, (a.second + b.second) * 0.5};
        return {false, 0.0};
    }
    const std::optional<int> lichaam = LichaamVan(punt);
    if (!lichaam) {
        logger.Waarschuwing("[SE] Onbekend punt zonder SwissEph-mapping: " + Naam(punt));
        return {false, 0.0};
    }
    const double jd = HoekWiskunde::NaarJulianDag(moment);
    SweAanroep swe;
    const auto xx = entry.Buffer();
    // The library fills in speeds only when the flags contain SEFLG_SPEED, so the caller has to
    // include it.
    const int r = swe.CalcUt(entry, jd, *lichaam, vlaggen, xx);
    if (r < 0 || !std::isfinite(xx[3])) {
        if (!swe.Onthouden)
            logger.Waarschuwing("[SE] swe_calc_ut (snelheid) mislukt voor " + Naam(punt) + " op JD " + Jd5(jd) + ": " +
                                (r < 0 ? std::string(swe.FoutTekst()) : std::string("niet-eindige snelheid")));
        return {false, 0.0};
    }
    return {true, xx[3]};
}

// Gets both values from one library call per body, where the two functions above would need two.
// Points are resolved in the same order, so a change in one of the three belongs in the others as
// well.
EphemerisService::LongitudeEnSnelheid
EphemerisService::BerekenLongitudeEnSnelheidMetFlagsIntern(EphemerisSessionPool::Entry& entry, AstroPoint punt,
                                                           const DateTimeOffset& moment, int vlaggen,
                                                           ISternwaldLogger& logger, double zodiacOffset)
{
    if (const auto basis = BasisVan(punt)) {
        LongitudeEnSnelheid b =
            BerekenLongitudeEnSnelheidMetFlagsIntern(entry, *basis, moment, vlaggen, logger, zodiacOffset);
        // Only the longitude turns to the other side. The speed and both success flags are those
        // of the base.
        if (b.LongitudeGelukt) b.Longitude = Tegenover(b.Longitude);
        return b;
    }
    if (const auto m = MiddelpuntVan(punt)) {
        const auto a = BerekenLongitudeEnSnelheidMetFlagsIntern(entry, m->PuntA, moment, vlaggen, logger, zodiacOffset);
        const auto b = BerekenLongitudeEnSnelheidMetFlagsIntern(entry, m->PuntB, moment, vlaggen, logger, zodiacOffset);
        // A midpoint needs longitude and speed of both ends; if one of the four is missing, the
        // whole result stays empty.
        if (a.LongitudeGelukt && b.LongitudeGelukt && a.SnelheidGelukt && b.SnelheidGelukt)
            return {true, HoekWiskunde::Middelpunt(a.Longitude, b.Longitude), true, (a.Snelheid + b.Snelheid) * 0.5};
        return {};
    }
    const std::optional<int> lichaam = LichaamVan(punt);
    if (!lichaam) {
        logger.Waarschuwing("[SE] Onbekend punt zonder SwissEph-mapping: " + Naam(punt));
        return {};
    }
    const double jd = HoekWiskunde::NaarJulianDag(moment);
    SweAanroep swe;
    const auto xx = entry.Buffer();
    const int r = swe.CalcUt(entry, jd, *lichaam, vlaggen, xx);
    // For a body the two values succeed or fail together: a finite longitude with a speed that is
    // not finite is rejected as well.
    if (r < 0 || !std::isfinite(xx[0]) || !std::isfinite(xx[3])) {
        if (!swe.Onthouden)
            logger.Waarschuwing("[SE] swe_calc_ut mislukt voor " + Naam(punt) + " op JD " + Jd5(jd) + ": " +
                                (r < 0 ? std::string(swe.FoutTekst()) : std::string("niet-eindige waarde")));
        return {};
    }
    const double lengte = (vlaggen & SEFLG_SIDEREAL) != 0 ? MetOffset(xx[0], zodiacOffset) : xx[0];
    return {true, lengte, true, xx[3]};
}

// Borrows an entry for a single longitude and turns failure into NaN. With `zetSiderischeModus`
// false the mode of the entry stays as it was, so a caller that passes sidereal flags should set
// it to true.
double EphemerisService::BerekenLongitude(AstroPoint punt, const DateTimeOffset& moment, int vlaggen,
                                          int siderischeModus, bool zetSiderischeModus, std::stop_token ct,
                                          double zodiacOffset)
{
    ControleerAnnulering(ct);
    EphemerisSessionPool::Lening entry(*pool_);
    // Has to precede the computation, which reads the mode from the instance.
    if (zetSiderischeModus) entry->Instantie().ZetSiderischeModus(siderischeModus);
    const auto [gelukt, lengte] = BerekenLongitudeMetFlagsIntern(*entry, punt, moment, vlaggen, *logger_, zodiacOffset);
    return gelukt ? lengte : NaN;
}

// Takes position and speed from the same computation, so the two belong to exactly the same moment
// and settings.
std::pair<double, double> EphemerisService::BerekenLongitudeEnSnelheid(AstroPoint punt, const DateTimeOffset& moment,
                                                                       int vlaggen, int siderischeModus,
                                                                       bool zetSiderischeModus, std::stop_token ct,
                                                                       double zodiacOffset)
{
    ControleerAnnulering(ct);
    EphemerisSessionPool::Lening entry(*pool_);
    if (zetSiderischeModus) entry->Instantie().ZetSiderischeModus(siderischeModus);
    const LongitudeEnSnelheid r =
        BerekenLongitudeEnSnelheidMetFlagsIntern(*entry, punt, moment, vlaggen, *logger_, zodiacOffset);
    // Each half is judged by its own flag, so a caller should test both values for NaN.
    return {r.LongitudeGelukt ? r.Longitude : NaN, r.SnelheidGelukt ? r.Snelheid : NaN};
}

// ---- Searches over time and sky questions --------------------------------------------

std::vector<TransitGebeurtenis>
EphemerisService::CalculateTransits(std::span<const PuntPositie> radixPosities,
                                    std::span<const AstroPoint> transitPlaneten, const DateTimeOffset& van,
                                    const DateTimeOffset& naar, std::span<const AspectMetOrb> aspecten,
                                    std::stop_token ct, const VoortgangOntvanger& voortgang, int maxParallelisme,
                                    ZodiacSystem zodiac, Ayanamsa ayanamsa, double zodiacOffset)
{
    // The finder is a temporary that refers to the pool and the logger and is gone after this
    // statement; its result is returned by value. It receives the pool and not an entry, so this
    // method holds no loan while the search runs. The other searches below follow the same
    // pattern.
    return TransitZoeker(*pool_, *logger_)
        .Zoek(radixPosities, transitPlaneten, van, naar, aspecten, std::move(ct), voortgang, maxParallelisme, zodiac,
              ayanamsa, zodiacOffset);
}

std::vector<StatieGebeurtenis> EphemerisService::CalculateStations(std::span<const AstroPoint> planeten,
                                                                   const DateTimeOffset& van,
                                                                   const DateTimeOffset& naar, std::stop_token ct,
                                                                   const VoortgangOntvanger& voortgang,
                                                                   int maxParallelisme)
{
    // No zodiac settings are passed, so a sidereal choice of the user has no influence on the
    // stations.
    return StatieZoeker(*pool_, *logger_).Zoek(planeten, van, naar, std::move(ct), voortgang, maxParallelisme);
}

std::vector<MundaanAspectGebeurtenis>
EphemerisService::CalculateMundaneAspecten(std::span<const AstroPoint> lichamen, const DateTimeOffset& van,
                                           const DateTimeOffset& naar, std::span<const AspectMetOrb> aspecten,
                                           std::stop_token ct, const VoortgangOntvanger& voortgang, int maxParallelisme)
{
    // Takes moving bodies only, without radix positions, and like the stations it has no zodiac
    // settings.
    return MundaanAspectZoeker(*pool_, *logger_)
        .Zoek(lichamen, van, naar, aspecten, std::move(ct), voortgang, maxParallelisme);
}

std::vector<AspectVerloop> EphemerisService::BerekenAspectVerlopen(std::span<const AspectVerloopVraag> vragen,
                                                                   const DateTimeOffset& van, const DateTimeOffset& tot,
                                                                   std::stop_token ct)
{
    // This search offers neither progress reports nor a degree of parallelism; the stop token is
    // the caller's only control while it runs.
    return AspectVerloopZoeker(*pool_, *logger_).Zoek(vragen, van, tot, std::move(ct));
}

std::vector<MaanFaseGebeurtenis> EphemerisService::CalculateMaanFasen(const DateTimeOffset& van,
                                                                      const DateTimeOffset& naar, std::stop_token ct)
{
    // Needs no list of points, as a lunar phase is by definition the angle between the Moon and
    // the Sun.
    return MaanFaseZoeker(*pool_, *logger_).Zoek(van, naar, std::move(ct));
}

std::vector<IngresGebeurtenis> EphemerisService::CalculateIngressen(std::span<const AstroPoint> punten,
                                                                    const DateTimeOffset& van,
                                                                    const DateTimeOffset& naar, std::stop_token ct,
                                                                    const VoortgangOntvanger& voortgang,
                                                                    int maxParallelisme, ZodiacSystem zodiac,
                                                                    Ayanamsa ayanamsa, double zodiacOffset)
{
    // Ayanamsa and offset go along because they move the sign boundaries: a planet enters a
    // sidereal sign at another moment than the tropical one.
    return IngresZoeker(*pool_, *logger_)
        .Zoek(punten, van, naar, std::move(ct), voortgang, maxParallelisme, zodiac, ayanamsa, zodiacOffset);
}

std::vector<HuisIngresGebeurtenis>
EphemerisService::CalculateHuisIngressen(std::span<const AstroPoint> punten, std::span<const HuisCusp> natalCusps,
                                         const DateTimeOffset& van, const DateTimeOffset& naar, std::stop_token ct,
                                         const VoortgangOntvanger& voortgang, int maxParallelisme, ZodiacSystem zodiac,
                                         Ayanamsa ayanamsa, double zodiacOffset)
{
    // The cusps are passed on as they are. Nothing here converts them to the zodiac of the other
    // arguments.
    return HuisIngresZoeker(*pool_, *logger_)
        .Zoek(punten, natalCusps, van, naar, std::move(ct), voortgang, maxParallelisme, zodiac, ayanamsa, zodiacOffset);
}

std::vector<PuntPositie> EphemerisService::CalculateSecundaireProgressies(const DateTimeOffset& geboorteTijdUtc,
                                                                          double leeftijdJaren,
                                                                          std::span<const AstroPoint> punten,
                                                                          ZodiacSystem zodiac, Ayanamsa ayanamsa,
                                                                          double zodiacOffset, std::stop_token ct)
{
    // The helper gets the service itself, so it can come back here for positions. In secondary
    // progression one day after birth stands for one year of life, so age 30 looks at the sky
    // about 30 days after birth.
    return ProgressieBerekenaar(*this).Progressies(geboorteTijdUtc, leeftijdJaren,
                                                   ProgressieBerekenaar::DagenPerJaarSecundair, punten, zodiac,
                                                   ayanamsa, zodiacOffset, std::move(ct));
}

std::vector<PuntPositie> EphemerisService::CalculateSolaireArc(const DateTimeOffset& geboorteTijdUtc,
                                                               std::span<const PuntPositie> radixPosities, double jaren,
                                                               std::stop_token ct)
{
    // The radix positions are passed on without a zodiac setting, so this method cannot tell in
    // which zodiac they were computed.
    return ProgressieBerekenaar(*this).SolaireArc(geboorteTijdUtc, radixPosities, jaren, std::move(ct));
}

std::vector<PuntPositie> EphemerisService::CalculateTertiaireProgressies(const DateTimeOffset& geboorteTijdUtc,
                                                                         double leeftijdJaren,
                                                                         std::span<const AstroPoint> punten,
                                                                         ZodiacSystem zodiac, Ayanamsa ayanamsa,
                                                                         double zodiacOffset, std::stop_token ct)
{
    // Differs from the secondary progression only in the number of days per year handed to the
    // helper.
    return ProgressieBerekenaar(*this).Progressies(geboorteTijdUtc, leeftijdJaren,
                                                   ProgressieBerekenaar::DagenPerJaarTertiair, punten, zodiac, ayanamsa,
                                                   zodiacOffset, std::move(ct));
}

std::vector<PuntPositie> EphemerisService::CalculateMinEenProgressies(const DateTimeOffset& geboorteTijdUtc,
                                                                      double leeftijdJaren,
                                                                      std::span<const AstroPoint> punten,
                                                                      ZodiacSystem zodiac, Ayanamsa ayanamsa,
                                                                      double zodiacOffset, std::stop_token ct)
{
    // Shares its route with the two progressions above, so a change in the helper's Progressies
    // affects all three.
    return ProgressieBerekenaar(*this).Progressies(geboorteTijdUtc, leeftijdJaren,
                                                   ProgressieBerekenaar::DagenPerJaarMinEen, punten, zodiac, ayanamsa,
                                                   zodiacOffset, std::move(ct));
}

void EphemerisService::StreamPositions(AstroPoint punt, const DateTimeOffset& from, const DateTimeOffset& totMoment,
                                       TimeSpan stap, const PositieOntvanger& ontvanger, std::stop_token ct)
{
    // Hands the positions to `ontvanger` instead of returning a list, so the caller decides what
    // to keep of a long period.
    PositieStroom(*this).Stroom(punt, from, totMoment, stap, ontvanger, std::move(ct));
}

std::vector<PuntPositie>
EphemerisService::BerekenPrimaireDirectiePosities(std::span<const PuntPositie> radixPosities, double jaren,
                                                  const DateTimeOffset& geboorteTijdUtc,
                                                  PrimaireDirectieMethode methode, double breedtegraad, double ramc,
                                                  ZodiacSystem zodiac, Ayanamsa ayanamsa, double zodiacOffset)
{
    // This helper gets the service as well as the pool and the logger. Latitude and `ramc` come
    // from the caller and are passed on unchanged, so they have to belong to the same chart as the
    // radix positions.
    return PrimaireDirectieBerekenaar(*pool_, *logger_, *this)
        .Posities(radixPosities, jaren, geboorteTijdUtc, methode, breedtegraad, ramc, zodiac, ayanamsa, zodiacOffset);
}

PrimaireDirectieTabelResultaat EphemerisService::CalculatePrimaireDirecties(const PrimaireDirectieTabelVerzoek& verzoek,
                                                                            std::stop_token ct)
{
    // The table takes its settings from the one request object; only the stop token is separate.
    return PrimaireDirectieBerekenaar(*pool_, *logger_, *this).Tabel(verzoek, std::move(ct));
}

std::function<double(double)> EphemerisService::BerekenWareZonneboogSleutel(const DateTimeOffset& geboorteUtc)
{
    // The helper is gone when this statement ends, so the returned function must not refer to it.
    // Keep this in mind when changing what that function captures.
    return PrimaireDirectieBerekenaar(*pool_, *logger_, *this).WareZonneboogSleutel(geboorteUtc);
}

std::optional<DateTimeOffset> EphemerisService::FindReturn(AstroPoint punt, double doelLongitude,
                                                           const DateTimeOffset& zoekVanaf, ZodiacSystem zodiac,
                                                           Ayanamsa ayanamsa, double zodiacOffset, std::stop_token ct)
{
    // The target longitude is passed on unchanged, so it has to be in the zodiac given by the
    // other arguments. An empty result goes to the caller as it is.
    return ReturnZoeker(*pool_, *logger_)
        .Zoek(punt, doelLongitude, zoekVanaf, zodiac, ayanamsa, zodiacOffset, std::move(ct));
}

std::optional<ZonsverduisteringResultaat>
EphemerisService::BerekenVolgendeZonsverduistering(const DateTimeOffset& vanafUtc, bool terugInDeTijd,
                                                   std::stop_token ct)
{
    // `terugInDeTijd` reverses the direction of the search from `vanafUtc`; callers have to handle
    // an empty result.
    return EclipsZoeker(*pool_, *logger_).VolgendeZonsverduistering(vanafUtc, terugInDeTijd, std::move(ct));
}

std::optional<ZonsverduisteringWaarneming>
EphemerisService::BerekenZonsverduisteringVanuitLocatie(const DateTimeOffset& momentUtc, const GeoLocation& locatie,
                                                        std::stop_token ct)
{
    // Concerns the view from one place, whereas the search above takes no location.
    return EclipsZoeker(*pool_, *logger_).ZonsverduisteringVanuitLocatie(momentUtc, locatie, std::move(ct));
}

std::optional<MaansverduisteringResultaat>
EphemerisService::BerekenVolgendeMaansverduistering(const DateTimeOffset& vanafUtc, bool terugInDeTijd,
                                                    std::stop_token ct)
{
    // The lunar counterpart of the solar search, with the same choice of direction.
    return EclipsZoeker(*pool_, *logger_).VolgendeMaansverduistering(vanafUtc, terugInDeTijd, std::move(ct));
}

std::optional<OpkomstOndergangResultaat> EphemerisService::BerekenOpkomstOndergang(AstroPoint punt,
                                                                                   const DateTimeOffset& vanafUtc,
                                                                                   const GeoLocation& locatie,
                                                                                   std::stop_token ct)
{
    // Rising and setting depend on the observer, so the location is required. The result can be
    // empty, as a body may stay above or below the horizon near the poles.
    return HorizonBerekenaar(*pool_, *logger_).OpkomstOndergang(punt, vanafUtc, locatie, std::move(ct));
}

std::vector<PuntAzimut> EphemerisService::BerekenAzimutten(const DateTimeOffset& tijdUtc, const GeoLocation& locatie,
                                                           std::span<const PuntPositie> posities, ZodiacSystem zodiac,
                                                           Ayanamsa ayanamsa, double zodiacOffset, std::stop_token ct)
{
    // The zodiac settings accompany the positions because a sidereal longitude is not counted from
    // the equinox, on which the conversion to equator and horizon rests.
    return HorizonBerekenaar(*pool_, *logger_)
        .Azimutten(tijdUtc, locatie, posities, zodiac, ayanamsa, zodiacOffset, std::move(ct));
}

std::vector<AstrocartografieLijn> EphemerisService::BerekenAstrocartografie(const DateTimeOffset& tijdUtc,
                                                                            std::span<const AstroPoint> punten,
                                                                            std::stop_token ct)
{
    // Takes a moment and points but no location, as the lines themselves run over the whole map.
    return HorizonBerekenaar(*pool_, *logger_).Astrocartografie(tijdUtc, punten, std::move(ct));
}

double EphemerisService::BerekenGstGraden(const DateTimeOffset& tijdUtc, std::stop_token)
{
    // The stop token has no name because it is not used: this computation cannot be cancelled.
    return HorizonBerekenaar(*pool_, *logger_).GstGraden(tijdUtc);
}

std::optional<FaseResultaat> EphemerisService::BerekenFase(AstroPoint punt, const DateTimeOffset& momentUtc,
                                                           std::stop_token ct)
{
    // The result is optional, so a caller has to test it before reading the phase.
    return HorizonBerekenaar(*pool_, *logger_).Fase(punt, momentUtc, std::move(ct));
}

std::pair<double, double> EphemerisService::BerekenEclipticaNaarEquatoriaal(double lengte, double breedte,
                                                                            double obliquiteitGraden,
                                                                            std::stop_token ct)
{
    // The obliquity comes from the caller, in degrees. Converting there and back returns to the
    // start only if both directions get the same value.
    return HorizonBerekenaar(*pool_, *logger_)
        .EclipticaNaarEquatoriaal(lengte, breedte, obliquiteitGraden, std::move(ct));
}

std::pair<double, double>
EphemerisService::BerekenEquatoriaalNaarEcliptica(double ra, double dec, double obliquiteitGraden, std::stop_token ct)
{
    // The reverse direction: the input is right ascension and declination, and the pair that
    // returns is longitude and latitude.
    return HorizonBerekenaar(*pool_, *logger_).EquatoriaalNaarEcliptica(ra, dec, obliquiteitGraden, std::move(ct));
}

} // namespace vdv
