// The search primitives on hand-made inputs: Julian days and moments, the angle tests,
// the crossing bisection and the golden-section minimiser on functions whose answer is
// known, and the parallel driver's limits, progress, cancellation and failures.
#include "services/ephemeris/zoeken/ZoekPrimitieven.h"

#include "core/base/Fouten.h"
#include "services/ephemeris/zoeken/MaanFaseZoeker.h"
#include "services/ephemeris/zoeken/PerLichaamUitvoerder.h"
#include "services/zoeken/ZoekTestOmgeving.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <limits>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

namespace vdv {
namespace {

using test::Utc;
// Stands in for a position that could not be computed. Comparisons with NaN are false, except !=,
// and the tables below fix what each primitive must then answer.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

TEST(ZoekPrimitieven, JulianDayToMoment)
{
    // J2000.0 is 2000-01-01 12:00 UT; the Unix epoch is JD 2440587.5.
    EXPECT_EQ(ZoekPrimitieven::MomentUitJulianDag(2451545.0), Utc(2000, 1, 1, 12));
    EXPECT_EQ(ZoekPrimitieven::MomentUitJulianDag(2440587.5), Utc(1970, 1, 1));
    EXPECT_EQ(ZoekPrimitieven::MomentUitJulianDag(2451545.0).Offset(), TimeSpan::Zero());
    // A quarter day after J2000.0, and the round trip of a moment with milliseconds.
    EXPECT_EQ(ZoekPrimitieven::MomentUitJulianDag(2451545.25), Utc(2000, 1, 1, 18));
    // Near this date a double Julian day has steps of about 40 microseconds. Exact equality after
    // the round trip therefore needs the result rounded to a coarser unit, such as the
    // millisecond; plain scaling would leave a small remainder.
    const DateTimeOffset m(2024, 4, 8, 18, 17, 20, 412, TimeSpan::Zero());
    EXPECT_EQ(ZoekPrimitieven::MomentUitJulianDag(HoekWiskunde::NaarJulianDag(m)), m);
}

TEST(ZoekPrimitieven, SignedDifferenceFoldsIntoMinus180To180)
{
    // The range is open at -180 and closed at 180, so both -180 and 180 give 180 and an opposition
    // has one representation. Input of more than one turn is folded too: 540 - 360 = 180 and
    // -720.5 + 720 = -0.5.
    const struct {
        double In, Uit;
    } gevallen[] = {{0, 0}, {190, -170}, {-190, 170}, {180, 180}, {-180, 180}, {540, 180}, {359, -1}, {-720.5, -0.5}};
    for (const auto& g : gevallen) EXPECT_DOUBLE_EQ(ZoekPrimitieven::GetekendVerschil(g.In), g.Uit) << g.In;
}

TEST(ZoekPrimitieven, ShortArcContainment)
{
    // Ends outside 0 to 360 are normalised first: -10 and 370 mean 350 and 10, so that arc
    // contains 0. A NaN in any of the three places gives false, so a failed position never looks
    // like a crossing.
    const struct {
        double A, B, C;
        bool Bevat;
    } gevallen[] = {
        {10, 20, 15, true},   {10, 20, 25, false},  {20, 10, 15, true},    // backwards over the same arc
        {350, 10, 0, true},   {350, 10, 355, true}, {350, 10, 180, false}, // wrapping through 0
        {10, 350, 0, true},   {-10, 370, 0, true},  {10, 20, 10, true},    // ends count
        {0, 180, 90, false},                                               // half circle: the wrap branch
        {NaN, 20, 15, false}, {10, NaN, 15, false}, {10, 20, NaN, false},
    };
    // The message prints the three inputs, because a failure inside the loop would otherwise not
    // show which row it came from.
    for (const auto& g : gevallen)
        EXPECT_EQ(ZoekPrimitieven::KorteBoogBevat(g.A, g.B, g.C), g.Bevat) << g.A << " " << g.B << " " << g.C;
}

TEST(ZoekPrimitieven, OrbDeviationAndCandidate)
{
    // The separation of 100 and 10 is 90, which is the aspect angle, so nothing remains. The next
    // line swaps the two longitudes and must give the same.
    EXPECT_DOUBLE_EQ(ZoekPrimitieven::OrbAfwijking(100, 10, 90), 0.0);
    EXPECT_DOUBLE_EQ(ZoekPrimitieven::OrbAfwijking(10, 100, 90), 0.0);
    // The separation is measured along the short way: from 350 to 10 is 20 degrees through 0, not
    // 340.
    EXPECT_DOUBLE_EQ(ZoekPrimitieven::OrbAfwijking(350, 10, 0), 20.0);
    EXPECT_DOUBLE_EQ(ZoekPrimitieven::OrbAfwijking(95, 0, 90), 5.0);
    EXPECT_TRUE(std::isnan(ZoekPrimitieven::OrbAfwijking(NaN, 0, 90)));

    // The first three values are successive samples, and the middle one must be strictly below
    // both neighbours: 1 < 3 and 1 < 2. It must also stay below the sum of the last two arguments.
    // In the next case that sum is 0.9, so 1 is too large.
    EXPECT_TRUE(ZoekPrimitieven::IsKandidaat(3, 1, 2, 0.5, 1.0));  // 1 < 0.5 + 1
    EXPECT_FALSE(ZoekPrimitieven::IsKandidaat(3, 1, 2, 0.5, 0.4)); // too far from exact
    // Equal neighbours do not make a minimum, so a flat stretch of samples yields no candidate
    // here.
    EXPECT_FALSE(ZoekPrimitieven::IsKandidaat(1, 1, 2, 5, 1));     // no strict minimum
    EXPECT_FALSE(ZoekPrimitieven::IsKandidaat(3, NaN, 2, 5, 1));
}

TEST(ZoekPrimitieven, CrossingBisectionOnAKnownMotion)
{
    // 10 degrees a day from 355: the target 0 is reached after half a day.
    const DateTimeOffset t0 = Utc(2024, 1, 1);
    // The longitude jumps from just under 360 to 0 exactly at the target: 355 + 10 x 0.5 = 360,
    // which fmod turns into 0. The bisection has to cope with that jump, as it would with a real
    // longitude passing 0° Aries.
    const auto lengte = [&t0](const DateTimeOffset& t) {
        return std::fmod(355.0 + 10.0 * (t - t0).TotalDays(), 360.0);
    };
    // Halving one day gets below a second after 17 steps (86400 / 131072 = 0.66 s), so here the
    // tolerance ends the search and not the limit of 30.
    const DateTimeOffset r =
        ZoekPrimitieven::KruisingBisectie(lengte, t0, t0 + TimeSpan::FromDays(1), 0.0, 30, TimeSpan::FromSeconds(1));
    EXPECT_LT(test::SecondenVerschil(r, Utc(2024, 1, 1, 12)), 1.0);
    // Six steps only: the bracket is 1/64 day, and the answer its middle.
    const DateTimeOffset grof =
        ZoekPrimitieven::KruisingBisectie(lengte, t0, t0 + TimeSpan::FromDays(1), 0.0, 6, TimeSpan::FromSeconds(1));
    // The first halving lands on the root itself, which then stays at one end of the bracket. The
    // middle of the last bracket is thus the full 675 seconds away (1350 / 2), and the extra
    // millisecond absorbs rounding.
    EXPECT_LE(test::SecondenVerschil(grof, Utc(2024, 1, 1, 12)), 86400.0 / 128.0 + 1e-3);
}

TEST(ZoekPrimitieven, GoldenSectionFindsTheMinimumWithin30Seconds)
{
    const DateTimeOffset t0 = Utc(2024, 1, 1);
    const DateTimeOffset doel = Utc(2024, 1, 1, 1, 23, 17);
    // A V-shaped function with a kink at its minimum and no usable derivative there. Golden
    // section needs only that the function falls before the minimum and rises after it.
    const auto f = [&doel](const DateTimeOffset& t) { return std::fabs((t - doel).TotalHours()); };
    // No tolerance is passed, so the 30 seconds below hold the method to its own built-in
    // accuracy.
    const DateTimeOffset r = ZoekPrimitieven::GoudenSnede(f, t0, t0 + TimeSpan::FromHours(2));
    EXPECT_LT(test::SecondenVerschil(r, doel), 30.0);
}

TEST(ZoekPrimitieven, PhaseCrossingTest)
{
    // The start of a step is excluded and its end included, so a phase exactly on a sample is
    // counted once over two successive steps. Backward motion does not count: from 10 to 5 must
    // not be read as a forward turn of 355 degrees through 0.
    const struct {
        double A, B, K;
        bool Gekruist;
    } gevallen[] = {
        {350, 10, 0, true},  {350, 0, 0, true}, // a target exactly at the later sample counts
        {0, 10, 0, false},                      // ... and not again in the next step
        {80, 100, 90, true}, {100, 80, 90, false}, {10, 5, 0, false}, {170, 200, 180, true},
    };
    for (const auto& g : gevallen)
        EXPECT_EQ(MaanFaseZoeker::IsFaseGekruist(g.A, g.B, g.K), g.Gekruist) << g.A << " " << g.B << " " << g.K;
}

// ---- The per-body driver ---------------------------------------------------------------

using Scan = std::function<std::vector<int>(std::size_t, std::stop_token)>;

// gtest builds a new fixture for each test, so the worker set of a cancelled or failed run is not
// used again by the next test.
class PerLichaamUitvoerderTest : public ::testing::Test {
protected:
    ZoekWerkers werkers{8};
};

// One report per point, each point once, counting 1 .. n of n.
void ElkPuntEenKeerGemeld(const std::vector<TransitVoortgang>& rapporten, const std::vector<AstroPoint>& punten)
{
    // A failed ASSERT leaves only this helper, not the calling test. It also guards the
    // comparisons below against lists of different length.
    ASSERT_EQ(rapporten.size(), punten.size());
    std::vector<int> voltooid;
    std::vector<AstroPoint> lichamen;
    for (const TransitVoortgang& v : rapporten) {
        EXPECT_EQ(v.Totaal, static_cast<int>(punten.size()));
        voltooid.push_back(v.Voltooid);
        // Must be checked before the optional is dereferenced on the next line.
        ASSERT_TRUE(v.HuidigePlaneet.has_value());
        lichamen.push_back(*v.HuidigePlaneet);
    }
    // Workers may deliver their reports in any order, so both lists are sorted before comparison.
    // For five points the counts must then be exactly 1, 2, 3, 4, 5; a counter shared without
    // protection could repeat or skip one.
    std::sort(voltooid.begin(), voltooid.end());
    std::vector<int> telling(punten.size());
    for (std::size_t i = 0; i < telling.size(); ++i) telling[i] = static_cast<int>(i) + 1;
    EXPECT_EQ(voltooid, telling);
    std::sort(lichamen.begin(), lichamen.end());
    std::vector<AstroPoint> verwacht = punten;
    std::sort(verwacht.begin(), verwacht.end());
    EXPECT_EQ(lichamen, verwacht);
}

TEST_F(PerLichaamUitvoerderTest, RejectsZeroAndBelowMinusOne)
{
    const std::vector<AstroPoint> leeg;
    const Scan scan = [](std::size_t, std::stop_token) { return std::vector<int>{}; };
    // The list is empty and the call must still throw, so the argument is checked before the
    // shortcut for an empty list.
    for (int p : {0, -2, -100})
        EXPECT_THROW(PerLichaamUitvoerder::Voer<int>(werkers, leeg, p, {}, nullptr, scan), ArgumentBuitenBereikFout)
            << p;
    // The number of workers is the smaller of the limit and the number of items: 3 for 3 and 10, 2
    // for 8 and 2. With -1 the number is not fixed by the caller, so only the lower bound of one
    // worker is tested.
    EXPECT_EQ(PerLichaamUitvoerder::AantalWerkers(3, 10), 3U);
    EXPECT_EQ(PerLichaamUitvoerder::AantalWerkers(8, 2), 2U);
    EXPECT_GE(PerLichaamUitvoerder::AantalWerkers(-1, 1000), 1U);
}

TEST_F(PerLichaamUitvoerderTest, EveryItemOnceWithOneProgressReportEach)
{
    const std::vector<AstroPoint> punten = {AstroPoint::Zon, AstroPoint::Maan, AstroPoint::Mars, AstroPoint::Venus,
                                            AstroPoint::Jupiter};
    // One worker, fewer workers than items, and -1, where the driver chooses. The results must be
    // the same in each case.
    for (int parallel : {1, 2, -1}) {
        std::mutex slot;
        std::vector<TransitVoortgang> rapporten;
        std::atomic<int> actief{0};
        std::atomic<int> maxActief{0};
        const Scan scan = [&](std::size_t i, std::stop_token) {
            const int nu = ++actief;
            int m = maxActief.load();
            // Raises the maximum without a lock. When another thread changes maxActief first,
            // compare_exchange_weak reloads m, and the loop ends once nu is no longer larger.
            while (nu > m && !maxActief.compare_exchange_weak(m, nu)) {
            }
            // Keeps the scans alive long enough to overlap. Without the pause each could end
            // before the next began, and the check on the limit would prove little.
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            --actief;
            // Two results for each item, so item 3 gives 30 and 31. Lost, doubled or partly joined
            // lists show up in the comparison after sorting.
            return std::vector<int>{static_cast<int>(i) * 10, static_cast<int>(i) * 10 + 1};
        };
        std::vector<int> uit = PerLichaamUitvoerder::Voer<int>(
            werkers, punten, parallel, {},
            [&](const TransitVoortgang& v) {
                std::lock_guard l(slot);
                rapporten.push_back(v);
            },
            scan);
        std::sort(uit.begin(), uit.end());
        EXPECT_EQ(uit, (std::vector<int>{0, 1, 10, 11, 20, 21, 30, 31, 40, 41}));
        ElkPuntEenKeerGemeld(rapporten, punten);
        // -1 sets no number to compare with.
        if (parallel > 0) {
            EXPECT_LE(maxActief.load(), parallel);
        }
    }
}

TEST_F(PerLichaamUitvoerderTest, GroupsShareTheWeightsOutHeaviestFirst)
{
    // By hand: the heaviest item first, each into the lightest group so far (the first of
    // equal ones), each group in the items' order.
    struct Geval {
        std::size_t Aantal;
        std::size_t Groepen;
        std::vector<double> Gewichten;
        std::vector<std::vector<std::size_t>> Verwacht;
    };
    // In the Moon case item 1 (weight 4) goes to group 0. Items 0 and 2 to 8 then alternate
    // between groups 1 and 2 until all three weigh 4, and item 9 goes to group 0 as the first of
    // equals. Three items for eight groups give three groups, none of them empty, and no items
    // give no groups.
    const Geval gevallen[] = {
        {5, 2, {1, 1, 1, 1, 1}, {{0, 2, 4}, {1, 3}}},
        // The Moon (four times the steps) with nine planets on three workers: alone
        // until the others have caught up, then with the last of them.
        {10, 3, {1, 4, 1, 1, 1, 1, 1, 1, 1, 1}, {{1, 9}, {0, 3, 5, 7}, {2, 4, 6, 8}}},
        {3, 8, {1, 1, 1}, {{0}, {1}, {2}}},
        {3, 1, {2, 1, 3}, {{0, 1, 2}}},
        {0, 4, {}, {}},
    };
    for (const Geval& g : gevallen) {
        // The weight is read with at(), so a request for an index outside the items throws instead
        // of reading past the end.
        const auto groepen =
            PerLichaamUitvoerder::Groepen(g.Aantal, g.Groepen, [&](std::size_t i) { return g.Gewichten.at(i); });
        EXPECT_EQ(groepen, g.Verwacht) << g.Aantal << " in " << g.Groepen;
    }
}

TEST_F(PerLichaamUitvoerderTest, AGroupReportsEachOfItsItemsOnce)
{
    const std::vector<AstroPoint> punten = {AstroPoint::Zon, AstroPoint::Maan, AstroPoint::Mars, AstroPoint::Venus,
                                            AstroPoint::Jupiter};
    // The groups hold indices into punten, and together they name each of the five points once.
    const std::vector<std::vector<std::size_t>> groepen = {{0, 2}, {1}, {3, 4}};
    std::mutex slot;
    std::vector<TransitVoortgang> rapporten;
    // The index given to the scan is that of the group here, whereas with Voer it is that of the
    // item.
    const Scan scan = [&](std::size_t g, std::stop_token) { return std::vector<int>{static_cast<int>(g)}; };
    std::vector<int> uit = PerLichaamUitvoerder::VoerGroepen<int>(
        werkers, punten, groepen, 2, {},
        [&](const TransitVoortgang& v) {
            std::lock_guard l(slot);
            rapporten.push_back(v);
        },
        scan);
    std::sort(uit.begin(), uit.end());
    EXPECT_EQ(uit, (std::vector<int>{0, 1, 2})); // one scan a group
    // Three scans still give five reports (2 + 1 + 2), so progress is counted in points and not in
    // groups.
    ElkPuntEenKeerGemeld(rapporten, punten);
}

TEST_F(PerLichaamUitvoerderTest, EmptyListGivesNothingAndNoProgress)
{
    int rapporten = 0;
    const std::vector<AstroPoint> leeg;
    // Returns a value on purpose: a scan started by mistake would make the result non-empty.
    const Scan scan = [](std::size_t, std::stop_token) { return std::vector<int>{1}; };
    EXPECT_TRUE(PerLichaamUitvoerder::Voer<int>(
                    werkers, leeg, -1, {}, [&](const TransitVoortgang&) { ++rapporten; }, scan)
                    .empty());
    EXPECT_EQ(rapporten, 0);
}

TEST_F(PerLichaamUitvoerderTest, CancellationEndsEveryWorkerBeforeTheError)
{
    // Twelve equal points: more items than workers, so some are still waiting when the stop comes.
    const std::vector<AstroPoint> punten(12, AstroPoint::Zon);
    std::stop_source bron;
    std::atomic<int> lopend{0};
    std::atomic<int> gestart{0};
    const Scan scan = [&](std::size_t, std::stop_token token) {
        ++lopend;
        // The increment is atomic, so exactly one scan sees the value 2 and requests the stop.
        // Each scan waits for that stop, so the test ends only if at least two scans run at the
        // same time.
        if (++gestart == 2) bron.request_stop();
        while (!token.stop_requested()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        --lopend;
        return std::vector<int>{1};
    };
    // The scans end normally and return a value, yet the call must throw, because after a stop the
    // list is incomplete.
    EXPECT_THROW(PerLichaamUitvoerder::Voer<int>(werkers, punten, 3, bron.get_token(), nullptr, scan), GeannuleerdFout);
    EXPECT_EQ(lopend.load(), 0);  // no worker outlives the call
    // The third worker may or may not have started before the stop, so two and three are both
    // right.
    EXPECT_LE(gestart.load(), 3); // items not yet started are not started after the stop
}

TEST_F(PerLichaamUitvoerderTest, AFailingScanStopsTheOthersAndIsRethrown)
{
    const std::vector<AstroPoint> punten(6, AstroPoint::Maan);
    std::atomic<int> lopend{0};
    // The return type is written out because a bare {} gives the compiler nothing to deduce it
    // from.
    const Scan scan = [&](std::size_t i, std::stop_token token) -> std::vector<int> {
        // Thrown before lopend is raised, so the failing scan does not disturb the count of
        // running ones.
        if (i == 0) throw std::runtime_error("kapot");
        // The caller passes no stop token, so the signal these scans wait for must come from the
        // driver after the failure. Without it they would wait forever and the call would not
        // return.
        ++lopend;
        while (!token.stop_requested()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        --lopend;
        return {};
    };
    // A try block instead of EXPECT_THROW, because the message is checked too: the caller must get
    // the scan's own error and not a general cancellation.
    try {
        PerLichaamUitvoerder::Voer<int>(werkers, punten, 4, {}, nullptr, scan);
        FAIL() << "geen fout";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "kapot");
    }
    // The error is rethrown only after the other scans have ended, which matters because they
    // refer to local variables of the caller.
    EXPECT_EQ(lopend.load(), 0);
}

} // namespace
} // namespace vdv
