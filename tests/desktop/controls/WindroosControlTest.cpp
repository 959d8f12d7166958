// The wind rose: altitude to radius and azimuth to place, the eight winds of an azimuth and
// the pointer's text in each language, what is drawn (the rose's names and numbers from the
// current texts, the points at their altitude, labels spread apart with stronger leaders when
// moved), the tooltip near a label, and the text colours at 4.5:1 on their grounds. Places by
// hand for a 400 × 300 control: centre (200, 150), R = 150 · 0.88 = 132, the horizon at
// 0.7 R = 92.4, the labels at 0.82 R = 108.24.
#include "desktop/controls/WindroosControl.h"

#include "desktop/support/Taal.h"
#include "rendering/OpnameTekenVlak.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace vdv {
namespace {

using A = AstroPoint;
using test::Opname;

constexpr float Cx = 200.0f, Cy = 150.0f, R = 132.0f, Rh = 92.4f, Rl = 108.24f;

WindroosRenderDataPtr Data(std::vector<PuntAzimut> punten)
{
    return std::make_shared<const WindroosRenderData>(WindroosRenderData{std::move(punten)});
}

std::vector<Opname> Teken(WindroosControl& roos)
{
    test::OpnameTekenVlak vlak;
    roos.Teken(vlak, 400.0f, 300.0f);
    return vlak.opnames;
}

std::vector<std::string> Teksten(const std::vector<Opname>& opnames)
{
    std::vector<std::string> uit;
    for (const Opname& o : opnames)
        if (o.soort == Opname::Tekst) uit.push_back(o.tekst);
    return uit;
}

const Opname* TekstOp(const std::vector<Opname>& opnames, const std::string& tekst)
{
    for (const Opname& o : opnames)
        if (o.soort == Opname::Tekst && o.tekst == tekst) return &o;
    return nullptr;
}

bool Bevat(const std::vector<std::string>& lijst, const std::string& tekst)
{
    return std::find(lijst.begin(), lijst.end(), tekst) != lijst.end();
}

TEST(WindroosControlTest, AltitudeToRadiusAndAzimuthToPlace)
{
    struct Geval {
        double hoogte;
        float straal;
    };
    for (const Geval g :
         {Geval{0.0, 70.0f}, Geval{90.0, 0.0f}, Geval{-90.0, 100.0f}, Geval{45.0, 35.0f}, Geval{-45.0, 85.0f}})
        EXPECT_NEAR(WindroosControl::HoogteNaarStraal(g.hoogte, 70.0f, 100.0f), g.straal, 1e-4) << g.hoogte;

    struct Plek {
        double azimut;
        float x, y;
    };
    for (const Plek p : {Plek{0.0, 0.0f, -10.0f}, Plek{90.0, 10.0f, 0.0f}, Plek{180.0, 0.0f, 10.0f},
                         Plek{270.0, -10.0f, 0.0f}, Plek{45.0, 7.0711f, -7.0711f}}) {
        const WielPunt q = WindroosControl::AzimutNaarXY(0.0f, 0.0f, 10.0f, p.azimut);
        EXPECT_NEAR(q.X, p.x, 1e-3) << p.azimut;
        EXPECT_NEAR(q.Y, p.y, 1e-3) << p.azimut;
    }
}

TEST(WindroosControlTest, TheEightWindsOfAnAzimuthInEachLanguage)
{
    struct Geval {
        const char* taal;
        double azimut;
        const char* wind;
    };
    const Geval gevallen[] = {
        {"nl", 22.4, "N"},  {"nl", 22.5, "NO"},  {"nl", 337.5, "N"},  {"nl", -30.0, "NW"}, {"nl", 180.0, "Z"},
        {"nl", 720.0, "N"}, {"en", 90.0, "E"},   {"en", 225.0, "SW"}, {"de", 135.0, "SO"}, {"de", 315.0, "NW"},
        {"fr", 270.0, "O"}, {"fr", 315.0, "NO"}, {"fr", 200.0, "S"},
    };
    for (const Geval& g : gevallen)
        EXPECT_EQ(WindroosControl::AzimutRichting(g.azimut, LocalizationService::StringsFor(g.taal)), g.wind)
            << g.taal << " " << g.azimut;
}

TEST(WindroosControlTest, ThePointersTextNamesAzimuthDirectionAndSignedAltitude)
{
    struct Geval {
        const char* taal;
        PuntAzimut punt;
        const char* tekst;
    };
    const Geval gevallen[] = {
        {"nl", {A::Mars, 123.456, -12.34}, "Mars\nAzimut: 123,5° (ZO)\nHoogte: -12,3°"},
        {"nl", {A::Zon, 10.0, 5.0}, "Zon\nAzimut: 10,0° (N)\nHoogte: +5,0°"},
        {"en", {A::Maan, 270.04, 0.0}, "Moon\nAzimuth: 270.0° (W)\nAltitude: +0.0°"},
        {"de", {A::Venus, 44.96, 61.26}, "Venus\nAzimut: 45,0° (NO)\nHöhe: +61,3°"},
        {"fr", {A::Saturnus, 300.0, -40.0}, "Saturne\nAzimut\u00A0: 300,0° (NO)\nHauteur\u00A0: -40,0°"},
    };
    for (const Geval& g : gevallen) {
        test::Taal taal(g.taal);
        EXPECT_EQ(WindroosControl::FormatTooltip(g.punt, LocalizationService::Instance().Strings()), g.tekst) << g.taal;
    }
}

TEST(WindroosControlTest, TheRoseTakesItsNamesAndNumbersFromTheCurrentTexts)
{
    struct Geval {
        const char* taal;
        const char* horizon;
        std::vector<std::string> winden;
    };
    const Geval gevallen[] = {
        {"nl", "HORIZON", {"N", "NO", "O", "ZO", "Z", "ZW", "W", "NW"}},
        {"en", "HORIZON", {"N", "NE", "E", "SE", "S", "SW", "W", "NW"}},
        {"de", "HORIZONT", {"N", "NO", "O", "SO", "S", "SW", "W", "NW"}},
        {"fr", "HORIZON", {"N", "NE", "E", "SE", "S", "SO", "O", "NO"}},
    };
    for (const Geval& g : gevallen) {
        test::Taal taal(g.taal);
        WindroosControl roos;
        roos.SetRenderData(Data({}));
        const auto opnames = Teken(roos);
        const auto teksten = Teksten(opnames);
        for (const std::string& w : g.winden) EXPECT_TRUE(Bevat(teksten, w)) << g.taal << " " << w;
        EXPECT_EQ(teksten.size(), 1u + 8u + 8u) << g.taal; // horizon, winds, numbers
        const Opname* horizon = TekstOp(opnames, g.horizon);
        ASSERT_NE(horizon, nullptr) << g.taal;
        EXPECT_NEAR(horizon->a.X, Cx + Rh - 4.0f, 0.01f);
        EXPECT_NEAR(horizon->a.Y, Cy - 4.0f, 0.01f);
        EXPECT_EQ(horizon->uitlijning, TekstUitlijning::Rechts);
        // The degree numbers outside the outer circle: 30 at 30 degrees, 12 pixels out.
        const Opname* dertig = TekstOp(opnames, "30");
        ASSERT_NE(dertig, nullptr);
        EXPECT_NEAR(dertig->a.X, Cx + (R + 12.0f) * 0.5f, 0.01f);
        EXPECT_NEAR(dertig->a.Y, Cy - (R + 12.0f) * 0.8660254f + 4.0f, 0.01f);
        for (const char* getal : {"30", "60", "120", "150", "210", "240", "300", "330"})
            EXPECT_TRUE(Bevat(teksten, getal)) << getal;
        for (const char* getal : {"0", "90", "180", "270"}) EXPECT_FALSE(Bevat(teksten, getal)) << getal;
        // North at the top, above the outer circle.
        const Opname* noord = TekstOp(opnames, "N");
        ASSERT_NE(noord, nullptr);
        EXPECT_NEAR(noord->a.X, Cx, 0.01f);
        EXPECT_NEAR(noord->a.Y, Cy - R * 1.055f + 6.0f, 0.01f);
    }
}

TEST(WindroosControlTest, NothingWithoutRenderDataAndNoLabelsWithoutPoints)
{
    WindroosControl roos;
    EXPECT_TRUE(Teken(roos).empty());
    roos.SetRenderData(Data({}));
    EXPECT_FALSE(Teken(roos).empty());
    EXPECT_TRUE(roos.Labels().empty());
}

TEST(WindroosControlTest, PointsStandAtTheirAltitudeWithTheirLabelsOnTheirRing)
{
    test::Taal taal("nl");
    WindroosControl roos;
    // The Sun in the east on the horizon, the Moon in the zenith, Mars in the south at the nadir.
    roos.SetRenderData(Data({{A::Zon, 90.0, 0.0}, {A::Maan, 0.0, 90.0}, {A::Mars, 180.0, -90.0}}));
    const auto opnames = Teken(roos);
    std::vector<WielPunt> stippen;
    for (const Opname& o : opnames)
        if (o.soort == Opname::Cirkel && o.verf.Vult() && std::abs(o.straal - 1.5f) < 1e-4) stippen.push_back(o.a);
    ASSERT_EQ(stippen.size(), 3u);
    EXPECT_NEAR(stippen[0].X, Cx + Rh, 0.01f);
    EXPECT_NEAR(stippen[0].Y, Cy, 0.01f);
    EXPECT_NEAR(stippen[1].X, Cx, 0.01f);
    EXPECT_NEAR(stippen[1].Y, Cy, 0.01f);
    EXPECT_NEAR(stippen[2].X, Cx, 0.01f);
    EXPECT_NEAR(stippen[2].Y, Cy + R, 0.01f);

    ASSERT_EQ(roos.Labels().size(), 3u);
    EXPECT_NEAR(roos.Labels()[0].Positie.X, Cx + Rl, 0.01f);
    EXPECT_NEAR(roos.Labels()[0].Positie.Y, Cy, 0.01f);
    const Opname* zon = TekstOp(opnames, "\u2609");
    ASSERT_NE(zon, nullptr);
    EXPECT_NEAR(zon->a.Y, Cy - 1.0f, 0.01f); // the label centred on its place: the glyph above it
    EXPECT_EQ(zon->uitlijning, TekstUitlijning::Midden);
    // The altitudes in whole degrees without their sign.
    const auto teksten = Teksten(opnames);
    EXPECT_TRUE(Bevat(teksten, "0°"));
    EXPECT_EQ(std::count(teksten.begin(), teksten.end(), std::string("90°")), 2);
}

TEST(WindroosControlTest, CloseLabelsArePushedApartWithAStrongerLeader)
{
    WindroosControl roos;
    roos.SetRenderData(Data({{A::Zon, 100.0, 10.0}, {A::Venus, 101.0, 12.0}, {A::Saturnus, 250.0, -20.0}}));
    const auto opnames = Teken(roos);
    ASSERT_EQ(roos.Labels().size(), 3u);
    const auto hoek = [](WielPunt p) {
        return std::fmod(std::atan2(p.Y - Cy, p.X - Cx) * 180.0 / 3.14159265358979 + 90.0 + 360.0, 360.0);
    };
    // On this small rose a label needs 30 pixels of its ring: 30 / 108.24 rad = 15.880 degrees.
    EXPECT_NEAR(WindroosControl::LabelScheiding(Rl), 15.880f, 1e-3);
    EXPECT_GE(hoek(roos.Labels()[1].Positie) - hoek(roos.Labels()[0].Positie), 15.880 - 1e-3);
    EXPECT_NEAR(hoek(roos.Labels()[2].Positie), 250.0, 1e-3);
    // The leaders are the thin lines of 0.7: moved labels at alpha 82 (hex), the one in place at 46.
    std::vector<std::uint8_t> alphas;
    for (const Opname& o : opnames)
        if (o.soort == Opname::Lijn && std::abs(o.verf.LijnDikte - 0.7f) < 1e-4) alphas.push_back(o.verf.Alpha());
    EXPECT_EQ(alphas, (std::vector<std::uint8_t>{0x82, 0x82, 0x46}));
}

TEST(WindroosControlTest, LabelsKeepEightDegreesOrThirtyPixelsApart)
{
    // 30 pixels on a ring of 100 are 17.19 degrees; on a ring of 400 eight degrees are more.
    EXPECT_NEAR(WindroosControl::LabelScheiding(100.0f), 17.1887f, 1e-3);
    EXPECT_FLOAT_EQ(WindroosControl::LabelScheiding(400.0f), 8.0f);
}

// A label stays in the ring between the horizon (92.4) and the outer circle (132) wherever it
// stands: its glyph (14 px, drawn 1 px above its place) and its altitude (8 px, 10 px below)
// within 13 px of its place on the ring of 108.24. On a plate that hides the axes under it.
// The horizon's name leaves its east point for the west when a leader crosses it there.
TEST(WindroosControlTest, LabelsStayInTheirRingAndTheHorizonNameOffTheLeaders)
{
    test::Taal taal("de");
    WindroosControl roos;
    // Pluto high in the north, the Moon below the horizon in the south, Mars at azimuth 88 and
    // altitude 10: at 82.1 from the centre, 2.9 above it, its leader runs to the ring at 108.2
    // through the name's place above the east point (x up to 88.4, y 2 to 12 above the centre).
    roos.SetRenderData(Data({{A::Pluto, 0.0, 38.0}, {A::Mars, 88.0, 10.0}, {A::Maan, 180.0, -20.0}}));
    const auto opnames = Teken(roos);
    ASSERT_EQ(roos.Labels().size(), 3u);
    for (const auto& l : roos.Labels()) {
        const double r = std::hypot(l.Positie.X - Cx, l.Positie.Y - Cy);
        EXPECT_GE(r - 13.0, Rh) << static_cast<int>(l.Punt.Punt);
        EXPECT_LE(r + 13.0, R) << static_cast<int>(l.Punt.Punt);
    }
    int platen = 0;
    for (const Opname& o : opnames)
        if (o.soort == Opname::Rechthoek && o.verf.Kleur == WindroosKleuren::LabelPlaat) ++platen;
    EXPECT_EQ(platen, 3);
    const Opname* horizon = TekstOp(opnames, "HORIZONT");
    ASSERT_NE(horizon, nullptr);
    EXPECT_NEAR(horizon->a.X, Cx - Rh + 4.0f, 0.01f);
    EXPECT_EQ(horizon->uitlijning, TekstUitlijning::Links);
}

TEST(WindroosControlTest, TheTooltipShowsNearALabelAndGoesAwayFromIt)
{
    test::Taal taal("en");
    WindroosControl roos;
    roos.SetRenderData(Data({{A::Zon, 90.0, 12.5}}));
    Teken(roos);
    roos.VerwerkBeweging({Cx + Rl + 10.0, Cy + 10.0}); // 14.1 pixels away
    EXPECT_TRUE(roos.TooltipOpen());
    EXPECT_EQ(roos.TooltipTekst(), QString::fromUtf8("Sun\nAzimuth: 90.0° (E)\nAltitude: +12.5°"));
    roos.VerwerkBeweging({Cx + Rl + 15.0, Cy + 15.0}); // 21.2 pixels away
    EXPECT_FALSE(roos.TooltipOpen());
}

double Luminantie(std::uint32_t argb)
{
    const auto lineair = [&](int verschuiving) {
        const double c = static_cast<double>((argb >> verschuiving) & 0xFFu) / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lineair(16) + 0.7152 * lineair(8) + 0.0722 * lineair(0);
}

double Contrast(std::uint32_t a, std::uint32_t b)
{
    const double la = Luminantie(a), lb = Luminantie(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

std::uint32_t Over(std::uint32_t verf, std::uint32_t grond)
{
    const double a = static_cast<double>(verf >> 24) / 255.0;
    std::uint32_t uit = 0xFF000000u;
    for (int v : {16, 8, 0}) {
        const double c = a * ((verf >> v) & 0xFFu) + (1.0 - a) * ((grond >> v) & 0xFFu);
        uit |= static_cast<std::uint32_t>(std::lround(c)) << v;
    }
    return uit;
}

// Every text of the rose on each ground it can stand on: the names outside the ring on the
// ground, the numbers in the ring, the horizon's name and the labels in the ring or at its
// inner edge on the sky.
TEST(WindroosControlTest, EveryTextReadsAtFourAndAHalfToOneOnItsGround)
{
    using K = WindroosKleuren;
    const std::uint32_t grond = K::Achtergrond;
    const std::uint32_t hemel = Over(K::Hemel, grond);
    const std::uint32_t ring = Over(K::Onderhemel, grond);
    struct Geval {
        const char* naam;
        std::uint32_t tekst;
        std::vector<std::uint32_t> gronden;
    };
    const Geval gevallen[] = {
        {"north", K::Noord, {grond}},
        {"east, south, west", K::Hoofdwind, {grond}},
        {"between the winds", K::Tussenwind, {grond}},
        {"degree numbers", K::Graadgetal, {grond}},
        {"horizon", K::HorizonLabel, {hemel}},
        {"label plate", K::SymboolBoven, {K::LabelPlaat}},
        {"altitude on its plate", K::HoogteOnder, {K::LabelPlaat}},
        {"glyph above", K::SymboolBoven, {ring, hemel}},
        {"glyph below", K::SymboolOnder, {ring, hemel}},
        {"altitude above", K::HoogteBoven, {ring, hemel}},
        {"altitude below", K::HoogteOnder, {ring, hemel}},
    };
    for (const Geval& g : gevallen)
        for (std::uint32_t onder : g.gronden)
            EXPECT_GE(Contrast(Over(g.tekst, onder), onder), 4.5) << g.naam << std::hex << " on " << onder;
}

} // namespace
} // namespace vdv
