/*
 * Does calendar arithmetic on a single tick count, turning dates into day numbers and back.
 * Constructors and factories check their input before storing it, and arithmetic checks its
 * result, so the reading methods can rely on ticks between 0 and MaxTicks. Additions in fixed
 * units come together in AddTicks, while months and years take the date apart and rebuild it.
 * Local and universal time are linked by offsets from the local time zone functions.
 */
#include "core/time/DateTime.h"

#include "core/base/Fouten.h"
#include "core/time/LokaleTijdzone.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ostream>

namespace vdv {

namespace {

// Entry m - 1 holds the days before month m. The thirteenth entry is the length of the year, which
// gives December its length and stops the month search in DatumDelen.
constexpr int DagenTotMaand365[13] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr int DagenTotMaand366[13] = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};

constexpr std::int64_t DagenPer400Jaar = 146'097;
constexpr std::int64_t DagenPer100Jaar = 36'524;
constexpr std::int64_t DagenPer4Jaar = 1'461;
constexpr std::int64_t MaxDagen = 3'652'058; // 0001-01-01 .. 9999-12-31

bool Schrikkel(int jaar) noexcept
{
    return jaar % 4 == 0 && (jaar % 100 != 0 || jaar % 400 == 0);
}

// Days since 0001-01-01, counted from zero; the caller must have checked the parts, as maand
// indexes the table. For 1970-01-01, y is 1969: 718685 + 492 - 19 + 4 = 719162.
std::int64_t DagNummer(int jaar, int maand, int dag) noexcept
{
    const auto* tabel = Schrikkel(jaar) ? DagenTotMaand366 : DagenTotMaand365;
    const std::int64_t y = jaar - 1;
    return y * 365 + y / 4 - y / 100 + y / 400 + tabel[maand - 1] + dag - 1;
}

[[noreturn]] void BuitenBereik()
{
    throw ArgumentBuitenBereikFout("De opgetelde of afgetrokken waarde geeft een niet te representeren DateTime.",
                                   "value");
}

void ControleerKind(DateTimeKind kind)
{
    if (!IsGedefinieerd(kind)) throw ArgumentFout("Ongeldige DateTimeKind.", "kind");
}

} // namespace

DateTime::DateTime(int jaar, int maand, int dag, int uur, int minuut, int seconde, int milliseconde, DateTimeKind kind)
{
    if (jaar < 1 || jaar > 9999) throw ArgumentBuitenBereikFout("Jaar moet tussen 1 en 9999 liggen.", "year");
    if (maand < 1 || maand > 12) throw ArgumentBuitenBereikFout("Maand moet tussen 1 en 12 liggen.", "month");
    // Year and month have to be checked first, so that DaysInMonth can't fail here and a wrong
    // year or month is reported under its own name.
    if (dag < 1 || dag > DaysInMonth(jaar, maand)) {
        throw ArgumentBuitenBereikFout("Dag ligt buiten de maand.", "day");
    }
    if (uur < 0 || uur > 23) throw ArgumentBuitenBereikFout("Uur moet tussen 0 en 23 liggen.", "hour");
    if (minuut < 0 || minuut > 59) throw ArgumentBuitenBereikFout("Minuut moet tussen 0 en 59 liggen.", "minute");
    if (seconde < 0 || seconde > 59) throw ArgumentBuitenBereikFout("Seconde moet tussen 0 en 59 liggen.", "second");
    if (milliseconde < 0 || milliseconde > 999) {
        throw ArgumentBuitenBereikFout("Milliseconde moet tussen 0 en 999 liggen.", "millisecond");
    }
    ControleerKind(kind);
    ticks_ = DagNummer(jaar, maand, dag) * TimeSpan::TicksPerDay + uur * TimeSpan::TicksPerHour +
             minuut * TimeSpan::TicksPerMinute + seconde * TimeSpan::TicksPerSecond +
             milliseconde * TimeSpan::TicksPerMillisecond;
    kind_ = kind;
}

DateTime DateTime::FromTicks(std::int64_t ticks, DateTimeKind kind)
{
    if (ticks < 0 || ticks > MaxTicks) {
        throw ArgumentBuitenBereikFout("Ticks moeten tussen DateTime.MinValue en DateTime.MaxValue liggen.", "ticks");
    }
    ControleerKind(kind);
    return DateTime(ticks, kind);
}

DateTime DateTime::UtcNow()
{
    using namespace std::chrono;
    // system_clock counts from 1970 in universal time; converting to units of 100 ns makes the
    // count directly addable to the epoch ticks.
    const auto sinds1970 =
        duration_cast<duration<std::int64_t, std::ratio<1, 10'000'000>>>(system_clock::now().time_since_epoch());
    return DateTime(UnixEpochTicks + sinds1970.count(), DateTimeKind::Utc);
}

DateTime DateTime::Now()
{
    return UtcNow().ToLocalTime();
}

