#pragma once

// The pieces every time search of the ephemeris service shares: moments and Julian
// days, the search flags, the angle tests, the crossing bisection and the golden-section
// minimiser with its closest-approach test.
//
// A failed sample is NaN. Every test here is written so that NaN never fires: a
// comparison with NaN is false, so no crossing, no candidate and no event comes from it.
//
// A sample may be an estimate (Monster, from the interpolation between exact library
// positions, Steunpunten) with a bound on its distance from the library's value. The
// tests on estimates answer Zeker (the bounds cannot change the answer) or Onzeker, and
// the bisection and minimiser take the library's values wherever an estimate leaves the
// answer open, so they end exactly where they would on library values alone.

#include "core/enums/Ayanamsa.h"
#include "core/enums/ZodiacSystem.h"
#include "core/time/DateTimeOffset.h"
#include "core/time/TimeSpan.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>

namespace vdv {

// A sample: its value and a bound on the value's distance from the library's own
// (0 for a library value). A failed library sample is NaN with bound 0.
struct Monster {
    double Waarde = 0.0;
    double Fout = 0.0;
    // For comparing two estimates of one body: the interpolation interval they came
    // from (0: none), the moment (Julian day), how the value follows the longitude there
    // (+1 or -1; 0 when it may fold), and what bounds the difference of two errors in
    // one interval: Vloer plus Helling times the days between.
    std::uint64_t Stuk = 0;
    int Richting = 0;
    double Jd = 0.0;
    double Helling = 0.0;
    double Vloer = 0.0;
};

// The answer of a test on estimates: the answer itself, or open.
enum class Beslissing { Nee, Ja, Onzeker };

class ZoekPrimitieven {
public:
    ZoekPrimitieven() = delete;

    static constexpr int TropischeVlaggen = 258;    // SEFLG_SWIEPH | SEFLG_SPEED
    static constexpr int SiderischeVlaggen = 65794; // ... | SEFLG_SIDEREAL

    // The flags of a search that takes a zodiac: sidereal only for Siderisch.
    static int Vlaggen(ZodiacSystem zodiac) noexcept
    {
        return zodiac == ZodiacSystem::Siderisch ? SiderischeVlaggen : TropischeVlaggen;
    }

    // The moment of a Julian day (universal time): whole milliseconds since the Unix
    // epoch, rounded half away from zero, offset 0.
    static DateTimeOffset MomentUitJulianDag(double jd);

    // The middle of [a, b] in whole ticks, on the clock (offset) of `a`.
    static DateTimeOffset Midden(const DateTimeOffset& a, const DateTimeOffset& b);

    // An angle folded into (-180, 180].
    static double GetekendVerschil(double x) noexcept
    {
        // For |x| < 360 (two longitudes of [0, 360) apart) the inner fmod of the general
        // form is x itself and the outer one at most one subtraction, both exact: the same
        // bits, which the searches' inner loops need by the million.
        double d;
        if (std::fabs(x) < 360.0) {
            d = x + 360.0;
            d = Kies(d >= 360.0, d - 360.0, d);
        } else {
            d = std::fmod(std::fmod(x, 360.0) + 360.0, 360.0);
        }
        return Kies(d > 180.0, d - 360.0, d);
    }

    // `ja` when `kies`, else `nee`, without a branch: where the sides of an angle change
    // from sample to sample, a branch is mispredicted.
    static double Kies(bool kies, double ja, double nee) noexcept
    {
        const std::uint64_t masker = std::uint64_t{0} - static_cast<std::uint64_t>(kies);
        return std::bit_cast<double>((std::bit_cast<std::uint64_t>(ja) & masker) |
                                     (std::bit_cast<std::uint64_t>(nee) & ~masker));
    }

    // True when a body moving on the short arc from longitude a to b passed c (ends
    // included). Any NaN gives false.
    static bool KorteBoogBevat(double a, double b, double c) noexcept;

