#pragma once

// The searches over time that the milestone families of the life line share. Every value
// comes from the ephemeris service; these searches decide where to look, how far to walk,
// when to stop, what to fall back to and what to log ("[Levenslijn] ..." warnings and
// information lines, naming the search as caller).
//
// - Return search: the passage of a body over a longitude near a moment estimated from its
//   mean period, through FindReturn (a window of 400 days from its start) from 200 days
//   before the estimate, then in windows shifted by 400 days alternately back and forth up
//   to a quarter of the period; found nowhere, the estimate itself with the estimated flag.
// - Chained returns: one return after the other from birth over the span.
// - Exact passages: every passage of one cluster (direct, retrograde, direct), at most 7:
//   back from the anchor in steps of 400 days to the earliest, then forward to a gap of
//   600 days.
// - Aspect passages: the passages of the aspect point (natal plus or minus the angle) that
//   the body stands nearer to at the start of an orb period.
// - Orb period: a scan of 30 days for the smallest distance from the exact aspect, then of
//   2 days within about 4.6 years around it for the entry into and the exit from the orb,
//   each refined by bisection; the episode of a return is the one-degree conjunction period
//   within 2.5 years either side.
// - Exact conjunction by age: steps of a quarter year for a change of sign of the signed
//   distance, refined by bisection.
// - Progressed lunation: the angle from the progressed Sun to the progressed Moon at an
//   age, and the age at which it passes a phase angle, by bisection.
//
// Times: a year is 365.2422 days; an offset of t years from a reference moment is that
// moment plus t × 365.2422 days (whole ticks, truncated). Dates in log lines are
// "yyyy-MM-dd" on the moment's own clock, numbers in the current culture.
//
// The scans of an orb period ask the ephemeris only where its answer can matter: the
// distance from the exact aspect changes no faster than the body moves, so after a sample
// at distance d a body of at most v degrees a day cannot come within orb in the next
// (d - orb) / v days, nor below the smallest distance found so far in the next
// (d - smallest) / v days; those samples are known without a request. The answers are
// the ones a request at every sample would give. Bodies without a bound (the true node, the
// asteroids) are asked at every sample.
//
// The bisections halve until the moment is known to well within a minute: the entry into
// and exit from an orb in 12 halvings of a 2-day step (42 seconds), the conjunction in 24
// of a quarter year (half a second), the progressed phase in 20 of half a year of age
// (15 seconds of the life).
//
// Cancellation: the searches check the token before their ephemeris requests and throw
// GeannuleerdFout; the scans and bisections of the orb and phase searches stop at their
// next sample instead and give nothing (or the middle reached so far). Ephemeris failures
// pass to the caller, except in the return search, which falls back to the estimate.
//
// No state between calls; one object serves any number of threads at once.

#include "core/enums/AstroPoint.h"
#include "core/enums/Ayanamsa.h"
#include "core/enums/ZodiacSystem.h"
#include "core/interfaces/IEphemerisService.h"
#include "core/interfaces/ISternwaldLogger.h"
#include "core/models/chart/PuntPositie.h"
#include "core/models/entiteiten/Radix.h"
#include "core/time/DateTimeOffset.h"
#include "services/levenslijn/OrbPeriode.h"

#include <memory>
#include <optional>
#include <span>
#include <stop_token>
#include <string>
#include <utility>
#include <vector>

namespace vdv {

class LevenslijnZoektochten {
public:
    static constexpr double DagenPerJaar = 365.2422;
    static constexpr int MaxExacteDoorgangen = 7;
    static constexpr double TerugstapDagen = 400.0;
    static constexpr double ClusterGatDagen = 600.0;
    static constexpr double BasisVensterDagen = 200.0;
    static constexpr double VensterVerschuivingDagen = 400.0;
    static constexpr double KetenVooruitblikDagen = 1600.0;
    static constexpr double AnkerNabijheidGraden = 0.01;
    static constexpr int WandelPogingen = 10;

    static constexpr double GrofStapJaar = 30.0 / DagenPerJaar;
    static constexpr double FijnVensterJaar = 1669.0 / DagenPerJaar;
    static constexpr double FijnStapJaar = 2.0 / DagenPerJaar;
    static constexpr int OrbHalveringen = 12;
    static constexpr double ConjunctieStapJaar = 0.25;
    static constexpr int ConjunctieHalveringen = 24;
    static constexpr int FaseHalveringen = 20;

    // A return: the moment, and whether it is the estimate itself.
    struct Terugkeer {
        DateTimeOffset Moment;
        bool IsGeschat = false;
    };

    // `logger` must not be null. The zodiac triple goes unchanged to every request but the
    // progressed angle's (always tropical).
    LevenslijnZoektochten(IEphemerisService& ephemeris, ISternwaldLogger& logger, ZodiacSystem zodiac,
                          vdv::Ayanamsa ayanamsa, double zodiacOffset, std::stop_token ct,
                          bool elkeSampleVragen = false);

    IEphemerisService& Ephemeris() const noexcept { return ephemeris_; }
    ISternwaldLogger& Logger() const noexcept { return logger_; }
    const std::stop_token& Token() const noexcept { return ct_; }
    ZodiacSystem Zodiac() const noexcept { return zodiac_; }
    vdv::Ayanamsa Ayanamsa() const noexcept { return ayanamsa_; }
    double ZodiacOffset() const noexcept { return zodiacOffset_; }
    // Throws GeannuleerdFout once the token is set.
    void ControleerAnnulering() const;

