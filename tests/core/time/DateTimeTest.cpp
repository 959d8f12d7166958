/*
 * Checks the calendar type that counts 100 ns ticks from 0001-01-01 through the end of year 9999.
 * Values are built from components or ticks, read back, shifted and compared, with expected
 * results taken from calendar facts or worked out by hand. Arithmetic that leaves the calendar
 * throws, whereas conversion between local and universal time clamps at the ends. The kind travels
 * with a value but takes no part in equality, so cases that care about it check it separately. The
 * zone-dependent cases set a named time zone first.
 */
#include "core/time/DateTime.h"

#include "core/base/Fouten.h"
#include "support/MetTijdzone.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <string>

namespace vdv {
namespace {

using test::MetTijdzone;

TEST(DateTime, UnixEpochAndExtremes)
{
    // 1970-01-01 is day 719 162 of the proleptic Gregorian count:
    // 1969 * 365 + 1969/4 - 1969/100 + 1969/400 = 718 685 + 492 - 19 + 4.
    EXPECT_EQ(DateTime::UnixEpoch().Ticks(), 621'355'968'000'000'000);
    EXPECT_EQ(DateTime::UnixEpoch().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), DateTime::UnixEpoch().Ticks());
    // 3 652 059 days of 864 000 000 000 ticks, less one because counting starts at 0.
    EXPECT_EQ(DateTime::MaxValue().Ticks(), 3'155'378'975'999'999'999);
    EXPECT_EQ(DateTime::MaxValue().Year(), 9999);
    EXPECT_EQ(DateTime::MaxValue().Month(), 12);
    EXPECT_EQ(DateTime::MaxValue().Day(), 31);
    EXPECT_EQ(DateTime::MaxValue().Hour(), 23);
    EXPECT_EQ(DateTime::MaxValue().Millisecond(), 999);
}

TEST(DateTime, ComponentsRoundTrip)
{
    // dagVanJaar is the expected day of the year, counted from 1; the other fields are the
    // constructor arguments in order.
    struct Geval {
        int j, m, d, h, mi, s, ms, dagVanJaar;
    };
    // Day 60 appears twice on purpose: 31 + 29 is 29 February in leap year 2000, and 31 + 28 + 1
    // is 1 March in 1900, which is no leap year.
    const Geval gevallen[] = {
        {1, 1, 1, 0, 0, 0, 0, 1},
        {2000, 2, 29, 12, 30, 45, 123, 60},
        {2000, 12, 31, 23, 59, 59, 999, 366},
        {1900, 3, 1, 6, 0, 0, 0, 60},
        {2023, 12, 31, 0, 0, 0, 0, 365},
        {2024, 12, 31, 1, 2, 3, 4, 366},
        {9999, 12, 31, 23, 59, 59, 999, 365},
    };
    for (const auto& g : gevallen) {
        const DateTime d(g.j, g.m, g.d, g.h, g.mi, g.s, g.ms);
        EXPECT_EQ(d.Year(), g.j);
        EXPECT_EQ(d.Month(), g.m);
        EXPECT_EQ(d.Day(), g.d);
        EXPECT_EQ(d.Hour(), g.h);
        EXPECT_EQ(d.Minute(), g.mi);
        EXPECT_EQ(d.Second(), g.s);
        EXPECT_EQ(d.Millisecond(), g.ms);
        EXPECT_EQ(d.DayOfYear(), g.dagVanJaar) << d;
    }
}

TEST(DateTime, DayOfWeek)
{
    // Calendar facts: 0001-01-01 Monday, 1970-01-01 Thursday, 2000-01-01 Saturday,
    // 2024-03-31 Sunday (Easter), 9999-12-31 Friday.
    EXPECT_EQ(DateTime(1, 1, 1).DayOfWeek(), 1);
    // Days are numbered from 0 for Sunday to 6 for Saturday.
    EXPECT_EQ(DateTime(1970, 1, 1).DayOfWeek(), 4);
    EXPECT_EQ(DateTime(2000, 1, 1).DayOfWeek(), 6);
    // One minute before midnight still belongs to Sunday; the time of day must not round the day
    // up.
    EXPECT_EQ(DateTime(2024, 3, 31, 23, 59).DayOfWeek(), 0);
    EXPECT_EQ(DateTime(9999, 12, 31).DayOfWeek(), 5);
}

TEST(DateTime, LeapYearsAndMonthLengths)
{
    // Century years are leap years only when divisible by 400, so 2000 is one and 1900 is not.
    EXPECT_TRUE(DateTime::IsLeapYear(2000));
    EXPECT_FALSE(DateTime::IsLeapYear(1900));
    EXPECT_TRUE(DateTime::IsLeapYear(2024));
    EXPECT_FALSE(DateTime::IsLeapYear(2023));
    EXPECT_EQ(DateTime::DaysInMonth(2024, 2), 29);
    EXPECT_EQ(DateTime::DaysInMonth(1900, 2), 28);
    EXPECT_EQ(DateTime::DaysInMonth(2023, 4), 30);
    // A year outside 1 to 9999 is an error, not simply "no leap year".
    EXPECT_THROW(DateTime::IsLeapYear(0), ArgumentBuitenBereikFout);
    EXPECT_THROW(DateTime::DaysInMonth(2023, 13), ArgumentBuitenBereikFout);
}

TEST(DateTime, ComponentRangeErrors)
{
    // Each constructor case puts one component just outside its range and keeps the others valid,
    // so a throw can be traced to that component.
    EXPECT_THROW(DateTime(0, 1, 1), ArgumentBuitenBereikFout);
    EXPECT_THROW(DateTime(10000, 1, 1), ArgumentBuitenBereikFout);
    EXPECT_THROW(DateTime(2023, 0, 1), ArgumentBuitenBereikFout);
    EXPECT_THROW(DateTime(2023, 2, 29), ArgumentBuitenBereikFout);
    EXPECT_THROW(DateTime(2023, 4, 31), ArgumentBuitenBereikFout);
    EXPECT_THROW(DateTime(2023, 1, 1, 24), ArgumentBuitenBereikFout);
    EXPECT_THROW(DateTime(2023, 1, 1, 0, 60), ArgumentBuitenBereikFout);
    // Second 60 is refused, so a leap second cannot be represented.
    EXPECT_THROW(DateTime(2023, 1, 1, 0, 0, 60), ArgumentBuitenBereikFout);
    EXPECT_THROW(DateTime(2023, 1, 1, 0, 0, 0, 1000), ArgumentBuitenBereikFout);
    EXPECT_THROW(DateTime::FromTicks(-1), ArgumentBuitenBereikFout);
    EXPECT_THROW(DateTime::FromTicks(DateTime::MaxTicks + 1), ArgumentBuitenBereikFout);
    // A bad kind is reported as ArgumentFout, not as a component out of range.
    EXPECT_THROW(DateTime(2023, 1, 1, 0, 0, 0, 0, static_cast<DateTimeKind>(7)), ArgumentFout);
}

TEST(DateTime, ArithmeticOutsideTheCalendarIsAnError)
{
    EXPECT_THROW(DateTime::MaxValue().AddTicks(1), ArgumentBuitenBereikFout);
    EXPECT_THROW(DateTime::MinValue().AddTicks(-1), ArgumentBuitenBereikFout);
    EXPECT_THROW(DateTime::MinValue() - TimeSpan(1), ArgumentBuitenBereikFout);
    // Fractions count here too: half a day back is 12 hours before the first tick.
    EXPECT_THROW(DateTime::MinValue().AddDays(-0.5), ArgumentBuitenBereikFout);
    EXPECT_THROW(DateTime(9999, 12, 1).AddMonths(1), ArgumentBuitenBereikFout);
    EXPECT_THROW(DateTime(1, 1, 1).AddYears(-1), ArgumentBuitenBereikFout);
    // 120 001 months is 10 000 years and one month, far past year 9999 from any starting point.
    EXPECT_THROW(DateTime(2000, 1, 1).AddMonths(120'001), ArgumentBuitenBereikFout);
    EXPECT_THROW(DateTime(2000, 1, 1).AddYears(10'001), ArgumentBuitenBereikFout);
    // NaN gives the range error here, whereas TimeSpan::FromDays reports it as ArgumentFout.
    EXPECT_THROW(DateTime(2000, 1, 1).AddDays(std::numeric_limits<double>::quiet_NaN()), ArgumentBuitenBereikFout);
    // 1e20 days is about 8.6e31 ticks, beyond what 64 bits hold, so the size has to be checked
    // before converting to an integer.
    EXPECT_THROW(DateTime(2000, 1, 1).AddDays(1e20), ArgumentBuitenBereikFout);
    EXPECT_EQ(DateTime::MaxValue() - DateTime::MinValue(), TimeSpan(DateTime::MaxTicks));
}

TEST(DateTime, AddMonthsClampsToTheEndOfTheMonth)
{
    struct Geval {
        DateTime van;
        int maanden;
        DateTime naar;
    };
    // The day is kept if the target month has it and otherwise becomes that month's last day.
    // Going back must borrow from the year: 12 months before January 2024 is January 2023, and the
    // 13th lands in December 2022.
    const Geval gevallen[] = {
        {DateTime(2024, 1, 31), 1, DateTime(2024, 2, 29)},    {DateTime(2023, 1, 31), 1, DateTime(2023, 2, 28)},
        {DateTime(2024, 3, 31), -1, DateTime(2024, 2, 29)},   {DateTime(2024, 5, 31), 1, DateTime(2024, 6, 30)},
        {DateTime(2024, 1, 15), -13, DateTime(2022, 12, 15)}, {DateTime(2024, 12, 31), 1, DateTime(2025, 1, 31)},
        {DateTime(2024, 1, 1), -1, DateTime(2023, 12, 1)},    {DateTime(2024, 1, 1), -12, DateTime(2023, 1, 1)},
        {DateTime(2024, 1, 1), 24, DateTime(2026, 1, 1)},
    };
    for (const auto& g : gevallen) EXPECT_EQ(g.van.AddMonths(g.maanden), g.naar) << g.van << " + " << g.maanden;

    // Adding years clamps in the same way: 2025 has no 29 February, 2028 does.
    EXPECT_EQ(DateTime(2024, 2, 29).AddYears(1), DateTime(2025, 2, 28));
    EXPECT_EQ(DateTime(2024, 2, 29).AddYears(4), DateTime(2028, 2, 29));
    const DateTime metTijd = DateTime(2024, 1, 31, 13, 14, 15, 16, DateTimeKind::Utc).AddMonths(1);
    // Only the date part is clamped; the time of day comes through to the millisecond. Equality
    // ignores the kind, so the next line checks that on its own.
    EXPECT_EQ(metTijd, DateTime(2024, 2, 29, 13, 14, 15, 16));
    EXPECT_EQ(metTijd.Kind(), DateTimeKind::Utc);
}

TEST(DateTime, FractionalAddsKeepTicks)
{
    const DateTime d(2000, 1, 1);
    EXPECT_EQ(d.AddDays(0.5), DateTime(2000, 1, 1, 12));
    EXPECT_EQ(d.AddHours(-1.5), DateTime(1999, 12, 31, 22, 30));
    // 1e-4 ms is exactly one tick; millisecond rounding would lose it.
    EXPECT_EQ(d.AddMilliseconds(0.5).Ticks() - d.Ticks(), 5'000);
    EXPECT_EQ(d.AddSeconds(1e-7).Ticks() - d.Ticks(), 1);
}

TEST(DateTime, KindIsKeptButNotCompared)
{
    const DateTime utc(2020, 6, 1, 12, 0, 0, 0, DateTimeKind::Utc);
    const DateTime los(2020, 6, 1, 12, 0, 0, 0);
    EXPECT_EQ(utc, los);
    // Since equality ignores the kind, the hash must as well, or equal values could land in
    // different buckets of a hash table.
    EXPECT_EQ(HashWaarde(utc), HashWaarde(los));
    EXPECT_EQ(utc.AddHours(1).Kind(), DateTimeKind::Utc);
    EXPECT_EQ(utc.Date().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(los.SpecifyKind(DateTimeKind::Local).Kind(), DateTimeKind::Local);
    EXPECT_LT(los, los.AddTicks(1));
    EXPECT_EQ(utc.Date(), DateTime(2020, 6, 1));
    EXPECT_EQ(utc.TimeOfDay(), TimeSpan(12, 0, 0));
    // The trailing Z appears for Utc; an unspecified kind prints no suffix.
    EXPECT_EQ(utc.ToString(), "2020-06-01T12:00:00.0000000Z");
    EXPECT_EQ(los.ToString(), "2020-06-01T12:00:00.0000000");
}

TEST(DateTime, UtcNowIsUniversalAndRecent)
{
    const DateTime nu = DateTime::UtcNow();
    EXPECT_EQ(nu.Kind(), DateTimeKind::Utc);
    // The bounds are decades apart because the result depends on the machine's clock; they catch a
    // wrong epoch or unit, not small deviations.
    EXPECT_GT(nu, DateTime(2020, 1, 1));
    EXPECT_LT(nu, DateTime(2200, 1, 1));
}

} // namespace
} // namespace vdv

namespace vdv {
namespace {

TEST(DateTime, LocalConversionsInTheMachinesZone)
{
    // Lokaal is stored without a kind, and Bron only feeds the trace that a failure prints.
    struct Geval {
        const char* Zone;
        DateTime Utc;
        DateTime Lokaal;
        const char* Bron;
    };
    // gmtoff is in seconds east of Greenwich: 19800 is +5:30, -14400 is -4:00, and -17762 is -(4 *
    // 3600 + 56 * 60 + 2).
    const Geval gevallen[] = {
        {"Asia/Kolkata", DateTime(2021, 1, 15, 12, 0, 0, 0, DateTimeKind::Utc), DateTime(2021, 1, 15, 17, 30),
         "zdump: IST gmtoff=19800"},
        {"America/New_York", DateTime(2021, 7, 1, 12, 0, 0, 0, DateTimeKind::Utc), DateTime(2021, 7, 1, 8, 0),
         "zdump: EDT gmtoff=-14400"},
        {"America/New_York", DateTime(2021, 1, 15, 12, 0, 0, 0, DateTimeKind::Utc), DateTime(2021, 1, 15, 7, 0),
         "zdump: EST gmtoff=-18000"},
        // Near the start of the calendar New York keeps its mean time, zdump's first line:
        // LMT gmtoff=-17762 (-4:56:02).
        {"America/New_York", DateTime(1, 1, 1, 4, 56, 2, 0, DateTimeKind::Utc), DateTime(1, 1, 1, 0, 0),
         "zdump: LMT gmtoff=-17762"},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(std::string(g.Zone) + " " + g.Bron);
        // Must come before the first conversion; the object lives until the end of this pass, so
        // each case runs under its own zone.
        MetTijdzone zone(g.Zone);
        const DateTime lokaal = g.Utc.ToLocalTime();
        EXPECT_EQ(lokaal, g.Lokaal);
        EXPECT_EQ(lokaal.Kind(), DateTimeKind::Local);
        // A value already marked Local is left alone; a second shift would move it by the offset
        // again.
        EXPECT_EQ(lokaal.ToLocalTime(), lokaal);
        // The mark tells ToUniversalTime which way to convert: a value marked Utc comes back
        // unchanged, as the last check of the loop shows.
        const DateTime terug = g.Lokaal.SpecifyKind(DateTimeKind::Local).ToUniversalTime();
        EXPECT_EQ(terug, g.Utc);
        EXPECT_EQ(terug.Kind(), DateTimeKind::Utc);
        EXPECT_EQ(g.Utc.ToUniversalTime(), g.Utc);
    }
}

TEST(DateTime, LocalConversionsAtTheEndsOfTheCalendarAreClamped)
{
    {
        // +05:30: the last instant cannot move forward, the first cannot move back.
        MetTijdzone zone("Asia/Kolkata");
        // Adding 5:30 would run past year 9999, so the value stays at the maximum instead of
        // throwing as AddTicks does. The kind still changes to Local.
        const DateTime laatste = DateTime::MaxValue().SpecifyKind(DateTimeKind::Utc).ToLocalTime();
        EXPECT_EQ(laatste, DateTime::MaxValue());
        EXPECT_EQ(laatste.Kind(), DateTimeKind::Local);
        // No kind is set first: ToUniversalTime reads this value as local time, which the New York
        // block confirms with its shift of 4:56:02.
        const DateTime eerste = DateTime::MinValue().ToUniversalTime();
        EXPECT_EQ(eerste, DateTime::MinValue());
        EXPECT_EQ(eerste.Kind(), DateTimeKind::Utc);
    }
    {
        // West of Greenwich the same ends move freely: 9999-12-31 23:59:59.9999999 UT is
        // 18:59:59.9999999 EST, and local midnight of 1 January 1 is 04:56:02 UT.
        MetTijdzone zone("America/New_York");
        EXPECT_EQ(DateTime::MaxValue().SpecifyKind(DateTimeKind::Utc).ToLocalTime(),
                  DateTime::MaxValue() - TimeSpan::FromHours(5));
        EXPECT_EQ(DateTime::MinValue().ToUniversalTime(), DateTime(1, 1, 1, 4, 56, 2));
    }
}

} // namespace
} // namespace vdv
