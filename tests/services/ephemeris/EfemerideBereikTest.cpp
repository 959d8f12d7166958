// A moment beyond the years of the ephemeris files fails the computation with those years,
// whatever the computation: the positions, the progressed positions and the lines of a
// chart. The Debian files cover 1 January 5401 BC to 31 December 5399 (swetest: 31.12.5399
// is computed, 1.1.5400 is refused for want of "sepl_54.se1"; 1.1.-5400 is computed, 31.12.-5401
// refused). Inside the years nothing changes.
#include "core/calculation/EfemerideBereikFout.h"
#include "services/ephemeris/EfemerideTestOmgeving.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace vdv {
namespace {

using Bereik = test::EfemerideTest;

TEST_F(Bereik, AMomentBeyondTheFilesFailsWithTheYearsTheyCover)
{
    EphemerisService service(test::ProgrammaEphe, logger_);
    const std::vector<AstroPoint> planeten{AstroPoint::Zon,     AstroPoint::Maan, AstroPoint::Mercurius,
                                           AstroPoint::Venus,   AstroPoint::Mars, AstroPoint::Jupiter,
                                           AstroPoint::Saturnus};
    struct Geval {
        const char* Wat;
        DateTimeOffset Moment;
        std::function<void(IEphemerisService&, const DateTimeOffset&)> Bereken;
        const char* Jaar;
    };
    const DateTimeOffset in9999(9999, 6, 15, 12, 0, 0, TimeSpan::Zero());
    const DateTimeOffset na5399(5400, 1, 2, 12, 0, 0, TimeSpan::Zero());
    const Geval gevallen[] = {
        {"the positions of a chart in 9999", in9999,
         [&](IEphemerisService& e, const DateTimeOffset& t) { e.BerekenPositiesMetHerkomst(t, planeten); }, "9999"},
        {"the positions of a chart a day past the last year", na5399,
         [&](IEphemerisService& e, const DateTimeOffset& t) { e.CalculatePositions(t, planeten); }, "5400"},
        {"the progressed positions of a birth in 9999", in9999,
         [&](IEphemerisService& e, const DateTimeOffset& t) { e.CalculateSecundaireProgressies(t, 30.0, planeten); },
         "9999"},
        {"the lines of a chart in 9999", in9999,
         [&](IEphemerisService& e, const DateTimeOffset& t) { e.BerekenAstrocartografie(t, planeten); }, "9999"},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.Wat);
        try {
            g.Bereken(service, g.Moment);
            ADD_FAILURE() << "computed";
        } catch (const EfemerideBereikFout& f) {
            EXPECT_EQ(f.GeefSoort(), EfemerideWeigering::BuitenBereik);
            EXPECT_EQ(f.Waarden(), (std::vector<std::string>{g.Jaar, "-5400", "5399"}));
        }
    }
    // Two days before the end the files still answer, as swetest does (Sun 279.2612266° on
    // 30 December 5399, 12:00 UT).
    const auto binnen = service.CalculatePositions(DateTimeOffset(5399, 12, 30, 12, 0, 0, TimeSpan::Zero()),
                                                   std::vector<AstroPoint>{AstroPoint::Zon});
    ASSERT_EQ(binnen.size(), 1u);
    EXPECT_NEAR(binnen[0].Longitude, 279.2612266, 1e-6);
}

} // namespace
} // namespace vdv
