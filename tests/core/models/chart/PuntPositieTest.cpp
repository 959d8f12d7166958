// Motion, mirror points, equality and lookups of computed positions.
#include "core/models/chart/PuntPositie.h"

#include "core/base/Lijst.h"
#include "core/models/chart/Aspect.h"
#include "core/models/chart/PositieBerekeningResultaat.h"
#include "core/models/chart/PositieHerkomst.h"
#include "core/models/chart/PuntPositieExtensions.h"

#include <gtest/gtest.h>
#include <limits>
#include <list>
#include <ranges>
#include <string>
#include <vector>

namespace vdv {
namespace {

// Exercises positions from their raw numbers upward: motion and mirror points derived from speed
// and longitude, then equality, hash and printed form, and finally the records and lookups that
// hold or search positions. NaN serves twice, as a speed that satisfies no comparison and as a
// stored field that must still equal itself. The lookup tests share one fixture, whose duplicate
// Moon shows which match wins.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// A speed in degrees a day with the expected motion and flag. Both are listed because a negative
// speed alone does not make a point retrograde: inside the band it is stationary.
struct BewegingGeval {
    double Speed;
    MotionType Verwacht;
    bool Retrograde;
};

TEST(PuntPositie, MotionFollowsTheStationaryBand)
{
    // The band is |speed| < 0.0003 degrees a day, open at its edge.
    const BewegingGeval gevallen[] = {
        {0.0, MotionType::Stationair, false},
        {0.0003, MotionType::Direct, false},
        {0.00029999, MotionType::Stationair, false},
        {-0.0002, MotionType::Stationair, false}, // creeping backwards inside the band
        {-0.0003, MotionType::Retrograde, true},
        {-0.5, MotionType::Retrograde, true},
        {13.2, MotionType::Direct, false},
        {NaN, MotionType::Direct, false}, // no comparison holds for NaN
    };
    // For -0.0002 the absolute value is below 0.0003, so the band wins over the sign; -0.0003
    // fails that strict test and its sign then decides. NaN fails both tests and ends up as
    // Direct, the remaining case.
    for (const auto& g : gevallen) {
        const PuntPositie p{.Punt = AstroPoint::Mercurius, .Longitude = 10.0, .Speed = g.Speed};
        EXPECT_EQ(p.Beweging(), g.Verwacht) << "speed " << g.Speed;
        EXPECT_EQ(p.IsRetrograde(), g.Retrograde) << "speed " << g.Speed;
    }
}

// A longitude with its two expected mirror points, all in degrees from 0 up to but not including
// 360.
struct SpiegelGeval {
    double Longitude;
    double Antiscion;
    double ContraAntiscion;
};

TEST(PuntPositie, MirrorPointsOverTheSolsticeAndEquinoxAxes)
{
    // Antiscion = 180 - L, contra-antiscion = 360 - L, both folded into [0, 360).
    const SpiegelGeval gevallen[] = {
        {0.0, 180.0, 0.0},   {90.0, 90.0, 270.0}, {200.0, 340.0, 160.0},
        {180.0, 0.0, 180.0}, {359.0, 181.0, 1.0}, {270.0, 270.0, 90.0},
    };
    // Longitude 200 needs the fold: 180 - 200 = -20 becomes 340, while 360 - 200 = 160 stands.
    // Longitude 0 tests the upper edge, where 360 - 0 must come out as 0.
    for (const auto& g : gevallen) {
        const PuntPositie p{.Punt = AstroPoint::Zon, .Longitude = g.Longitude};
        EXPECT_DOUBLE_EQ(p.Antiscion(), g.Antiscion) << "longitude " << g.Longitude;
        EXPECT_DOUBLE_EQ(p.ContraAntiscion(), g.ContraAntiscion) << "longitude " << g.Longitude;
    }
}

TEST(PuntPositie, EqualityTreatsNaNAsEqualAndCoversEveryStoredField)
{
    // A NaN differs from itself under the ordinary double comparison, so a plain field-by-field ==
    // would make these two unequal. Equal records must also give equal hashes, NaN included.
    const PuntPositie a{AstroPoint::Mars, 123.5, 1.25, 1.6, NaN};
    const PuntPositie b{AstroPoint::Mars, 123.5, 1.25, 1.6, NaN};
    EXPECT_EQ(a, b);
    EXPECT_EQ(HashWaarde(a), HashWaarde(b));

    PuntPositie anders = a;
    anders.Distance = 1.7;
    EXPECT_NE(a, anders);
    // Restored first, so that the point is the only difference; the changed distance would
    // otherwise hide a comparison that skips Punt.
    anders = a;
    anders.Punt = AstroPoint::Venus;
    EXPECT_NE(a, anders);
    EXPECT_EQ(PuntPositie{}, (PuntPositie{AstroPoint::Zon, 0.0, 0.0, 0.0, 0.0}));
}

TEST(PuntPositie, PrintedFormListsTheDerivedMembersAfterTheFields)
{
    // Speed -1.5 lies outside the stationary band and is negative, hence Retrograde; the mirror
    // points are 180 - 90 = 90 and 360 - 90 = 270.
    const PuntPositie p{AstroPoint::Maan, 90.0, 0.0, 0.0, -1.5};
    EXPECT_EQ(p.ToString(), "PuntPositie { Punt = Maan, Longitude = 90, Latitude = 0, Distance = 0, Speed = -1.5, "
                            "Beweging = Retrograde, IsRetrograde = True, Antiscion = 90, ContraAntiscion = 270 }");
}

TEST(Aspect, OnlyTheTwoMirrorContactsAreMirrorPoints)
{
    // Looping over the enum's members, not a hand-written list, also holds a newly added aspect
    // type to this rule.
    for (const auto& lid : LedenVan<AspectType>()) {
        const Aspect a{.Type = lid.Waarde, .PuntA = AstroPoint::Zon, .PuntB = AstroPoint::Maan};
        const bool verwacht = lid.Waarde == AspectType::Antiscion || lid.Waarde == AspectType::ContraAntiscion;
        EXPECT_EQ(a.IsSpiegelpunt(), verwacht) << lid.Naam;
    }
    const Aspect trigon{AspectType::Trigon, AstroPoint::Zon, AstroPoint::Jupiter, 120.0, 2.5, true};
    EXPECT_EQ(trigon.ToString(),
              "Aspect { Type = Trigon, PuntA = Zon, PuntB = Jupiter, ExacteHoek = 120, Orb = 2.5, IsApplying = True, "
              "IsSpiegelpunt = False }");
}

TEST(PositieHerkomst, DerivedCountsAndFlags)
{
    const PositieHerkomst leeg{};
    EXPECT_EQ(leeg.AantalGemeten(), 0);
    EXPECT_FALSE(leeg.IsVolledigUitBestanden()) << "nothing measured is not 'all from files'";

    const PositieHerkomst bestanden{12, 0, 0};
    EXPECT_EQ(bestanden.AantalGemeten(), 12);
    EXPECT_TRUE(bestanden.IsVolledigUitBestanden());

    // The total adds the three counts, 10 + 2 + 1 = 13, so approximated and failed points are part
    // of it and either kind spoils the all-from-files flag.
    const PositieHerkomst gemengd{10, 2, 1};
    EXPECT_EQ(gemengd.AantalGemeten(), 13);
    EXPECT_TRUE(gemengd.HeeftBenadering());
    EXPECT_TRUE(gemengd.HeeftMislukking());
    EXPECT_FALSE(gemengd.IsVolledigUitBestanden());
}

TEST(PositieBerekeningResultaat, ListFieldsCompareByInstance)
{
    // Copies of a Lijst share one instance, which is why a and b are equal and hash alike although
    // each holds its own copy.
    const Lijst<PuntPositie> lijst{PuntPositie{AstroPoint::Zon, 10.0}};
    const PositieBerekeningResultaat a{lijst, {}};
    const PositieBerekeningResultaat b{lijst, {}};
    const PositieBerekeningResultaat c{Lijst<PuntPositie>{PuntPositie{AstroPoint::Zon, 10.0}}, {}};
    EXPECT_EQ(a, b);
    EXPECT_EQ(HashWaarde(a), HashWaarde(b));
    EXPECT_NE(a, c) << "same content, another list instance";
}

// Positions for the lookup tests. The two Moons differ in longitude, 100 and 200, so a result
// shows which one was found; Mars is absent on purpose for the failing lookup.
class PuntPositieZoeken : public ::testing::Test {
protected:
    const std::vector<PuntPositie> posities{
        {AstroPoint::Zon, 15.0},
        {AstroPoint::Maan, 100.0, 0.0, 0.0, 13.0},
        {AstroPoint::Maan, 200.0}, // a second Moon: the first one wins
    };
};

TEST_F(PuntPositieZoeken, FindsTheFirstPositionOfAPoint)
{
    PuntPositie gevonden;
    ASSERT_TRUE(PuntPositieExtensions::TryFindByPunt(posities, AstroPoint::Maan, gevonden));
    EXPECT_EQ(gevonden, posities[1]);
    EXPECT_EQ(PuntPositieExtensions::FindByPunt(posities, AstroPoint::Maan), posities[1]);

    const Lijst<PuntPositie> lijst(posities);
    EXPECT_EQ(PuntPositieExtensions::FindByPunt(lijst, AstroPoint::Zon), posities[0]);

    // A sequence that is no indexed list: a linked list and a filtered view.
    const std::list<PuntPositie> gekoppeld(posities.begin(), posities.end());
    ASSERT_TRUE(PuntPositieExtensions::TryFindByPunt(gekoppeld, AstroPoint::Maan, gevonden));
    EXPECT_EQ(gevonden.Longitude, 100.0);
    // Drops the Sun at 15 and keeps both Moons. The view is not const because a filter view can
    // only be iterated through a non-const object.
    auto verderDan50 = posities | std::views::filter([](const PuntPositie& p) { return p.Longitude > 50.0; });
    EXPECT_EQ(PuntPositieExtensions::FindByPunt(verderDan50, AstroPoint::Maan), posities[1]);
    EXPECT_FALSE(PuntPositieExtensions::FindByPunt(verderDan50, AstroPoint::Zon).has_value());
}

TEST_F(PuntPositieZoeken, AMissingPointGivesFalseAndTheDefaultPosition)
{
    // Every field starts away from its default, so an output left untouched by the failed lookup
    // would be noticed.
    PuntPositie gevonden{AstroPoint::Pluto, 42.0, 1.0, 30.0, 0.01};
    EXPECT_FALSE(PuntPositieExtensions::TryFindByPunt(posities, AstroPoint::Mars, gevonden));
    EXPECT_EQ(gevonden, PuntPositie{}) << "reset to Zon with all numbers 0";

    const std::vector<PuntPositie> leeg;
    // Filled again because the previous call already reset it; without this the check on the empty
    // list would prove nothing.
    gevonden = posities[0];
    EXPECT_FALSE(PuntPositieExtensions::TryFindByPunt(leeg, AstroPoint::Zon, gevonden));
    EXPECT_EQ(gevonden, PuntPositie{});
    EXPECT_FALSE(PuntPositieExtensions::FindByPunt(leeg, AstroPoint::Zon).has_value());
    EXPECT_FALSE(PuntPositieExtensions::FindByPunt(std::list<PuntPositie>{}, AstroPoint::Zon).has_value());
}

} // namespace
} // namespace vdv