    // How far the separation of lon from ref is from the exact angle: | |lon - ref| - angle |
    // with the separation folded into [0, 180].
    static double OrbAfwijking(double lon, double ref, double hoek) noexcept
    {
        const double s = GetekendVerschil(lon - ref);
        return std::fabs(std::fabs(s) - hoek);
    }
    // The same of an estimate, with the same bound; it follows the longitude with one
    // sign where neither fold (at the reference, its opposite and the exact angle) is
    // within the bound.
    static Monster OrbAfwijking(const Monster& lon, double ref, double hoek) noexcept
    {
        const double s = GetekendVerschil(lon.Waarde - ref);
        const double a = std::fabs(s) - hoek;
        Monster m = lon;
        m.Waarde = std::fabs(a);
        const bool vrij = (std::fabs(s) > lon.Fout) & (180.0 - std::fabs(s) > lon.Fout) & (std::fabs(a) > lon.Fout);
        m.Richting = vrij ? lon.Richting * (s > 0.0 ? 1 : -1) * (a > 0.0 ? 1 : -1) : 0;
        return m;
    }

    // Bisection of [t0, t1] towards longitude `doel`: both ends sampled anew in every
    // step, at most `maxStappen` steps, until the bracket is shorter than `tolerantie`.
    // The result is the middle of the last bracket.
    static DateTimeOffset KruisingBisectie(const std::function<double(const DateTimeOffset&)>& lengte,
                                           DateTimeOffset t0, DateTimeOffset t1, double doel, int maxStappen,
                                           TimeSpan tolerantie);

    // The moment in [t0, t1] where `f` is smallest, by golden section: at most 30
    // iterations, until the interval is shorter than 30 seconds.
    static DateTimeOffset GoudenSnede(const std::function<double(const DateTimeOffset&)>& f, DateTimeOffset t0,
                                      DateTimeOffset t1);

    // The closest-approach test on three orb deviations e, f, g (previous, current,
    // next sample): f is a local minimum that may lie within orb once the motion over a
    // step is allowed for.
    static bool IsKandidaat(double e, double f, double g, double orb, double maxBeweging) noexcept
    {
        return e > f && f < g && f < orb + maxBeweging;
    }
    // The same on estimates: each deviation with its bound, maxBeweging with its own;
    // the difference of two from one interval with the bound of GrensVanVerschil.
    static Beslissing IsKandidaat(const Monster& e, const Monster& f, const Monster& g, double orb,
                                  const Monster& maxBeweging) noexcept
    {
        // Each comparison is settled when the two sides are further apart than their bounds
        // together; NaN settles nothing and is left to the library's values.
        const double de = e.Waarde - f.Waarde;
        const double dg = g.Waarde - f.Waarde;
        const double dm = orb + maxBeweging.Waarde - f.Waarde;
        const double fe = GrensVanVerschil(e, f);
        const double fg = GrensVanVerschil(g, f);
        const double fm = maxBeweging.Fout + f.Fout;
        if (de < -fe || dg < -fg || dm < -fm) return Beslissing::Nee;
        if (de > fe && dg > fg && dm > fm) return Beslissing::Ja;
        return Beslissing::Onzeker;
    }

    // A bound on the error of b minus a: the sum of their bounds, or, for two estimates of
    // one interval that follow the longitude the same way, the far smaller bound of a
    // difference of errors.
    static double GrensVanVerschil(const Monster& a, const Monster& b) noexcept
    {
        double grens = a.Fout + b.Fout;
        // One branch for the four conditions (their order does not matter).
        if ((a.Stuk != 0) & (a.Stuk == b.Stuk) & (a.Richting != 0) & (a.Richting == b.Richting))
            grens = std::min(grens, a.Vloer + a.Helling * std::fabs(a.Jd - b.Jd));
        return grens;
    }

    // KorteBoogBevat on estimates of a and b (c exact): open when an end may lie on
    // either side of c, or the arc may be just under or over half a circle.
    static Beslissing KorteBoogBevat(Monster a, Monster b, double c) noexcept;

    // Whether a < b, on estimates; two of one interval that follow the longitude the
    // same way are compared on the bound of their errors' difference.
    static Beslissing IsKleiner(const Monster& a, const Monster& b) noexcept
    {
        if (a.Fout == 0.0 && b.Fout == 0.0) return a.Waarde < b.Waarde ? Beslissing::Ja : Beslissing::Nee;
        const double grens = GrensVanVerschil(a, b);
        const double d = b.Waarde - a.Waarde;
        if (d > grens) return Beslissing::Ja;
        if (d < -grens) return Beslissing::Nee;
        return Beslissing::Onzeker;
    }

