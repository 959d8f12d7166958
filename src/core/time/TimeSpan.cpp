/*
 * Turns whole components, scaled doubles and arithmetic results into a checked tick count, and
 * prints that count as text. Components are summed in TicksUitDelen; doubles from the unit
 * factories, multiplication and division all pass through UitDoubleTicks, the one place here where
 * a double becomes ticks. Addition, subtraction and sign changes stay in int64_t and test for
 * overflow themselves. A failed test throws before a result exists, so no wrapped value gets out.
 */
#include "core/time/TimeSpan.h"

#include "core/base/Fouten.h"

#include <cmath>
#include <cstdio>
#include <ostream>

namespace vdv {

namespace {

// 2^63 as a double: the first value that no longer fits in int64_t.
constexpr double TweeTotDe63 = 9223372036854775808.0;

TimeSpan UitDoubleTicks(double ticks)
{
    // NaN compares false with everything, so it would slip past the range test below and reach the
    // cast.
    if (std::isnan(ticks)) throw ArgumentFout("TimeSpan kan niet uit NaN worden gemaakt.", "value");
    // Casting a double outside int64_t is undefined, so the test comes first. The bounds are
    // lopsided because -2^63 itself still fits while 2^63 does not.
    if (ticks >= TweeTotDe63 || ticks < -TweeTotDe63) {
        throw OverloopFout("TimeSpan is te lang of te kort.");
    }
    return TimeSpan(static_cast<std::int64_t>(ticks));
}

TimeSpan Interval(double waarde, std::int64_t schaal)
{
    if (std::isnan(waarde)) throw ArgumentFout("TimeSpan kan niet uit NaN worden gemaakt.", "value");
    // The cast truncates: FromSeconds(1.5) gives 15,000,000 ticks, and FromMilliseconds(0.00019)
    // comes to 1.9 and gives 1 tick. An infinite input stays infinite here and raises
    // OverloopFout.
    return UitDoubleTicks(waarde * static_cast<double>(schaal));
}

std::int64_t TicksUitDelen(std::int64_t dagen, std::int64_t uren, std::int64_t minuten, std::int64_t seconden,
                           std::int64_t milliseconden)
{
    // Each part is at most 2^31 units, so the sum in milliseconds fits in int64_t;
    // only the step to ticks can overflow.
    const std::int64_t ms = (dagen * 86'400 + uren * 3'600 + minuten * 60 + seconden) * 1000 + milliseconden;
    std::int64_t ticks = 0;
    // Overflow here is reported as an argument error, unlike the arithmetic operators, which throw
    // OverloopFout.
    if (__builtin_mul_overflow(ms, TimeSpan::TicksPerMillisecond, &ticks)) {
        throw ArgumentBuitenBereikFout("TimeSpan is te lang of te kort.", "ticks");
    }
    return ticks;
}

} // namespace

// Parts may offset each other: (1, -30, 0) is 3600 - 1800 = 1800 seconds, or 18,000,000,000 ticks.
// With a fourth argument the first one means days, not hours.
TimeSpan::TimeSpan(int uren, int minuten, int seconden) : ticks_(TicksUitDelen(0, uren, minuten, seconden, 0)) {}

TimeSpan::TimeSpan(int dagen, int uren, int minuten, int seconden, int milliseconden)
    : ticks_(TicksUitDelen(dagen, uren, minuten, seconden, milliseconden))
{
}

TimeSpan TimeSpan::FromMilliseconds(double waarde)
{
    return Interval(waarde, TicksPerMillisecond);
}
TimeSpan TimeSpan::FromSeconds(double waarde)
{
    return Interval(waarde, TicksPerSecond);
}
TimeSpan TimeSpan::FromMinutes(double waarde)
{
    return Interval(waarde, TicksPerMinute);
}
TimeSpan TimeSpan::FromHours(double waarde)
{
    return Interval(waarde, TicksPerHour);
}
TimeSpan TimeSpan::FromDays(double waarde)
{
    return Interval(waarde, TicksPerDay);
}

TimeSpan TimeSpan::Duration() const
{
    // Negating INT64_MIN overflows a signed integer, which is undefined, so it is refused before
    // the sign changes.
    if (ticks_ == INT64_MIN) throw OverloopFout("De absolute waarde van TimeSpan.MinValue bestaat niet.");
    return TimeSpan(ticks_ < 0 ? -ticks_ : ticks_);
}

TimeSpan TimeSpan::Negate() const
{
    if (ticks_ == INT64_MIN) throw OverloopFout("TimeSpan.MinValue kan niet worden omgekeerd.");
    return TimeSpan(-ticks_);
}

TimeSpan operator+(TimeSpan a, TimeSpan b)
{
    std::int64_t r = 0;
    // The builtin reports overflow without performing an undefined signed addition.
    if (__builtin_add_overflow(a.ticks_, b.ticks_, &r)) throw OverloopFout("TimeSpan is te lang of te kort.");
    return TimeSpan(r);
}

TimeSpan operator-(TimeSpan a, TimeSpan b)
{
    std::int64_t r = 0;
    if (__builtin_sub_overflow(a.ticks_, b.ticks_, &r)) throw OverloopFout("TimeSpan is te lang of te kort.");
    return TimeSpan(r);
}

TimeSpan operator*(TimeSpan a, double factor)
{
    if (std::isnan(factor)) throw ArgumentFout("TimeSpan kan niet met NaN worden vermenigvuldigd.", "factor");
    // nearbyint rounds half to even in the default rounding mode.
    return UitDoubleTicks(std::nearbyint(static_cast<double>(a.ticks_) * factor));
}

TimeSpan operator/(TimeSpan a, double deler)
{
    if (std::isnan(deler)) throw ArgumentFout("TimeSpan kan niet door NaN worden gedeeld.", "divisor");
    // Division by zero needs no test of its own: a nonzero span becomes infinite and raises
    // OverloopFout, a zero span becomes NaN and raises ArgumentFout.
    return UitDoubleTicks(std::nearbyint(static_cast<double>(a.ticks_) / deler));
}

std::string TimeSpan::ToString() const
{
    // Work on the magnitude in unsigned arithmetic so MinValue prints too.
    const bool negatief = ticks_ < 0;
    const auto grootte = negatief ? 0 - static_cast<std::uint64_t>(ticks_) : static_cast<std::uint64_t>(ticks_);
    const auto perDag = static_cast<std::uint64_t>(TicksPerDay);
    // For -1,296,000,000,000 ticks the magnitude holds 1 day and a rest of 12 hours, which prints
    // as "-1.12:00:00".
    const std::uint64_t dagen = grootte / perDag;
    std::uint64_t rest = grootte % perDag;
    const std::uint64_t uren = rest / static_cast<std::uint64_t>(TicksPerHour);
    rest %= static_cast<std::uint64_t>(TicksPerHour);
    const std::uint64_t minuten = rest / static_cast<std::uint64_t>(TicksPerMinute);
    rest %= static_cast<std::uint64_t>(TicksPerMinute);
    const std::uint64_t seconden = rest / static_cast<std::uint64_t>(TicksPerSecond);
    const std::uint64_t fractie = rest % static_cast<std::uint64_t>(TicksPerSecond);

    char buf[64];
    int n = 0;
    if (dagen != 0) {
        n = std::snprintf(buf, sizeof buf, "%s%llu.%02llu:%02llu:%02llu", negatief ? "-" : "",
                          static_cast<unsigned long long>(dagen), static_cast<unsigned long long>(uren),
                          static_cast<unsigned long long>(minuten), static_cast<unsigned long long>(seconden));
    } else {
        n = std::snprintf(buf, sizeof buf, "%s%02llu:%02llu:%02llu", negatief ? "-" : "",
                          static_cast<unsigned long long>(uren), static_cast<unsigned long long>(minuten),
                          static_cast<unsigned long long>(seconden));
    }
    std::string tekst(buf, static_cast<std::size_t>(n));
    // The fraction keeps all seven digits, zero-padded so that its place value holds: one tick is
    // ".0000001", half a second ".5000000".
    if (fractie != 0) {
        n = std::snprintf(buf, sizeof buf, ".%07llu", static_cast<unsigned long long>(fractie));
        tekst.append(buf, static_cast<std::size_t>(n));
    }
    return tekst;
}

std::ostream& operator<<(std::ostream& os, TimeSpan t)
{
    return os << t.ToString();
}

} // namespace vdv
