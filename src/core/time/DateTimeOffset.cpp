/*
 * Stores an instant as universal ticks plus an offset in minutes, and derives the clock reading by
 * adding the two. The constructor and ToOffset are the places that check a new pair, so that both
 * the instant and its clock reading fit the DateTime range. The conversions back to DateTime
 * depend on that. Unix times go through the constructor with offset zero, and local time goes
 * through ToOffset.
 */
#include "core/time/DateTimeOffset.h"

#include "core/base/Fouten.h"
#include "core/time/LokaleTijdzone.h"

#include <cstdio>
#include <cstdlib>
#include <ostream>

namespace vdv {

namespace {

constexpr std::int64_t MaxOffsetTicks = 14 * TimeSpan::TicksPerHour;
constexpr std::int64_t UnixEpochSeconden = DateTime::UnixEpochTicks / TimeSpan::TicksPerSecond;
constexpr std::int64_t MinUnixSeconden = -UnixEpochSeconden;
// The division drops the fraction of the last second, so this is the last whole second of year
// 9999.
constexpr std::int64_t MaxUnixSeconden = DateTime::MaxTicks / TimeSpan::TicksPerSecond - UnixEpochSeconden;

std::int32_t OffsetInMinuten(TimeSpan offset)
{
    // Whole minutes are tested before the range, so 15:00:30 fails as ArgumentFout. After both
    // tests the result lies within -840 to 840 and fits 32 bits.
    if (offset.Ticks() % TimeSpan::TicksPerMinute != 0) {
        throw ArgumentFout("De offset moet een geheel aantal minuten zijn.", "offset");
    }
    if (offset.Ticks() < -MaxOffsetTicks || offset.Ticks() > MaxOffsetTicks) {
        throw ArgumentBuitenBereikFout("De offset moet tussen -14 en 14 uur liggen.", "offset");
    }
    return static_cast<std::int32_t>(offset.Ticks() / TimeSpan::TicksPerMinute);
}

// The offset is what the clock runs ahead of universal time, so it is subtracted: 12:00 with 60
// minutes becomes 11:00. Near the calendar's ends a valid clock time can still give an instant
// outside it.
std::int64_t UtcTicksVan(std::int64_t klokTicks, std::int32_t offsetMinuten)
{
    const std::int64_t utc = klokTicks - static_cast<std::int64_t>(offsetMinuten) * TimeSpan::TicksPerMinute;
    if (utc < 0 || utc > DateTime::MaxTicks) {
        throw ArgumentBuitenBereikFout("De UTC-tijd valt buiten het bereik van DateTime.", "offset");
    }
    return utc;
}

} // namespace

DateTimeOffset::DateTimeOffset(DateTime klok, TimeSpan offset)
{
    // An unspecified kind passes both tests and may carry any offset that OffsetInMinuten accepts.
    if (klok.Kind() == DateTimeKind::Utc && offset != TimeSpan::Zero()) {
        throw ArgumentFout("Een UTC-tijd heeft offset nul.", "offset");
    }
    if (klok.Kind() == DateTimeKind::Local && offset != LokaleOffset(klok)) {
        throw ArgumentFout("Een lokale tijd heeft de offset van de lokale tijdzone.", "offset");
    }
    // Must be set before the next line, which uses the checked minutes to find the instant.
    offsetMinuten_ = OffsetInMinuten(offset);
    utcTicks_ = UtcTicksVan(klok.Ticks(), offsetMinuten_);
}

DateTimeOffset::DateTimeOffset(int jaar, int maand, int dag, int uur, int minuut, int seconde, int milliseconde,
                               TimeSpan offset)
    : DateTimeOffset(DateTime(jaar, maand, dag, uur, minuut, seconde, milliseconde), offset)
{
}

DateTimeOffset DateTimeOffset::FromUnixTimeSeconds(std::int64_t seconden)
{
    // Guards the addition and multiplication below against overflow, and makes the error name the
    // caller's argument.
    if (seconden < MinUnixSeconden || seconden > MaxUnixSeconden) {
        throw ArgumentBuitenBereikFout("Unix-tijd buiten het bereik van DateTime.", "seconds");
    }
    return DateTimeOffset(DateTime::FromTicks((seconden + UnixEpochSeconden) * TimeSpan::TicksPerSecond),
                          TimeSpan::Zero());
}

DateTimeOffset DateTimeOffset::FromUnixTimeMilliseconds(std::int64_t milliseconden)
{
    // The upper limit includes the 999 milliseconds of the last second; the calendar begins on a
    // whole second, so the lower limit needs no such addition.
    if (milliseconden < MinUnixSeconden * 1000 || milliseconden > MaxUnixSeconden * 1000 + 999) {
        throw ArgumentBuitenBereikFout("Unix-tijd buiten het bereik van DateTime.", "milliseconds");
    }
    return DateTimeOffset(
        DateTime::FromTicks((milliseconden + UnixEpochSeconden * 1000) * TimeSpan::TicksPerMillisecond),
        TimeSpan::Zero());
}

DateTime DateTimeOffset::UtcDateTime() const noexcept
{
    // FromTicks can throw, which in a noexcept method would end the program; the range kept by the
    // constructor and ToOffset rules that out.
    return DateTime::FromTicks(utcTicks_, DateTimeKind::Utc);
}

DateTime DateTimeOffset::KlokTijd() const noexcept
{
    return DateTime::FromTicks(Ticks());
}

DateTimeOffset DateTimeOffset::ToOffset(TimeSpan offset) const
{
    const std::int32_t minuten = OffsetInMinuten(offset);
    const std::int64_t klok = utcTicks_ + static_cast<std::int64_t>(minuten) * TimeSpan::TicksPerMinute;
    // The instant is unchanged and already valid, so only the new clock reading needs a check;
    // KlokTijd relies on it.
    if (klok < 0 || klok > DateTime::MaxTicks) {
        throw ArgumentBuitenBereikFout("De kloktijd valt buiten het bereik van DateTime.", "offset");
    }
    DateTimeOffset r;
    r.utcTicks_ = utcTicks_;
    r.offsetMinuten_ = minuten;
    return r;
}

DateTimeOffset DateTimeOffset::ToLocalTime() const
{
    // Historical zones can have offsets in seconds (local mean time); an offset is kept
    // in whole minutes, so the seconds are dropped.
    const std::int64_t ticks = LokaleOffsetVoorUtc(UtcDateTime()).Ticks();
    // The remainder takes the sign of ticks, so seconds are dropped toward zero: +00:19:32 becomes
    // +00:19 and -00:19:32 becomes -00:19.
    return ToOffset(TimeSpan(ticks - ticks % TimeSpan::TicksPerMinute));
}

// Ticks count from year 1 and are never negative, so truncating division floors.
std::int64_t DateTimeOffset::ToUnixTimeSeconds() const noexcept
{
    // Half a second before 1970 therefore gives -1, not 0.
    return utcTicks_ / TimeSpan::TicksPerSecond - UnixEpochSeconden;
}

std::int64_t DateTimeOffset::ToUnixTimeMilliseconds() const noexcept
{
    return utcTicks_ / TimeSpan::TicksPerMillisecond - UnixEpochSeconden * 1000;
}

std::string DateTimeOffset::ToString() const
{
    std::string tekst = KlokTijd().ToString();
    // The sign is written separately; -90 becomes "-01:30", while dividing the signed value would
    // put a minus in both parts. KlokTijd has no kind, so no "Z" precedes the offset.
    const int minuten = std::abs(offsetMinuten_);
    char buf[16];
    const int n =
        std::snprintf(buf, sizeof buf, "%c%02d:%02d", offsetMinuten_ < 0 ? '-' : '+', minuten / 60, minuten % 60);
    tekst.append(buf, static_cast<std::size_t>(n));
    return tekst;
}

std::ostream& operator<<(std::ostream& os, const DateTimeOffset& d)
{
    return os << d.ToString();
}

} // namespace vdv
