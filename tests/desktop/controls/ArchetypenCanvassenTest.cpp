// The four drawings of the archetypes screen on a recording surface, against positions worked
// out by hand from their layouts: the lunar node axis (South at 18 %, North at 82 % of the
// width, planets stacked 26 pixels apart from 30 below the axis), Pluto's polarity circle
// (centre at 40 % of the height, radius the smallest of the three distances less 30, the
// markers at 85 % of it), the generational time line (100 years over the width less 72) and
// the world cycles (the horizon over the width less 88, the reference in the middle).
#include "CanvasBeeld.h"
#include "desktop/controls/GeneratieTijdlijnCanvas.h"
#include "desktop/controls/MaansknoopAsCanvas.h"
#include "desktop/controls/PlutoPolariteitCanvas.h"
#include "desktop/controls/WereldcyclusTijdlijnCanvas.h"
#include "desktop/kit/QtMoment.h"
#include "rendering/OpnameTekenVlak.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace vdv {
namespace {

using A = AstroPoint;
using test::Opname;

TEST(ArchetypenCanvassenTest, TheNodeAxisStacksThePlanetsUnderTheirNodeAndNeedsRoom)
{
    MaansknoopAsCanvas canvas;
    canvas.SetHeeftAs(true);
    canvas.SetPlanetenOpZuid({static_cast<int>(A::Saturnus), static_cast<int>(A::Maan)});
    canvas.SetPlanetenOpNoord({static_cast<int>(A::Venus)});
    for (const auto& [b, h] : {std::pair{199.0f, 300.0f}, std::pair{400.0f, 99.0f}}) {
        test::OpnameTekenVlak leeg;
        canvas.Teken(leeg, b, h);
        EXPECT_TRUE(leeg.opnames.empty()) << b << "x" << h;
    }
    test::OpnameTekenVlak vlak;
    canvas.Teken(vlak, 400.0f, 300.0f);
    const auto cirkels = vlak.Van(Opname::Cirkel);
    ASSERT_EQ(cirkels.size(), 5u);
    const struct {
        float x, y, r;
    } verwacht[] = {{72, 150, 18}, {328, 150, 22}, {72, 180, 11}, {72, 206, 11}, {328, 180, 11}};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_FLOAT_EQ(cirkels[i].a.X, verwacht[i].x) << i;
        EXPECT_FLOAT_EQ(cirkels[i].a.Y, verwacht[i].y) << i;
        EXPECT_FLOAT_EQ(cirkels[i].straal, verwacht[i].r) << i;
    }
    // The axis runs from the South Node to the North Node, light to dark.
    const auto lijnen = vlak.Van(Opname::Lijn);
    ASSERT_FALSE(lijnen.empty());
    EXPECT_FLOAT_EQ(lijnen.front().a.X, 72.0f);
    EXPECT_FLOAT_EQ(lijnen.back().b.X, 328.0f);
    EXPECT_GT(lijnen.front().verf.Kleur & 0xFFu, lijnen.back().verf.Kleur & 0xFFu);
}

// 400 × 500: centre (200, 200), radius min(200, 200, 300) − 30 = 170, markers at 144.5.
TEST(ArchetypenCanvassenTest, PlutoAndItsPolarityPointStandOnTheirLongitudesWithTheNodeLinesLast)
{
    PlutoPolariteitCanvas canvas;
    canvas.SetHeeftPolariteit(true);
    canvas.SetPlutoLengte(0.0);
    canvas.SetPolariteitLengte(180.0);
    canvas.SetKnoopLengtes({90.0, std::numeric_limits<double>::quiet_NaN()});
    canvas.SetKnoopAspecten({static_cast<int>(AspectType::Kwadrant), static_cast<int>(AspectType::Oppositie)});
    test::OpnameTekenVlak vlak;
    canvas.Teken(vlak, 400.0f, 500.0f);
    const auto cirkels = vlak.Van(Opname::Cirkel);
    ASSERT_EQ(cirkels.size(), 3u);
    EXPECT_FLOAT_EQ(cirkels[0].straal, 170.0f);
    EXPECT_NEAR(cirkels[1].a.X, 200.0f, 1e-3);
    EXPECT_NEAR(cirkels[1].a.Y, 55.5f, 1e-3);
    EXPECT_NEAR(cirkels[2].a.Y, 344.5f, 1e-3);
    EXPECT_TRUE(cirkels[2].verf.Lijnt());
    const auto lijnen = vlak.Van(Opname::Lijn);
    ASSERT_EQ(lijnen.size(), 3u);
    EXPECT_FALSE(lijnen[0].streepjes.empty()); // the dashed axis
    // The square to a node at 90° (right, at 144.5 from the centre), the opposition to the
    // centre for a node whose place is not known.
    EXPECT_NEAR(lijnen[1].b.X, 344.5f, 1e-3);
    EXPECT_NEAR(lijnen[1].b.Y, 200.0f, 1e-3);
    EXPECT_FLOAT_EQ(lijnen[1].verf.LijnDikte, 1.5f);
    EXPECT_NEAR(lijnen[2].b.X, 200.0f, 1e-3);
    EXPECT_FLOAT_EQ(lijnen[2].verf.LijnDikte, 2.0f);

    canvas.SetHeeftPolariteit(false);
    test::OpnameTekenVlak leeg;
    canvas.Teken(leeg, 400.0f, 500.0f);
    EXPECT_TRUE(leeg.opnames.empty());
}

