#pragma once

// The life line of one chart: the dated milestones of a span of years from birth, sorted
// by date. The blocks, each switched on by the request:
// - core: the Jupiter and Saturn returns, the Saturn squares and oppositions, the Uranus
//   squares, opposition and return, the Chiron return, the Pluto square and trine and the
//   Neptune square;
// - nodal: the returns of the transiting node to its natal place and its passages over
//   the opposite point (the mean node, or the true one);
// - progressed lunation: the progressed new moon, the end of its phase (45°), the full
//   moon, and on request the two quarters;
// - solar returns, lunar returns, and the firdaria periods (the sect from the Sun and the
//   Placidus Ascendant of birth).
//
// How a return, square or opposition of Jupiter, Saturn and Uranus is dated: found near
// its mean-period estimate (the estimate itself, marked estimated, when no passage is
// found), then its cluster of exact passages counted and its one-degree orb period
// measured. A milestone with an orb period of 60 days or more is dated at the entry into
// orb, and an end milestone marks the exit; the exact passages stay attached when there
// are several. The Chiron return is dated the same way; the Neptune square and the Pluto
// square and trine are the entry into and the exit from their one-degree orb periods.
//
// The birth moment of a progressed or directed chart is its stored moment minus its age;
// a composite chart computes from its stored positions, and one whose stored frame is not
// trusted under the settings asked for raises LevenslijnNietBeschikbaarException (it has
// no moment and no progressed lunation of its own).
//
// The families run side by side (at most MaxParallelisme searches at once), then the
// candidates of the core are refined side by side. `voortgang`, when given, receives the
// milestones of each family or candidate as soon as they are finished (on the thread that
// finished them, one call at a time), so a screen can show them before the whole line is
// done. The first failure stops every search and is thrown once all have ended; a set
// token ends the computation with GeannuleerdFout. Every log line begins with
// "[Levenslijn] ".
//
// Blocking: call it on a worker thread. No state between calls; one object may serve any
// number of computations at once.

#include "core/enums/AstroPoint.h"
#include "core/interfaces/IEphemerisService.h"
#include "core/interfaces/ISternwaldLogger.h"
#include "core/models/chart/KaartHorizon.h"
#include "core/models/entiteiten/Radix.h"
#include "core/models/technieken/LevenslijnMijlpaal.h"
#include "core/time/DateTimeOffset.h"
#include "services/levenslijn/LevenslijnVerzoek.h"

#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <vector>

namespace vdv {

class AstrologischeLevenslijn {
public:
    using Voortgang = std::function<void(const std::vector<LevenslijnMijlpaal>&)>;

    // The warning of a firdaria block that is left out because the Ascendant of birth
    // cannot be computed; the failure's message follows it.
    static constexpr const char* FirdariaZonderAscendant =
        "[Levenslijn] Ascendant niet berekenbaar — Firdaria-blok overgeslagen: ";

    // A missing logger writes nowhere; no ephemeris fails with ArgumentNullFout "ephemeris".
    explicit AstrologischeLevenslijn(std::shared_ptr<IEphemerisService> ephemeris,
                                     std::shared_ptr<ISternwaldLogger> logger = nullptr);

    // `ontbrekend`, when given, receives the natal points the ephemeris could not give (a
    // birth outside its coverage, a body without its file): their milestones are left out.
    std::vector<LevenslijnMijlpaal> Bereken(const Radix& radix, const LevenslijnVerzoek& verzoek,
                                            std::stop_token ct = {}, const Voortgang& voortgang = nullptr,
                                            std::vector<AstroPoint>* ontbrekend = nullptr) const;

    // The moment the life line counts from: a progressed or directed chart's stored moment
    // minus |DirectieWaarde| years of 365.2422 days, every other chart's own.
    static DateTimeOffset Geboortemoment(const Radix& radix);

    // The start of every firdaria period from birth up to and including `einde`: the day
    // sequence (Sun, Venus, Mercury, Moon, Saturn, Jupiter, Mars, the nodes) when the Sun is
    // above the chart's horizon, else the night sequence (Moon, Saturn, Jupiter, Mars, Sun,
    // Venus, Mercury, the nodes); 75 years a cycle, Ordinaal the cycle. The sect is the day
    // test of the rulership screens: beyond the polar circles only the horizon (the birth
    // place's latitude and meridian) decides it, so a chart of a real place passes it; a
    // composite has none.
    static std::vector<LevenslijnMijlpaal> FirdariaBlok(const DateTimeOffset& geboorte, const DateTimeOffset& einde,
                                                        double zonLengte, double ascendantLengte, double midhemelLengte,
                                                        const std::optional<KaartHorizon>& horizon);

private:
    std::shared_ptr<IEphemerisService> ephemeris_;
    std::shared_ptr<ISternwaldLogger> logger_;
};

} // namespace vdv
