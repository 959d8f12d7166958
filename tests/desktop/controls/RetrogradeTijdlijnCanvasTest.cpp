// The retrograde timeline on a recording surface: month labels in the interface language,
// the grid of a year and of a month window, where the bars and shadows fall (by hand: a
// 366-day year 732 pixels wide is 2 pixels a day), the narrowest bar, the lanes, and what a
// control too small paints.
#include "desktop/controls/RetrogradeTijdlijnCanvas.h"

#include "desktop/support/Taal.h"
#include "rendering/OpnameTekenVlak.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace vdv {
namespace {

using A = AstroPoint;
using test::Opname;

DateTimeOffset Utc(int j, int m, int d, int u = 0)
{
    return DateTimeOffset(j, m, d, u, 0, 0, TimeSpan::Zero());
}

std::vector<Opname> Van(const std::vector<Opname>& alle, Opname::Soort soort)
{
    std::vector<Opname> uit;
    for (const Opname& o : alle)
        if (o.soort == soort) uit.push_back(o);
    return uit;
}

std::vector<std::string> Teksten(const std::vector<Opname>& alle)
{
    std::vector<std::string> uit;
    for (const Opname& o : Van(alle, Opname::Tekst)) uit.push_back(o.tekst);
    return uit;
}

RetrogradePerioden Perioden(std::vector<RetrogradePeriode> p)
{
    return std::make_shared<const std::vector<RetrogradePeriode>>(std::move(p));
}

// 2024 has 366 days: 732 pixels give 2 a day. Eight lanes of 22 pixels below the band.
constexpr float Breedte = 732.0f;
constexpr float Hoogte = 22.0f + 8 * 22.0f;

TEST(RetrogradeTijdlijnCanvasTest, TheYearGridLabelsItsMonthsInTheInterfaceLanguage)
{
    struct Geval {
        const char* taal;
        std::vector<std::string> maanden;
    } gevallen[] = {
        {"nl", {"jan", "feb", "mrt", "apr", "mei", "jun", "jul", "aug", "sep", "okt", "nov", "dec"}},
        {"en", {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"}},
        {"fr", {"janv.", "févr.", "mars", "avr.", "mai", "juin", "juil.", "août", "sept.", "oct.", "nov.", "déc."}},
    };
    for (const Geval& g : gevallen) {
        test::Taal taal(g.taal);
        RetrogradeTijdlijnCanvas canvas;
        canvas.SetJaar(2024);
        canvas.SetNu(Utc(2030, 1, 1));
        test::OpnameTekenVlak vlak;
        canvas.Teken(vlak, Breedte, Hoogte);
        EXPECT_EQ(Teksten(vlak.opnames), g.maanden) << g.taal;
    }
    RetrogradeTijdlijnCanvas canvas;
    canvas.SetJaar(2024);
    canvas.SetNu(Utc(2030, 1, 1));
    test::OpnameTekenVlak vlak;
    canvas.Teken(vlak, Breedte, Hoogte);
    const auto teksten = Van(vlak.opnames, Opname::Tekst);
    ASSERT_EQ(teksten.size(), 12u);
    // March begins after 31 + 29 days: x = 120, the label 3 to the right on the baseline 14.
    EXPECT_FLOAT_EQ(teksten[2].a.X, 123.0f);
    EXPECT_FLOAT_EQ(teksten[2].a.Y, 14.0f);
    // Twelve month lines and eight lane separators; nothing else without periods.
    EXPECT_EQ(Van(vlak.opnames, Opname::Lijn).size(), 20u);
    EXPECT_TRUE(Van(vlak.opnames, Opname::Rechthoek).empty());
}

TEST(RetrogradeTijdlijnCanvasTest, BarsAndShadowsFallOnTheirDaysAndStickToTheEdges)
{
    RetrogradeTijdlijnCanvas canvas;
    canvas.SetJaar(2024);
    canvas.SetNu(Utc(2030, 1, 1));
    canvas.SetPerioden(Perioden({
        // Mars, lane 2: shadow 1 March to 1 May (x 120 to 242), retrograde 11 March to 11 April (140 to 202).
        {A::Mars, Utc(2024, 3, 11), Utc(2024, 4, 11), Utc(2024, 3, 1), Utc(2024, 5, 1), 20.0, 10.0},
        // Mercury, lane 0: from December into January, clipped at the left edge.
        {A::Mercurius, Utc(2023, 12, 20), Utc(2024, 1, 10), Utc(2023, 12, 1), Utc(2024, 1, 25), 280.0, 265.0},
        // Jupiter, lane 3: stations three hours apart still give a bar 2 wide; its shadow,
        // half a pixel, is not drawn.
        {A::Jupiter, Utc(2024, 6, 1), Utc(2024, 6, 1, 3), Utc(2024, 6, 1), Utc(2024, 6, 1, 6), 50.0, 49.99},
        // The Sun has no lane.
        {A::Zon, Utc(2024, 6, 1), Utc(2024, 7, 1), Utc(2024, 5, 1), Utc(2024, 8, 1), 0.0, 0.0},
    }));
    test::OpnameTekenVlak vlak;
    canvas.Teken(vlak, Breedte, Hoogte);
    const auto vlakken = Van(vlak.opnames, Opname::Rechthoek);
    ASSERT_EQ(vlakken.size(), 5u);

    // Lane k spans 22 + 22k to 44 + 22k; a bar is 0.46 of the lane, a shadow 0.6 of a bar.
    const float balk = 0.46f * 22.0f, schaduw = 0.6f * balk;
    const auto midden = [](int baan) { return 22.0f + 22.0f * static_cast<float>(baan) + 11.0f; };
    struct Verwacht {
        float links, rechts, midden, hoogte;
        std::uint32_t kleur;
    } verwacht[] = {
        {0.0f, 48.0f, midden(0), schaduw, 0x46788CA0u},    // Mercury's shadow to 25 January
        {0.0f, 18.0f, midden(0), balk, 0xFF788CA0u},       // its bar to 10 January
        {120.0f, 242.0f, midden(2), schaduw, 0x46C83C3Cu}, // Mars
        {140.0f, 202.0f, midden(2), balk, 0xFFC83C3Cu},
        {304.0f, 306.0f, midden(3), balk, 0xFF3C64B4u}, // Jupiter on 1 June (day 152)
    };
    std::vector<Opname> gesorteerd = vlakken;
    // Order by lane, then shadow before bar.
    std::sort(gesorteerd.begin(), gesorteerd.end(), [](const Opname& a, const Opname& b) {
        const float ma = (a.a.Y + a.b.Y) / 2, mb = (b.a.Y + b.b.Y) / 2;
        if (ma != mb) return ma < mb;
        return a.verf.Alpha() < b.verf.Alpha();
    });
    for (std::size_t i = 0; i < std::size(verwacht); ++i) {
        const Opname& o = gesorteerd[i];
        const Verwacht& v = verwacht[i];
        SCOPED_TRACE(i);
        EXPECT_NEAR(o.a.X, v.links, 1e-3);
        EXPECT_NEAR(o.b.X, v.rechts, 1e-3);
        EXPECT_NEAR((o.a.Y + o.b.Y) / 2, v.midden, 1e-3);
        EXPECT_NEAR(o.b.Y - o.a.Y, v.hoogte, 1e-3);
        EXPECT_EQ(o.verf.Kleur, v.kleur);
    }
}

TEST(RetrogradeTijdlijnCanvasTest, AMonthWindowDrawsADayGridWithStrongMondays)
{
    RetrogradeTijdlijnCanvas canvas;
    canvas.SetJaar(2024);
    // September 2024: 30 days, the 2nd a Monday; now on the 15th at noon.
    canvas.SetVenster(Utc(2024, 9, 1), Utc(2024, 10, 1));
    canvas.SetNu(Utc(2024, 9, 15, 12));
    test::OpnameTekenVlak vlak;
    canvas.Teken(vlak, 600.0f, Hoogte);

    std::vector<std::string> dagen;
    for (int d = 1; d <= 29; d += 2) dagen.push_back(std::to_string(d));
    EXPECT_EQ(Teksten(vlak.opnames), dagen);

    const auto lijnen = Van(vlak.opnames, Opname::Lijn);
    std::vector<Opname> raster, sterk, streep;
    for (const Opname& o : lijnen) {
        if (!o.streepjes.empty())
            streep.push_back(o);
        else if (o.a.X == o.b.X)
            raster.push_back(o);
    }
    // 31 day lines (both ends), the Mondays 2, 9, 16, 23 and 30 September stronger.
    ASSERT_EQ(raster.size(), 31u);
    std::vector<float> maandagen;
    for (const Opname& o : raster)
        if (o.verf.Alpha() == 60) maandagen.push_back(std::round(o.a.X * 1000.0f) / 1000.0f);
    EXPECT_EQ(maandagen, (std::vector<float>{20.0f, 160.0f, 300.0f, 440.0f, 580.0f}));
    // The now line: 14.5 days of 30 across 600 pixels, red, dashed 4 on 4 off.
    ASSERT_EQ(streep.size(), 1u);
    EXPECT_FLOAT_EQ(streep[0].a.X, 290.0f);
    EXPECT_EQ(streep[0].verf.Kleur, 0xC8C80000u);
    EXPECT_EQ(streep[0].streepjes, (std::vector<float>{4.0f, 4.0f}));
}

TEST(RetrogradeTijdlijnCanvasTest, AMonthWindowCountsTheDaysOfItsOwnZone)
{
    // December 2024 from midnight in Amsterdam (30 November 23:00 in universal time): 31 days,
    // labelled 1, 3, ..., 31, not from 30 November.
    const TimeSpan uur = TimeSpan::FromHours(1);
    RetrogradeTijdlijnCanvas canvas;
    canvas.SetJaar(2024);
    canvas.SetNu(Utc(2030, 1, 1));
    canvas.SetVenster(DateTimeOffset(2024, 12, 1, 0, 0, 0, uur), DateTimeOffset(2025, 1, 1, 0, 0, 0, uur));
    test::OpnameTekenVlak vlak;
    canvas.Teken(vlak, 620.0f, Hoogte);
    std::vector<std::string> dagen;
    for (int d = 1; d <= 31; d += 2) dagen.push_back(std::to_string(d));
    EXPECT_EQ(Teksten(vlak.opnames), dagen);
}

TEST(RetrogradeTijdlijnCanvasTest, AControlNoHigherThanTheBandPaintsNothing)
{
    RetrogradeTijdlijnCanvas canvas;
    canvas.SetJaar(2024);
    for (const auto& [b, h] : std::vector<std::pair<float, float>>{{600, 22}, {1, 300}, {600, 0}}) {
        test::OpnameTekenVlak vlak;
        canvas.Teken(vlak, b, h);
        EXPECT_TRUE(vlak.opnames.empty()) << b << "x" << h;
    }
}

} // namespace
} // namespace vdv
