// The live chart of one moment at one place: its positions, houses and declinations against
// swetest, the node variant the settings use, and a required point the ephemeris does not
// give failing the computation.
#include "services/chart/LiveHoroscoopBerekening.h"

#include "core/base/Fouten.h"
#include "core/calculation/OntbrekendePuntenFout.h"
#include "core/models/chart/PuntPositieExtensions.h"
#include "services/aspects/AspectEngine.h"
#include "services/chart/NepEfemeride.h"
#include "services/ephemeris/EphemerisService.h"
#include "support/TijdelijkeMap.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace vdv {
namespace {

using A = AstroPoint;
using L = LiveHoroscoopBerekening;

L::Invoer Amsterdam(std::shared_ptr<AppSettings> s = std::make_shared<AppSettings>())
{
    // 20 March 2024 12:00 UT, given in Amsterdam's winter time.
    return {DateTimeOffset(2024, 3, 20, 13, 0, 0, TimeSpan::FromHours(1)), GeoLocation{52.37, 4.89, 0.0, {}},
            std::move(s), nullptr};
}

TEST(LiveHoroscoopBerekeningTest, TheChartOfTheMomentMatchesSwetest)
{
    // swetest -b20.3.2024 -ut12:00 -p01 -fPld -house4.89,52.37,P:
    // Sun 0.3680964° (declination 0.1465084°), Moon 128.2881481° (22.8850632°),
    // Ascendant 119.7427480°, MC 3.7054686°.
    EphemerisService ephemeris("/usr/share/libswe/ephe");
    AspectEngine aspecten;
    const L::Uitslag u = L::Bereken(ephemeris, aspecten, Amsterdam());
    EXPECT_EQ(u.Moment, DateTimeOffset(2024, 3, 20, 12, 0, 0, TimeSpan::Zero()));
    struct Geval {
        AstroPoint Punt;
        double Lengte;
        double Declinatie;
    };
    const Geval gevallen[] = {{A::Zon, 0.3680964, 0.1465084}, {A::Maan, 128.2881481, 22.8850632}};
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(NaamOfGetal(g.Punt));
        const auto& v = u.Posities.Vector();
        const auto it = std::find_if(v.begin(), v.end(), [&](const PuntPositie& p) { return p.Punt == g.Punt; });
        ASSERT_NE(it, v.end());
        EXPECT_NEAR(it->Longitude, g.Lengte, 1.0 / 3600);
        EXPECT_NEAR(u.Declinaties[static_cast<std::size_t>(it - v.begin())], g.Declinatie, 1.0 / 3600);
    }
    EXPECT_NEAR(u.Asc, 119.7427480, 1.0 / 3600);
    EXPECT_NEAR(u.Mc, 3.7054686, 1.0 / 3600);
    ASSERT_EQ(u.Huizen.size(), 12u);
    for (std::size_t i = 0; i < 12; ++i) EXPECT_EQ(u.Huizen[i].Huis, static_cast<int>(i) + 1);
    EXPECT_EQ(u.Declinaties.size(), u.Posities.size());
}

TEST(LiveHoroscoopBerekeningTest, OnlyTheNodeVariantTheSettingsUseIsInTheChart)
{
    EphemerisService ephemeris("/usr/share/libswe/ephe");
    AspectEngine aspecten;
    for (const bool waar : {false, true}) {
        auto s = std::make_shared<AppSettings>();
        s->GebruikWareNode = waar;
        const L::Uitslag u = L::Bereken(ephemeris, aspecten, Amsterdam(s));
        const auto heeft = [&](AstroPoint p) {
            return PuntPositieExtensions::FindByPunt(u.Posities.Vector(), p).has_value();
        };
        EXPECT_EQ(heeft(A::NoordknoopWaar), waar);
        EXPECT_EQ(heeft(A::Knoop), !waar);
    }
}

// A folder without the asteroid file of the century (seas_18.se1, which holds Chiron and the
// four main asteroids from 1800 to 2400): the chart is computed without them, and its origin
// names them and the file, as the chart screen's warning does.
TEST(LiveHoroscoopBerekeningTest, PointsWithoutAFileAreLeftOutAndNamed)
{
    test::TijdelijkeMap map;
    for (const auto& e : std::filesystem::directory_iterator("/usr/share/libswe/ephe")) {
        if (e.path().filename() != "seas_18.se1")
            std::filesystem::create_symlink(e.path(), map.Pad() / e.path().filename());
    }
    EphemerisService ephemeris(map.Pad().string());
    AspectEngine aspecten;
    const L::Uitslag u = L::Bereken(ephemeris, aspecten, Amsterdam());
    const auto& zonder = u.Herkomst.ZonderPositie.Vector();
    for (const AstroPoint p : {A::Chiron, A::Ceres, A::Pallas, A::Juno, A::Vesta}) {
        SCOPED_TRACE(NaamOfGetal(p));
        EXPECT_NE(std::find(zonder.begin(), zonder.end(), p), zonder.end());
        EXPECT_FALSE(PuntPositieExtensions::FindByPunt(u.Posities.Vector(), p).has_value());
    }
    EXPECT_TRUE(PuntPositieExtensions::FindByPunt(u.Posities.Vector(), A::Zon).has_value());
    ASSERT_TRUE(u.Herkomst.GezochteBestanden);
    EXPECT_NE(u.Herkomst.GezochteBestanden->find("seas_18.se1"), std::string::npos) << *u.Herkomst.GezochteBestanden;
}

TEST(LiveHoroscoopBerekeningTest, APlanetTheEphemerisDoesNotGiveFailsTheComputation)
{
    test::NepEfemeride ephemeris;
    ephemeris.posities = {PuntPositie{A::Zon, 100.0}}; // the Sun alone
    test::NepAspectEngine aspecten;
    try {
        L::Bereken(ephemeris, aspecten, Amsterdam());
        ADD_FAILURE() << "no failure";
    } catch (const OntbrekendePuntenFout& f) {
        EXPECT_EQ(f.Punten().Vector(), (std::vector<AstroPoint>{A::Maan, A::Mercurius, A::Venus, A::Mars, A::Jupiter,
                                                                A::Saturnus, A::Uranus, A::Neptunus, A::Pluto}));
    }
    L::Invoer zonder = Amsterdam();
    zonder.Instellingen = nullptr;
    EXPECT_THROW(L::Bereken(ephemeris, aspecten, zonder), ArgumentNullFout);
}

} // namespace
} // namespace vdv
