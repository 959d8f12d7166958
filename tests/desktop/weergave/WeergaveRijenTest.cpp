// The display rows of the chart screen's tables: motion marks, mirror points in a sidereal
// chart, declination texts and orbs in the current culture.
#include "desktop/support/QtAfdruk.h"
#include "desktop/support/Taal.h"
#include "desktop/weergave/AspectRij.h"
#include "desktop/weergave/PuntPositieRij.h"

#include <gtest/gtest.h>

namespace vdv {
namespace {

TEST(PuntPositieRijTest, MotionMirrorPointsAndDeclination)
{
    struct Geval {
        double Snelheid;
        const char* Teken;
    };
    for (const Geval g : {Geval{0.0002, "St"}, Geval{-0.0002, "St"}, Geval{-0.0003, "\u211E"}, Geval{0.0003, "D"}}) {
        const PuntPositieRij r(PuntPositie{AstroPoint::Mars, 10, 0, 1, g.Snelheid}, {}, {}, ZodiacSystem::Tropisch,
                               23.44, 0, 0);
        EXPECT_EQ(r.Motion, QString::fromUtf8(g.Teken)) << g.Snelheid;
        EXPECT_EQ(r.PuntNaam, QStringLiteral("Mars")); // no name function: the member's name
        EXPECT_TRUE(r.PuntSymbool.isEmpty());
    }
    // The angles, the vertex and the lots have speed 0 because nothing gives them a speed, not
    // because they stand still: they get no mark. The nodes and Black Moon are bodies.
    for (const AstroPoint punt : {AstroPoint::Ascendant, AstroPoint::Midhemel, AstroPoint::Vertex,
                                  AstroPoint::EastPoint, AstroPoint::ParsFortunae, AstroPoint::MidpointZonMaan}) {
        const PuntPositieRij r(PuntPositie{punt, 10, 0, 1, 0.0}, {}, {}, ZodiacSystem::Tropisch, 23.44, 0, 0);
        EXPECT_TRUE(r.Motion.isEmpty()) << NaamOfGetal(punt);
    }
    for (const AstroPoint punt :
         {AstroPoint::Knoop, AstroPoint::ZwarteMaanGemiddeld, AstroPoint::Ceres, AstroPoint::Eris}) {
        const PuntPositieRij r(PuntPositie{punt, 10, 0, 1, -0.05}, {}, {}, ZodiacSystem::Tropisch, 23.44, 0, 0);
        EXPECT_EQ(r.Motion, QStringLiteral("\u211E")) << NaamOfGetal(punt);
    }
    // Sidereal 10 with ayanamsa 24: tropical 34, antiscion 146 tropical = 122 sidereal,
    // contra-antiscion 326 tropical = 302 sidereal. The same position tropical: 170 and 350.
    const PuntPositieRij s(PuntPositie{AstroPoint::Zon, 10, 0, 1, 1}, {}, {}, ZodiacSystem::Siderisch, 23.44, 24, 0);
    EXPECT_DOUBLE_EQ(s.Antiscion, 122.0);
    EXPECT_DOUBLE_EQ(s.ContraAntiscion, 302.0);
    const PuntPositieRij t(PuntPositie{AstroPoint::Zon, 10, 0, 1, 1}, {}, {}, ZodiacSystem::Tropisch, 23.44, 24, 0);
    EXPECT_DOUBLE_EQ(t.Antiscion, 170.0);
    EXPECT_DOUBLE_EQ(t.ContraAntiscion, 350.0);

    EXPECT_EQ(PuntPositieRij::FormatDeclinatie(0.5), "+00\u00B030'");
    EXPECT_EQ(PuntPositieRij::FormatDeclinatie(-23.4567), "-23\u00B027'");
    EXPECT_EQ(PuntPositieRij::FormatDeclinatie(0.0), "+00\u00B000'");
    // 23.9999° = 23°59.994': rounded to the minute shown, 24°00'.
    EXPECT_EQ(PuntPositieRij::FormatDeclinatie(23.9999), "+24\u00B000'");
    EXPECT_EQ(PuntPositieRij::FormatDeclinatie(-0.001), "+00\u00B000'"); // -0.06' has no sign
    // The Sun at 90 on the ecliptic stands at the obliquity itself: not out of bounds.
    const PuntPositieRij zomer(PuntPositie{AstroPoint::Zon, 90, 0, 1, 1}, {}, {}, ZodiacSystem::Tropisch, 23.5, 0, 0);
    EXPECT_NEAR(PuntPositieRij::BerekenDeclinatie(90, 0, 23.5), 23.5, 1e-12);
    EXPECT_FALSE(zomer.IsOutOfBounds);
    EXPECT_EQ(zomer.HuisNummerTekst(), QString());
}

TEST(AspectRijTest, TheOrbIsAbsoluteWithOneDecimalInTheCurrentCulture)
{
    const Aspect a{AspectType::Trigon, AstroPoint::Zon, AstroPoint::Maan, 120, -2.345, false};
    {
        test::Taal en("en");
        EXPECT_EQ(AspectRij(a, {}, {}).Orb, QStringLiteral("2.3\u00B0"));
    }
    test::Taal nl("nl");
    const AspectRij r(a, {}, {});
    EXPECT_EQ(r.Orb, QStringLiteral("2,3\u00B0"));
    EXPECT_EQ(r.PuntA, QStringLiteral("Zon"));
    EXPECT_EQ(r.Type, QStringLiteral("Trigon"));
    EXPECT_FALSE(r.IsSpiegelpunt);
}

} // namespace
} // namespace vdv
