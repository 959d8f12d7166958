/*
 * Finds the last new or full moon before a moment from the difference between the Moon's and the
 * Sun's longitude. ZoekVorige steps backwards until two neighbouring phases enclose a target,
 * BisectFase narrows that window, and VerfijnWortel corrects the result with the speeds found
 * there. Each stage relies on the one before it: the bisection needs a window with a sign change,
 * and the Newton steps need a start close to the root. The object keeps nothing between calls but
 * its reference to the ephemeris, which must outlive it.
 */
#include "services/astronomie/SyzygyZoeker.h"

#include "core/base/Fouten.h"
#include "core/format/Cultuur.h"
#include "core/format/Formatteer.h"
#include "core/models/chart/PuntPositieExtensions.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace vdv {

namespace {

constexpr std::array ZonEnMaan = {AstroPoint::Zon, AstroPoint::Maan};

int Teken(double x)
{
    return (x > 0.0) - (x < 0.0);
}

DateTimeOffset Midden(const DateTimeOffset& a, const DateTimeOffset& b)
{
    // Halving the difference rather than the sum keeps the value in range; an odd tick is dropped,
    // so 3 ticks apart gives a plus 1.
    return a.AddTicks((b - a).Ticks() / 2);
}

} // namespace

std::optional<std::pair<PuntPositie, PuntPositie>> SyzygyZoeker::ZonEnMaanOp(const DateTimeOffset& moment,
                                                                             std::stop_token ct)
{
    const std::vector<PuntPositie> posities =
        efemeris_.CalculatePositions(moment, ZonEnMaan, ZodiacSystem::Tropisch, Ayanamsa::Lahiri, 0.0, std::move(ct));
    PuntPositie zon;
    PuntPositie maan;
    if (!PuntPositieExtensions::TryFindByPunt(posities, AstroPoint::Zon, zon) ||
        !PuntPositieExtensions::TryFindByPunt(posities, AstroPoint::Maan, maan))
        return std::nullopt;
    return std::pair{zon, maan};
}

double SyzygyZoeker::BerekenFase(const DateTimeOffset& moment, std::stop_token ct)
{
    const auto posities = ZonEnMaanOp(moment, std::move(ct));
    if (!posities)
        throw OngeldigeBewerkingFout("[Syzygy] Ephemeris leverde Zon of Maan niet op " +
                                     FormatteerDatum(moment, "o", Cultuur::Invariant()) + " — kan fase niet bepalen.");
    const auto& [zon, maan] = *posities;
    // fmod keeps the sign of its first operand, hence the second round: Moon 10, Sun 350 gives
    // -340, then 20.
    return std::fmod(std::fmod(maan.Longitude - zon.Longitude, 360.0) + 360.0, 360.0);
}

DateTimeOffset SyzygyZoeker::BisectFase(const DateTimeOffset& eerder, const DateTimeOffset& later, std::stop_token ct,
                                        int maxStappen)
{
    DateTimeOffset lo = eerder;
    DateTimeOffset hi = later;
    // The sine is used because the phase itself jumps from 360 to 0 at a new moon, while its sine
    // passes through zero at both targets. A 6-hour window is under a second wide after 15
    // halvings (21600 / 32768 = 0.66 s).
    double s0 = std::sin(BerekenFase(lo, ct) * std::numbers::pi / 180.0);
    for (int n = 0;; ++n) {
        if (n >= maxStappen || ct.stop_requested() || hi - lo < TimeSpan::FromSeconds(1)) return Midden(lo, hi);
        const DateTimeOffset m = Midden(lo, hi);
        const double fm = BerekenFase(m, ct);
        if (fm < 0.001 || fm > 359.999 || std::fabs(fm - 180.0) < 0.001) return m;
        const double sm = std::sin(fm * std::numbers::pi / 180.0);
        if (Teken(sm) == Teken(s0)) {
            lo = m;
            s0 = sm;
        } else {
            hi = m;
        }
    }
}

DateTimeOffset SyzygyZoeker::VerfijnWortel(const DateTimeOffset& start, double doel, std::stop_token ct)
{
    // Newton steps on the phase angle: its rate is the Moon's speed minus the Sun's, which
    // the positions carry. From within a few seconds of the root one step lands within
    // milliseconds of it; a step that would leave the neighbourhood keeps the start.
    constexpr double GrensDagen = 1.0 / 24.0;
    DateTimeOffset t = start;
    for (int i = 0; i < 4; ++i) {
        const auto posities = ZonEnMaanOp(t, ct);
        if (!posities) return start;
        const auto& [zon, maan] = *posities;
        // Signed distance to the target in (-180, 180]: phase 359.99 with target 0 becomes -0.01,
        // which at 12 degrees a day is a step of 72 seconds forward.
        double afstand = std::fmod(maan.Longitude - zon.Longitude - doel, 360.0);
        if (afstand > 180.0) afstand -= 360.0;
        if (afstand <= -180.0) afstand += 360.0;
        const double tempo = maan.Speed - zon.Speed; // degrees a day, about 12
        // Written as a negation so that NaN also ends here, and no division by a rate near zero
        // follows.
        if (!(tempo > 1.0)) return start;
        const double stap = -afstand / tempo;
        if (!(std::fabs(stap) < GrensDagen) || std::fabs((t - start).TotalDays() + stap) > GrensDagen) return start;
        t = t.AddTicks(static_cast<std::int64_t>(std::llround(stap * static_cast<double>(TimeSpan::TicksPerDay))));
        if (std::fabs(stap) * 86400.0 < 0.5) break;
    }
    return t;
}

std::optional<SyzygyZoeker::SyzygyMoment> SyzygyZoeker::ZoekVorige(const DateTimeOffset& moment, bool alleenNieuweManen,
                                                                   std::stop_token ct, double maxDagenTerug)
{
    // moment - maxDagenTerug days: whole days plus the fraction truncated to ticks.
    const double heel = std::trunc(maxDagenTerug);
    const DateTimeOffset grens = moment.AddTicks(
        -(static_cast<std::int64_t>(heel) * TimeSpan::TicksPerDay +
          static_cast<std::int64_t>((maxDagenTerug - heel) * static_cast<double>(TimeSpan::TicksPerDay))));
    const TimeSpan stap = TimeSpan::FromHours(6);

    DateTimeOffset later = moment;
    double faseLater = BerekenFase(later, ct);
    DateTimeOffset eerder = later - stap;
    SyzygyType type = SyzygyType::NieuweManen;
    for (;;) {
        if (eerder < grens || ct.stop_requested()) return std::nullopt;
        const double faseEerder = BerekenFase(eerder, ct);
        // The phase grows by about 3 degrees in 6 hours, so a pair such as 358.5 and 1.5 means it
        // wrapped; a plain comparison with 0 would never see it.
        if (faseLater < 15.0 && faseEerder > 345.0) {
            type = SyzygyType::NieuweManen;
            break;
        }
        if (!alleenNieuweManen && faseLater > 180.0 && faseEerder < 180.0) {
            type = SyzygyType::VolleMaan;
            break;
        }
        // The earlier phase is carried over, so each step back costs one ephemeris call.
        later = eerder;
        faseLater = faseEerder;
        eerder = eerder - stap;
    }

    const DateTimeOffset t =
        VerfijnWortel(BisectFase(eerder, later, ct, 30), type == SyzygyType::NieuweManen ? 0.0 : 180.0, ct);
    const auto posities = ZonEnMaanOp(t, ct);
    if (!posities) return std::nullopt;
    return SyzygyMoment{t, type, posities->first.Longitude, posities->second.Longitude};
}

} // namespace vdv
