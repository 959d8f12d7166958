// The four drawings of the archetypes screen on a recording surface, against positions worked
// out by hand from their layouts: the lunar node axis (South at 18 %, North at 82 % of the
// width, planets stacked 26 pixels apart from 30 below the axis), Pluto's polarity circle
// (centred, radius the smaller half-size less 24, the markers at 85 % of it), the generational time line (100 years
// over the width less 72) and the world cycles (the horizon over the width less 88, the reference in the middle).
#include "CanvasBeeld.h"
#include "desktop/controls/GeneratieTijdlijnCanvas.h"
#include "desktop/controls/MaansknoopAsCanvas.h"
#include "desktop/controls/PlutoPolariteitCanvas.h"
#include "desktop/controls/WereldcyclusTijdlijnCanvas.h"
#include "desktop/kit/QtMoment.h"
#include "localization/LocalizationService.h"
#include "localization/astro/AstroTeksten.h"
#include "rendering/OpnameTekenVlak.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <tuple>

namespace vdv {
namespace {

using A = AstroPoint;
using test::Opname;

// Sets a language for one test and puts the previous one back.
class Taal {
public:
    explicit Taal(const std::string& code) : vorig_(LocalizationService::Instance().LanguageCode())
    {
        LocalizationService::Instance().SetLanguage(code);
    }
    ~Taal() { LocalizationService::Instance().SetLanguage(vorig_); }
    Taal(const Taal&) = delete;
    Taal& operator=(const Taal&) = delete;

private:
    std::string vorig_;
};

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

// The circle stands in the middle and is as large as the room for its glyphs allows (24
// from the nearer edges): 400 × 500 gives centre (200, 250) and radius 176, markers at
// 149.6; the screen's band of 600 × 240 gives centre (300, 120) and radius 96, as much room
// below the circle as above it.
TEST(ArchetypenCanvassenTest, PlutoAndItsPolarityPointStandOnTheirLongitudesWithTheNodeLinesLast)
{
    PlutoPolariteitCanvas canvas;
    canvas.SetHeeftPolariteit(true);
    canvas.SetPlutoLengte(0.0);
    canvas.SetPolariteitLengte(180.0);
    canvas.SetKnoopLengtes({90.0, std::numeric_limits<double>::quiet_NaN()});
    canvas.SetKnoopAspecten({static_cast<int>(AspectType::Kwadrant), static_cast<int>(AspectType::Oppositie)});
    const struct {
        float B, H, Cx, Cy, R;
    } gevallen[] = {{400, 500, 200, 250, 176}, {600, 240, 300, 120, 96}};
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.H);
        test::OpnameTekenVlak vlak;
        canvas.Teken(vlak, g.B, g.H);
        const auto cirkels = vlak.Van(Opname::Cirkel);
        ASSERT_EQ(cirkels.size(), 3u);
        EXPECT_FLOAT_EQ(cirkels[0].straal, g.R);
        EXPECT_FLOAT_EQ(cirkels[0].a.Y, g.Cy);
        const float m = 0.85f * g.R;
        EXPECT_NEAR(cirkels[1].a.X, g.Cx, 1e-3);
        EXPECT_NEAR(cirkels[1].a.Y, g.Cy - m, 1e-3);
        EXPECT_NEAR(cirkels[2].a.Y, g.Cy + m, 1e-3);
        EXPECT_TRUE(cirkels[2].verf.Lijnt());
        const auto lijnen = vlak.Van(Opname::Lijn);
        ASSERT_EQ(lijnen.size(), 3u);
        EXPECT_FALSE(lijnen[0].streepjes.empty()); // the dashed axis
        // The square to a node at 90° (right, at the markers' radius), the opposition to the
        // centre for a node whose place is not known.
        EXPECT_NEAR(lijnen[1].b.X, g.Cx + m, 1e-3);
        EXPECT_NEAR(lijnen[1].b.Y, g.Cy, 1e-3);
        EXPECT_FLOAT_EQ(lijnen[1].verf.LijnDikte, 1.5f);
        EXPECT_NEAR(lijnen[2].b.X, g.Cx, 1e-3);
        EXPECT_FLOAT_EQ(lijnen[2].verf.LijnDikte, 2.0f);
    }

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
    canvas.SetToonSaturnReturnInfo(false); // the return's age alone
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

// 472 wide, 4 pixels a year from x 64. Uranus squares its place at 19.2, 20.4 and 21.1
// years (a retrograde loop): markers 4.8 and 2.8 pixels apart, whose "~19", "~20" and "~21"
// (11.25 pixels each on the recording surface) would run into each other, so they share
// "~19–21"; the trine at 28.3 and the opposition at 42.3 keep their own. A trine is a filled
// triangle: rows of one pixel, no outline of 1.5.
TEST(ArchetypenCanvassenTest, TheGenerationalTimeLineGroupsTouchingAgesAndFillsTheTrines)
{
    const DateTime geboorte(1950, 3, 10, 14, 20, 0, DateTimeKind::Utc);
    const auto na = [&geboorte](double jaren) { return geboorte.AddDays(jaren * 365.2425); };
    GeneratieLaag uranus;
    uranus.Planeet = A::Uranus;
    uranus.KwartCyclusMomenten = std::vector<KwartCyclusMoment>{{na(19.2), WereldcyclusFase::OpgaandVierkant, 90.0},
                                                                {na(20.4), WereldcyclusFase::OpgaandVierkant, 90.0},
                                                                {na(21.1), WereldcyclusFase::OpgaandVierkant, 90.0},
                                                                {na(28.3), WereldcyclusFase::OpgaandDriehoek, 120.0},
                                                                {na(42.3), WereldcyclusFase::Oppositie, 180.0}};
    GeneratieTijdlijnCanvas canvas;
    canvas.SetLagen(test::Gedeeld(std::vector<GeneratieLaag>{uranus}));
    canvas.SetGeboorteDatum(QtMoment(geboorte));
    test::OpnameTekenVlak vlak;
    canvas.Teken(vlak, 472.0f, 220.0f);
    std::vector<std::string> leeftijden;
    for (const Opname& o : vlak.Van(Opname::Tekst))
        if (o.tekst.starts_with("~")) leeftijden.push_back(o.tekst);
    EXPECT_EQ(leeftijden, (std::vector<std::string>{"~19\u201321", "~28", "~42"}));
    // The shared label stands between the first and the last of its markers.
    const auto gedeeld = vlak.Teksten("~19\u201321");
    ASSERT_EQ(gedeeld.size(), 1u);
    EXPECT_NEAR(gedeeld[0].a.X, 64.0f + 4.0f * (19.2f + 21.1f) / 2.0f, 1e-2);
    // The trine: horizontal rows within its 8 pixels around x = 64 + 113.2, nothing stroked wider.
    std::size_t rijen = 0;
    for (const Opname& l : vlak.Van(Opname::Lijn)) {
        EXPECT_LT(l.verf.LijnDikte, 1.5f);
        EXPECT_FLOAT_EQ(l.a.Y, l.b.Y);
        if (std::fabs((l.a.X + l.b.X) / 2.0f - 177.2f) < 1e-2f) ++rijen;
    }
    EXPECT_EQ(rijen, 8u);
}

// Saturn's returns at 29.46 and 58.91 years: with the Saturn-return labels on they are
// named "Return 1" and "Return 2" in the language shown, over their ages; off, only the ages.
TEST(ArchetypenCanvassenTest, TheSaturnReturnLabelsFollowTheirSetting)
{
    const Taal taal("de");
    const DateTime geboorte(1985, 7, 21, 6, 5, 0, DateTimeKind::Utc);
    const auto na = [&geboorte](double jaren) { return geboorte.AddDays(jaren * 365.2425); };
    GeneratieLaag saturnus;
    saturnus.Planeet = A::Saturnus;
    saturnus.KwartCyclusMomenten = std::vector<KwartCyclusMoment>{{na(29.4571), WereldcyclusFase::Conjunctie, 0.0},
                                                                  {na(58.9142), WereldcyclusFase::Conjunctie, 0.0}};
    GeneratieTijdlijnCanvas canvas;
    canvas.SetLagen(test::Gedeeld(std::vector<GeneratieLaag>{saturnus}));
    canvas.SetGeboorteDatum(QtMoment(geboorte));
    EXPECT_TRUE(canvas.ToonSaturnReturnInfo());
    test::OpnameTekenVlak aan;
    canvas.Teken(aan, 472.0f, 220.0f);
    for (const auto& [naam, leeftijd, x] : {std::tuple{"R\u00FCckkehr 1", "~29", 64.0f + 4.0f * 29.4571f},
                                            std::tuple{"R\u00FCckkehr 2", "~58", 64.0f + 4.0f * 58.9142f}}) {
        const auto benoemd = aan.Teksten(naam);
        ASSERT_EQ(benoemd.size(), 1u) << naam;
        const auto onder = aan.Teksten(leeftijd);
        ASSERT_EQ(onder.size(), 1u) << leeftijd;
        EXPECT_NEAR(benoemd[0].a.X, x, 1e-2);
        EXPECT_LT(benoemd[0].a.Y, onder[0].a.Y - benoemd[0].grootte); // a line above the age
    }
    canvas.SetToonSaturnReturnInfo(false);
    test::OpnameTekenVlak uit;
    canvas.Teken(uit, 472.0f, 220.0f);
    EXPECT_EQ(uit.Teksten("~29").size(), 1u);
    EXPECT_EQ(uit.Teksten("~58").size(), 1u);
    EXPECT_TRUE(uit.Teksten("R\u00FCckkehr 1").empty());
    EXPECT_TRUE(uit.Teksten("R\u00FCckkehr 2").empty());
}

// The pair names stand whole: in Dutch "Saturnus–Neptunus" (17 characters, 76.5 pixels at
// 9 on the recording surface) widens the label column to 84.5, and the track starts there.
TEST(ArchetypenCanvassenTest, TheWorldCycleNamesStandWholeInAColumnAsWideAsTheWidest)
{
    const Taal taal("nl");
    std::vector<WereldcyclusPaar> paren(2);
    paren[0].PlaneetA = A::Saturnus;
    paren[0].PlaneetB = A::Pluto;
    paren[1].PlaneetA = A::Saturnus;
    paren[1].PlaneetB = A::Neptunus;
    WereldcyclusTijdlijnCanvas canvas;
    canvas.SetCycli(test::Gedeeld(paren));
    canvas.SetReferentieDatum(QtMoment(DateTime(2026, 12, 30, 12, 0, 0, DateTimeKind::Utc)));
    test::OpnameTekenVlak vlak;
    canvas.Teken(vlak, 500.0f, 200.0f);
    EXPECT_EQ(vlak.Teksten("Saturnus\u2013Neptunus").size(), 1u);
    EXPECT_EQ(vlak.Teksten("Saturnus\u2013Pluto").size(), 1u);
    const auto lijnen = vlak.Van(Opname::Lijn);
    ASSERT_GE(lijnen.size(), 2u);
    EXPECT_FLOAT_EQ(lijnen[0].a.X, 84.5f);
    EXPECT_FLOAT_EQ(lijnen[0].b.X, 500.0f - 8.0f);
}

} // namespace
} // namespace vdv
