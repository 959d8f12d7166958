// The points derived from a house computation and the positions (angles, vertex
// points, lots, south nodes), and the fixed stars against swetest.
#include "core/base/Fouten.h"
#include "services/ephemeris/EfemerideTestOmgeving.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <stop_token>
#include <vector>

namespace vdv {
namespace {

using test::EfemerideTest;

// The swetest figures for stars, Sun, Moon, node and Ascendant below hold for this moment, noon UT
// (JD 2451545.0); another moment needs new figures.
const DateTimeOffset J2000(2000, 1, 1, 12, 0, 0, TimeSpan::Zero());

// GoogleTest makes a new fixture for each test, so the logger starts empty and the exact line
// counts below hold. The base's logger_ is constructed before service_, which is why the
// initialiser can use it.
class EphemerisServiceHoekpunten : public EfemerideTest {
protected:
    // The star figures come from swetest reading this same folder, so both sides work from the
    // same data files.
    EphemerisService service_{test::DebianEphe, logger_};
};

// Keeps order and duplicates, so one comparison shows a missing, extra or misplaced point.
std::vector<AstroPoint> Punten(const std::vector<PuntPositie>& lijst)
{
    std::vector<AstroPoint> p;
    for (const PuntPositie& x : lijst) p.push_back(x.Punt);
    return p;
}

// Without positions and without a horizon exactly the seven angles remain. Tests below rely on
// this: whatever is derived from positions starts at index 7.
TEST_F(EphemerisServiceHoekpunten, AnglesInTheirFixedOrder)
{
    const auto lijst = service_.BerekenHoekpuntenEnArabischeDelen(350.0, 260.0, 200.0, 10.0, {}, std::nullopt);
    ASSERT_EQ(Punten(lijst),
              (std::vector{AstroPoint::Ascendant, AstroPoint::Descendant, AstroPoint::Midhemel, AstroPoint::ImumCoeli,
                           AstroPoint::Vertex, AstroPoint::AntiVertex, AstroPoint::EastPoint}));
    // Opposites are folded into the circle: 350 + 180 = 530 becomes 170, and 260 + 180 = 440
    // becomes 80. The East Point has no opposite in the list. Whole degrees are exact in a double,
    // hence the comparison without a margin.
    const double verwacht[] = {350.0, 170.0, 260.0, 80.0, 200.0, 20.0, 10.0};
    for (std::size_t i = 0; i < lijst.size(); ++i) {
        EXPECT_EQ(lijst[i].Longitude, verwacht[i]);
        EXPECT_EQ(lijst[i].Latitude, 0.0);
        EXPECT_EQ(lijst[i].Distance, 0.0);
        EXPECT_EQ(lijst[i].Speed, 0.0);
    }
}

TEST_F(EphemerisServiceHoekpunten, LotsByDayAndByNight)
{
    struct Geval {
        double Zon, Maan, Asc;
        // Fortuna and NachtPars always use opposite formulas, so by night they trade places.
        // Caduceus is the midpoint of Sun and Moon along the shorter arc.
        double Fortuna, NachtPars, Caduceus;
        const char* Waarom;
    };
    // First case: 10 + 100 - 200 = -90, folded to 270. Second case: 10 + 40 - 300 = -250, folded
    // to 110; the plain mean of 300 and 40 is 170, but the shorter arc runs through 0 Aries, so
    // the midpoint is 350.
    for (const Geval& g : {
             // (100 - 10) mod 360 = 90: the Sun below the horizon.
             Geval{100.0, 200.0, 10.0, 270.0, 110.0, 150.0, "night: Asc + Sun - Moon"},
             // (300 - 10) mod 360 = 290: above the horizon.
             Geval{300.0, 40.0, 10.0, 110.0, 270.0, 350.0, "day: Asc + Moon - Sun"},
             // The Sun exactly on the Ascendant counts as day.
             Geval{10.0, 100.0, 10.0, 100.0, 280.0, 55.0, "Sun on the Ascendant"},
         }) {
        SCOPED_TRACE(g.Waarom);
        const std::vector<PuntPositie> posities = {PuntPositie{AstroPoint::Zon, g.Zon, 0, 1, 1},
                                                   PuntPositie{AstroPoint::Maan, g.Maan, 0, 1, 13}};
        // Without a horizon, day or night follows from the Sun's distance past the Ascendant on
        // the ecliptic alone.
        const auto lijst = service_.BerekenHoekpuntenEnArabischeDelen(g.Asc, 0.0, 0.0, 0.0, posities, std::nullopt);
        // Seven angles and three lots. The assertion ends the test before the fixed indices below
        // could read past a shorter list.
        ASSERT_EQ(lijst.size(), 10U);
        EXPECT_EQ(lijst[7].Punt, AstroPoint::ParsFortunae);
        EXPECT_DOUBLE_EQ(lijst[7].Longitude, g.Fortuna);
        EXPECT_EQ(lijst[8].Punt, AstroPoint::NachtPars);
        EXPECT_DOUBLE_EQ(lijst[8].Longitude, g.NachtPars);
        EXPECT_EQ(lijst[9].Punt, AstroPoint::Caduceuspunt);
        EXPECT_DOUBLE_EQ(lijst[9].Longitude, g.Caduceus);
    }
}

// A point opposite another moves at the same rate in the same direction, so the speed keeps its
// sign, here retrograde for one node and direct for the other. The longitudes turn by half a
// circle: 300 + 180 = 480 becomes 120.
TEST_F(EphemerisServiceHoekpunten, SouthNodesKeepTheNodesSpeed)
{
    const std::vector<PuntPositie> posities = {PuntPositie{AstroPoint::Knoop, 125.0406461, 0, 0.0026, -0.0529518},
                                               PuntPositie{AstroPoint::NoordknoopWaar, 300.0, 0, 0.0024, 0.01}};
    const auto lijst = service_.BerekenHoekpuntenEnArabischeDelen(0, 0, 0, 0, posities, std::nullopt);
    // Without the Sun and the Moon there are no lots.
    ASSERT_EQ(lijst.size(), 9U);
    EXPECT_EQ(lijst[7].Punt, AstroPoint::Zuidknoop);
    EXPECT_NEAR(lijst[7].Longitude, 305.0406461, 1e-9);
    EXPECT_EQ(lijst[7].Speed, -0.0529518);
    EXPECT_EQ(lijst[8].Punt, AstroPoint::ZuidknoopWaar);
    EXPECT_EQ(lijst[8].Longitude, 120.0);
    EXPECT_EQ(lijst[8].Speed, 0.01);
}

// One bad value must not spoil the whole list: the points that depend on it drop out and the
// others keep their order.
TEST_F(EphemerisServiceHoekpunten, ValuesThatAreNoNumberAreLeftOutAndLogged)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<PuntPositie> posities = {PuntPositie{AstroPoint::Zon, 100.0, 0, 1, 1},
                                               PuntPositie{AstroPoint::Maan, nan, 0, 1, 13}};
    // A vertex that is no number (and so its opposite), a Moon that is none: the lots of
    // Fortune and the caduceus point cannot be formed.
    const auto lijst = service_.BerekenHoekpuntenEnArabischeDelen(10.0, 280.0, nan, 5.0, posities, std::nullopt);
    EXPECT_EQ(Punten(lijst), (std::vector{AstroPoint::Ascendant, AstroPoint::Descendant, AstroPoint::Midhemel,
                                          AstroPoint::ImumCoeli, AstroPoint::EastPoint}));
    for (const PuntPositie& p : lijst) EXPECT_TRUE(std::isfinite(p.Longitude));
    // The name is matched together with the words before it. A search for Vertex alone would also
    // find the AntiVertex line and count two.
    for (const char* punt : {"Vertex", "AntiVertex", "ParsFortunae", "NachtPars", "Caduceuspunt"})
        EXPECT_EQ(logger_->Met("WARN", std::string("[SE] Niet-eindige waarde overgeslagen voor ") + punt).size(), 1U)
            << punt;
}

// Runs the chain a chart needs: positions first, then houses, then the points derived from both.
TEST_F(EphemerisServiceHoekpunten, AFullChartOfPositionsHousesAndDerivedPoints)
{
    const auto posities = service_.CalculatePositions(
        J2000, std::vector{AstroPoint::Zon, AstroPoint::Maan, AstroPoint::Knoop, AstroPoint::NoordknoopWaar});
    const auto huizen = service_.CalculateHouses(J2000, GeoLocation{52.3676, 4.9041, 0.0, std::string("Amsterdam")},
                                                 HouseSystem::Placidus);
    // The horizon takes the latitude and the ARMC of the same house computation; an ARMC of
    // another moment or place would put the Sun at a wrong altitude.
    const auto lijst = service_.BerekenHoekpuntenEnArabischeDelen(
        huizen.Asc, huizen.Mc, huizen.Vertex, huizen.EastPoint, posities, KaartHorizon{52.3676, huizen.Armc});
    // Seven angles, three lots and two south nodes, in that order.
    ASSERT_EQ(lijst.size(), 12U);
    // Sun 280.3689187, Moon 223.3237512, Asc 35.6868977 (swetest): (280.37 - 35.69) mod
    // 360 = 244.7 > 180, a day chart: Asc + Moon - Sun.
    EXPECT_NEAR(lijst[7].Longitude, 35.6868977 + 223.3237512 - 280.3689187 + 360.0, 1e-6);
    // The formula not used for Fortune: 92.7320652, already within the circle. Sun and Moon are 57
    // degrees apart, so the plain mean in the next line lies on the shorter arc.
    EXPECT_NEAR(lijst[8].Longitude, 35.6868977 + 280.3689187 - 223.3237512, 1e-6);
    EXPECT_NEAR(lijst[9].Longitude, (280.3689187 + 223.3237512) / 2, 1e-6);
    // The mean node at 125.0406461 plus 180.
    EXPECT_NEAR(lijst[10].Longitude, 305.0406461, 1e-6);
}

// Both places are chosen so that the ecliptic rule and the real altitude disagree. Tromsø: 90.05 -
// 48.88 = 41.17, below 180, would count as night while the Sun is up. Murmansk: 269.99 - 55.78 =
// 214.20 would count as day while it is down. Without the horizon both cases fail.
TEST_F(EphemerisServiceHoekpunten, LotsBeyondThePolarCirclesFollowTheSunsAltitude)
{
    struct Geval {
        const char* Waar;
        DateTimeOffset Moment;
        GeoLocation Plaats;
        double Zon, Maan, Asc; // swetest -p01 -house<lon>,<lat>,P -fPl
        bool Dag;              // the Sun's altitude in swetest -fPh
    };
    for (const Geval& g : {
             // The midnight sun 3.45° up, though the Sun lies in the ecliptic's half after the Ascendant.
             Geval{"Tromsø", DateTimeOffset(2024, 6, 20, 22, 0, 0, TimeSpan::Zero()),
                   GeoLocation{69.65, 18.96, 0.0, std::string("Tromsø")}, 90.0457118, 255.9782070, 48.8768630, true},
             // Noon in the polar night, the Sun 2.79° down, in the half before the Ascendant.
             Geval{"Murmansk", DateTimeOffset(2024, 12, 21, 9, 0, 0, TimeSpan::Zero()),
                   GeoLocation{68.97, 33.08, 0.0, std::string("Murmansk")}, 269.9854526, 162.9750933, 55.7826055,
                   false},
         }) {
        SCOPED_TRACE(g.Waar);
        const auto posities = service_.CalculatePositions(g.Moment, std::vector{AstroPoint::Zon, AstroPoint::Maan});
        const auto huizen = service_.CalculateHouses(g.Moment, g.Plaats, HouseSystem::Placidus);
        const auto lijst =
            service_.BerekenHoekpuntenEnArabischeDelen(huizen.Asc, huizen.Mc, huizen.Vertex, huizen.EastPoint, posities,
                                                       KaartHorizon{g.Plaats.Latitude, huizen.Armc});
        ASSERT_EQ(lijst[7].Punt, AstroPoint::ParsFortunae);
        // fmod keeps the sign of its argument, so 720 is added first. Tromsø by night would give
        // 48.88 + 90.05 - 255.98 = -117.06, which becomes 242.94.
        const double dagFormule = std::fmod(g.Asc + g.Maan - g.Zon + 720.0, 360.0);
        const double nachtFormule = std::fmod(g.Asc + g.Zon - g.Maan + 720.0, 360.0);
        EXPECT_NEAR(lijst[7].Longitude, g.Dag ? dagFormule : nachtFormule, 1e-6);
        EXPECT_NEAR(lijst[8].Longitude, g.Dag ? nachtFormule : dagFormule, 1e-6);
    }
}

// ---- Fixed stars ---------------------------------------------------------------------

struct Ster {
    // Serves both as the name looked up in the star catalogue and as the stem of the display name.
    const char* Naam;
    double Lengte, Breedte;
};

// swetest -edir/usr/share/libswe/ephe -b1.1.2000 -ut12:00:00 -pf -xf<naam> -fPlb -head -g,
const std::vector<Ster>& VijftienSterren()
{
    // Built once and kept until the program ends, so the returned reference stays valid. The test
    // pairs results with this table by index.
    static const std::vector<Ster> s = {
        {"Aldebaran", 69.7903173, -5.4676020}, {"Regulus", 149.8290408, 0.4648132},
        {"Antares", 249.7534270, -4.5697171},  {"Fomalhaut", 333.8526635, -21.1372938},
        {"Spica", 203.8361481, -2.0542854},    {"Sirius", 104.0853041, -39.6050678},
        {"Algol", 56.1681901, 22.4300766},     {"Arcturus", 204.2281731, 30.7333591},
        {"Vega", 285.3003424, 61.7332581},     {"Betelgeuse", 88.7566303, -16.0273230},
        {"Rigel", 76.8319202, -31.1239570},    {"Capella", 81.8599962, 22.8649982},
        {"Procyon", 115.7874968, -16.0192059}, {"Pollux", 113.2174611, 6.6840530},
        {"Deneb", 335.3187082, 59.9102377},
    };
    return s;
}

TEST_F(EphemerisServiceHoekpunten, FifteenFixedStarsMatchSwetest)
{
    std::vector<VasteSterInstelling> instellingen;
    // The display name differs from the search name on purpose: the result has to carry the
    // display name.
    for (const Ster& s : VijftienSterren()) instellingen.emplace_back(s.Naam, std::string("★ ") + s.Naam, true);
    const auto sterren = service_.BerekenVasteSterren(J2000, instellingen);
    ASSERT_EQ(sterren.size(), 15U);
    for (std::size_t i = 0; i < sterren.size(); ++i) {
        SCOPED_TRACE(VijftienSterren()[i].Naam);
        EXPECT_EQ(sterren[i].Naam, std::string("★ ") + VijftienSterren()[i].Naam);
        EXPECT_NEAR(sterren[i].Longitude, VijftienSterren()[i].Lengte, 1e-6);
        EXPECT_NEAR(sterren[i].Latitude, VijftienSterren()[i].Breedte, 1e-6);
    }
}

// Of the five settings three come back. The blank and the unknown name are dropped without failing
// the rest, and Spica is computed although its flag is false: the service does not filter on that
// flag.
TEST_F(EphemerisServiceHoekpunten, FixedStarsSiderealBlankMisspeltAndTwice)
{
    // swetest ... -pf -xfAldebaran -fPlb -head -g, -sid1: 45.9370948; Spica 179.9829257.
    const std::vector<VasteSterInstelling> instellingen = {{"Aldebaran", "Aldebaran", true},
                                                           {"   ", "Leeg", true},
                                                           {"Spica", "Spica", false},
                                                           {"Nietbestaand", "Verzonnen", true},
                                                           {"Aldebaran", "Oog van de Stier", true}};
    const auto nul = service_.BerekenVasteSterren(J2000, instellingen, ZodiacSystem::Siderisch, Ayanamsa::Lahiri, 0.0);
    ASSERT_EQ(nul.size(), 3U);
    EXPECT_NEAR(nul[0].Longitude, 45.9370948, 1e-6);
    EXPECT_NEAR(nul[1].Longitude, 179.9829257, 1e-6);
    EXPECT_EQ(nul[2].Naam, "Oog van de Stier");
    // A star asked for twice is answered twice, each time under its own display name and with
    // exactly the same longitude.
    EXPECT_EQ(nul[2].Longitude, nul[0].Longitude);

    // The offset is added on top of the ayanamsa correction: 45.9370948 + 10 = 55.9370948.
    const auto tien =
        service_.BerekenVasteSterren(J2000, instellingen, ZodiacSystem::Siderisch, Ayanamsa::Lahiri, 10.0);
    EXPECT_NEAR(tien[0].Longitude, 55.9370948, 1e-6);
    EXPECT_NEAR(tien[1].Longitude, 189.9829257, 1e-6);

    const auto fout = logger_->Met("WARN", "[SE] swe_fixstar2_ut mislukt: Verzonnen (Nietbestaand): ");
    // One line for each of the two calls above, so an unknown name is reported again on every
    // computation.
    EXPECT_EQ(fout.size(), 2U);
    // A blank name is skipped silently, unlike an unknown one.
    EXPECT_TRUE(logger_->Met("WARN", "Leeg").empty());

    EXPECT_TRUE(service_.BerekenVasteSterren(J2000, {}).empty());
    std::stop_source bron;
    // Stopped before the call starts: a cancelled computation throws instead of returning an empty
    // or partial list, which a caller could mistake for a result.
    bron.request_stop();
    EXPECT_THROW(service_.BerekenVasteSterren(J2000, instellingen, ZodiacSystem::Tropisch, Ayanamsa::Lahiri, 0.0,
                                              bron.get_token()),
                 GeannuleerdFout);
}

} // namespace
} // namespace vdv