namespace {

// Near either end of the calendar an offset can push the ticks out of range; clamping first keeps
// FromTicks from throwing.
DateTime Begrensd(std::int64_t ticks, DateTimeKind kind)
{
    if (ticks < 0) ticks = 0;
    if (ticks > DateTime::MaxTicks) ticks = DateTime::MaxTicks;
    return DateTime::FromTicks(ticks, kind);
}

} // namespace

DateTime DateTime::ToLocalTime() const
{
    if (kind_ == DateTimeKind::Local) return *this;
    // The ticks are read as universal time here, so the offset is looked up by instant;
    // ToUniversalTime looks it up by clock reading instead.
    return Begrensd(ticks_ + LokaleOffsetVoorUtc(*this).Ticks(), DateTimeKind::Local);
}

DateTime DateTime::ToUniversalTime() const
{
    if (kind_ == DateTimeKind::Utc) return *this;
    return Begrensd(ticks_ - LokaleOffset(*this).Ticks(), DateTimeKind::Utc);
}

bool DateTime::IsLeapYear(int jaar)
{
    if (jaar < 1 || jaar > 9999) throw ArgumentBuitenBereikFout("Jaar moet tussen 1 en 9999 liggen.", "year");
    return Schrikkel(jaar);
}

int DateTime::DaysInMonth(int jaar, int maand)
{
    if (maand < 1 || maand > 12) throw ArgumentBuitenBereikFout("Maand moet tussen 1 en 12 liggen.", "month");
    // IsLeapYear is used rather than Schrikkel because it also rejects a year outside 1 to 9999.
    const auto* tabel = IsLeapYear(jaar) ? DagenTotMaand366 : DagenTotMaand365;
    return tabel[maand] - tabel[maand - 1];
}

// Peels off 400-, 100-, 4- and 1-year blocks, leaving n as the zero-based day of the year. For
// 2000-12-31 (day 730484) the blocks are 4, 3 after the correction from 4, 24, and 3 after the
// correction from 4; that makes 1600 + 300 + 96 + 3 + 1 = 2000 with n = 365.
void DateTime::DatumDelen(int& jaar, int& maand, int& dag) const noexcept
{
    std::int64_t n = ticks_ / TimeSpan::TicksPerDay;
    const std::int64_t y400 = n / DagenPer400Jaar;
    n -= y400 * DagenPer400Jaar;
    std::int64_t y100 = n / DagenPer100Jaar;
    if (y100 == 4) y100 = 3; // 31 December of a year divisible by 400
    n -= y100 * DagenPer100Jaar;
    const std::int64_t y4 = n / DagenPer4Jaar;
    n -= y4 * DagenPer4Jaar;
    std::int64_t y1 = n / 365;
    if (y1 == 4) y1 = 3; // 31 December of a leap year
    n -= y1 * 365;
    jaar = static_cast<int>(y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1);
    const auto* tabel = Schrikkel(jaar) ? DagenTotMaand366 : DagenTotMaand365;
    // Dividing by 32 gives a first guess: 1 February has n = 31, so m starts at 1 and the loop
    // moves it to 2.
    int m = static_cast<int>(n >> 5) + 1; // never more than one too small
    while (n >= tabel[m]) ++m;
    maand = m;
    dag = static_cast<int>(n - tabel[m - 1] + 1);
}

int DateTime::Year() const noexcept
{
    int j = 0, m = 0, d = 0;
    DatumDelen(j, m, d);
    return j;
}

int DateTime::Month() const noexcept
{
    int j = 0, m = 0, d = 0;
    DatumDelen(j, m, d);
    return m;
}

int DateTime::Day() const noexcept
{
    int j = 0, m = 0, d = 0;
    DatumDelen(j, m, d);
    return d;
}

int DateTime::DayOfYear() const noexcept
{
    const int j = Year();
    return static_cast<int>(ticks_ / TimeSpan::TicksPerDay - DagNummer(j, 1, 1)) + 1;
}

DateTime DateTime::AddTicks(std::int64_t ticks) const
{
    std::int64_t r = 0;
    // The overflow test comes first because a signed overflow would be undefined; r is compared
    // only if the sum fits.
    if (__builtin_add_overflow(ticks_, ticks, &r) || r < 0 || r > MaxTicks) BuitenBereik();
    return DateTime(r, kind_);
}

// Subtracts directly instead of adding the negated duration, since the smallest 64-bit value has
// no negation.
DateTime DateTime::Subtract(TimeSpan duur) const
{
    std::int64_t r = 0;
    if (__builtin_sub_overflow(ticks_, duur.Ticks(), &r) || r < 0 || r > MaxTicks) BuitenBereik();
    return DateTime(r, kind_);
}

