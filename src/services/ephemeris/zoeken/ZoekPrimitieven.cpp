#include "services/ephemeris/zoeken/ZoekPrimitieven.h"

#include <algorithm>
#include <cmath>

namespace vdv {

DateTimeOffset ZoekPrimitieven::MomentUitJulianDag(double jd)
{
    const double ms = (jd - 2440587.5) * 86400000.0;
    return DateTimeOffset::FromUnixTimeMilliseconds(std::llround(ms));
}

DateTimeOffset ZoekPrimitieven::Midden(const DateTimeOffset& a, const DateTimeOffset& b)
{
    return a.AddTicks((b - a).Ticks() / 2);
}

double ZoekPrimitieven::GetekendVerschil(double x) noexcept
{
    double d = std::fmod(std::fmod(x, 360.0) + 360.0, 360.0);
    if (d > 180.0) d -= 360.0;
    return d;
}

bool ZoekPrimitieven::KorteBoogBevat(double a, double b, double c) noexcept
{
    if (std::isnan(a) || std::isnan(b) || std::isnan(c)) return false;
    const auto norm = [](double x) { return std::fmod(std::fmod(x, 360.0) + 360.0, 360.0); };
    a = norm(a);
    b = norm(b);
    c = norm(c);
    const double lo = std::min(a, b);
    const double hi = std::max(a, b);
    if (std::fabs(b - a) < 180.0) return lo <= c && c <= hi;
    return c >= hi || c <= lo;
}

DateTimeOffset ZoekPrimitieven::KruisingBisectie(const std::function<double(const DateTimeOffset&)>& lengte,
                                                 DateTimeOffset t0, DateTimeOffset t1, double doel, int maxStappen,
                                                 TimeSpan tolerantie)
{
    for (int i = 0; i < maxStappen; ++i) {
        const DateTimeOffset m = Midden(t0, t1);
        const double l0 = lengte(t0);
        const double lm = lengte(m);
        if (KorteBoogBevat(l0, lm, doel))
            t1 = m;
        else
            t0 = m;
        if (t1 - t0 < tolerantie) break;
    }
    return Midden(t0, t1);
}

DateTimeOffset ZoekPrimitieven::GoudenSnede(const std::function<double(const DateTimeOffset&)>& f, DateTimeOffset t0,
                                            DateTimeOffset t1)
{
    constexpr double Klein = 0.3819660112501051;
    constexpr double Groot = 0.6180339887498949;
    const TimeSpan tolerantie = TimeSpan::FromSeconds(30);
    const auto punt = [](const DateTimeOffset& a, const DateTimeOffset& b, double fractie) {
        return a.AddTicks(static_cast<std::int64_t>(static_cast<double>((b - a).Ticks()) * fractie));
    };
    DateTimeOffset x1 = punt(t0, t1, Klein);
    DateTimeOffset x2 = punt(t0, t1, Groot);
    double f1 = f(x1);
    double f2 = f(x2);
    for (int i = 0; i < 30 && t1 - t0 >= tolerantie; ++i) {
        if (f1 < f2) {
            t1 = x2;
            x2 = x1;
            f2 = f1;
            x1 = punt(t0, t1, Klein);
            f1 = f(x1);
        } else {
            t0 = x1;
            x1 = x2;
            f1 = f2;
            x2 = punt(t0, t1, Groot);
            f2 = f(x2);
        }
    }
    return f1 < f2 ? x1 : x2;
}

} // namespace vdv
