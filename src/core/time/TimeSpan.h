#pragma once

// A signed duration in 100-nanosecond ticks, the unit every time type of the engine
// counts in. The range is that of int64_t ticks (about ±29 247 years).
//
// Range errors: arithmetic that leaves the range throws OverloopFout, a NaN argument
// ArgumentFout. FromDays/FromHours/... keep the full tick precision and truncate
// toward zero; multiplying and dividing by a double round the tick count half to even.

#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>

namespace vdv {

class TimeSpan {
public:
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = TicksPerMillisecond * 1000;
    static constexpr std::int64_t TicksPerMinute = TicksPerSecond * 60;
    static constexpr std::int64_t TicksPerHour = TicksPerMinute * 60;
    static constexpr std::int64_t TicksPerDay = TicksPerHour * 24;

    constexpr TimeSpan() noexcept = default;
    // Explicit: a bare number is no duration (`TimeSpan t = 5;` would be 500 ns).
    explicit constexpr TimeSpan(std::int64_t ticks) noexcept : ticks_(ticks) {}
    // Components may be negative or exceed their unit; the total must fit.
    // Throws ArgumentBuitenBereikFout when it does not.
    TimeSpan(int uren, int minuten, int seconden);
    TimeSpan(int dagen, int uren, int minuten, int seconden, int milliseconden = 0);

    static constexpr TimeSpan Zero() noexcept { return TimeSpan(0); }
    static constexpr TimeSpan MinValue() noexcept { return TimeSpan(INT64_MIN); }
    static constexpr TimeSpan MaxValue() noexcept { return TimeSpan(INT64_MAX); }

    static constexpr TimeSpan FromTicks(std::int64_t ticks) noexcept { return TimeSpan(ticks); }
    static TimeSpan FromMilliseconds(double waarde);
    static TimeSpan FromSeconds(double waarde);
    static TimeSpan FromMinutes(double waarde);
    static TimeSpan FromHours(double waarde);
    static TimeSpan FromDays(double waarde);

    constexpr std::int64_t Ticks() const noexcept { return ticks_; }

    // Components as shown in "d.hh:mm:ss.fff"; all carry the sign of the span.
    constexpr int Days() const noexcept { return static_cast<int>(ticks_ / TicksPerDay); }
    constexpr int Hours() const noexcept { return static_cast<int>((ticks_ / TicksPerHour) % 24); }
    constexpr int Minutes() const noexcept { return static_cast<int>((ticks_ / TicksPerMinute) % 60); }
    constexpr int Seconds() const noexcept { return static_cast<int>((ticks_ / TicksPerSecond) % 60); }
    constexpr int Milliseconds() const noexcept { return static_cast<int>((ticks_ / TicksPerMillisecond) % 1000); }

    double TotalDays() const noexcept { return static_cast<double>(ticks_) / static_cast<double>(TicksPerDay); }
    double TotalHours() const noexcept { return static_cast<double>(ticks_) / static_cast<double>(TicksPerHour); }
    double TotalMinutes() const noexcept { return static_cast<double>(ticks_) / static_cast<double>(TicksPerMinute); }
    double TotalSeconds() const noexcept { return static_cast<double>(ticks_) / static_cast<double>(TicksPerSecond); }
    double TotalMilliseconds() const noexcept
    {
        return static_cast<double>(ticks_) / static_cast<double>(TicksPerMillisecond);
    }

    // The absolute value; MinValue has none (OverloopFout).
    TimeSpan Duration() const;
    TimeSpan Negate() const;

    TimeSpan operator-() const { return Negate(); }
    TimeSpan operator+() const noexcept { return *this; }
    friend TimeSpan operator+(TimeSpan a, TimeSpan b);
    friend TimeSpan operator-(TimeSpan a, TimeSpan b);
    TimeSpan& operator+=(TimeSpan b) { return *this = *this + b; }
    TimeSpan& operator-=(TimeSpan b) { return *this = *this - b; }
    friend TimeSpan operator*(TimeSpan a, double factor);
    friend TimeSpan operator*(double factor, TimeSpan a) { return a * factor; }
    friend TimeSpan operator/(TimeSpan a, double deler);
    friend double operator/(TimeSpan a, TimeSpan b) noexcept
    {
        return static_cast<double>(a.ticks_) / static_cast<double>(b.ticks_);
    }

    friend constexpr bool operator==(TimeSpan a, TimeSpan b) noexcept = default;
    friend constexpr auto operator<=>(TimeSpan a, TimeSpan b) noexcept = default;

    // The constant form "[-][d.]hh:mm:ss[.fffffff]".
    std::string ToString() const;

    friend std::size_t HashWaarde(TimeSpan t) noexcept { return std::hash<std::int64_t>{}(t.ticks_); }
    friend std::ostream& operator<<(std::ostream& os, TimeSpan t);

private:
    std::int64_t ticks_ = 0;
};

} // namespace vdv

template <> struct std::hash<vdv::TimeSpan> {
    std::size_t operator()(vdv::TimeSpan t) const noexcept { return HashWaarde(t); }
};
