/*
 * Checks a clock reading combined with its offset from universal time. The universal instant is
 * the clock minus the offset, and both must stay inside the calendar, so many cases sit one step
 * either side of a limit. Ordering, equality and hashing go by the instant, while text, calendar
 * fields and month arithmetic go by the clock. Later cases cover Unix time, use as record fields
 * and conversion to the machine's own zone.
 */
#include "core/base/Fouten.h"
#include "core/time/Tijd.h"

#include <gtest/gtest.h>

namespace vdv {
namespace {

TEST(DateTimeOffset, OffsetMustBeWholeMinutesWithinFourteenHours)
{
    const DateTime klok(2020, 1, 1, 12, 0);
    EXPECT_NO_THROW(DateTimeOffset(klok, TimeSpan::FromMinutes(330))); // +05:30
    EXPECT_NO_THROW(DateTimeOffset(klok, TimeSpan::FromHours(14)));
    EXPECT_NO_THROW(DateTimeOffset(klok, TimeSpan::FromHours(-14)));
    EXPECT_THROW(DateTimeOffset(klok, TimeSpan::FromSeconds(30)), ArgumentFout);
    // One tick is 100 ns, the smallest possible departure from a whole minute.
    EXPECT_THROW(DateTimeOffset(klok, TimeSpan(1)), ArgumentFout);
    // 841 minutes is a whole number of minutes, so it passes the minute rule and fails on range
    // alone, hence the other exception type.
    EXPECT_THROW(DateTimeOffset(klok, TimeSpan::FromMinutes(14 * 60 + 1)), ArgumentBuitenBereikFout);
    EXPECT_THROW(DateTimeOffset(klok, TimeSpan::FromMinutes(-14 * 60 - 1)), ArgumentBuitenBereikFout);
    // The +01:00 value itself is valid; the throw comes from ToOffset, which holds its argument to
    // the same fourteen hours.
    EXPECT_THROW(DateTimeOffset(klok, TimeSpan::FromHours(1)).ToOffset(TimeSpan::FromHours(15)),
                 ArgumentBuitenBereikFout);
    // Amsterdam mean time (+00:19:32) is not a whole number of minutes.
    EXPECT_THROW(DateTimeOffset(1937, 3, 1, 12, 0, 0, TimeSpan(0, 19, 32)), ArgumentFout);
}

TEST(DateTimeOffset, UniversalInstantMustBeInRange)
{
    // 0001-01-01 00:00+01:00 is 31 December of year 0 in universal time.
    EXPECT_THROW(DateTimeOffset(DateTime::MinValue(), TimeSpan::FromHours(1)), ArgumentBuitenBereikFout);
    // Subtracting -1 hour moves the instant forward to 01:00 universal time, which exists.
    EXPECT_NO_THROW(DateTimeOffset(DateTime::MinValue(), TimeSpan::FromHours(-1)));
    // The mirror image: the instant would be an hour past the last tick of year 9999.
    EXPECT_THROW(DateTimeOffset(DateTime::MaxValue(), TimeSpan::FromHours(-1)), ArgumentBuitenBereikFout);
    EXPECT_NO_THROW(DateTimeOffset(DateTime::MaxValue(), TimeSpan::FromHours(1)));
    // The clock of another zone can fall out of range too.
    EXPECT_THROW(DateTimeOffset::MinValue().ToOffset(TimeSpan::FromHours(-1)), ArgumentBuitenBereikFout);
    EXPECT_THROW(DateTimeOffset(DateTime::MaxValue(), TimeSpan::Zero()).AddTicks(1), ArgumentBuitenBereikFout);
}

TEST(DateTimeOffset, UtcClockNeedsOffsetZero)
{
    const DateTime utc(2020, 1, 1, 12, 0, 0, 0, DateTimeKind::Utc);
    // A clock already marked Utc contradicts any offset but zero.
    EXPECT_THROW(DateTimeOffset(utc, TimeSpan::FromHours(1)), ArgumentFout);
    const DateTimeOffset d(utc, TimeSpan::Zero());
    // The clock part drops its Utc mark, since the offset now carries that information; only
    // UtcDateTime() sets it again.
    EXPECT_EQ(d.KlokTijd().Kind(), DateTimeKind::Unspecified);
    EXPECT_EQ(d.UtcDateTime().Kind(), DateTimeKind::Utc);
}

TEST(DateTimeOffset, InstantsCompareAcrossOffsets)
{
    // Three clocks for one instant: 12:00 - 2 h = 11:00 - 1 h = 10:00 universal time.
    const DateTimeOffset amsterdam(2024, 3, 31, 12, 0, 0, TimeSpan::FromHours(2));
    const DateTimeOffset londen(2024, 3, 31, 11, 0, 0, TimeSpan::FromHours(1));
    const DateTimeOffset utc(2024, 3, 31, 10, 0, 0, TimeSpan::Zero());
    EXPECT_EQ(amsterdam, londen);
    EXPECT_EQ(amsterdam, utc);
    // EqualsExact also compares the offset, so it holds only once utc has been moved to +02:00.
    EXPECT_FALSE(amsterdam.EqualsExact(utc));
    EXPECT_TRUE(amsterdam.EqualsExact(utc.ToOffset(TimeSpan::FromHours(2))));
    // Values that compare equal must hash equal, so the hash cannot depend on the offset.
    EXPECT_EQ(HashWaarde(amsterdam), HashWaarde(utc));
    EXPECT_EQ(amsterdam.UtcDateTime(), DateTime(2024, 3, 31, 10, 0));
    EXPECT_EQ(amsterdam.KlokTijd(), DateTime(2024, 3, 31, 12, 0));
    EXPECT_EQ(amsterdam.Hour(), 12);
    EXPECT_EQ(amsterdam.DayOfWeek(), 0); // Easter Sunday 2024
    EXPECT_EQ(amsterdam.Ticks() - amsterdam.UtcTicks(), TimeSpan::FromHours(2).Ticks());
    EXPECT_LT(utc, utc.AddMinutes(1));
    EXPECT_EQ(amsterdam.AddHours(3) - utc, TimeSpan::FromHours(3));
    // Month arithmetic works on the clock and keeps the offset: 31 March plus one month is clamped
    // to 30 April, still 12:00 at +02:00.
    EXPECT_EQ(amsterdam.AddMonths(1).Offset(), TimeSpan::FromHours(2));
    EXPECT_EQ(amsterdam.AddMonths(1).KlokTijd(), DateTime(2024, 4, 30, 12, 0));

    const DateTimeOffset india(2024, 3, 31, 15, 30, 0, TimeSpan::FromMinutes(330));
    EXPECT_EQ(india, utc);
    EXPECT_EQ(india.ToUniversalTime().Hour(), 10);
    EXPECT_EQ(india.ToString(), "2024-03-31T15:30:00.0000000+05:30");
    // -210 minutes is -(3 h 30 min). Flooring the hours would print -04:30, so the sign has to be
    // split off before dividing.
    EXPECT_EQ(DateTimeOffset(2024, 1, 1, 0, 0, 0, TimeSpan::FromMinutes(-210)).ToString(),
              "2024-01-01T00:00:00.0000000-03:30");
}

TEST(DateTimeOffset, UnixTime)
{
    // date -u -d @946684800 -> Sat Jan  1 00:00:00 UTC 2000
    EXPECT_EQ(DateTimeOffset::FromUnixTimeSeconds(946'684'800), DateTimeOffset(2000, 1, 1, 0, 0, 0, TimeSpan::Zero()));
    EXPECT_EQ(DateTimeOffset(2000, 1, 1, 1, 0, 0, TimeSpan::FromHours(1)).ToUnixTimeSeconds(), 946'684'800);
    EXPECT_EQ(DateTimeOffset::FromUnixTimeMilliseconds(-1).UtcDateTime(),
              DateTime(1969, 12, 31, 23, 59, 59, 999, DateTimeKind::Utc));
    // Half a second before the epoch is second -1 (floor), millisecond -500.
    const DateTimeOffset vlakVoor(1969, 12, 31, 23, 59, 59, 500, TimeSpan::Zero());
    // Truncating -0.5 s toward zero would give 0 and put this instant in the same second as the
    // epoch.
    EXPECT_EQ(vlakVoor.ToUnixTimeSeconds(), -1);
    EXPECT_EQ(vlakVoor.ToUnixTimeMilliseconds(), -500);
    // -62135596800 is 0001-01-01, 253402300799 is 9999-12-31 23:59:59.
    EXPECT_EQ(DateTimeOffset::FromUnixTimeSeconds(-62'135'596'800).UtcTicks(), 0);
    EXPECT_EQ(DateTimeOffset::FromUnixTimeSeconds(253'402'300'799).Year(), 9999);
    EXPECT_THROW(DateTimeOffset::FromUnixTimeSeconds(-62'135'596'801), ArgumentBuitenBereikFout);
    EXPECT_THROW(DateTimeOffset::FromUnixTimeSeconds(253'402'300'800), ArgumentBuitenBereikFout);
    // The first millisecond of year 10000; the next line takes the one just before it.
    EXPECT_THROW(DateTimeOffset::FromUnixTimeMilliseconds(253'402'300'800'000), ArgumentBuitenBereikFout);
    EXPECT_EQ(DateTimeOffset::FromUnixTimeMilliseconds(253'402'300'799'999).Millisecond(), 999);
}

} // namespace
} // namespace vdv

#include "core/base/Record.h"

namespace vdv {
namespace {

// VDV_RECORD names the fields again in declaration order, and the text expected below follows that
// order.
struct Afspraak {
    DateTime Begin;
    DateTimeOffset Moment;
    TimeSpan Duur;
    VDV_RECORD(Afspraak, Begin, Moment, Duur)
};

TEST(DateTimeOffset, TimeTypesWorkAsRecordFields)
{
    const Afspraak a{DateTime(2024, 1, 2, 3, 4, 5), DateTimeOffset(2024, 1, 2, 3, 4, 5, TimeSpan::FromHours(1)),
                     TimeSpan::FromMinutes(90)};
    Afspraak b = a;
    EXPECT_EQ(a, b);
    EXPECT_EQ(HashWaarde(a), HashWaarde(b));
    // A change in one field, here 90 to 91 minutes, is enough to make two records unequal.
    b.Duur = TimeSpan::FromMinutes(91);
    EXPECT_NE(a, b);
    EXPECT_EQ(a.ToString(),
              "Afspraak { Begin = 2024-01-02T03:04:05.0000000, Moment = 2024-01-02T03:04:05.0000000+01:00, "
              "Duur = 01:30:00 }");
}

TEST(DateTimeOffset, LocalTimeIsTheSameInstant)
{
    // The test sets no time zone, so it asserts only what must hold on any machine: the same
    // instant, and an offset of whole minutes as the constructor demands.
    const DateTimeOffset utc(2021, 1, 15, 12, 0, 0, TimeSpan::Zero());
    const DateTimeOffset lokaal = utc.ToLocalTime();
    EXPECT_EQ(lokaal, utc);
    EXPECT_EQ(lokaal.Offset().Ticks() % TimeSpan::TicksPerMinute, 0);
}

} // namespace
} // namespace vdv
