// Aspect angles, glyphs and labels, the applying test, and Vazud's orb tables.
#include "core/calculation/AspectHoeken.h"

#include "core/base/Fouten.h"
#include "core/calculation/OrbTradities.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace vdv {
namespace {

// The sixteen table rows hold the aspects that have a fixed angle. Antiscion and ContraAntiscion
// are checked after the loop instead, because StandaardHoek throws for them and a row of this
// table needs an angle.
TEST(AspectHoeken, HoekenEnSymbolen)
{
    struct Rij {
        AspectType Type;
        double Hoek;
        const char* Symbool;
        const char* Label;
    };
    const Rij tabel[] = {
        {AspectType::Conjunctie, 0, "☌", "0°"},
        {AspectType::Vigintiel, 18, "V", "18°"},
        {AspectType::SemiSextiel, 30, "⊻", "30°"},
        {AspectType::Deciel, 36, "D", "36°"},
        {AspectType::Noviel, 40, "N", "40°"},
        {AspectType::SemiKwadrant, 45, "∠", "45°"},
        {AspectType::Septiel, 360.0 / 7, "S", "51°3/7"},
        {AspectType::Sextiel, 60, "✶", "60°"},
        {AspectType::Quintiel, 72, "Q", "72°"},
        {AspectType::Kwadrant, 90, "□", "90°"},
        {AspectType::Tredeciel, 108, "T", "108°"},
        {AspectType::Trigon, 120, "△", "120°"},
        {AspectType::SesquiKwadrant, 135, "⚼", "135°"},
        {AspectType::BiQuintiel, 144, "bQ", "144°"},
        {AspectType::Quincunx, 150, "⚻", "150°"},
        {AspectType::Oppositie, 180, "☍", "180°"},
    };
    for (const auto& r : tabel) {
        // The angle is compared exactly, without tolerance. That works for Septiel too only if the
        // code arrives at the same double as 360.0 / 7.
        EXPECT_EQ(AspectHoeken::StandaardHoek(r.Type), r.Hoek) << NaamOfGetal(r.Type);
        EXPECT_EQ(AspectHoeken::AspectSymbool(r.Type), r.Symbool) << NaamOfGetal(r.Type);
        EXPECT_EQ(AspectHoeken::HoekLabel(r.Type), r.Label) << NaamOfGetal(r.Type);
    }
    // 360 / 7 is 51.428571..., which is 51 plus 3/7. That is why the table's label for Septiel is
    // a fraction while its angle is a rounded double.
    EXPECT_DOUBLE_EQ(AspectHoeken::StandaardHoek(AspectType::Septiel), 51.42857142857143);
    EXPECT_EQ(AspectHoeken::AspectSymbool(AspectType::Antiscion), "Ant");
    EXPECT_EQ(AspectHoeken::AspectSymbool(AspectType::ContraAntiscion), "c-Ant");
    // An enum value without a name gives an empty symbol and no exception, whereas StandaardHoek
    // throws for the same 77.
    EXPECT_EQ(AspectHoeken::AspectSymbool(static_cast<AspectType>(77)), "");
    // The mirror aspects get a dash as their label, so a caller can print a label for them without
    // first testing whether an angle exists.
    EXPECT_EQ(AspectHoeken::HoekLabel(AspectType::Antiscion), "—");
    EXPECT_EQ(AspectHoeken::HoekLabel(AspectType::ContraAntiscion), "—");
}

TEST(AspectHoeken, SpiegelpuntHeeftGeenHoek)
{
    // EXPECT_THROW checks only the type, so this case catches the exception itself to look at the
    // parameter name and the message.
    try {
        AspectHoeken::StandaardHoek(AspectType::Antiscion);
        // Reached only when nothing was thrown. Without it the test would pass silently in that
        // case.
        FAIL();
    } catch (const ArgumentBuitenBereikFout& f) {
        EXPECT_EQ(f.ParamNaam(), "t");
        // Wrapping what() in std::string makes the macro compare characters; two bare C strings
        // would be compared by address.
        EXPECT_EQ(std::string(f.what()),
                  "Geen canonieke hoek voor Antiscion. Voeg toe aan StandaardHoek/HoekAspecten of behandel apart.");
    }
    EXPECT_THROW(AspectHoeken::StandaardHoek(AspectType::ContraAntiscion), ArgumentBuitenBereikFout);
    EXPECT_THROW(AspectHoeken::StandaardHoek(static_cast<AspectType>(77)), ArgumentBuitenBereikFout);
}

// The separation is signed and the exact angle is not, so the sign of the speed alone does not
// decide. At -85 with speed -0.5 the separation grows to 85.5 and nears 90, which is applying; at
// 95 with speed +0.5 it also grows, but away from 90.
TEST(AspectHoeken, IsApplicerend)
{
    struct Geval {
        double Verschil, Snelheid, Exact;
        bool Applicerend;
    };
    const Geval gevallen[] = {
        {5, -0.3, 0, true},    // 5 apart, closing towards the conjunction
        {5, 0.3, 0, false},    // opening
        {-85, -0.5, 90, true}, // under the square and widening towards it
        {-85, 0.5, 90, false},
        {95, 0.5, 90, false}, // past the square and widening
        {95, -0.5, 90, true},
        // Relative speed 0: applying exactly when the separation is not wider than exact.
        {80, 0, 90, true},
        {90, 0, 90, true},
        {100, 0, 90, false},
    };
    for (const auto& g : gevallen)
        EXPECT_EQ(AspectHoeken::IsApplicerend(g.Verschil, g.Snelheid, g.Exact), g.Applicerend)
            << g.Verschil << " " << g.Snelheid << " " << g.Exact;
    // A NaN separation is refused with an exception rather than answered with false, which is what
    // a plain comparison against NaN would give.
    EXPECT_THROW(AspectHoeken::IsApplicerend(std::nan(""), 1, 0), ArgumentFout);
}

// The figures fit a combined orb that adds two half-orbs: Sun with Moon is 14.75 and the Moon's
// half is 6.25, leaving 8.5 for the Sun. Uranus with the Sun is 11.0, so Uranus counts there for
// 2.5, half of 5, although Moiety returns 4.0 for it. Adding two Moiety results is therefore no
// substitute for GecombineerdeOrb.
TEST(OrbTradities, MoietyEnGecombineerdeOrb)
{
    EXPECT_EQ(OrbTradities::Moiety(AstroPoint::Uranus, VazudOrbKolom::VazudEigen), 4.0);
    EXPECT_EQ(OrbTradities::Moiety(AstroPoint::Maan, VazudOrbKolom::VazudEigen), 6.25);
    EXPECT_EQ(OrbTradities::Moiety(AstroPoint::Zon, VazudOrbKolom::VolgensAnderen), 7.5);
    EXPECT_EQ(OrbTradities::Moiety(AstroPoint::Saturnus, VazudOrbKolom::VolgensAnderen), 4.5);
    EXPECT_EQ(OrbTradities::Moiety(AstroPoint::Ceres, VazudOrbKolom::VolgensAnderen), 4.0);

    EXPECT_EQ(OrbTradities::GecombineerdeOrb(AstroPoint::Uranus, AstroPoint::Zon, VazudOrbKolom::VazudEigen), 11.0);
    EXPECT_EQ(OrbTradities::GecombineerdeOrb(AstroPoint::Venus, AstroPoint::Mars, VazudOrbKolom::VazudEigen), 7.75);
    // Same pair as the line before, but the other column: 7.0 against 7.75. The column has to be
    // passed along through a whole calculation.
    EXPECT_EQ(OrbTradities::GecombineerdeOrb(AstroPoint::Venus, AstroPoint::Mars, VazudOrbKolom::VolgensAnderen), 7.0);
    // No row: 5.
    EXPECT_EQ(OrbTradities::GecombineerdeOrb(AstroPoint::Ceres, AstroPoint::Jupiter, VazudOrbKolom::VazudEigen), 8.5);

    EXPECT_EQ(OrbTradities::OrbVolgensStrategie(AstroPoint::Zon, AstroPoint::Maan, AspectOrbStrategie::MoietyVazud,
                                                VazudOrbKolom::VazudEigen),
              14.75);
    // Only the strategy differs from the previous call, and the orb drops from 14.75 to 7.0.
    EXPECT_EQ(OrbTradities::OrbVolgensStrategie(AstroPoint::Zon, AstroPoint::Maan, AspectOrbStrategie::Vast,
                                                VazudOrbKolom::VazudEigen),
              7.0);
    EXPECT_EQ(OrbTradities::Tabel(VazudOrbKolom::VolgensAnderen).at(AstroPoint::Chiron), 5.0);
    // Pins the number of rows, so adding or dropping a point in this column fails here even when
    // the individual values still hold.
    EXPECT_EQ(OrbTradities::Tabel(VazudOrbKolom::VazudEigen).size(), 11u);
}

} // namespace
} // namespace vdv
