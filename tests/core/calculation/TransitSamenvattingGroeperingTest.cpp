// Transit summary: categories, day buckets, filter, grouping and flattening; period ranges.
#include "core/calculation/TransitSamenvattingGroepering.h"

#include "core/base/Fouten.h"
#include "core/calculation/PeriodeBereik.h"
#include "core/time/TimeSpan.h"

#include <gtest/gtest.h>

namespace vdv {
namespace {

using G = TransitSamenvattingGroepering;

// Bucket is stored as given and not derived from lokaal, so each test must pass a bucket that fits
// its date. Moment and MomentLokaal describe the same time: a local 08:00 becomes 08:00+01:00,
// which is 07:00 universal. With one shared offset, sorting by instant and sorting by local clock
// give the same order.
TransitSamenvattingRij Rij(DateTime lokaal, DagBucket bucket, const char* frase,
                           TransitCategorie categorie = TransitCategorie::Persoonlijk)
{
    // The chart's zone is one hour ahead of universal time in these rows.
    return TransitSamenvattingRij{.Moment = DateTimeOffset(lokaal, TimeSpan::FromHours(1)),
                                  .MomentLokaal = lokaal,
                                  .Bucket = bucket,
                                  .Categorie = categorie,
                                  .Frase = frase};
}

// Reduces a group to its phrases in stored order, so one comparison checks both which rows are in
// the group and how they are sorted.
std::vector<std::string> Frases(const TransitDagGroep& g)
{
    std::vector<std::string> uit;
    for (const auto& r : g.Rijen) uit.push_back(r.Frase);
    return uit;
}

TEST(TransitSamenvattingGroepering, Category)
{
    // The flag makes no difference for the Moon, which has a category of its own. For Mars it
    // decides between Persoonlijk and Mundaan.
    EXPECT_EQ(G::CategorieVan(AstroPoint::Maan, true), TransitCategorie::Maan);
    EXPECT_EQ(G::CategorieVan(AstroPoint::Maan, false), TransitCategorie::Maan);
    EXPECT_EQ(G::CategorieVan(AstroPoint::Mars, true), TransitCategorie::Persoonlijk);
    EXPECT_EQ(G::CategorieVan(AstroPoint::Mars, false), TransitCategorie::Mundaan);
}

TEST(TransitSamenvattingGroepering, DayBucketsByCalendarDate)
{
    const DateTime vandaag(2024, 2, 28, 15, 0); // the time of day of "today" plays no part
    struct Case {
        DateTime lokaal;
        DagBucket bucket;
    };
    // The cases sit on both sides of midnight, because counting 24-hour blocks from 15:00 would go
    // wrong there. 29 February 00:00 is only nine hours after "today" yet must be Morgen, and 27
    // February 23:59 is just over fifteen hours back yet must be Verleden. With the leap day in
    // between, 1 March is two days on and 2 March is the first date in Komende.
    const Case cases[] = {
        {DateTime(2024, 2, 28, 0, 0), DagBucket::Vandaag},     {DateTime(2024, 2, 28, 23, 59), DagBucket::Vandaag},
        {DateTime(2024, 2, 29, 0, 0), DagBucket::Morgen}, // leap day
        {DateTime(2024, 3, 1, 23, 59), DagBucket::Overmorgen}, {DateTime(2024, 3, 2, 0, 0), DagBucket::Komende},
        {DateTime(2025, 1, 1, 12, 0), DagBucket::Komende},     {DateTime(2024, 2, 27, 23, 59), DagBucket::Verleden},
        {DateTime(2020, 1, 1), DagBucket::Verleden},
    };
    // All cases share this line, so the streamed local time is what tells which one failed.
    for (const auto& c : cases) EXPECT_EQ(G::BepaalDagBucket(c.lokaal, vandaag), c.bucket) << c.lokaal;
}

TEST(TransitSamenvattingGroepering, FilterKeepsOrder)
{
    // The rows share one moment and one bucket, so only the category can separate them. The two
    // personal rows stand first and last, which shows that filtering closes the gap without
    // reordering.
    const DateTime d(2024, 1, 1);
    const std::vector<TransitSamenvattingRij> rijen = {
        Rij(d, DagBucket::Vandaag, "p1", TransitCategorie::Persoonlijk),
        Rij(d, DagBucket::Vandaag, "m1", TransitCategorie::Mundaan),
        Rij(d, DagBucket::Vandaag, "l1", TransitCategorie::Maan),
        Rij(d, DagBucket::Vandaag, "p2", TransitCategorie::Persoonlijk),
    };
    // Does for a flat row list what Frases does for a group.
    auto frases = [](const std::vector<TransitSamenvattingRij>& r) {
        std::vector<std::string> uit;
        for (const auto& x : r) uit.push_back(x.Frase);
        return uit;
    };
    using V = std::vector<std::string>;
    EXPECT_EQ(frases(G::FilterOpKeuze(rijen, TransitFilterKeuze::Persoon)), (V{"p1", "p2"}));
    EXPECT_EQ(frases(G::FilterOpKeuze(rijen, TransitFilterKeuze::Planeten)), (V{"m1"}));
    EXPECT_EQ(frases(G::FilterOpKeuze(rijen, TransitFilterKeuze::Maan)), (V{"l1"}));
    EXPECT_EQ(frases(G::FilterOpKeuze(rijen, TransitFilterKeuze::Alles)), (V{"p1", "m1", "l1", "p2"}));
    // A value cast from 7 behaves like Alles: an unknown choice shows every row and does not empty
    // the list.
    EXPECT_EQ(frases(G::FilterOpKeuze(rijen, static_cast<TransitFilterKeuze>(7))), (V{"p1", "m1", "l1", "p2"}));
}

TEST(TransitSamenvattingGroepering, GroupsInFixedOrderWithCalendarDaysForTheComingDays)
{
    // The input is shuffled in bucket and in time, so the expected order has to come from
    // GroepeerPerDag itself. The Komende rows fall on three dates, 5, 7 and 9 March, and two of
    // them share the same moment.
    const std::vector<TransitSamenvattingRij> rijen = {
        Rij(DateTime(2024, 3, 9, 8, 0), DagBucket::Komende, "za-8"),
        Rij(DateTime(2024, 2, 27, 10, 0), DagBucket::Verleden, "gisteren"),
        Rij(DateTime(2024, 3, 5, 9, 0), DagBucket::Komende, "di-9"),
        Rij(DateTime(2024, 2, 28, 23, 59), DagBucket::Vandaag, "vandaag-laat"),
        Rij(DateTime(2024, 2, 28, 6, 0), DagBucket::Vandaag, "vandaag-vroeg"),
        Rij(DateTime(2024, 3, 5, 7, 0), DagBucket::Komende, "di-7"),
        Rij(DateTime(2024, 3, 7, 12, 0), DagBucket::Komende, "do-12"),
        Rij(DateTime(2024, 2, 29, 0, 0), DagBucket::Morgen, "morgen"),
        Rij(DateTime(2024, 3, 7, 12, 0), DagBucket::Komende, "do-12-b"), // same moment: input order
    };
    const auto groepen = G::GroepeerPerDag(rijen, DagGroepering::PerKalenderdag);
    // Vandaag, Morgen, three separate Komende days and Verleden make six. No row has Overmorgen,
    // and that bucket gets no empty group. The ASSERT stops the test here on a wrong size, before
    // the indexing below could run past the end.
    ASSERT_EQ(groepen.size(), 6u);
    using V = std::vector<std::string>;
    EXPECT_EQ(groepen[0].Bucket, DagBucket::Vandaag);
    EXPECT_EQ(Frases(groepen[0]), (V{"vandaag-vroeg", "vandaag-laat"}));
    // A group's first moment is that of its earliest row after sorting. Here that is 06:00,
    // although the 23:59 row comes first in the input.
    EXPECT_EQ(groepen[0].EersteMomentLokaal, DateTime(2024, 2, 28, 6, 0));
    EXPECT_EQ(groepen[1].Bucket, DagBucket::Morgen);
    EXPECT_EQ(groepen[2].Bucket, DagBucket::Komende);
    EXPECT_EQ(Frases(groepen[2]), (V{"di-7", "di-9"}));
    EXPECT_EQ(groepen[2].EersteMomentLokaal, DateTime(2024, 3, 5, 7, 0));
    // Equal moments must keep their input order, so the sort has to be stable; std::sort gives no
    // such promise.
    EXPECT_EQ(Frases(groepen[3]), (V{"do-12", "do-12-b"}));
    EXPECT_EQ(Frases(groepen[4]), (V{"za-8"}));
    EXPECT_EQ(groepen[4].EersteMomentLokaal, DateTime(2024, 3, 9, 8, 0));
    EXPECT_EQ(groepen[5].Bucket, DagBucket::Verleden); // the past comes last

    // With fixed buckets the coming days stay one group.
    const auto vast = G::GroepeerPerDag(rijen, DagGroepering::VasteBuckets);
    // The three Komende days fold into one group, so six groups become four. The other buckets are
    // unaffected by the chosen grouping.
    ASSERT_EQ(vast.size(), 4u);
    // Inside the single Komende group the rows still run by time across the days: 5 March, then 7
    // March, then 9 March.
    EXPECT_EQ(Frases(vast[2]), (V{"di-7", "di-9", "do-12", "do-12-b", "za-8"}));

    EXPECT_TRUE(G::GroepeerPerDag({}, DagGroepering::PerKalenderdag).empty());
}

TEST(TransitSamenvattingGroepering, SortsByInstantNotByLocalClock)
{
    // Two rows of the same bucket with different offsets: 10:00+02:00 is before 09:30+00:00.
    auto a = Rij(DateTime(2024, 6, 1, 9, 30), DagBucket::Vandaag, "later");
    // Replaces only Moment; MomentLokaal keeps 09:30. Rij gave both rows +01:00, and with equal
    // offsets this test could not tell the two sort keys apart.
    a.Moment = DateTimeOffset(DateTime(2024, 6, 1, 9, 30), TimeSpan::Zero());
    auto b = Rij(DateTime(2024, 6, 1, 10, 0), DagBucket::Vandaag, "eerder");
    // 10:00 at +02:00 is 08:00 universal, an hour and a half before the other row's 09:30.
    b.Moment = DateTimeOffset(DateTime(2024, 6, 1, 10, 0), TimeSpan::FromHours(2));
    const auto groepen = G::GroepeerPerDag({a, b}, DagGroepering::PerKalenderdag);
    ASSERT_EQ(groepen.size(), 1u);
    // Row b is passed second and has the later local clock, so keeping input order or sorting on
    // MomentLokaal would both give the reverse of this result.
    EXPECT_EQ(Frases(groepen[0]), (std::vector<std::string>{"eerder", "later"}));
}

TEST(TransitSamenvattingGroepering, FlatListHasAHeadingBeforeEachGroup)
{
    const std::vector<TransitSamenvattingRij> rijen = {
        Rij(DateTime(2024, 2, 28, 6, 0), DagBucket::Vandaag, "a"),
        Rij(DateTime(2024, 2, 28, 7, 0), DagBucket::Vandaag, "b"),
        Rij(DateTime(2024, 2, 20, 7, 0), DagBucket::Verleden, "c"),
    };
    const auto lijst = G::AlsLijst(G::GroepeerPerDag(rijen, DagGroepering::PerKalenderdag));
    // Two headings and three rows: each group adds one item more than it has rows.
    ASSERT_EQ(lijst.size(), 5u);
    // Checked with ASSERT because std::get throws std::bad_variant_access when the variant holds
    // another type. The heading takes its bucket and first moment from the group it precedes.
    ASSERT_TRUE(std::holds_alternative<TransitKopItem>(lijst[0]));
    EXPECT_EQ(std::get<TransitKopItem>(lijst[0]),
              (TransitKopItem{.Bucket = DagBucket::Vandaag, .EersteMomentLokaal = DateTime(2024, 2, 28, 6, 0)}));
    EXPECT_EQ(std::get<TransitSamenvattingRij>(lijst[1]).Frase, "a");
    EXPECT_EQ(std::get<TransitSamenvattingRij>(lijst[2]).Frase, "b");
    EXPECT_EQ(std::get<TransitKopItem>(lijst[3]).Bucket, DagBucket::Verleden);
    EXPECT_EQ(std::get<TransitSamenvattingRij>(lijst[4]).Frase, "c");
}

TEST(PeriodeBereik, FixedPeriodsFromStart)
{
    const TimeSpan plus2 = TimeSpan::FromHours(2);
    const DateTimeOffset start(DateTime(2024, 3, 31, 14, 30), plus2);
    struct Case {
        PeriodeKeuze keuze;
        DateTime tot;
    };
    // Months are added on the calendar, and a day that doesn't exist moves back to the last day of
    // the month: 31 March plus one month gives 30 April, plus three months 30 June. The time of
    // day stays 14:30. The value cast from 99 ends on the same date as Week, so an unknown choice
    // falls back to seven days.
    const Case cases[] = {
        {PeriodeKeuze::Week, DateTime(2024, 4, 7, 14, 30)},
        {PeriodeKeuze::Maand, DateTime(2024, 4, 30, 14, 30)}, // 31 March + 1 month
        {PeriodeKeuze::Kwartaal, DateTime(2024, 6, 30, 14, 30)},
        {PeriodeKeuze::Jaar, DateTime(2025, 3, 31, 14, 30)},
        {static_cast<PeriodeKeuze>(99), DateTime(2024, 4, 7, 14, 30)},
    };
    for (const auto& c : cases) {
        const auto b = PeriodeBereik::NaarBereik(c.keuze, std::nullopt, std::nullopt, start);
        EXPECT_TRUE(b.Van.EqualsExact(start));
        // The expected end is built with the offset of start, since a fixed period is counted from
        // there.
        EXPECT_TRUE(b.Tot.EqualsExact(DateTimeOffset(c.tot, plus2))) << b.Tot;
        EXPECT_FALSE(b.Ingekort);
    }
    // Custom bounds are ignored unless the choice is Aangepast.
    const DateTimeOffset ander(DateTime(2000, 1, 1), TimeSpan::Zero());
    EXPECT_TRUE(PeriodeBereik::NaarBereik(PeriodeKeuze::Week, ander, ander, start).Van.EqualsExact(start));
    // 29 February + 1 year is 28 February.
    const DateTimeOffset schrikkel(DateTime(2024, 2, 29, 8, 0), TimeSpan::Zero());
    EXPECT_EQ(PeriodeBereik::NaarBereik(PeriodeKeuze::Jaar, std::nullopt, std::nullopt, schrikkel).Tot.KlokTijd(),
              DateTime(2025, 2, 28, 8, 0));
}

TEST(PeriodeBereik, CustomRanges)
{
    const DateTimeOffset start(DateTime(2024, 5, 10, 9, 0), TimeSpan::FromHours(2));
    // These bounds carry +01:00 while start has +02:00. The expected ends below are written with
    // the offset of whichever bound they are counted from.
    const DateTimeOffset van(DateTime(2000, 1, 1), TimeSpan::FromHours(1));
    const DateTimeOffset tot(DateTime(2010, 1, 1), TimeSpan::FromHours(1));

    // Ten years are cut to 1825 days: 1 January 2000 + 1825 days is 30 December 2004.
    const auto lang = PeriodeBereik::NaarBereik(PeriodeKeuze::Aangepast, van, tot, start);
    EXPECT_TRUE(lang.Van.EqualsExact(van));
    // From 1 January 2000 to 1 January 2004 is 366 + 3 * 365 = 1461 days. The remaining 364 days
    // lead to 30 December, because 2004 is a leap year as well.
    EXPECT_TRUE(lang.Tot.EqualsExact(DateTimeOffset(DateTime(2004, 12, 30), TimeSpan::FromHours(1))));
    EXPECT_TRUE(lang.Ingekort);

    // Exactly 1825 days is not cut.
    const auto precies = PeriodeBereik::NaarBereik(PeriodeKeuze::Aangepast, van, van.AddDays(1825), start);
    EXPECT_FALSE(precies.Ingekort);

    // Neither bound: the week from start.
    const auto geen = PeriodeBereik::NaarBereik(PeriodeKeuze::Aangepast, std::nullopt, std::nullopt, start);
    EXPECT_TRUE(geen.Van.EqualsExact(start));
    EXPECT_TRUE(geen.Tot.EqualsExact(start.AddDays(7)));

    // A start without an end: the week from that start, not from today.
    const auto alleenVan = PeriodeBereik::NaarBereik(PeriodeKeuze::Aangepast, van, std::nullopt, start);
    EXPECT_TRUE(alleenVan.Van.EqualsExact(van));
    EXPECT_TRUE(alleenVan.Tot.EqualsExact(DateTimeOffset(DateTime(2000, 1, 8), TimeSpan::FromHours(1))));
    // An end that is filled in by default does not count as a cut.
    EXPECT_FALSE(alleenVan.Ingekort);

    // An end without a start runs from start.
    const DateTimeOffset later(DateTime(2024, 6, 1), TimeSpan::FromHours(2));
    const auto alleenTot = PeriodeBereik::NaarBereik(PeriodeKeuze::Aangepast, std::nullopt, later, start);
    EXPECT_TRUE(alleenTot.Van.EqualsExact(start));
    EXPECT_TRUE(alleenTot.Tot.EqualsExact(later));

    // An end before the start is refused, also when it only lies earlier as an instant.
    EXPECT_THROW(PeriodeBereik::NaarBereik(PeriodeKeuze::Aangepast, tot, van, start), ArgumentFout);
    // The missing start is first filled in with start, in 2024, and only then compared with the
    // end in 2000. The order check therefore has to run after the defaults are applied.
    EXPECT_THROW(PeriodeBereik::NaarBereik(PeriodeKeuze::Aangepast, std::nullopt, van, start), ArgumentFout);
    // 09:45 at +03:00 is 06:45 universal and start is 07:00 universal. The end lies fifteen
    // minutes before the start, though its clock reads 45 minutes later.
    const DateTimeOffset kwartierEerder(DateTime(2024, 5, 10, 9, 45), TimeSpan::FromHours(3));
    EXPECT_THROW(PeriodeBereik::NaarBereik(PeriodeKeuze::Aangepast, start, kwartierEerder, start), ArgumentFout);
    // Start and end at the same instant is an empty range, not an error.
    EXPECT_NO_THROW(PeriodeBereik::NaarBereik(PeriodeKeuze::Aangepast, start, start, start));
}

} // namespace
} // namespace vdv