    // The moment `dagen` days later (whole ticks, truncated toward zero).
    static DateTimeOffset PlusDagen(const DateTimeOffset& moment, double dagen);
    static DateTimeOffset PlusJaren(const DateTimeOffset& moment, double jaren)
    {
        return PlusDagen(moment, jaren * DagenPerJaar);
    }
    // Years from `van` to `tot` (instants, fractions of days included).
    static double JarenTussen(const DateTimeOffset& van, const DateTimeOffset& tot);
    // "yyyy-MM-dd" on the moment's own clock.
    static std::string Datum(const DateTimeOffset& moment);

    // ---- Positions -------------------------------------------------------------------

    // The longitude of the first position of the point; none without one.
    static std::optional<double> ZoekLongitude(std::span<const PuntPositie> posities, AstroPoint punt);
    // The same, with a warning naming the context ("natal, geboorte 1985-03-21") when missing.
    std::optional<double> ProbeerLongitude(std::span<const PuntPositie> posities, AstroPoint punt,
                                           const std::string& context) const;
    // The natal positions: of a composite chart its stored ones, in the order asked (points
    // without one left out); of every other chart the ephemeris's at `moment`.
    std::vector<PuntPositie> HaalNatalePosities(const Radix& radix, std::span<const AstroPoint> punten,
                                                const DateTimeOffset& moment) const;

    // ---- Returns and passages ----------------------------------------------------------

    Terugkeer BerekenReturnMetTerugval(AstroPoint lichaam, const DateTimeOffset& schatting, double doel,
                                       double periodeJaren) const;

    // The list when it holds more than one moment, else none.
    static std::optional<std::vector<DateTimeOffset>> MeerdereOfNull(std::optional<std::vector<DateTimeOffset>> lijst);
    // Where the forward count starts after a passage: 0.015 day for the true node (it can
    // pass a degree again within hours), one day for every other body.
    static double StapNaDoorgangDagen(AstroPoint punt) noexcept;

    // One to MaxExacteDoorgangen moments in ascending order, the first the earliest.
    std::vector<DateTimeOffset> BerekenExacteDoorgangen(AstroPoint lichaam, const DateTimeOffset& anker,
                                                        double doel) const;
    // Possibly empty.
    std::vector<DateTimeOffset> BerekenDoorgangenMetDisambiguatie(AstroPoint lichaam, double natal, double hoek,
                                                                  const DateTimeOffset& begin,
                                                                  const DateTimeOffset& einde) const;

    // ---- Orb periods -----------------------------------------------------------------------

    // | separation - hoek | at reference + t years, the separation folded into [0, 180].
    std::optional<double> BerekenTransitAfstand(AstroPoint lichaam, const DateTimeOffset& referentie, double natal,
                                                double hoek, double jaren) const;
    std::optional<OrbPeriode> BerekenTransitAspectPeriode(AstroPoint lichaam, const DateTimeOffset& referentie,
                                                          double natal, double hoek, double eersteJaar,
                                                          double laatsteJaar, double orb) const;
    // The offset in years of the orb's edge between a sample inside it and one outside.
    double BisecteerTransitOrbGrens(AstroPoint lichaam, const DateTimeOffset& referentie, double natal, double hoek,
                                    double orb, double binnen, double buiten) const;
    // The one-degree conjunction period within 2.5 years of `moment`.
    std::optional<OrbPeriode> BerekenOrbEpisode(AstroPoint lichaam, const DateTimeOffset& moment, double doel) const;

    // ---- Conjunction by age and the progressed lunation ---------------------------------

    std::optional<DateTimeOffset> BerekenExacteConjunctie(AstroPoint lichaam, double doel,
                                                          const DateTimeOffset& geboorte, double eersteLeeftijd,
                                                          double laatsteLeeftijd) const;
    // (progressed Moon - progressed Sun) in [0, 360) at the age, tropical; none when either
    // is missing.
    std::optional<double> BerekenMaanZonHoek(const DateTimeOffset& geboorte, double leeftijd) const;
    double BisecteerFaseJaar(const DateTimeOffset& geboorte, double laag, double hoog, double hoekLaag,
                             double doelHoek) const;
    // A bound on the body's geocentric motion in degrees a day (with a margin); none for a
    // body without one.
    static std::optional<double> MaxDagbeweging(AstroPoint punt) noexcept;
    // Whether c lies strictly inside the forward arc from a to b.
    static bool IsTussen(double a, double b, double c) noexcept;

    // FindReturn in the zodiac of the search.
    std::optional<DateTimeOffset> VindReturn(AstroPoint lichaam, double doel, const DateTimeOffset& vanaf) const;

private:
    std::vector<PuntPositie> Posities(const DateTimeOffset& moment, AstroPoint punt) const;

    IEphemerisService& ephemeris_;
    ISternwaldLogger& logger_;
    ZodiacSystem zodiac_;
    vdv::Ayanamsa ayanamsa_;
    double zodiacOffset_;
    std::stop_token ct_;
    bool elkeSampleVragen_;
};

} // namespace vdv
