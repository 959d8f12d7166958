#pragma once

// A clock time together with its offset from universal time: one instant, shown as
// the clock of a place read it.
//
// Rules: the offset is a whole number of minutes (else ArgumentFout) within ±14 hours
// (else ArgumentBuitenBereikFout), and both the clock time and the universal time it
// stands for lie within 0001-01-01..9999-12-31 (else ArgumentBuitenBereikFout).
// A clock time of kind Utc needs offset zero; one of kind Local needs the machine's own
// offset at that moment (else ArgumentFout).
//
// Equality and ordering compare instants: 12:00+01:00 equals 11:00+00:00. EqualsExact
// also requires the same offset.

#include "core/time/DateTime.h"
#include "core/time/TimeSpan.h"

#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>

namespace vdv {

class DateTimeOffset {
public:
    // 0001-01-01 00:00+00:00.
    constexpr DateTimeOffset() noexcept = default;
    DateTimeOffset(DateTime klok, TimeSpan offset);
    DateTimeOffset(int jaar, int maand, int dag, int uur, int minuut, int seconde, int milliseconde, TimeSpan offset);
    DateTimeOffset(int jaar, int maand, int dag, int uur, int minuut, int seconde, TimeSpan offset)
        : DateTimeOffset(jaar, maand, dag, uur, minuut, seconde, 0, offset)
    {
    }

    static DateTimeOffset MinValue() noexcept { return DateTimeOffset(); }
    static DateTimeOffset MaxValue() { return DateTimeOffset(DateTime::MaxValue(), TimeSpan::Zero()); }
    static DateTimeOffset UtcNow() { return DateTimeOffset(DateTime::UtcNow(), TimeSpan::Zero()); }
    // The system clock with the machine's local offset.
    static DateTimeOffset Now() { return UtcNow().ToLocalTime(); }
    static DateTimeOffset FromUnixTimeSeconds(std::int64_t seconden);
    static DateTimeOffset FromUnixTimeMilliseconds(std::int64_t milliseconden);

    // The instant in universal time, kind Utc.
    DateTime UtcDateTime() const noexcept;
    // The clock reading, kind Unspecified.
    DateTime KlokTijd() const noexcept;
    TimeSpan Offset() const noexcept
    {
        return TimeSpan(static_cast<std::int64_t>(offsetMinuten_) * TimeSpan::TicksPerMinute);
    }
    std::int64_t UtcTicks() const noexcept { return utcTicks_; }
    // Ticks of the clock reading.
    std::int64_t Ticks() const noexcept { return utcTicks_ + Offset().Ticks(); }

    int Year() const noexcept { return KlokTijd().Year(); }
    int Month() const noexcept { return KlokTijd().Month(); }
    int Day() const noexcept { return KlokTijd().Day(); }
    int Hour() const noexcept { return KlokTijd().Hour(); }
    int Minute() const noexcept { return KlokTijd().Minute(); }
    int Second() const noexcept { return KlokTijd().Second(); }
    int Millisecond() const noexcept { return KlokTijd().Millisecond(); }
    int DayOfWeek() const noexcept { return KlokTijd().DayOfWeek(); }
    int DayOfYear() const noexcept { return KlokTijd().DayOfYear(); }
    DateTime Date() const noexcept { return KlokTijd().Date(); }
    TimeSpan TimeOfDay() const noexcept { return KlokTijd().TimeOfDay(); }

    // The same instant on another clock.
    DateTimeOffset ToOffset(TimeSpan offset) const;
    DateTimeOffset ToUniversalTime() const { return ToOffset(TimeSpan::Zero()); }
    // The same instant with the machine's offset at that instant (whole minutes).
    DateTimeOffset ToLocalTime() const;

    std::int64_t ToUnixTimeSeconds() const noexcept;
    std::int64_t ToUnixTimeMilliseconds() const noexcept;

    // Arithmetic on the clock reading; the offset is kept.
    DateTimeOffset Add(TimeSpan duur) const { return DateTimeOffset(KlokTijd().Add(duur), Offset()); }
    DateTimeOffset Subtract(TimeSpan duur) const { return DateTimeOffset(KlokTijd().Subtract(duur), Offset()); }
    DateTimeOffset AddTicks(std::int64_t ticks) const { return DateTimeOffset(KlokTijd().AddTicks(ticks), Offset()); }
    DateTimeOffset AddMilliseconds(double w) const { return DateTimeOffset(KlokTijd().AddMilliseconds(w), Offset()); }
    DateTimeOffset AddSeconds(double w) const { return DateTimeOffset(KlokTijd().AddSeconds(w), Offset()); }
    DateTimeOffset AddMinutes(double w) const { return DateTimeOffset(KlokTijd().AddMinutes(w), Offset()); }
    DateTimeOffset AddHours(double w) const { return DateTimeOffset(KlokTijd().AddHours(w), Offset()); }
    DateTimeOffset AddDays(double w) const { return DateTimeOffset(KlokTijd().AddDays(w), Offset()); }
    DateTimeOffset AddMonths(int m) const { return DateTimeOffset(KlokTijd().AddMonths(m), Offset()); }
    DateTimeOffset AddYears(int j) const { return DateTimeOffset(KlokTijd().AddYears(j), Offset()); }

    bool EqualsExact(const DateTimeOffset& ander) const noexcept
    {
        return utcTicks_ == ander.utcTicks_ && offsetMinuten_ == ander.offsetMinuten_;
    }

    friend TimeSpan operator-(const DateTimeOffset& a, const DateTimeOffset& b) noexcept
    {
        return TimeSpan(a.utcTicks_ - b.utcTicks_);
    }
    friend DateTimeOffset operator+(const DateTimeOffset& a, TimeSpan b) { return a.Add(b); }
    friend DateTimeOffset operator-(const DateTimeOffset& a, TimeSpan b) { return a.Subtract(b); }
    DateTimeOffset& operator+=(TimeSpan b) { return *this = Add(b); }
    DateTimeOffset& operator-=(TimeSpan b) { return *this = Subtract(b); }

    friend bool operator==(const DateTimeOffset& a, const DateTimeOffset& b) noexcept
    {
        return a.utcTicks_ == b.utcTicks_;
    }
    friend std::strong_ordering operator<=>(const DateTimeOffset& a, const DateTimeOffset& b) noexcept
    {
        return a.utcTicks_ <=> b.utcTicks_;
    }

    // The round-trip form "yyyy-MM-ddTHH:mm:ss.fffffff+hh:mm".
    std::string ToString() const;

    friend std::size_t HashWaarde(const DateTimeOffset& d) noexcept { return std::hash<std::int64_t>{}(d.utcTicks_); }
    friend std::ostream& operator<<(std::ostream& os, const DateTimeOffset& d);

private:
    std::int64_t utcTicks_ = 0;
    std::int32_t offsetMinuten_ = 0;
};

} // namespace vdv

template <> struct std::hash<vdv::DateTimeOffset> {
    std::size_t operator()(const vdv::DateTimeOffset& d) const noexcept { return HashWaarde(d); }
};