namespace {

// Whole units are multiplied exactly; only the fraction goes through a double, so a
// large count of days does not lose ticks to rounding.
std::int64_t EenhedenNaarTicks(double waarde, std::int64_t maxEenheden, std::int64_t ticksPerEenheid)
{
    // NaN needs its own test, as every comparison with it is false. The limit also keeps the
    // conversion to an integer and the multiplication below within 64 bits.
    if (std::isnan(waarde) || std::fabs(waarde) > static_cast<double>(maxEenheden)) BuitenBereik();
    const double geheel = std::trunc(waarde);
    // Has the sign of waarde: -1.5 splits into -1 and -0.5, so both parts move the same way.
    const double fractie = waarde - geheel;
    return static_cast<std::int64_t>(geheel) * ticksPerEenheid +
           static_cast<std::int64_t>(fractie * static_cast<double>(ticksPerEenheid));
}

} // namespace

DateTime DateTime::AddMilliseconds(double waarde) const
{
    // This limit and those in the next methods are the same span, MaxDagen, expressed in the
    // method's own unit.
    return AddTicks(EenhedenNaarTicks(waarde, MaxDagen * 86'400'000, TimeSpan::TicksPerMillisecond));
}

DateTime DateTime::AddSeconds(double waarde) const
{
    return AddTicks(EenhedenNaarTicks(waarde, MaxDagen * 86'400, TimeSpan::TicksPerSecond));
}

DateTime DateTime::AddMinutes(double waarde) const
{
    return AddTicks(EenhedenNaarTicks(waarde, MaxDagen * 1'440, TimeSpan::TicksPerMinute));
}

DateTime DateTime::AddHours(double waarde) const
{
    return AddTicks(EenhedenNaarTicks(waarde, MaxDagen * 24, TimeSpan::TicksPerHour));
}

DateTime DateTime::AddDays(double waarde) const
{
    return AddTicks(EenhedenNaarTicks(waarde, MaxDagen, TimeSpan::TicksPerDay));
}

DateTime DateTime::AddMonths(int maanden) const
{
    // The whole calendar spans fewer than 120000 months, so no useful value is refused, and the
    // sum below can't overflow.
    if (maanden < -120'000 || maanden > 120'000) {
        throw ArgumentBuitenBereikFout("Maanden moeten tussen -120000 en 120000 liggen.", "months");
    }
    int j = 0, m = 0, d = 0;
    DatumDelen(j, m, d);
    // Months counted from January of year j, so a negative i lies in an earlier year.
    const int i = m - 1 + maanden;
    if (i >= 0) {
        m = i % 12 + 1;
        j += i / 12;
    } else {
        // Division truncates toward zero, hence the shifts: i = -1 gives December one year back, i
        // = -12 January one year back, and i = -13 December two years back.
        m = 12 + (i + 1) % 12;
        j += (i - 11) / 12;
    }
    // Checked before DaysInMonth, which would otherwise report the error as a bad "year" instead
    // of "months".
    if (j < 1 || j > 9999) {
        throw ArgumentBuitenBereikFout("De opgetelde of afgetrokken waarde geeft een niet te representeren DateTime.",
                                       "months");
    }
    const int dagen = DaysInMonth(j, m);
    // Because of this clamp, steps don't add up: 31 January plus one month twice ends on 28 or 29
    // March, plus two months on 31 March.
    if (d > dagen) d = dagen;
    return DateTime(DagNummer(j, m, d) * TimeSpan::TicksPerDay + ticks_ % TimeSpan::TicksPerDay, kind_);
}

DateTime DateTime::AddYears(int jaren) const
{
    // Tested before the multiplication so that it can't overflow; the extremes land exactly on the
    // limits of AddMonths. 29 February moves to 28 February in a common year.
    if (jaren < -10'000 || jaren > 10'000) {
        throw ArgumentBuitenBereikFout("Jaren moeten tussen -10000 en 10000 liggen.", "years");
    }
    return AddMonths(jaren * 12);
}

// Relabels the same clock reading without shifting the ticks, unlike ToLocalTime and
// ToUniversalTime.
DateTime DateTime::SpecifyKind(DateTimeKind kind) const
{
    ControleerKind(kind);
    return DateTime(ticks_, kind);
}

std::string DateTime::ToString() const
{
    int j = 0, m = 0, d = 0;
    DatumDelen(j, m, d);
    // The longest result is 28 characters with "Z", so snprintf never truncates and n is the true
    // length. Local time gets no suffix, just like an unspecified one.
    char buf[48];
    const int n =
        std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d.%07d%s", j, m, d, Hour(), Minute(), Second(),
                      static_cast<int>(ticks_ % TimeSpan::TicksPerSecond), kind_ == DateTimeKind::Utc ? "Z" : "");
    return std::string(buf, static_cast<std::size_t>(n));
}

std::ostream& operator<<(std::ostream& os, DateTime d)
{
    return os << d.ToString();
}

} // namespace vdv
