// The progressed positions of a natal chart with their aspects to the natal ones: the
// secondary progression against swetest, which points are kept, and a point without a
// number or a natal position failing the computation.
#include "services/chart/ProgressieBerekening.h"

#include "core/base/Fouten.h"
#include "core/calculation/AspectConfiguratieBouwer.h"
#include "core/calculation/OntbrekendePuntenFout.h"
#include "core/models/entiteiten/Radix.h"
#include "core/settings/AppSettings.h"
#include "services/aspects/AspectEngine.h"
#include "services/chart/NepEfemeride.h"
#include "services/ephemeris/EphemerisService.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

namespace vdv {
namespace {

using A = AstroPoint;

// The longitudes expected from swetest in the first test belong to this moment, so another birth
// time means working them out again.
Radix Geboorte()
{
    Radix r;
    r.GeboorteTijdUtc = DateTimeOffset(1990, 6, 15, 12, 30, 0, TimeSpan::Zero());
    r.Latitude = 52.37;
    r.Longitude = 4.89;
    return r;
}

TEST(ProgressieBerekeningTest, TheSecondaryProgressionIsTheSkyADayForEachYearLater)
{
    // Natal (swetest -b15.6.1990 -ut12:30 -p01 -fPl): Sun 84.1494534°, Moon 345.6364877°.
    // At thirty years the sky of thirty days later (swetest -b15.7.1990 -ut12:30):
    // Sun 112.7660293°, Moon 23.5496028°; the progressed Moon then stands 60.6° from the
    // natal Sun, a sextile.
    EphemerisService ephemeris("/usr/share/libswe/ephe");
    AspectEngine aspecten;
    // The natal longitudes are handed in rather than computed, so the aspects are measured against
    // exactly these two numbers.
    const std::vector<PuntPositie> natal{{A::Zon, 84.1494534}, {A::Maan, 345.6364877}};
    ProgressieOpdracht o;
    o.Type = ProgressieType::Secundair;
    o.Leeftijd = 30.0;
    // Asked with the Moon first, while the result is expected with the Sun first, so the order
    // can't simply be that of the request.
    o.Punten = {A::Maan, A::Zon};
    o.Configuratie = AspectConfiguratieBouwer::Bouw(AppSettings{});
    const ProgressieUitslag u = ProgressieBerekening::Bereken(ephemeris, aspecten, Geboorte(), natal, o);
    ASSERT_EQ(u.Posities.size(), 2u);
    EXPECT_EQ(u.Posities[0].Punt, A::Zon); // sorted by point
    // The tolerance is one arc second, 1/3600 of a degree.
    EXPECT_NEAR(u.Posities[0].Longitude, 112.7660293, 1.0 / 3600);
    EXPECT_EQ(u.Posities[1].Punt, A::Maan);
    EXPECT_NEAR(u.Posities[1].Longitude, 23.5496028, 1.0 / 3600);
    // PuntA is the progressed point and PuntB the natal one: 84.1494534 - 23.5496028 = 60.5998506,
    // some 0.6 from an exact sextile. The other way round, progressed Sun to natal Moon, the arc
    // is about 127.1, so swapping the two would not match.
    const bool sextiel = std::any_of(u.Aspecten.begin(), u.Aspecten.end(), [](const Aspect& a) {
        return a.Type == AspectType::Sextiel && a.PuntA == A::Maan && a.PuntB == A::Zon;
    });
    EXPECT_TRUE(sextiel);
}

TEST(ProgressieBerekeningTest, OnlyThePointsAskedAreKept)
{
    test::NepEfemeride ephemeris;
    // Mars has both a progressed and a natal position here, so only its absence from the points
    // asked can keep it out of the result.
    ephemeris.progressie = {{A::Mars, 10.0}, {A::Zon, 111.0}};
    test::NepAspectEngine aspecten;
    ProgressieOpdracht o;
    o.Punten = {A::Zon};
    const std::vector<PuntPositie> natal{{A::Zon, 100.0}, {A::Mars, 5.0}};
    for (const ProgressieType type : {ProgressieType::Secundair, ProgressieType::Tertiair, ProgressieType::MinEen}) {
        o.Type = type;
        const ProgressieUitslag u = ProgressieBerekening::Bereken(ephemeris, aspecten, Geboorte(), natal, o);
        ASSERT_EQ(u.Posities.size(), 1u) << static_cast<int>(type);
        EXPECT_EQ(u.Posities[0].Punt, A::Zon);
        EXPECT_DOUBLE_EQ(u.Posities[0].Longitude, 111.0);
    }
    // The fake lives outside the loop, so its counter adds up over the three types: one request
    // for each computation.
    EXPECT_EQ(ephemeris.progressieAanroepen, 3);
}

TEST(ProgressieBerekeningTest, APointWithoutANumberOrANatalPositionFailsTheComputation)
{
    test::NepAspectEngine aspecten;
    ProgressieOpdracht o;
    o.Punten = {A::Zon};
    struct Geval {
        const char* Naam;
        double Geprogresseerd;
        std::vector<PuntPositie> Natal;
    };
    const Geval gevallen[] = {
        {"no progressed number", std::numeric_limits<double>::quiet_NaN(), {{A::Zon, 100.0}}},
        {"no natal position", 111.0, {{A::Mars, 5.0}}},
        {"no natal number", 111.0, {{A::Zon, std::numeric_limits<double>::quiet_NaN()}}},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.Naam);
        // A new fake for each case, so that no progressed position carries over from the one
        // before.
        test::NepEfemeride ephemeris;
        ephemeris.progressie = {{A::Zon, g.Geprogresseerd}};
        try {
            ProgressieBerekening::Bereken(ephemeris, aspecten, Geboorte(), g.Natal, o);
            // Reached only when the computation returns normally; the failure is recorded and the
            // remaining cases still run.
            ADD_FAILURE() << "no failure";
        } catch (const OntbrekendePuntenFout& f) {
            // The exception must name the Sun and nothing else, also in the case where Mars does
            // have a natal position.
            EXPECT_EQ(f.Punten().Vector(), std::vector<AstroPoint>{A::Zon});
        }
    }
    test::NepEfemeride ephemeris;
    const std::vector<PuntPositie> natal{{A::Zon, 100.0}};
    std::stop_source stop;
    // The stop is requested before the computation begins, and the natal Sun is present, so the
    // natal side gives no cause for the missing-points exception instead.
    stop.request_stop();
    EXPECT_THROW(ProgressieBerekening::Bereken(ephemeris, aspecten, Geboorte(), natal, o, stop.get_token()),
                 GeannuleerdFout);
}

} // namespace
} // namespace vdv
