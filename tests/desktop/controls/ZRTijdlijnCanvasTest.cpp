// The zodiacal-releasing timeline over three level-1 periods worked by hand: Leo (the Sun,
// 19 years), Virgo (Mercury, 20) and Libra (Venus, 8), years of 365.2425 days from
// 1 January 2000. On 470 pixels the 47 years give 10 pixels a year: bars of 190, 200 and 80.
// Leo's level-2 periods are months of 30 days: Leo 19, Virgo 20, Libra 8 months, and so on.
#include "desktop/controls/ZRTijdlijnCanvas.h"

#include "CanvasBeeld.h"
#include "desktop/support/Taal.h"
#include "rendering/OpnameTekenVlak.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace vdv {
namespace {

using A = AstroPoint;
using Z = Zodiac;
using test::Opname;

constexpr double Jaar = 365.2425;
const DateTime Begin(2000, 1, 1, 0, 0, 0, DateTimeKind::Utc);

DateTime Na(double dagen)
{
    return Begin.AddTicks(static_cast<std::int64_t>(dagen * static_cast<double>(TimeSpan::TicksPerDay)));
}

ZRPeriode Periode(Z teken, A heerser, double van, double tot, int niveau, std::vector<ZRPeriode> sub = {},
                  bool loosing = false)
{
    return {teken, heerser, Na(van), Na(tot), niveau, loosing, Lijst<ZRPeriode>(std::move(sub))};
}

// Leo's first three months-periods, then one of a few hours, and one that looses the bond.
std::vector<ZRPeriode> Perioden()
{
    std::vector<ZRPeriode> leeuwSub = {
        Periode(Z::Leeuw, A::Zon, 0, 570, 2),
        Periode(Z::Maagd, A::Mercurius, 570, 1170, 2),
        Periode(Z::Weegschaal, A::Venus, 1170, 1410, 2),
        Periode(Z::Schorpioen, A::Mars, 1410, 1410.125, 2),
        Periode(Z::Waterman, A::Saturnus, 1410.125, 1770, 2, {}, true),
    };
    return {
        Periode(Z::Leeuw, A::Zon, 0, 19 * Jaar, 1, leeuwSub),
        Periode(Z::Maagd, A::Mercurius, 19 * Jaar, 39 * Jaar, 1),
        Periode(Z::Weegschaal, A::Venus, 39 * Jaar, 47 * Jaar, 1),
    };
}

constexpr float Breedte = 470.0f, Hoogte = 100.0f;
// Level 1 from y 2 over 45, level 2 from 49 over 35.
constexpr float H1 = 45.0f, Boven2 = 49.0f, H2 = 35.0f;
const double PixelsPerDag = 470.0 / (47 * Jaar);

TEST(ZRTijdlijnCanvasTest, BarsAreAsWideAsTheirPeriodsInTheirRulersColours)
{
    ZRTijdlijnCanvas canvas;
    canvas.SetPerioden(test::Gedeeld(Perioden()));
    canvas.SetReferentieDatum(DateTime(1990, 1, 1, 0, 0, 0, DateTimeKind::Utc));
    const QImage beeld = test::Beeld(canvas, 470, 100);
    // Level 1, clear of the labels at the bottom left: the Sun to x 190, Mercury to 390, Venus.
    struct Punt {
        int x;
        std::uint32_t kleur;
    } niveau1[] = {{60, 0xFFDCA028u},  {188, 0xFFDCA028u}, {192, 0xFF788CA0u},
                   {388, 0xFF788CA0u}, {392, 0xFF3CA064u}, {468, 0xFF3CA064u}};
    for (const Punt& p : niveau1)
        EXPECT_TRUE(test::Bijna(beeld.pixel(p.x, 10), test::OpWit(p.kleur)))
            << p.x << std::hex << " " << beeld.pixel(p.x, 10);
    // Level 2 at alpha 200: Leo 570 days (15.6 px), Virgo to 1170 (32.0 px).
    struct Punt niveau2[] = {{8, 0xC8DCA028u}, {14, 0xC8DCA028u}, {17, 0xC8788CA0u}, {30, 0xC8788CA0u}};
    for (const Punt& p : niveau2) EXPECT_TRUE(test::Bijna(beeld.pixel(p.x, 66), test::OpWit(p.kleur))) << p.x;
    // Level 2 ends where Leo's sub-periods end (1770 days, 48.4 px); no reference line.
    EXPECT_EQ(beeld.pixel(100, 66), qRgb(255, 255, 255));
    EXPECT_EQ(beeld.pixel(100, 95), qRgb(255, 255, 255));

    test::OpnameTekenVlak vlak;
    canvas.Teken(vlak, Breedte, Hoogte);
    const auto vlakken = vlak.Van(Opname::Rechthoek);
    // Three level-1 bars and five level-2 bars, one outline for the bond; nothing active.
    ASSERT_EQ(vlakken.size(), 9u);
    const double dagen[] = {0, 19 * Jaar, 39 * Jaar, 47 * Jaar};
    const std::size_t niveau1Index[] = {0, 7, 8};
    for (int i = 0; i < 3; ++i) {
        const Opname& r = vlakken[niveau1Index[i]];
        EXPECT_NEAR(r.a.X, dagen[i] * PixelsPerDag, 1e-3);
        EXPECT_NEAR(r.b.X, dagen[i + 1] * PixelsPerDag, 1e-3);
        EXPECT_FLOAT_EQ(r.a.Y, 2.0f);
        EXPECT_FLOAT_EQ(r.b.Y, 2.0f + H1);
    }
    // The period of three hours (0.003 px) is drawn 1 wide.
    EXPECT_NEAR(vlakken[4].a.X, 1410 * PixelsPerDag, 1e-3);
    EXPECT_NEAR(vlakken[4].b.X - vlakken[4].a.X, 1.0f, 1e-4);
    EXPECT_FLOAT_EQ(vlakken[4].a.Y, Boven2);
    EXPECT_FLOAT_EQ(vlakken[4].b.Y, Boven2 + H2);
    EXPECT_EQ(vlakken[4].verf.Kleur, 0xC8C83C3Cu);
    // The bond's period: filled, then outlined in orange.
    EXPECT_TRUE(vlakken[6].verf.Lijnt());
    EXPECT_EQ(vlakken[6].verf.Kleur, 0xFFFF8C00u);
    EXPECT_TRUE(vlak.Van(Opname::Lijn).empty());
}

TEST(ZRTijdlijnCanvasTest, TheRunningPeriodsAreOutlinedAndTheReferenceLineDashed)
{
    ZRTijdlijnCanvas canvas;
    canvas.SetPerioden(test::Gedeeld(Perioden()));
    // Day 1500: in Leo on level 1 and in the bond's period on level 2; x = 1500 · 470 / 17,166.4.
    canvas.SetReferentieDatum(Na(1500));
    test::OpnameTekenVlak vlak;
    canvas.Teken(vlak, Breedte, Hoogte);
    std::vector<Opname> omtrek;
    for (const Opname& o : vlak.Van(Opname::Rechthoek))
        if (o.verf.Lijnt()) omtrek.push_back(o);
    ASSERT_EQ(omtrek.size(), 3u);
    // Leo's bar in black; then the bond's period orange, with black over it.
    EXPECT_FLOAT_EQ(omtrek[0].a.Y, 2.0f);
    EXPECT_EQ(omtrek[0].verf.Kleur, 0xFF000000u);
    EXPECT_EQ(omtrek[1].verf.Kleur, 0xFFFF8C00u);
    EXPECT_EQ(omtrek[2].verf.Kleur, 0xFF000000u);
    EXPECT_FLOAT_EQ(omtrek[2].a.Y, Boven2);
    EXPECT_FLOAT_EQ(omtrek[2].verf.LijnDikte, 2.0f);
    const auto lijnen = vlak.Van(Opname::Lijn);
    ASSERT_EQ(lijnen.size(), 1u);
    EXPECT_NEAR(lijnen[0].a.X, 1500 * PixelsPerDag, 1e-3);
    EXPECT_FLOAT_EQ(lijnen[0].a.Y, 0.0f);
    EXPECT_FLOAT_EQ(lijnen[0].b.Y, Hoogte);
    EXPECT_EQ(lijnen[0].verf.Kleur, 0xC8C80000u);
    EXPECT_EQ(lijnen[0].streepjes, (std::vector<float>{4.0f, 4.0f}));

    // Before the first period or after the last: no line and no outline.
    for (const DateTime& buiten : {Na(-1), Na(47 * Jaar + 1)}) {
        canvas.SetReferentieDatum(buiten);
        test::OpnameTekenVlak v;
        canvas.Teken(v, Breedte, Hoogte);
        EXPECT_TRUE(v.Van(Opname::Lijn).empty());
        // Only the bond's own orange outline remains.
        for (const Opname& o : v.Van(Opname::Rechthoek)) {
            if (o.verf.Lijnt()) {
                EXPECT_EQ(o.verf.Kleur, 0xFFFF8C00u);
            }
        }
    }
}

// The signs shortened as each language's astrologers write them, not cut to three letters:
// German Virgo is "Jgf", not the month "Jun" of the axis beneath.
TEST(ZRTijdlijnCanvasTest, BarsWiderThanTwentyPixelsCarryTheSignInTheInterfaceLanguage)
{
    struct Geval {
        const char* taal;
        std::vector<std::string> labels;
    } gevallen[] = {
        {"nl", {"Lee", "Maa", "Wee"}},
        {"en", {"Leo", "Vir", "Lib"}},
        {"de", {"Löw", "Jgf", "Waa"}},
        {"fr", {"Lio", "Vie", "Bal"}},
    };
    for (const Geval& g : gevallen) {
        test::Taal taal(g.taal);
        ZRTijdlijnCanvas canvas;
        canvas.SetPerioden(test::Gedeeld(Perioden()));
        test::OpnameTekenVlak vlak;
        canvas.Teken(vlak, Breedte, Hoogte);
        std::vector<std::string> gelezen;
        for (const Opname& t : vlak.Van(Opname::Tekst)) gelezen.push_back(t.tekst);
        EXPECT_EQ(gelezen, g.labels) << g.taal;
    }
    // On 200 pixels Libra's bar is 34 wide and labelled; on 100 it is 17 and not. Capricorn
    // and Aries read "Ste" and "Ram" in Dutch.
    test::Taal nl("nl");
    const auto labels = [](std::vector<ZRPeriode> perioden, float breedte) {
        ZRTijdlijnCanvas canvas;
        canvas.SetPerioden(test::Gedeeld(std::move(perioden)));
        test::OpnameTekenVlak vlak;
        canvas.Teken(vlak, breedte, Hoogte);
        std::vector<std::string> uit;
        for (const Opname& t : vlak.Van(Opname::Tekst)) uit.push_back(t.tekst);
        return uit;
    };
    EXPECT_EQ(labels(Perioden(), 200.0f), (std::vector<std::string>{"Lee", "Maa", "Wee"}));
    EXPECT_EQ(labels(Perioden(), 100.0f), (std::vector<std::string>{"Lee", "Maa"}));
    EXPECT_EQ(
        labels({Periode(Z::Steenbok, A::Saturnus, 0, 27 * Jaar, 1), Periode(Z::Ram, A::Mars, 27 * Jaar, 42 * Jaar, 1)},
               400.0f),
        (std::vector<std::string>{"Ste", "Ram"}));
}

TEST(ZRTijdlijnCanvasTest, NothingWithoutPeriodsOrWithoutASpan)
{
    for (const auto& perioden :
         {std::vector<ZRPeriode>{}, std::vector<ZRPeriode>{Periode(Z::Leeuw, A::Zon, 10, 10, 1)}}) {
        ZRTijdlijnCanvas canvas;
        canvas.SetPerioden(test::Gedeeld(perioden));
        canvas.SetReferentieDatum(Na(10));
        test::OpnameTekenVlak vlak;
        canvas.Teken(vlak, Breedte, Hoogte);
        EXPECT_TRUE(vlak.opnames.empty()) << perioden.size();
    }
}

} // namespace
} // namespace vdv