    // The crossing bisection on estimates: `schat` gives an estimate, `exact` the
    // library's value; the library decides each step the estimates leave open. Ends
    // where KruisingBisectie on `exact` alone ends.
    static DateTimeOffset KruisingBisectie(const std::function<Monster(const DateTimeOffset&)>& schat,
                                           const std::function<double(const DateTimeOffset&)>& exact, DateTimeOffset t0,
                                           DateTimeOffset t1, double doel, int maxStappen, TimeSpan tolerantie);

    // The golden-section minimiser on estimates of the objective, the same way.
    static DateTimeOffset GoudenSnede(const std::function<Monster(const DateTimeOffset&)>& schat,
                                      const std::function<double(const DateTimeOffset&)>& exact, DateTimeOffset t0,
                                      DateTimeOffset t1);

    // The same on instants given by their universal-time ticks, with any callables:
    // `schat(ticks)` gives a Monster, `exact(ticks)` the library's value.
    template <class Schat, class Exact>
    static std::int64_t GoudenSnedeTicks(Schat&& schat, Exact&& exact, std::int64_t t0, std::int64_t t1);

    // |GetekendVerschil(x - c)|: how far x lies from c around the circle, in [0, 180].
    static double BoogAfstand(double x, double c) noexcept { return std::fabs(GetekendVerschil(x - c)); }

    // The library evaluations the searches have made in this process (for benchmarks).
    static std::int64_t AantalEvaluaties() noexcept { return evaluaties_.load(std::memory_order_relaxed); }
    static void TelEvaluaties(std::int64_t n) noexcept { evaluaties_.fetch_add(n, std::memory_order_relaxed); }

private:
    static inline std::atomic<std::int64_t> evaluaties_{0};
};

template <class Schat, class Exact>
std::int64_t ZoekPrimitieven::GoudenSnedeTicks(Schat&& schat, Exact&& exact, std::int64_t t0, std::int64_t t1)
{
    constexpr double Klein = 0.3819660112501051;
    constexpr double Groot = 0.6180339887498949;
    constexpr std::int64_t Tolerantie = 30 * TimeSpan::TicksPerSecond;
    const auto punt = [](std::int64_t a, std::int64_t b, double fractie) {
        return a + static_cast<std::int64_t>(static_cast<double>(b - a) * fractie);
    };
    std::int64_t x1 = punt(t0, t1, Klein);
    std::int64_t x2 = punt(t0, t1, Groot);
    Monster f1 = schat(x1);
    Monster f2 = schat(x2);
    // f(x1) < f(x2); where the estimates leave it open, both become the library's values
    // (kept for the later steps that reuse them).
    const auto kleiner = [&] {
        Beslissing b = IsKleiner(f1, f2);
        if (b != Beslissing::Onzeker) return b == Beslissing::Ja;
        // The library's value at one point first, which may sharpen the estimate at the
        // other (Bemonsteraar); then at both.
        if (f1.Fout != 0.0) {
            f1 = Monster{exact(x1), 0.0};
            if (f2.Fout != 0.0) f2 = schat(x2);
            b = IsKleiner(f1, f2);
            if (b != Beslissing::Onzeker) return b == Beslissing::Ja;
        }
        if (f2.Fout != 0.0) f2 = Monster{exact(x2), 0.0};
        if (f1.Fout != 0.0) f1 = Monster{exact(x1), 0.0};
        return f1.Waarde < f2.Waarde;
    };
    for (int i = 0; i < 30 && t1 - t0 >= Tolerantie; ++i) {
        if (kleiner()) {
            t1 = x2;
            x2 = x1;
            f2 = f1;
            x1 = punt(t0, t1, Klein);
            f1 = schat(x1);
        } else {
            t0 = x1;
            x1 = x2;
            f1 = f2;
            x2 = punt(t0, t1, Groot);
            f2 = schat(x2);
        }
    }
    return kleiner() ? x1 : x2;
}

} // namespace vdv
