// The planetary-hours strip of a summer Sunday in Amsterdam worked by hand: sunrise 05:00,
// sunset 21:00 and the next sunrise 05:00 (+02:00) give twelve day hours of 80 minutes and
// twelve night hours of 40; on a strip 576 pixels wide (1,440 minutes, 0.4 pixel a minute)
// a day block is 32 pixels and a night block 16. Sunday's first hour is the Sun's, and the
// hours follow the Chaldean order Saturn, Jupiter, Mars, Sun, Venus, Mercury, Moon.
#include "desktop/controls/PlanetaryHoursCanvas.h"

#include "CanvasBeeld.h"
#include "desktop/support/Taal.h"
#include "rendering/OpnameTekenVlak.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace vdv {
namespace {

using A = AstroPoint;
using test::Opname;

const TimeSpan Zomertijd = TimeSpan::FromHours(2);

DateTimeOffset Amsterdam(int dag, int uur, int minuut = 0)
{
    return DateTimeOffset(2024, 6, dag, uur, minuut, 0, Zomertijd);
}

std::vector<PlanetairUurSegment> Zondag()
{
    const A chaldeeuws[] = {A::Saturnus, A::Jupiter, A::Mars, A::Zon, A::Venus, A::Mercurius, A::Maan};
    std::vector<PlanetairUurSegment> uren;
    const DateTimeOffset opkomst = Amsterdam(16, 5);
    for (int i = 0; i < 24; ++i) {
        const bool dag = i < 12;
        const DateTimeOffset start = dag ? opkomst.AddMinutes(80.0 * i) : Amsterdam(16, 21).AddMinutes(40.0 * (i - 12));
        uren.push_back({start, start.AddMinutes(dag ? 80.0 : 40.0), chaldeeuws[(i + 3) % 7], dag, i + 1});
    }
    return uren;
}

constexpr std::uint32_t Kleur(A p)
{
    switch (p) {
    case A::Zon:
        return 0xFFDCA028u;
    case A::Maan:
        return 0xFFB4B4C8u;
    case A::Mercurius:
        return 0xFF788CA0u;
    case A::Venus:
        return 0xFF3CA064u;
    case A::Mars:
        return 0xFFC83C3Cu;
    case A::Jupiter:
        return 0xFF3C64B4u;
    case A::Saturnus:
        return 0xFF5A3C78u;
    default:
        return 0xFF6E6E6Eu;
    }
}

TEST(PlanetaryHoursCanvasTest, DayHoursAboveNightHoursBelowEachInItsRulersColourWithTheReferenceLine)
{
    PlanetaryHoursCanvas canvas;
    const auto uren = Zondag();
    canvas.SetUren(test::Gedeeld(uren));
    // 10:50 is 350 minutes after sunrise: x = 140, in the fifth day hour (Saturn's).
    canvas.SetReferentieDatum(Amsterdam(16, 10, 50));
    const QImage beeld = test::Beeld(canvas, 576, 200);

    // Day blocks fill y 2 to 122 (0.6 of 200), night blocks 124 to 200 at alpha 160.
    const A dag[] = {A::Zon,  A::Venus, A::Mercurius, A::Maan,      A::Saturnus, A::Jupiter,
                     A::Mars, A::Zon,   A::Venus,     A::Mercurius, A::Maan,     A::Saturnus};
    const A nacht[] = {A::Jupiter,  A::Mars,    A::Zon,  A::Venus, A::Mercurius, A::Maan,
                       A::Saturnus, A::Jupiter, A::Mars, A::Zon,   A::Venus,     A::Mercurius};
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(test::Bijna(beeld.pixel(32 * i + 20, 60), test::OpWit(Kleur(dag[i]))));
        EXPECT_TRUE(
            test::Bijna(beeld.pixel(384 + 16 * i + 8, 160), test::OpWit(WielVerf::MetAlpha(Kleur(nacht[i]), 160))));
    }
    // Between the bands the background shows; the night band begins at 124, the day band's
    // bottom is 122.
    EXPECT_EQ(beeld.pixel(20, 123), qRgb(255, 255, 255));
    EXPECT_TRUE(test::Bijna(beeld.pixel(392, 124), test::OpWit(WielVerf::MetAlpha(Kleur(A::Jupiter), 160))));
    EXPECT_TRUE(test::Bijna(beeld.pixel(20, 121), test::OpWit(Kleur(A::Zon))));
    EXPECT_EQ(beeld.pixel(20, 1), qRgb(255, 255, 255));
    // The dashed line: on from 0 to 4, off from 4 to 7 (Saturn's block shows through).
    const QRgb streep = beeld.pixel(140, 1);
    EXPECT_GT(qRed(streep), 150);
    EXPECT_LT(qGreen(streep), 130);
    EXPECT_TRUE(test::Bijna(beeld.pixel(140, 5), test::OpWit(Kleur(A::Saturnus))));
    EXPECT_TRUE(test::Bijna(beeld.pixel(147, 5), test::OpWit(Kleur(A::Saturnus))));
}

