/*
 * Turns Julian days into clock moments and narrows a time interval down to the moment where a
 * longitude reaches a target or a function has its minimum. Both searches take a cheap estimate
 * with an error bound (Monster) beside the exact function; bisection asks for exact values only
 * where the bound leaves the choice open. The overloads without an estimate wrap the exact
 * function as an estimate with error zero, so both forms share one algorithm.
 */
#include "services/ephemeris/zoeken/ZoekPrimitieven.h"

#include <algorithm>
#include <cmath>

namespace vdv {

DateTimeOffset ZoekPrimitieven::MomentUitJulianDag(double jd)
{
    // 2440587.5 is the Julian day of the Unix epoch, so 2440588.0 gives 43200000 ms, noon on 1
    // January 1970.
    const double ms = (jd - 2440587.5) * 86400000.0;
    return DateTimeOffset::FromUnixTimeMilliseconds(std::llround(ms));
}

DateTimeOffset ZoekPrimitieven::Midden(const DateTimeOffset& a, const DateTimeOffset& b)
{
    return a.AddTicks((b - a).Ticks() / 2);
}

bool ZoekPrimitieven::KorteBoogBevat(double a, double b, double c) noexcept
{
    if (std::isnan(a) || std::isnan(b) || std::isnan(c)) return false;
    // fmod keeps the sign, hence the added turn: -10 becomes 350, and 725 becomes 5.
    const auto norm = [](double x) { return std::fmod(std::fmod(x, 360.0) + 360.0, 360.0); };
    a = norm(a);
    b = norm(b);
    c = norm(c);
    const double lo = std::min(a, b);
    const double hi = std::max(a, b);
    if (std::fabs(b - a) < 180.0) return lo <= c && c <= hi;
    // The short arc runs through 0 here: for 350 and 10, c = 5 passes because it is at most 10.
    // Ends count as inside; a difference of exactly 180 also lands here.
    return c >= hi || c <= lo;
}

Beslissing ZoekPrimitieven::KorteBoogBevat(Monster a, Monster b, double c) noexcept
{
    // Exact samples never give Onzeker, even with c on an end.
    if (a.Fout == 0.0 && b.Fout == 0.0) return KorteBoogBevat(a.Waarde, b.Waarde, c) ? Beslissing::Ja : Beslissing::Nee;
    // The answer changes only where an end passes c or the short arc passes half a
    // circle (and turns to the other side).
    if (!(BoogAfstand(a.Waarde, c) > a.Fout) || !(BoogAfstand(b.Waarde, c) > b.Fout) ||
        !(std::fabs(BoogAfstand(a.Waarde, b.Waarde) - 180.0) > a.Fout + b.Fout))
        return Beslissing::Onzeker;
    return KorteBoogBevat(a.Waarde, b.Waarde, c) ? Beslissing::Ja : Beslissing::Nee;
}

DateTimeOffset ZoekPrimitieven::KruisingBisectie(const std::function<double(const DateTimeOffset&)>& lengte,
                                                 DateTimeOffset t0, DateTimeOffset t1, double doel, int maxStappen,
                                                 TimeSpan tolerantie)
{
    return KruisingBisectie(
        [&lengte](const DateTimeOffset& t) {
            return Monster{lengte(t), 0.0};
        },
        lengte, t0, t1, doel, maxStappen, tolerantie);
}

DateTimeOffset ZoekPrimitieven::KruisingBisectie(const std::function<Monster(const DateTimeOffset&)>& schat,
                                                 const std::function<double(const DateTimeOffset&)>& exact,
                                                 DateTimeOffset t0, DateTimeOffset t1, double doel, int maxStappen,
                                                 TimeSpan tolerantie)
{
    // Expects the longitude to move less than half a circle between t0 and t1, since only the
    // short arc is tested. If the target is in neither half, t0 keeps moving up and the result
    // tends to t1.
    for (int i = 0; i < maxStappen; ++i) {
        const DateTimeOffset m = Midden(t0, t1);
        Beslissing b = KorteBoogBevat(schat(t0), schat(m), doel);
        // Where open: the library's value at one end, which may sharpen the estimate of
        // the other (Bemonsteraar), then at both.
        if (b == Beslissing::Onzeker) b = KorteBoogBevat(Monster{exact(t0), 0.0}, schat(m), doel);
        if (b == Beslissing::Onzeker) b = KorteBoogBevat(exact(t0), exact(m), doel) ? Beslissing::Ja : Beslissing::Nee;
        if (b == Beslissing::Ja)
            t1 = m;
        else
            t0 = m;
        // One hour with a tolerance of one second takes 12 halvings, if maxStappen allows them.
        if (t1 - t0 < tolerantie) break;
    }
    return Midden(t0, t1);
}

DateTimeOffset ZoekPrimitieven::GoudenSnede(const std::function<double(const DateTimeOffset&)>& f, DateTimeOffset t0,
                                            DateTimeOffset t1)
{
    return GoudenSnede([&f](const DateTimeOffset& t) { return Monster{f(t), 0.0}; }, f, t0, t1);
}

DateTimeOffset ZoekPrimitieven::GoudenSnede(const std::function<Monster(const DateTimeOffset&)>& schat,
                                            const std::function<double(const DateTimeOffset&)>& exact,
                                            DateTimeOffset t0, DateTimeOffset t1)
{
    // On the clock of t0: a moment there is t0 moved by the ticks between.
    const std::int64_t basis = t0.UtcTicks();
    // Searching on whole ticks relative to basis keeps the offsets integral.
    const auto moment = [&t0, basis](std::int64_t ticks) { return t0.AddTicks(ticks - basis); };
    return moment(GoudenSnedeTicks([&](std::int64_t x) { return schat(moment(x)); },
                                   [&](std::int64_t x) { return exact(moment(x)); }, basis, t1.UtcTicks()));
}

} // namespace vdv
