#pragma once

// The pieces every time search of the ephemeris service shares: moments and Julian
// days, the search flags, the angle tests, the crossing bisection and the golden-section
// minimiser with its closest-approach test.
//
// A failed sample is NaN. Every test here is written so that NaN never fires: a
// comparison with NaN is false, so no crossing, no candidate and no event comes from it.

#include "core/enums/Ayanamsa.h"
#include "core/enums/ZodiacSystem.h"
#include "core/time/DateTimeOffset.h"
#include "core/time/TimeSpan.h"

#include <atomic>
#include <cmath>
#include <cstdint>
#include <functional>

namespace vdv {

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
    static double GetekendVerschil(double x) noexcept;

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

    // The library evaluations the searches have made in this process (for benchmarks).
    static std::int64_t AantalEvaluaties() noexcept { return evaluaties_.load(std::memory_order_relaxed); }
    static void TelEvaluaties(std::int64_t n) noexcept { evaluaties_.fetch_add(n, std::memory_order_relaxed); }

private:
    static inline std::atomic<std::int64_t> evaluaties_{0};
};

} // namespace vdv