// 472 wide: the track from 64 over 400 pixels, 4 pixels a year. Saturn's return at 29.4571
// years stands at 181.83, its opposition at 14.73 years at 122.91; the reference at 36 years.
TEST(ArchetypenCanvassenTest, TheGenerationalTimeLinePlacesEachQuarterAtItsAge)
{
    const DateTime geboorte(1990, 1, 1, 0, 0, 0, DateTimeKind::Utc);
    const auto na = [&geboorte](double jaren) { return geboorte.AddDays(jaren * 365.2425); };
    GeneratieLaag saturnus;
    saturnus.Planeet = A::Saturnus;
    saturnus.KwartCyclusMomenten = std::vector<KwartCyclusMoment>{{na(14.72855), WereldcyclusFase::Oppositie, 180.0},
                                                                  {na(29.4571), WereldcyclusFase::Conjunctie, 0.0}};
    GeneratieTijdlijnCanvas canvas;
    canvas.SetLagen(test::Gedeeld(std::vector<GeneratieLaag>{saturnus}));
    canvas.SetGeboorteDatum(QtMoment(geboorte));
    canvas.SetReferentieDatum(QtMoment(na(36.0)));
    test::OpnameTekenVlak vlak;
    canvas.Teken(vlak, 472.0f, 220.0f);
    const auto cirkels = vlak.Van(Opname::Cirkel);
    ASSERT_EQ(cirkels.size(), 1u); // the return
    EXPECT_NEAR(cirkels[0].a.X, 64.0f + 29.4571f * 4.0f, 1e-2);
    EXPECT_FLOAT_EQ(cirkels[0].a.Y, 28.0f);
    // The opposition: a square turned by 45°, centred on its age.
    ASSERT_FALSE(vlak.rotaties.empty());
    EXPECT_FLOAT_EQ(vlak.rotaties[0], 45.0f);
    const auto lijnen = vlak.Van(Opname::Lijn);
    ASSERT_EQ(lijnen.size(), 1u);
    EXPECT_NEAR(lijnen[0].a.X, 64.0f + 36.0f * 4.0f, 1e-2);
    EXPECT_FALSE(lijnen[0].streepjes.empty());
    EXPECT_FALSE(vlak.Teksten("~29").empty());
    EXPECT_FALSE(vlak.Teksten("~14").empty());
}

// 488 wide: the track from 80 over 400 pixels for 20 years around 1 January 2020.
TEST(ArchetypenCanvassenTest, TheWorldCyclesCentreTheirWindowOnTheReferenceDate)
{
    const DateTime referentie(2020, 1, 1, 0, 0, 0, DateTimeKind::Utc);
    WereldcyclusPaar paar;
    paar.PlaneetA = A::Saturnus;
    paar.PlaneetB = A::Pluto;
    paar.HuidigeFase = WereldcyclusFase::Conjunctie;
    paar.HuidigOrb = 1.0;
    paar.Tijdlijn = Lijst<WereldcyclusAspect>(
        std::vector<WereldcyclusAspect>{{referentie, WereldcyclusFase::Conjunctie},
                                        {referentie.AddDays(5 * 365.2425), WereldcyclusFase::OpgaandVierkant},
                                        {referentie.AddDays(11 * 365.2425), WereldcyclusFase::Oppositie}});
    WereldcyclusTijdlijnCanvas canvas;
    canvas.SetCycli(test::Gedeeld(std::vector<WereldcyclusPaar>{paar}));
    canvas.SetReferentieDatum(QtMoment(referentie));
    test::OpnameTekenVlak vlak;
    canvas.Teken(vlak, 488.0f, 200.0f);
    const auto cirkels = vlak.Van(Opname::Cirkel);
    ASSERT_EQ(cirkels.size(), 1u); // the opposition 11 years on lies outside the window
    EXPECT_NEAR(cirkels[0].a.X, 280.0f, 1e-2);
    EXPECT_FLOAT_EQ(cirkels[0].a.Y, 20.0f);
    const auto vlakken = vlak.Van(Opname::Rechthoek);
    ASSERT_EQ(vlakken.size(), 2u); // the highlight (within 4°) and the square
    EXPECT_EQ(vlakken[0].verf.Kleur, WereldcyclusTijdlijnCanvas::MiddenArgb);
    EXPECT_NEAR((vlakken[1].a.X + vlakken[1].b.X) / 2.0f, 380.0f, 1e-2);
}

} // namespace
} // namespace vdv
