#pragma once

// A calendar date and time of day in the proleptic Gregorian calendar, counted in
// 100-nanosecond ticks since 0001-01-01 00:00, years 1 to 9999, with a kind telling
// whether the reading is universal, local or unspecified.
//
// The kind travels along but takes no part in comparisons, equality or subtraction:
// two DateTimes are equal when their ticks are, whatever their kinds.
//
// Range errors: components outside their range, and arithmetic whose result falls
// outside 0001-01-01..9999-12-31, throw ArgumentBuitenBereikFout (that is how a date
// that cannot be represented is reported; TimeSpan arithmetic itself throws
// OverloopFout). An undeclared kind throws ArgumentFout.

#include "core/time/DateTimeKind.h"
#include "core/time/TimeSpan.h"

#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>

namespace vdv {

class DateTime {
public:
    // 9999-12-31 23:59:59.9999999.
    static constexpr std::int64_t MaxTicks = 3'652'059LL * TimeSpan::TicksPerDay - 1;
    // 1970-01-01 00:00.
    static constexpr std::int64_t UnixEpochTicks = 719'162LL * TimeSpan::TicksPerDay;

    // 0001-01-01 00:00, unspecified.
    constexpr DateTime() noexcept = default;
    DateTime(int jaar, int maand, int dag, int uur = 0, int minuut = 0, int seconde = 0, int milliseconde = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);

    DateTime(int jaar, int maand, int dag, int uur, int minuut, int seconde, DateTimeKind kind)
        : DateTime(jaar, maand, dag, uur, minuut, seconde, 0, kind)
    {
    }

    static DateTime FromTicks(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);

    static constexpr DateTime MinValue() noexcept { return DateTime(); }
    static DateTime MaxValue() noexcept { return FromTicks(MaxTicks); }
    static DateTime UnixEpoch() noexcept { return FromTicks(UnixEpochTicks, DateTimeKind::Utc); }
    // The system clock in universal time.
    static DateTime UtcNow();
    // The system clock in the machine's local time (kind Local).
    static DateTime Now();

    static bool IsLeapYear(int jaar);
    static int DaysInMonth(int jaar, int maand);

    constexpr std::int64_t Ticks() const noexcept { return ticks_; }
    constexpr DateTimeKind Kind() const noexcept { return kind_; }

    int Year() const noexcept;
    int Month() const noexcept;
    int Day() const noexcept;
    int Hour() const noexcept { return static_cast<int>((ticks_ / TimeSpan::TicksPerHour) % 24); }
    int Minute() const noexcept { return static_cast<int>((ticks_ / TimeSpan::TicksPerMinute) % 60); }
    int Second() const noexcept { return static_cast<int>((ticks_ / TimeSpan::TicksPerSecond) % 60); }
    int Millisecond() const noexcept { return static_cast<int>((ticks_ / TimeSpan::TicksPerMillisecond) % 1000); }
    // 0 = Sunday ... 6 = Saturday.
    int DayOfWeek() const noexcept { return static_cast<int>((ticks_ / TimeSpan::TicksPerDay + 1) % 7); }
    int DayOfYear() const noexcept;
    // Year, month and day in one pass.
    void DatumDelen(int& jaar, int& maand, int& dag) const noexcept;

    // Midnight of the same day, same kind.
    DateTime Date() const noexcept { return DateTime(ticks_ - ticks_ % TimeSpan::TicksPerDay, kind_); }
    TimeSpan TimeOfDay() const noexcept { return TimeSpan(ticks_ % TimeSpan::TicksPerDay); }

    DateTime Add(TimeSpan duur) const { return AddTicks(duur.Ticks()); }
    DateTime Subtract(TimeSpan duur) const;
    DateTime AddTicks(std::int64_t ticks) const;
    // Fractions are kept to the tick (truncated toward zero), not rounded to milliseconds.
    DateTime AddMilliseconds(double waarde) const;
    DateTime AddSeconds(double waarde) const;
    DateTime AddMinutes(double waarde) const;
    DateTime AddHours(double waarde) const;
    DateTime AddDays(double waarde) const;
    // Calendar months: the day is clamped to the end of a shorter month (31 Jan + 1 = 28/29 Feb);
    // the time of day and the kind are kept.
    DateTime AddMonths(int maanden) const;
    DateTime AddYears(int jaren) const;

    DateTime SpecifyKind(DateTimeKind kind) const;

    // Conversions through the machine's own zone. A time of kind Unspecified counts as
    // universal for ToLocalTime and as local for ToUniversalTime; results beyond the
    // calendar are clamped to MinValue/MaxValue, as the runtime does.
    DateTime ToLocalTime() const;
    DateTime ToUniversalTime() const;
    static DateTime SpecifyKind(DateTime waarde, DateTimeKind kind) { return waarde.SpecifyKind(kind); }

    friend TimeSpan operator-(DateTime a, DateTime b) noexcept { return TimeSpan(a.ticks_ - b.ticks_); }
    friend DateTime operator+(DateTime a, TimeSpan b) { return a.Add(b); }
    friend DateTime operator-(DateTime a, TimeSpan b) { return a.Subtract(b); }
    DateTime& operator+=(TimeSpan b) { return *this = Add(b); }
    DateTime& operator-=(TimeSpan b) { return *this = Subtract(b); }

    friend constexpr bool operator==(DateTime a, DateTime b) noexcept { return a.ticks_ == b.ticks_; }
    friend constexpr std::strong_ordering operator<=>(DateTime a, DateTime b) noexcept { return a.ticks_ <=> b.ticks_; }

    // The round-trip form "yyyy-MM-ddTHH:mm:ss.fffffff", with "Z" for universal time.
    std::string ToString() const;

    friend std::size_t HashWaarde(DateTime d) noexcept { return std::hash<std::int64_t>{}(d.ticks_); }
    friend std::ostream& operator<<(std::ostream& os, DateTime d);

private:
    constexpr DateTime(std::int64_t ticks, DateTimeKind kind) noexcept : ticks_(ticks), kind_(kind) {}

    std::int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

} // namespace vdv

template <> struct std::hash<vdv::DateTime> {
    std::size_t operator()(vdv::DateTime d) const noexcept { return HashWaarde(d); }
};
