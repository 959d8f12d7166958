// The moon dates of a year against independent references: the phases of 2024 as a
// direct search on swetest's positions finds them (the elongation sampled every 6 hours and
// bisected to a second; they agree with the US Naval Observatory's table to the minute),
// the eclipses as swetest's -solecl and -lunecl report them (greatest eclipse, kind), and
// the void-of-course periods against a direct search on library positions (hourly samples,
// each crossing bisected) and a few periods found with swetest the same way.
#include "services/astronomie/MaandatumsBerekening.h"

#include "core/base/Fouten.h"
#include "services/ephemeris/DoorgeefEfemeride.h"
#include "services/zoeken/ZoekTestOmgeving.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace vdv {
namespace {

using F = MaanKwartaalFase;
using test::SecondenVerschil;
using test::Utc;

// Adds nothing to its base. The separate type gives these tests a suite name of their own, and
// they reach Service() and logger_ through the base.
class MaandatumsBerekeningTest : public test::ZoekTest {};

// A moment to the minute as a plain aggregate, so that a table row can be written as bare numbers
// in braces. Moment() reads them as UT with zero seconds, which is why comparisons against it must
// allow for the rounding of the reference.
struct Minuut {
    int J, M, D, U, Mi;
    DateTimeOffset Moment() const { return Utc(J, M, D, U, Mi); }
};

// The result is matched to the table by position, so this checks the order and the number of
// phases as well as the kind and moment. A phase too many or too few stops the test before any row
// is compared.
TEST_F(MaandatumsBerekeningTest, ThePhasesOf2024ToTheMinute)
{
    // The numbers stand directly in the row instead of in a nested Minuut, which keeps two phases
    // on one line of the table. Soort follows the cycle last quarter, new, first quarter, full,
    // starting where January 2024 happens to start.
    struct Fase {
        int J, M, D, U, Mi;
        F Soort;
    };
    // The direct search on swetest 2.10 (/usr/share/libswe/ephe), rounded to the minute (UT).
    const Fase verwacht[] = {
        {2024, 1, 4, 3, 30, F::LaatstKwartier},    {2024, 1, 11, 11, 57, F::NieuweMaan},
        {2024, 1, 18, 3, 53, F::EersteKwartier},   {2024, 1, 25, 17, 54, F::VolleMaan},
        {2024, 2, 2, 23, 18, F::LaatstKwartier},   {2024, 2, 9, 22, 59, F::NieuweMaan},
        {2024, 2, 16, 15, 1, F::EersteKwartier},   {2024, 2, 24, 12, 30, F::VolleMaan},
        {2024, 3, 3, 15, 23, F::LaatstKwartier},   {2024, 3, 10, 9, 0, F::NieuweMaan},
        {2024, 3, 17, 4, 11, F::EersteKwartier},   {2024, 3, 25, 7, 0, F::VolleMaan},
        {2024, 4, 2, 3, 15, F::LaatstKwartier},    {2024, 4, 8, 18, 21, F::NieuweMaan},
        {2024, 4, 15, 19, 13, F::EersteKwartier},  {2024, 4, 23, 23, 49, F::VolleMaan},
        {2024, 5, 1, 11, 27, F::LaatstKwartier},   {2024, 5, 8, 3, 22, F::NieuweMaan},
        {2024, 5, 15, 11, 48, F::EersteKwartier},  {2024, 5, 23, 13, 53, F::VolleMaan},
        {2024, 5, 30, 17, 13, F::LaatstKwartier},  {2024, 6, 6, 12, 38, F::NieuweMaan},
        {2024, 6, 14, 5, 18, F::EersteKwartier},   {2024, 6, 22, 1, 8, F::VolleMaan},
        {2024, 6, 28, 21, 53, F::LaatstKwartier},  {2024, 7, 5, 22, 57, F::NieuweMaan},
        {2024, 7, 13, 22, 49, F::EersteKwartier},  {2024, 7, 21, 10, 17, F::VolleMaan},
        {2024, 7, 28, 2, 52, F::LaatstKwartier},   {2024, 8, 4, 11, 13, F::NieuweMaan},
        {2024, 8, 12, 15, 19, F::EersteKwartier},  {2024, 8, 19, 18, 26, F::VolleMaan},
        {2024, 8, 26, 9, 26, F::LaatstKwartier},   {2024, 9, 3, 1, 56, F::NieuweMaan},
        {2024, 9, 11, 6, 6, F::EersteKwartier},    {2024, 9, 18, 2, 34, F::VolleMaan},
        {2024, 9, 24, 18, 50, F::LaatstKwartier},  {2024, 10, 2, 18, 49, F::NieuweMaan},
        {2024, 10, 10, 18, 55, F::EersteKwartier}, {2024, 10, 17, 11, 26, F::VolleMaan},
        {2024, 10, 24, 8, 3, F::LaatstKwartier},   {2024, 11, 1, 12, 47, F::NieuweMaan},
        {2024, 11, 9, 5, 55, F::EersteKwartier},   {2024, 11, 15, 21, 29, F::VolleMaan},
        {2024, 11, 23, 1, 28, F::LaatstKwartier},  {2024, 12, 1, 6, 21, F::NieuweMaan},
        {2024, 12, 8, 15, 27, F::EersteKwartier},  {2024, 12, 15, 9, 2, F::VolleMaan},
        {2024, 12, 22, 22, 18, F::LaatstKwartier}, {2024, 12, 30, 22, 27, F::NieuweMaan},
    };
    // The range runs from midnight to midnight, a whole calendar year. The last phase, 30 December
    // 22:27, lies well inside it, so the count doesn't depend on how the search treats a phase
    // exactly on a limit.
    const auto fasen = MaandatumsBerekening::Fasen(Service(), Utc(2024, 1, 1), Utc(2025, 1, 1));
    // This has to be an ASSERT: the loop below uses one index for both lists, and a longer result
    // would read past the end of the table.
    ASSERT_EQ(fasen.size(), std::size(verwacht));
    for (std::size_t i = 0; i < fasen.size(); ++i) {
        const Fase& v = verwacht[i];
        EXPECT_EQ(fasen[i].Fase, v.Soort) << i;
        // Shown to the minute: within half a minute of the reference's minute.
        EXPECT_LE(SecondenVerschil(fasen[i].Moment, Utc(v.J, v.M, v.D, v.U, v.Mi)), 30.5) << fasen[i].Moment;
        // The longitude is checked at the moment the search itself found, not at the table's
        // rounded minute. The Moon moves about 0.00015° a second, so 1e-6° corresponds to less
        // than a hundredth of a second: the longitude must belong to that exact moment and can't
        // come from a neighbouring sample.
        EXPECT_NEAR(fasen[i].MaanLengte, test::Bibliotheek(1, fasen[i].Moment).first, 1e-6) << i;
    }
}

// Two checks with one table. First a narrow window around each eclipse tests kind and greatest
// moment separately, so a failure names its eclipse; then a whole year in one search tests that
// nothing is added, lost or out of order.
TEST_F(MaandatumsBerekeningTest, EclipsesAtTheirGreatestEclipseOfTheKindTheLibraryReports)
{
    // Zon is true for a solar and false for a lunar eclipse. It is needed beside Soort because a
    // kind such as Totaal or Partieel can belong to either.
    struct Eclips {
        Minuut Maximum;
        bool Zon;
        EclipsSoort Soort;
    };
    // swetest -solecl / -lunecl (UT), rounded to the minute. The five before 2024 are the
    // ones a rule on the Moon's latitude at the syzygy gets wrong.
    const Eclips verwacht[] = {
        {{2019, 7, 16, 21, 31}, false, EclipsSoort::Partieel},  // 21:30:43
        {{2021, 6, 10, 10, 42}, true, EclipsSoort::Ringvormig}, // 10:41:56
        {{2021, 11, 19, 9, 3}, false, EclipsSoort::Partieel},   // 09:02:56
        {{2021, 12, 4, 7, 33}, true, EclipsSoort::Totaal},      // 07:33:28
        {{2024, 3, 25, 7, 13}, false, EclipsSoort::Penumbraal}, // 07:12:53
        {{2024, 4, 8, 18, 17}, true, EclipsSoort::Totaal},      // 18:17:20
        {{2024, 9, 18, 2, 44}, false, EclipsSoort::Partieel},   // 02:44:18
        {{2024, 10, 2, 18, 45}, true, EclipsSoort::Ringvormig}, // 18:45:04
    };
    // The window reaches three days to each side. A solar and a lunar eclipse in one season are
    // about two weeks apart, so six days can hold one eclipse and no neighbour, and exactly one
    // result is required.
    for (const Eclips& v : verwacht) {
        const DateTimeOffset maximum = v.Maximum.Moment();
        const auto gevonden = MaandatumsBerekening::Eclipsen(Service(), maximum.AddDays(-3), maximum.AddDays(3));
        // Stops here on an empty result, because the lines below read gevonden[0].
        ASSERT_EQ(gevonden.size(), 1u) << maximum;
        EXPECT_EQ(gevonden[0].IsZon, v.Zon) << maximum;
        EXPECT_EQ(gevonden[0].Soort, v.Soort) << maximum;
        // Rounding the reference to the minute moves it by up to 30 seconds, and half a second is
        // left for the search itself. For example 21:30:43 stands in the table as 21:31, so an
        // exact result is already 17 seconds away.
        EXPECT_LE(SecondenVerschil(gevonden[0].Maximum, maximum), 30.5) << gevonden[0].Maximum;
    }

    // A whole year: the four of 2024 in order, nothing else.
    const auto jaar = MaandatumsBerekening::Eclipsen(Service(), Utc(2024, 1, 1), Utc(2025, 1, 1));
    // The count also guards the index 4 + i below: the 2024 eclipses are rows 4 to 7 of the table,
    // its last four. A row inserted before them, or one added out of time order, means changing
    // that 4.
    ASSERT_EQ(jaar.size(), 4u);
    for (std::size_t i = 0; i < jaar.size(); ++i)
        EXPECT_LE(SecondenVerschil(jaar[i].Maximum, verwacht[4 + i].Maximum.Moment()), 30.5) << i;
}

// The void-of-course periods of January 2024 by a direct search: hourly library positions of
// the Moon and the six planets, every crossing of an aspect angle or a sign boundary bisected
// to a second; a period runs from the last aspect of a sign stay to the next entry.
std::vector<std::pair<DateTimeOffset, DateTimeOffset>> DirecteVoc(const DateTimeOffset& van, const DateTimeOffset& tot)
{
    // The library's body numbers: 0 is the Sun, 2 to 6 are Mercury to Saturn. Number 1 is left out
    // because it is the Moon itself, whose aspects are being sought.
    const int planeten[] = {0, 2, 3, 4, 5, 6};
    const auto maan = [](const DateTimeOffset& t) { return test::Bibliotheek(1, t).first; };
    // How far the Moon is ahead of body p, from 0 up to 360 degrees. Adding 720 keeps the argument
    // of fmod positive, since fmod keeps the sign of its argument: the Moon at 10° and the body at
    // 350° give -340 + 720 = 380, so 20°.
    const auto hoek = [&](const DateTimeOffset& t, int p) {
        return std::fmod(maan(t) - test::Bibliotheek(p, t).first + 720.0, 360.0);
    };
    // Narrows the bracket from a to b around one change. The condition voorbij must be false at a,
    // true at b and switch once between them; otherwise the result means nothing. An hour takes 12
    // halvings to get below a second (3600 / 4096 = 0.88).
    const auto halveer = [](DateTimeOffset a, DateTimeOffset b, const auto& voorbij) {
        while (b - a > TimeSpan::FromSeconds(1)) {
            const DateTimeOffset m = a.AddTicks((b - a).Ticks() / 2);
            (voorbij(m) ? b : a) = m;
        }
        // The middle of a bracket of at most one second, so the crossing is no more than about
        // half a second away.
        return a.AddTicks((b - a).Ticks() / 2);
    };
    std::vector<std::pair<DateTimeOffset, DateTimeOffset>> uit;
    // The start of the sign stay in progress. It stays empty until the first entry is seen,
    // because the search begins somewhere inside a stay whose start is unknown.
    std::optional<DateTimeOffset> verblijf;
    // The latest aspect of the current stay, or empty while there has been none.
    std::optional<DateTimeOffset> laatste;
    // In one hour the Moon moves little more than half a degree. A step can therefore hold at most
    // one sign boundary and, for a given planet, one aspect angle, which is what the single
    // bisection for each relies on.
    const TimeSpan stap = TimeSpan::FromHours(1);
    // The Moon needs a little over two and a half days at most for a sign. Starting three days
    // early means that the entry into the stay under way at van has been seen, so the first period
    // in the range gets its true start. The last step ends no later than tot, so a period that
    // ends after tot isn't reported.
    for (DateTimeOffset t = van.AddDays(-3); t + stap <= tot; t += stap) {
        const DateTimeOffset t2 = t + stap;
        const int teken = static_cast<int>(maan(t) / 30.0);
        std::optional<DateTimeOffset> intrede;
        // Tests for a different sign, not a higher one, so that the step from sign 11 (Pisces)
        // back to 0 (Aries) counts as an entry too.
        if (static_cast<int>(maan(t2) / 30.0) != teken)
            intrede =
                halveer(t, t2, [&](const DateTimeOffset& m) { return static_cast<int>(maan(m) / 30.0) != teken; });
        std::vector<DateTimeOffset> aspecten;
        for (int p : planeten) {
            const double a0 = hoek(t, p);
            // The angle gained in this hour. The Moon outruns these planets, so the gain is
            // positive, and adding 360 before fmod carries it across the full circle: from 359.8°
            // to 0.3° gives -359.5 + 360 = 0.5°.
            const double beweging = std::fmod(hoek(t2, p) - a0 + 360.0, 360.0);
            // Sextile, square and trine occur on both sides of the circle, hence 60 with 300, 90
            // with 270 and 120 with 240. Conjunction and opposition need one angle each.
            for (double doel : {0.0, 60.0, 90.0, 120.0, 180.0, 240.0, 270.0, 300.0}) {
                const double afstand = std::fmod(doel - a0 + 360.0, 360.0);
                // The aspect falls in this step when the angle still to go is no more than the
                // angle gained. From 59.8° with a gain of 0.5°, the target 60° is 0.2° away and
                // counts, while 90° is 30.2° away and doesn't. A distance of exactly 0 is skipped
                // because the step that ended there has already counted it.
                if (afstand > 0.0 && afstand <= beweging)
                    aspecten.push_back(halveer(t, t2, [&](const DateTimeOffset& m) {
                        // Measured from the angle at the start of the step, so the value climbs
                        // from 0 without a jump at 360°. Comparing the raw angle with the target
                        // would break the single switch that halveer needs, for instance at a
                        // conjunction.
                        return std::fmod(hoek(m, p) - a0 + 360.0, 360.0) >= afstand;
                    }));
            }
        }
        // The aspects are in order of planet, not of time, so the latest is picked by comparison.
        // Those at or after a sign entry are held back here, as they belong to the next stay.
        for (const DateTimeOffset& a : aspecten)
            if ((!intrede || a < *intrede) && (!laatste || a > *laatste)) laatste = a;
        if (intrede) {
            // The first entry found has no known stay before it and closes no period, and a stay
            // that ended by van lies outside the range. If the stay held no aspect, the period
            // starts at the entry into the sign: the Moon was void of course throughout.
            if (verblijf && *intrede > van)
                uit.emplace_back(laatste && *laatste > *verblijf ? *laatste : *verblijf, *intrede);
            verblijf = intrede;
            // Must come after the period is stored and before the loop below. An aspect from the
            // old sign that survived would become the start of a period in the new one.
            laatste.reset();
            // Picks up aspects made in the same hour but after the entry. The next step starts at
            // t2 and wouldn't see them again.
            for (const DateTimeOffset& a : aspecten)
                if (a >= *intrede && (!laatste || a > *laatste)) laatste = a;
        }
    }
    return uit;
}

// Compares the program's search with DirecteVoc over the same month, then checks separately that
// the sign reported for a period is the one the Moon is leaving.
TEST_F(MaandatumsBerekeningTest, VoidOfCourseAgreesWithADirectSearchToTheMinute)
{
    const DateTimeOffset van = Utc(2024, 1, 1);
    const DateTimeOffset tot = Utc(2024, 2, 1);
    const auto direct = DirecteVoc(van, tot);
    const auto voc = MaandatumsBerekening::VoidOfCourse(Service(), van, tot);
    // Both lists are in time order and compared by index, so one missing period would shift the
    // rest. The test stops here instead of reporting a series of misleading differences.
    ASSERT_EQ(voc.size(), direct.size());
    for (std::size_t i = 0; i < voc.size(); ++i) {
        // Two seconds is far tighter than the half minute used for the tables: DirecteVoc isn't
        // rounded to the minute, and its own error is about half a second.
        EXPECT_LE(SecondenVerschil(voc[i].Begin, direct[i].first), 2.0) << voc[i].Begin << " " << direct[i].first;
        EXPECT_LE(SecondenVerschil(voc[i].Einde, direct[i].second), 2.0) << voc[i].Einde << " " << direct[i].second;
        // Planeet is optional, but in this month a value is required for each period, so the
        // aspect that opened it must be named.
        ASSERT_TRUE(voc[i].Planeet.has_value());
        EXPECT_LT(voc[i].Begin, voc[i].Einde);
    }
    // The sign the Moon leaves: where it stands a minute before the end, and not a minute after.
    for (const VocPeriode& v : voc) {
        // Relies on the sign enumeration running from 0 for Aries in zodiac order, the same number
        // as longitude / 30 cut off. A minute is well beyond the two seconds allowed above, so a
        // small error in the end can't put the probe on the wrong side of the boundary.
        EXPECT_EQ(static_cast<int>(v.Teken),
                  static_cast<int>(test::Bibliotheek(1, v.Einde.AddMinutes(-1)).first / 30.0))
            << v.Einde;
        EXPECT_NE(static_cast<int>(v.Teken), static_cast<int>(test::Bibliotheek(1, v.Einde.AddMinutes(1)).first / 30.0))
            << v.Einde;
    }
}

// Every period of 2024 as the same direct search finds it on swetest's positions (hourly
// samples, every crossing bisected to a second; UT, to the second).
TEST_F(MaandatumsBerekeningTest, TheVoidOfCoursePeriodsOf2024AsSwetestGivesThem)
{
    // Seconds are kept here because some periods last less than a minute: the one of 20 January
    // runs from 13:57:09 to 13:57:57. Rounded to the minute it would have a misleading length.
    struct Seconde {
        int J, M, D, U, Mi, S;
        DateTimeOffset Moment() const { return Utc(J, M, D, U, Mi, S); }
    };
    struct Periode {
        Seconde Begin, Einde;
    };
    // The rows are in time order without gaps in the sequence of signs, and are matched by index.
    // A period belongs to the year by its end, so the last row closes on 30 December and the stay
    // that begins there has no row. Some starts can be checked against the phases: 11 January
    // 11:57:24 is the New Moon, the Moon's conjunction with the Sun.
    const Periode verwacht[] = {
        {{2024, 1, 2, 22, 13, 5}, {2024, 1, 3, 0, 46, 47}},
        {{2024, 1, 4, 22, 24, 36}, {2024, 1, 5, 12, 39, 27}},
        {{2024, 1, 6, 19, 12, 14}, {2024, 1, 7, 21, 8, 26}},
        {{2024, 1, 9, 18, 24, 35}, {2024, 1, 10, 1, 33, 21}},
        {{2024, 1, 11, 11, 57, 24}, {2024, 1, 12, 3, 1, 19}},
        {{2024, 1, 13, 7, 31, 40}, {2024, 1, 14, 3, 29, 2}},
        {{2024, 1, 15, 20, 47, 5}, {2024, 1, 16, 4, 48, 33}},
        {{2024, 1, 18, 3, 52, 36}, {2024, 1, 18, 8, 11, 58}},
        {{2024, 1, 20, 13, 57, 9}, {2024, 1, 20, 13, 57, 57}},
        {{2024, 1, 22, 20, 39, 54}, {2024, 1, 22, 21, 50, 49}},
        {{2024, 1, 24, 1, 44, 3}, {2024, 1, 25, 7, 36, 36}},
        {{2024, 1, 25, 20, 46, 17}, {2024, 1, 27, 19, 11, 16}},
        {{2024, 1, 29, 11, 37, 43}, {2024, 1, 30, 8, 4, 12}},
        {{2024, 2, 1, 9, 3, 10}, {2024, 2, 1, 20, 36, 52}},
        {{2024, 2, 4, 3, 24, 20}, {2024, 2, 4, 6, 28, 0}},
        {{2024, 2, 5, 11, 55, 16}, {2024, 2, 6, 12, 8, 36}},
        {{2024, 2, 8, 7, 52, 22}, {2024, 2, 8, 13, 59, 24}},
        {{2024, 2, 9, 22, 59, 10}, {2024, 2, 10, 13, 42, 26}},
        {{2024, 2, 12, 12, 31, 26}, {2024, 2, 12, 13, 25, 48}},
        {{2024, 2, 14, 10, 20, 31}, {2024, 2, 14, 15, 2, 15}},
        {{2024, 2, 16, 15, 0, 56}, {2024, 2, 16, 19, 39, 28}},
        {{2024, 2, 19, 3, 20, 39}, {2024, 2, 19, 3, 24, 51}},
        {{2024, 2, 19, 22, 0, 22}, {2024, 2, 21, 13, 40, 26}},
        {{2024, 2, 22, 9, 39, 16}, {2024, 2, 24, 1, 37, 32}},
        {{2024, 2, 24, 22, 49, 22}, {2024, 2, 26, 14, 29, 21}},
        {{2024, 2, 27, 18, 21, 42}, {2024, 2, 29, 3, 9, 8}},
        {{2024, 3, 1, 13, 8, 46}, {2024, 3, 2, 13, 56, 11}},
        {{2024, 3, 4, 4, 0, 39}, {2024, 3, 4, 21, 15, 2}},
        {{2024, 3, 6, 12, 54, 38}, {2024, 3, 7, 0, 38, 23}},
        {{2024, 3, 8, 18, 55, 39}, {2024, 3, 9, 1, 3, 24}},
        {{2024, 3, 10, 9, 0, 26}, {2024, 3, 11, 0, 19, 15}},
        {{2024, 3, 12, 11, 7, 59}, {2024, 3, 13, 0, 28, 16}},
        {{2024, 3, 14, 17, 56, 30}, {2024, 3, 15, 3, 15, 37}},
        {{2024, 3, 17, 4, 10, 43}, {2024, 3, 17, 9, 40, 26}},
        {{2024, 3, 19, 18, 52, 20}, {2024, 3, 19, 19, 32, 44}},
        {{2024, 3, 22, 6, 33, 52}, {2024, 3, 22, 7, 41, 44}},
        {{2024, 3, 23, 15, 22, 1}, {2024, 3, 24, 20, 37, 29}},
        {{2024, 3, 26, 23, 8, 55}, {2024, 3, 27, 9, 2, 42}},
        {{2024, 3, 29, 3, 1, 34}, {2024, 3, 29, 19, 51, 43}},
        {{2024, 3, 31, 22, 54, 2}, {2024, 4, 1, 4, 5, 14}},
        {{2024, 4, 3, 4, 57, 59}, {2024, 4, 3, 9, 7, 48}},
        {{2024, 4, 5, 5, 39, 35}, {2024, 4, 5, 11, 12, 38}},
        {{2024, 4, 6, 17, 12, 40}, {2024, 4, 7, 11, 24, 45}},
        {{2024, 4, 9, 2, 38, 39}, {2024, 4, 9, 11, 23, 16}},
        {{2024, 4, 10, 19, 19, 26}, {2024, 4, 11, 12, 58, 26}},
        {{2024, 4, 13, 6, 34, 35}, {2024, 4, 13, 17, 44, 53}},
        {{2024, 4, 15, 19, 13, 7}, {2024, 4, 16, 2, 23, 58}},
        {{2024, 4, 18, 12, 2, 7}, {2024, 4, 18, 14, 10, 25}},
        {{2024, 4, 20, 11, 9, 15}, {2024, 4, 21, 3, 8, 16}},
        {{2024, 4, 22, 23, 24, 2}, {2024, 4, 23, 15, 19, 50}},
        {{2024, 4, 25, 18, 25, 15}, {2024, 4, 26, 1, 37, 0}},
        {{2024, 4, 28, 6, 56, 19}, {2024, 4, 28, 9, 37, 28}},
        {{2024, 4, 30, 15, 18, 46}, {2024, 4, 30, 15, 19, 34}},
        {{2024, 5, 2, 9, 28, 27}, {2024, 5, 2, 18, 51, 44}},
        {{2024, 5, 4, 12, 22, 20}, {2024, 5, 4, 20, 40, 42}},
        {{2024, 5, 6, 5, 57, 12}, {2024, 5, 6, 21, 42, 11}},
        {{2024, 5, 8, 16, 30, 15}, {2024, 5, 8, 23, 20, 28}},
        {{2024, 5, 10, 17, 13, 9}, {2024, 5, 11, 3, 13, 1}},
        {{2024, 5, 13, 4, 56, 21}, {2024, 5, 13, 10, 36, 7}},
        {{2024, 5, 15, 16, 41, 9}, {2024, 5, 15, 21, 32, 46}},
        {{2024, 5, 18, 6, 41, 45}, {2024, 5, 18, 10, 22, 35}},
        {{2024, 5, 19, 15, 48, 22}, {2024, 5, 20, 22, 34, 9}},
        {{2024, 5, 23, 7, 13, 14}, {2024, 5, 23, 8, 24, 11}},
        {{2024, 5, 24, 18, 36, 24}, {2024, 5, 25, 15, 35, 49}},
        {{2024, 5, 27, 3, 36, 54}, {2024, 5, 27, 20, 44, 37}},
        {{2024, 5, 29, 10, 46, 5}, {2024, 5, 30, 0, 32, 42}},
        {{2024, 5, 31, 19, 19, 22}, {2024, 6, 1, 3, 28, 17}},
        {{2024, 6, 2, 22, 3, 34}, {2024, 6, 3, 5, 55, 18}},
        {{2024, 6, 4, 13, 45, 53}, {2024, 6, 5, 8, 36, 7}},
        {{2024, 6, 7, 10, 21, 42}, {2024, 6, 7, 12, 40, 55}},
        {{2024, 6, 8, 23, 7, 53}, {2024, 6, 9, 19, 28, 48}},
        {{2024, 6, 11, 16, 2, 11}, {2024, 6, 12, 5, 38, 40}},
        {{2024, 6, 14, 11, 13, 12}, {2024, 6, 14, 18, 12, 13}},
        {{2024, 6, 17, 6, 5, 8}, {2024, 6, 17, 6, 37, 52}},
        {{2024, 6, 18, 20, 18, 35}, {2024, 6, 19, 16, 31, 40}},
        {{2024, 6, 21, 4, 7, 55}, {2024, 6, 21, 23, 8, 30}},
        {{2024, 6, 23, 9, 1, 35}, {2024, 6, 24, 3, 14, 20}},
        {{2024, 6, 24, 22, 58, 23}, {2024, 6, 26, 6, 7, 33}},
        {{2024, 6, 27, 18, 11, 12}, {2024, 6, 28, 8, 51, 54}},
        {{2024, 6, 30, 4, 56, 30}, {2024, 6, 30, 12, 0, 17}},
        {{2024, 7, 1, 21, 27, 43}, {2024, 7, 2, 15, 50, 4}},
        {{2024, 7, 4, 1, 57, 35}, {2024, 7, 4, 20, 51, 22}},
        {{2024, 7, 6, 16, 26, 59}, {2024, 7, 7, 3, 55, 45}},
        {{2024, 7, 8, 21, 17, 59}, {2024, 7, 9, 13, 47, 29}},
        {{2024, 7, 11, 12, 51, 28}, {2024, 7, 12, 2, 6, 23}},
        {{2024, 7, 13, 22, 48, 49}, {2024, 7, 14, 14, 52, 38}},
        {{2024, 7, 16, 20, 5, 49}, {2024, 7, 17, 1, 24, 46}},
        {{2024, 7, 18, 20, 23, 42}, {2024, 7, 19, 8, 13, 41}},
        {{2024, 7, 21, 10, 17, 9}, {2024, 7, 21, 11, 43, 0}},
        {{2024, 7, 23, 9, 58, 3}, {2024, 7, 23, 13, 22, 57}},
        {{2024, 7, 24, 20, 31, 16}, {2024, 7, 25, 14, 52, 18}},
        {{2024, 7, 26, 22, 14, 21}, {2024, 7, 27, 17, 22, 31}},
        {{2024, 7, 29, 6, 44, 50}, {2024, 7, 29, 21, 27, 40}},
        {{2024, 7, 31, 17, 32, 55}, {2024, 8, 1, 3, 19, 5}},
        {{2024, 8, 2, 13, 31, 58}, {2024, 8, 3, 11, 9, 31}},
        {{2024, 8, 4, 16, 0, 35}, {2024, 8, 5, 21, 16, 43}},
        {{2024, 8, 7, 9, 44, 11}, {2024, 8, 8, 9, 31, 23}},
        {{2024, 8, 9, 21, 44, 43}, {2024, 8, 10, 22, 33, 46}},
        {{2024, 8, 12, 15, 18, 47}, {2024, 8, 13, 10, 0, 37}},
        {{2024, 8, 15, 16, 52, 6}, {2024, 8, 15, 17, 51, 11}},
        {{2024, 8, 17, 0, 48, 54}, {2024, 8, 17, 21, 44, 36}},
        {{2024, 8, 19, 18, 25, 48}, {2024, 8, 19, 22, 51, 33}},
        {{2024, 8, 21, 8, 34, 10}, {2024, 8, 21, 23, 1, 36}},
        {{2024, 8, 23, 12, 44, 19}, {2024, 8, 24, 0, 0, 18}},
        {{2024, 8, 25, 19, 3, 2}, {2024, 8, 26, 3, 3, 55}},
        {{2024, 8, 28, 5, 50, 20}, {2024, 8, 28, 8, 47, 28}},
        {{2024, 8, 29, 15, 57, 30}, {2024, 8, 30, 17, 9, 20}},
        {{2024, 9, 2, 0, 24, 57}, {2024, 9, 2, 3, 48, 22}},
        {{2024, 9, 4, 16, 0, 4}, {2024, 9, 4, 16, 11, 39}},
        {{2024, 9, 6, 23, 10, 50}, {2024, 9, 7, 5, 18, 28}},
        {{2024, 9, 8, 14, 28, 58}, {2024, 9, 9, 17, 25, 34}},
        {{2024, 9, 11, 8, 7, 1}, {2024, 9, 12, 2, 37, 34}},
        {{2024, 9, 13, 17, 0, 37}, {2024, 9, 14, 7, 53, 21}},
        {{2024, 9, 15, 19, 9, 10}, {2024, 9, 16, 9, 38, 57}},
        {{2024, 9, 18, 2, 34, 28}, {2024, 9, 18, 9, 23, 58}},
        {{2024, 9, 20, 3, 13, 40}, {2024, 9, 20, 9, 2, 32}},
        {{2024, 9, 22, 10, 13, 59}, {2024, 9, 22, 10, 24, 18}},
        {{2024, 9, 24, 8, 13, 28}, {2024, 9, 24, 14, 50, 2}},
        {{2024, 9, 25, 17, 51, 33}, {2024, 9, 26, 22, 47, 16}},
        {{2024, 9, 28, 16, 4, 32}, {2024, 9, 29, 9, 41, 34}},
        {{2024, 10, 1, 4, 29, 54}, {2024, 10, 1, 22, 19, 37}},
        {{2024, 10, 3, 17, 40, 21}, {2024, 10, 4, 11, 22, 20}},
        {{2024, 10, 5, 22, 27, 10}, {2024, 10, 6, 23, 34, 11}},
        {{2024, 10, 8, 17, 53, 42}, {2024, 10, 9, 9, 38, 18}},
        {{2024, 10, 11, 9, 35, 7}, {2024, 10, 11, 16, 31, 8}},
        {{2024, 10, 13, 11, 8, 13}, {2024, 10, 13, 19, 55, 9}},
        {{2024, 10, 15, 16, 28, 28}, {2024, 10, 15, 20, 34, 9}},
        {{2024, 10, 17, 11, 26, 24}, {2024, 10, 17, 19, 59, 43}},
        {{2024, 10, 19, 9, 59, 35}, {2024, 10, 19, 20, 7, 5}},
        {{2024, 10, 21, 20, 59, 53}, {2024, 10, 21, 22, 49, 41}},
        {{2024, 10, 23, 21, 20, 0}, {2024, 10, 24, 5, 23, 58}},
        {{2024, 10, 25, 21, 41, 52}, {2024, 10, 26, 15, 47, 22}},
        {{2024, 10, 28, 23, 54, 53}, {2024, 10, 29, 4, 29, 39}},
        {{2024, 10, 31, 14, 56, 44}, {2024, 10, 31, 17, 29, 18}},
        {{2024, 11, 3, 4, 39, 31}, {2024, 11, 3, 5, 19, 24}},
        {{2024, 11, 4, 23, 50, 34}, {2024, 11, 5, 15, 17, 18}},
        {{2024, 11, 6, 19, 11, 30}, {2024, 11, 7, 22, 57, 37}},
        {{2024, 11, 10, 0, 23, 25}, {2024, 11, 10, 3, 59, 55}},
        {{2024, 11, 11, 13, 17, 5}, {2024, 11, 12, 6, 25, 36}},
        {{2024, 11, 13, 13, 51, 7}, {2024, 11, 14, 6, 59, 0}},
        {{2024, 11, 15, 21, 28, 31}, {2024, 11, 16, 7, 8, 43}},
        {{2024, 11, 17, 14, 7, 3}, {2024, 11, 18, 8, 49, 51}},
        {{2024, 11, 20, 11, 20, 0}, {2024, 11, 20, 13, 50, 53}},
        {{2024, 11, 22, 6, 36, 23}, {2024, 11, 22, 23, 0, 55}},
        {{2024, 11, 24, 20, 10, 11}, {2024, 11, 25, 11, 19, 44}},
        {{2024, 11, 27, 9, 14, 19}, {2024, 11, 28, 0, 20, 35}},
        {{2024, 11, 29, 18, 50, 48}, {2024, 11, 30, 11, 52, 53}},
        {{2024, 12, 2, 1, 28, 35}, {2024, 12, 2, 21, 9, 1}},
        {{2024, 12, 4, 23, 34, 7}, {2024, 12, 5, 4, 21, 3}},
        {{2024, 12, 6, 9, 52, 54}, {2024, 12, 7, 9, 48, 56}},
        {{2024, 12, 8, 15, 26, 37}, {2024, 12, 9, 13, 37, 40}},
        {{2024, 12, 10, 22, 13, 23}, {2024, 12, 11, 15, 54, 59}},
        {{2024, 12, 12, 13, 55, 19}, {2024, 12, 13, 17, 21, 44}},
        {{2024, 12, 15, 9, 1, 41}, {2024, 12, 15, 19, 21, 15}},
        {{2024, 12, 16, 18, 34, 6}, {2024, 12, 17, 23, 39, 8}},
        {{2024, 12, 20, 5, 19, 21}, {2024, 12, 20, 7, 36, 53}},
        {{2024, 12, 21, 11, 55, 1}, {2024, 12, 22, 19, 7, 36}},
        {{2024, 12, 24, 10, 43, 56}, {2024, 12, 25, 8, 6, 18}},
        {{2024, 12, 27, 5, 8, 11}, {2024, 12, 27, 19, 46, 25}},
        {{2024, 12, 29, 20, 3, 9}, {2024, 12, 30, 4, 37, 16}},
    };
    const auto voc = MaandatumsBerekening::VoidOfCourse(Service(), Utc(2024, 1, 1), Utc(2025, 1, 1));
    // Guards the shared index and at the same time checks that no very short period is dropped or
    // merged with its neighbour.
    ASSERT_EQ(voc.size(), std::size(verwacht));
    for (std::size_t i = 0; i < voc.size(); ++i) {
        // Both ends within the 30 seconds that keep the minute shown right.
        EXPECT_LE(SecondenVerschil(voc[i].Begin, verwacht[i].Begin.Moment()), 30.0) << voc[i].Begin;
        EXPECT_LE(SecondenVerschil(voc[i].Einde, verwacht[i].Einde.Moment()), 30.0) << voc[i].Einde;
    }
}

// The service as the program has it, but without the Moon in its positions and phases.
class ZonderMaan final : public test::DoorgeefEfemeride {
public:
    using DoorgeefEfemeride::DoorgeefEfemeride;
    // Fetches the real positions and removes the Moon afterwards. The list is then shorter than
    // the one asked for, so a caller that reads positions by index, or takes a default for a point
    // it can't find, is exposed.
    std::vector<PuntPositie> CalculatePositions(const DateTimeOffset& t, std::span<const AstroPoint> punten,
                                                ZodiacSystem z, Ayanamsa a, double o, std::stop_token ct) override
    {
        auto uit = DoorgeefEfemeride::CalculatePositions(t, punten, z, a, o, ct);
        std::erase_if(uit, [](const PuntPositie& p) { return p.Punt == AstroPoint::Maan; });
        return uit;
    }
    // Leaves the number, kinds and moments of the phases as they are and spoils the longitude
    // alone. NaN compares unequal to everything, itself included, so it has to be tested for
    // explicitly and can't pass for a real longitude such as 0.
    std::vector<MaanFaseGebeurtenis> CalculateMaanFasen(const DateTimeOffset& van, const DateTimeOffset& naar,
                                                        std::stop_token ct) override
    {
        auto uit = DoorgeefEfemeride::CalculateMaanFasen(van, naar, ct);
        for (auto& f : uit) f.MaanLon = std::nan("");
        return uit;
    }
};

TEST_F(MaandatumsBerekeningTest, AMissingMoonFailsNamingThePointAndTheMoment)
{
    ZonderMaan ephemeris(logger_);
    // Runs one search and returns true when it throws MaandatumsFout. The checks in the handler
    // record their own failures, so true means the type was right, not that the contents were. An
    // exception of another type isn't caught here and fails the test.
    const auto faalt = [&](auto zoek) {
        try {
            zoek();
        } catch (const MaandatumsFout& f) {
            EXPECT_EQ(f.Reden(), MaandatumsFoutReden::PuntOntbreekt);
            EXPECT_EQ(f.Punt(), AstroPoint::Maan);
            // The searches start on 1 March, but one may need positions from before its range, as
            // DirecteVoc does to find the stay under way. The limit leaves five days for that and
            // still rejects a default or empty date.
            EXPECT_GE(f.Moment(), Utc(2024, 2, 25));
            return true;
        }
        // Reached when the search returns normally, with or without results; the caller's
        // EXPECT_TRUE then fails.
        return false;
    };
    // Never a phase or a sign change at 0 degrees Aries.
    EXPECT_TRUE(faalt([&] { MaandatumsBerekening::Fasen(ephemeris, Utc(2024, 3, 1), Utc(2024, 4, 1)); }));
    EXPECT_TRUE(faalt([&] { MaandatumsBerekening::VoidOfCourse(ephemeris, Utc(2024, 3, 1), Utc(2024, 4, 1)); }));
    // March 2024 contains the lunar eclipse of the 25th, so this range has something to find and
    // an empty answer would be a wrong one.
    EXPECT_TRUE(faalt([&] { MaandatumsBerekening::Eclipsen(ephemeris, Utc(2024, 3, 1), Utc(2024, 4, 1)); }));
}

TEST_F(MaandatumsBerekeningTest, APhaseSearchWithoutTheMoonFailsNamingItAndTheMoment)
{
    // Without files the Moon of the library's analytical theory ends at JD 2818000.5
    // (29 April 3003, 00:00 UT); the phase search from March fails at the first sample past it.
    EphemerisService ohneBestanden(test::LegeMap(), logger_);
    try {
        // The range begins almost two months before the Moon's positions end and runs a month past
        // that point. The search can therefore collect good phases first, and must still fail as a
        // whole instead of returning those as if they were complete.
        const auto fasen = MaandatumsBerekening::Fasen(ohneBestanden, Utc(3003, 3, 1), Utc(3003, 6, 1));
        // Without this line a search that returns normally would pass, since the other checks
        // stand in the handler.
        ADD_FAILURE() << "the search returned " << fasen.size() << " phases";
    } catch (const MaandatumsFout& f) {
        EXPECT_EQ(f.Reden(), MaandatumsFoutReden::PuntOntbreekt);
        EXPECT_EQ(f.Punt(), AstroPoint::Maan);
        // The reported moment must be that of the sample that failed, not the start of the range.
        // Together with the next line it allows six hours after the end of the theory, so a search
        // that reports a later moment fails too.
        EXPECT_GE(f.Moment(), Utc(3003, 4, 29));
        EXPECT_LE(f.Moment(), Utc(3003, 4, 29, 6));
    }
}

// The stop is requested before the call, so the outcome doesn't depend on threads or timing. The
// search must answer with GeannuleerdFout; an empty or partial list would look to a caller like a
// year without moon dates.
TEST_F(MaandatumsBerekeningTest, AStopEndsTheSearch)
{
    std::stop_source stop;
    stop.request_stop();
    EXPECT_THROW(MaandatumsBerekening::Bereken(Service(), Utc(2024, 1, 1), Utc(2025, 1, 1), stop.get_token()),
                 GeannuleerdFout);
}

} // namespace
} // namespace vdv
