// A moment beyond the ephemeris files fails the computation with the moment and the files'
// exact edges, whatever the computation: the positions, the progressed positions and the lines
// of a chart. Inside the edges nothing changes, up to the last minute.
//
// What the Debian files really cover (swetest, bisected on "-bj<jd> -ut -p0123456789", the Sun,
// the Moon and the planets up to Pluto all from the files): from JD -251294.276127 UT, 30
// December 5402 BC (Julian calendar) 05:22:22 UT, to JD 3693369.064688 UT, 31 December 5399
// 13:33:09 UT. In terrestrial time the files begin on 1 January 5401 BC and end on 1 January
// 5400 at 0h; universal time runs Delta T behind (about 1.95 days then, 10 h 27 min at the end),
// and a planet's light time reaches before the first edge (Pluto's about four hours). Before,
// the range was taken as whole years and a refusal within a day of its end failed: a chart of
// 31 December 5399 was refused "for the year 5399" while the files were said to cover it.
#include "core/calculation/EfemerideBereikFout.h"
#include "services/ephemeris/EfemerideTestOmgeving.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace vdv {
namespace {

using Bereik = test::EfemerideTest;

TEST_F(Bereik, AMomentBeyondTheFilesFailsWithTheMomentAndTheFilesExactEdges)
{
    EphemerisService service(test::ProgrammaEphe, logger_);
    const std::vector<AstroPoint> planeten{AstroPoint::Zon,     AstroPoint::Maan, AstroPoint::Mercurius,
                                           AstroPoint::Venus,   AstroPoint::Mars, AstroPoint::Jupiter,
                                           AstroPoint::Saturnus};
    struct Geval {
        const char* Wat;
        DateTimeOffset Moment;
        std::function<void(IEphemerisService&, const DateTimeOffset&)> Bereken;
        const char* Gevraagd;
    };
    const DateTimeOffset in9999(9999, 6, 15, 12, 0, 0, TimeSpan::Zero());
    const DateTimeOffset na5399(5400, 1, 2, 12, 0, 0, TimeSpan::Zero());
    // Half an hour after the last moment of the files, on their last day.
    const DateTimeOffset laatsteDagLaat(5399, 12, 31, 14, 3, 30, TimeSpan::Zero());
    const Geval gevallen[] = {
        {"the positions of a chart in 9999", in9999,
         [&](IEphemerisService& e, const DateTimeOffset& t) { e.BerekenPositiesMetHerkomst(t, planeten); },
         "9999-06-15 12:00"},
        {"the positions of a chart a day past the last year", na5399,
         [&](IEphemerisService& e, const DateTimeOffset& t) { e.CalculatePositions(t, planeten); }, "5400-01-02 12:00"},
        {"the positions of a chart on the last day, after the files end", laatsteDagLaat,
         [&](IEphemerisService& e, const DateTimeOffset& t) { e.CalculatePositions(t, planeten); }, "5399-12-31 14:04"},
        {"the progressed positions of a birth in 9999", in9999,
         [&](IEphemerisService& e, const DateTimeOffset& t) { e.CalculateSecundaireProgressies(t, 30.0, planeten); },
         "9999-07-15 12:00"}, // thirty days after birth: thirty years on
        {"the lines of a chart in 9999", in9999,
         [&](IEphemerisService& e, const DateTimeOffset& t) { e.BerekenAstrocartografie(t, planeten); },
         "9999-06-15 12:00"},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.Wat);
        try {
            g.Bereken(service, g.Moment);
            ADD_FAILURE() << "computed";
        } catch (const EfemerideBereikFout& f) {
            EXPECT_EQ(f.GeefSoort(), EfemerideWeigering::BuitenBereik);
            // The edges to the minute inside them: 05:22:22 up, 13:33:09 down.
            EXPECT_EQ(f.Waarden(), (std::vector<std::string>{g.Gevraagd, "-5401-12-30 05:23", "5399-12-31 13:33"}));
        }
    }
}