TEST(PlanetaryHoursCanvasTest, BlocksWiderThanSixteenPixelsCarryTheRulerInTheInterfaceLanguage)
{
    struct Geval {
        const char* taal;
        std::vector<std::string> dag;
    } gevallen[] = {
        {"nl", {"Zo", "Ve", "Me", "Mn", "Sa", "Ju", "Ma", "Zo", "Ve", "Me", "Mn", "Sa"}},
        {"en", {"Su", "Ve", "Me", "Mo", "Sa", "Ju", "Ma", "Su", "Ve", "Me", "Mo", "Sa"}},
        {"de", {"So", "Ve", "Me", "Mo", "Sa", "Ju", "Ma", "So", "Ve", "Me", "Mo", "Sa"}},
        {"fr", {"So", "Vé", "Me", "Lu", "Sa", "Ju", "Ma", "So", "Vé", "Me", "Lu", "Sa"}},
    };
    for (const Geval& g : gevallen) {
        test::Taal taal(g.taal);
        PlanetaryHoursCanvas canvas;
        canvas.SetUren(test::Gedeeld(Zondag()));
        canvas.SetReferentieDatum(Amsterdam(16, 10, 50));
        test::OpnameTekenVlak vlak;
        canvas.Teken(vlak, 576.0f, 200.0f);
        // The night blocks, exactly 16 wide, have none.
        const auto teksten = vlak.Van(Opname::Tekst);
        std::vector<std::string> gelezen;
        for (const Opname& t : teksten) gelezen.push_back(t.tekst);
        EXPECT_EQ(gelezen, g.dag) << g.taal;
        ASSERT_FALSE(teksten.empty());
        // 2 in from the block's left edge, the baseline 3 above its bottom (122).
        EXPECT_FLOAT_EQ(teksten[1].a.X, 34.0f);
        EXPECT_FLOAT_EQ(teksten[1].a.Y, 119.0f);
        // Dark on the pale Moon (relative luminance 0.46: contrast 7.9 against #212121, 2.0
        // against white), white on Jupiter's blue (0.13: 5.7 against 2.8).
        EXPECT_EQ(teksten[3].verf.Kleur, 0xFF212121u);
        EXPECT_EQ(teksten[5].verf.Kleur, 0xFFFFFFFFu);
    }
}

TEST(PlanetaryHoursCanvasTest, TheReferenceLineOnlyInsideTheDay)
{
    struct Geval {
        DateTimeOffset moment;
        bool lijn;
        float x;
    } gevallen[] = {
        {Amsterdam(16, 5), true, 0.0f},
        // The same instant in universal time: 03:00Z is 05:00+02:00.
        {DateTimeOffset(2024, 6, 16, 3, 0, 0, TimeSpan::Zero()), true, 0.0f},
        {Amsterdam(16, 21), true, 384.0f},
        {Amsterdam(17, 5), true, 576.0f},
        {Amsterdam(16, 4, 59), false, 0.0f},
        {Amsterdam(17, 5, 1), false, 0.0f},
    };
    for (const Geval& g : gevallen) {
        PlanetaryHoursCanvas canvas;
        canvas.SetUren(test::Gedeeld(Zondag()));
        canvas.SetReferentieDatum(g.moment);
        test::OpnameTekenVlak vlak;
        canvas.Teken(vlak, 576.0f, 200.0f);
        const auto lijnen = vlak.Van(Opname::Lijn);
        ASSERT_EQ(lijnen.size(), g.lijn ? 1u : 0u) << g.moment.ToString();
        if (!g.lijn) continue;
        EXPECT_NEAR(lijnen[0].a.X, g.x, 1e-3);
        EXPECT_FLOAT_EQ(lijnen[0].a.Y, 0.0f);
        EXPECT_FLOAT_EQ(lijnen[0].b.Y, 200.0f);
        EXPECT_EQ(lijnen[0].verf.Kleur, 0xDCC80000u);
        EXPECT_FLOAT_EQ(lijnen[0].verf.LijnDikte, 1.5f);
        EXPECT_EQ(lijnen[0].streepjes, (std::vector<float>{4.0f, 3.0f}));
    }
}

TEST(PlanetaryHoursCanvasTest, OddInputs)
{
    // A point outside the seven: grey and "?"; a list that ends where it starts: nothing.
    PlanetaryHoursCanvas canvas;
    canvas.SetUren(
        test::Gedeeld(std::vector<PlanetairUurSegment>{{Amsterdam(16, 5), Amsterdam(16, 6), A::Uranus, true, 1}}));
    canvas.SetReferentieDatum(Amsterdam(20, 0));
    test::OpnameTekenVlak vlak;
    canvas.Teken(vlak, 100.0f, 50.0f);
    const auto vlakken = vlak.Van(Opname::Rechthoek);
    ASSERT_EQ(vlakken.size(), 1u);
    EXPECT_EQ(vlakken[0].verf.Kleur, 0xFF6E6E6Eu);
    ASSERT_EQ(vlak.Van(Opname::Tekst).size(), 1u);
    EXPECT_EQ(vlak.Van(Opname::Tekst)[0].tekst, "?");

    for (const auto& uren : {std::vector<PlanetairUurSegment>{},
                             std::vector<PlanetairUurSegment>{{Amsterdam(16, 5), Amsterdam(16, 5), A::Zon, true, 1}},
                             std::vector<PlanetairUurSegment>{{Amsterdam(16, 6), Amsterdam(16, 7), A::Zon, true, 1},
                                                              {Amsterdam(16, 4), Amsterdam(16, 5), A::Zon, true, 2}}}) {
        PlanetaryHoursCanvas leeg;
        leeg.SetUren(test::Gedeeld(uren));
        leeg.SetReferentieDatum(Amsterdam(16, 5));
        test::OpnameTekenVlak niets;
        leeg.Teken(niets, 100.0f, 50.0f);
        EXPECT_TRUE(niets.opnames.empty()) << uren.size();
    }
}

} // namespace
} // namespace vdv