TEST_F(Bereik, TheLastDayOfTheFilesIsComputedUpToTheirLastMoment)
{
    EphemerisService service(test::ProgrammaEphe, logger_);
    // swetest -b31.12.5399 -ut13:00 -p0: the Sun at 280.3033510°, half an hour before the end;
    // -ut0:00: 279.7613813°.
    const struct {
        DateTimeOffset Moment;
        double Zon;
    } gevallen[] = {
        {DateTimeOffset(5399, 12, 31, 0, 0, 0, TimeSpan::Zero()), 279.7613813},
        {DateTimeOffset(5399, 12, 31, 13, 0, 0, TimeSpan::Zero()), 280.3033510},
    };
    for (const auto& g : gevallen) {
        const auto posities = service.CalculatePositions(g.Moment, std::vector<AstroPoint>{AstroPoint::Zon});
        ASSERT_EQ(posities.size(), 1u);
        EXPECT_NEAR(posities[0].Longitude, g.Zon, 1e-6);
    }
    // The day's sunrise in Amsterdam (swetest -rise -geopos4.89,52.37,0: 07:41:53 UT) is found
    // from midnight on; what lies past the files' end is no failure of the chart.
    const auto dag = service.BerekenOpkomstOndergang(
        AstroPoint::Zon, DateTimeOffset(5399, 12, 31, 0, 0, 0, TimeSpan::Zero()), GeoLocation{52.37, 4.89, 0.0, {}});
    ASSERT_TRUE(dag);
    ASSERT_TRUE(dag->Opkomst);
    EXPECT_NEAR((*dag->Opkomst - DateTimeOffset(5399, 12, 31, 7, 41, 53, TimeSpan::Zero())).TotalSeconds(), 0.0, 60.0);
}

// The library keeps the segment of a file it last read and answers from it for some days past
// the files' end: a service that computed earlier on the last day must refuse a moment past
// the end as a fresh one does.
TEST_F(Bereik, AMomentPastTheEndIsRefusedWhateverWasComputedBefore)
{
    const std::vector<AstroPoint> planeten{AstroPoint::Zon,     AstroPoint::Maan,     AstroPoint::Mercurius,
                                           AstroPoint::Jupiter, AstroPoint::Saturnus, AstroPoint::Pluto};
    const DateTimeOffset ervoor(5399, 12, 31, 13, 0, 0, TimeSpan::Zero());
    // 14:00 UT is 27 minutes past the last moment (13:33:09 UT); 5400-01-05 past it by days.
    for (const DateTimeOffset& erna : {DateTimeOffset(5399, 12, 31, 14, 0, 0, TimeSpan::Zero()),
                                       DateTimeOffset(5400, 1, 5, 0, 0, 0, TimeSpan::Zero())}) {
        EphemerisService service(test::ProgrammaEphe, logger_);
        ASSERT_EQ(service.CalculatePositions(ervoor, planeten).size(), planeten.size());
        EXPECT_THROW(service.CalculatePositions(erna, planeten), EfemerideBereikFout);
        EXPECT_THROW(service.BerekenPositiesMetHerkomst(erna, planeten), EfemerideBereikFout);
    }
}

// The edges as the library answers them, against the swetest bisection above.
TEST_F(Bereik, TheFilesEdgesAreWhereTheLibraryStopsAnswering)
{
    SwissEphInstantie instantie(std::string(test::ProgrammaEphe) + "/", std::nullopt, nullptr);
    instantie.Activeer();
    const auto randen = instantie.Bestandsranden();
    instantie.Deactiveer();
    ASSERT_TRUE(randen);
    EXPECT_NEAR(randen->EersteJd, -251294.276127, 2e-5);
    EXPECT_NEAR(randen->LaatsteJd, 3693369.064688, 2e-5);
}

} // namespace
} // namespace vdv
