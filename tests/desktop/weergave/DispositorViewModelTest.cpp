// The statistics panel: the counts by sign and by house, the truncated percentages, the
// glyph rows in point order, and what the three options add.
#include "desktop/weergave/DispositorViewModel.h"

#include "desktop/support/QtAfdruk.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace vdv {
namespace {

PuntPositie P(AstroPoint punt, double lengte)
{
    return PuntPositie{punt, lengte, 0.0, 1.0, 1.0};
}

std::vector<HuisCusp> GelijkeHuizen(double begin)
{
    std::vector<HuisCusp> c;
    for (int h = 1; h <= 12; ++h) c.push_back({h, std::fmod(begin + (h - 1) * 30.0, 360.0)});
    return c;
}

QString G(AstroPoint p)
{
    return QString::fromStdString(DispositorViewModel::PuntSymbool(p));
}

// The ten planets: Sun, Moon and Mercury in fire signs (Aries 5, Leo 130, Sagittarius
// 250), the others in Taurus (35) and Gemini (65).
std::vector<PuntPositie> TienPlaneten()
{
    return {P(AstroPoint::Zon, 5),           P(AstroPoint::Maan, 130),   P(AstroPoint::Mercurius, 250),
            P(AstroPoint::Venus, 35),        P(AstroPoint::Mars, 35),    P(AstroPoint::Jupiter, 65),
            P(AstroPoint::Saturnus, 65),     P(AstroPoint::Uranus, 65),  P(AstroPoint::Neptunus, 35),
            P(AstroPoint::Pluto, 65),        P(AstroPoint::Chiron, 100), P(AstroPoint::NoordknoopWaar, 200),
            P(AstroPoint::ZuidknoopWaar, 20)};
}

TEST(DispositorViewModelTest, SignsAndHousesOfTheTenPlanets)
{
    DispositorViewModel d;
    EXPECT_EQ(d.vuurPct(), QStringLiteral("0%"));
    EXPECT_EQ(d.vuurSymb(), QString());
    // Houses of 30 degrees from 0: the signs and the houses coincide.
    d.Bereken(TienPlaneten(), GelijkeHuizen(0.0), 15.0, 280.0);
    EXPECT_DOUBLE_EQ(d.vuurWaarde(), 0.3);
    EXPECT_EQ(d.vuurPct(), QStringLiteral("30%"));
    EXPECT_EQ(d.aardePct(), QStringLiteral("30%"));
    EXPECT_EQ(d.luchtPct(), QStringLiteral("40%"));
    EXPECT_EQ(d.waterPct(), QStringLiteral("0%"));
    EXPECT_EQ(d.vuurSymb(), G(AstroPoint::Zon) + " " + G(AstroPoint::Maan) + " " + G(AstroPoint::Mercurius));
    // Aries cardinal; Leo, Taurus fixed (Leo 1, Taurus 3, total 4); Sagittarius and Gemini mutable (5).
    EXPECT_EQ(d.hoofdPct(), QStringLiteral("10%"));
    EXPECT_EQ(d.vastPct(), QStringLiteral("40%"));
    EXPECT_EQ(d.beweeglijkPct(), QStringLiteral("50%"));
    EXPECT_EQ(d.positiefPct(), QStringLiteral("70%"));
    EXPECT_EQ(d.vuurPctO(), QStringLiteral("30%"));
    EXPECT_EQ(d.luchtSymbO(), d.luchtSymb());

    // Houses shifted by 15: Sun at 5 falls in house 12, Moon at 130 in house 4 and Mercury
    // at 250 in house 8 (all water); the points at 35 in house 1 (fire), at 65 in house 2.
    d.Bereken(TienPlaneten(), GelijkeHuizen(15.0), 15.0, 280.0);
    EXPECT_EQ(d.vuurPct(), QStringLiteral("30%")); // the signs stay
    EXPECT_EQ(d.waterPctO(), QStringLiteral("30%"));
    EXPECT_EQ(d.vuurPctO(), QStringLiteral("30%"));
    EXPECT_EQ(d.aardePctO(), QStringLiteral("40%"));
}

TEST(DispositorViewModelTest, PercentagesTruncateAndTheOptionsAddPoints)
{
    DispositorViewModel d;
    // Three planets: one in fire, two in earth: 33% and 66% (together 99%).
    d.Bereken({P(AstroPoint::Zon, 5), P(AstroPoint::Maan, 35), P(AstroPoint::Mars, 40), P(AstroPoint::Chiron, 100),
               P(AstroPoint::Knoop, 200), P(AstroPoint::NoordknoopWaar, 210), P(AstroPoint::ZuidknoopWaar, 30)},
              GelijkeHuizen(0.0), 125.0, 275.0);
    EXPECT_EQ(d.vuurPct(), QStringLiteral("33%"));
    EXPECT_EQ(d.aardePct(), QStringLiteral("66%"));

    QSignalSpy waarde(&d, &DispositorViewModel::vuurWaardeChanged);
    // Ascendant (Leo, fire) and MC (Capricorn, earth) join after the planets, Ascendant first.
    d.setIncludeAscMc(true);
    EXPECT_EQ(d.vuurPct(), QStringLiteral("40%"));
    EXPECT_EQ(d.aardePct(), QStringLiteral("60%"));
    EXPECT_EQ(d.vuurSymb(), G(AstroPoint::Zon) + " " + G(AstroPoint::Ascendant));
    EXPECT_EQ(waarde.count(), 1);
    d.setIncludeAscMc(false);

    // The mean node (200, Libra) is counted rather than the true one; for the south node
    // only the true one exists (30, Taurus).
    d.setIncludeKnoop(true);
    EXPECT_EQ(d.luchtSymb(), G(AstroPoint::Knoop));
    EXPECT_EQ(d.aardeSymb(), G(AstroPoint::Maan) + " " + G(AstroPoint::Mars) + " " + G(AstroPoint::ZuidknoopWaar));
    d.setIncludeKnoop(false);

    d.setIncludeChiron(true);
    EXPECT_EQ(d.waterSymb(), G(AstroPoint::Chiron));
}

TEST(DispositorViewModelTest, HouseOfALongitude)
{
    const auto c = GelijkeHuizen(350.0); // 350, 20, 50, ...
    struct Geval {
        double Lengte;
        int Huis;
    };
    for (const Geval g : {Geval{359.0, 1}, Geval{5.0, 1}, Geval{20.0, 2}, Geval{349.999, 12}, Geval{350.0, 1}}) {
        EXPECT_EQ(DispositorViewModel::BepaalHuis(c, g.Lengte), g.Huis) << g.Lengte;
    }
    // No arc holds the longitude: no cusps, a single cusp, or cusps that all fall together.
    const std::vector<HuisCusp> samen(12, HuisCusp{1, 80.0});
    EXPECT_EQ(DispositorViewModel::BepaalHuis({}, 100.0), 0);
    EXPECT_EQ(DispositorViewModel::BepaalHuis(std::vector<HuisCusp>{{1, 80.0}}, 100.0), 0);
    EXPECT_EQ(DispositorViewModel::BepaalHuis(samen, 100.0), 0);
}

// A point that no house holds is counted in no group of the house set (not in the first
// house); the sign set counts it as always.
TEST(DispositorViewModelTest, APointOutsideEveryHouseCountsInNoHouse)
{
    std::vector<HuisCusp> eenCusp{{1, 80.0}};
    std::vector<HuisCusp> samen;
    for (int h = 1; h <= 12; ++h) samen.push_back({h, 80.0});
    struct Geval {
        const char* Naam;
        std::vector<HuisCusp> Huizen;
    };
    for (const Geval& g : {Geval{"geen cusps", {}}, Geval{"een cusp", eenCusp}, Geval{"samenvallend", samen}}) {
        DispositorViewModel d;
        // Sun in Cancer (100, water), Moon in Libra (200, air).
        d.Bereken({P(AstroPoint::Zon, 100), P(AstroPoint::Maan, 200)}, g.Huizen, 0.0, 0.0);
        EXPECT_EQ(d.waterPct(), QStringLiteral("50%")) << g.Naam;
        EXPECT_EQ(d.luchtPct(), QStringLiteral("50%")) << g.Naam;
        for (const QString& pct : {d.vuurPctO(), d.aardePctO(), d.luchtPctO(), d.waterPctO(), d.hoofdPctO(),
                                   d.vastPctO(), d.beweeglijkPctO(), d.positiefPctO(), d.negatiefPctO()})
            EXPECT_EQ(pct, QStringLiteral("0%")) << g.Naam;
        EXPECT_DOUBLE_EQ(d.vuurWaardeO(), 0.0) << g.Naam;
        EXPECT_DOUBLE_EQ(d.positiefWaardeO(), 0.0) << g.Naam;
        EXPECT_EQ(d.vuurSymbO(), QString()) << g.Naam;
        EXPECT_EQ(d.positiefSymbO(), QString()) << g.Naam;
    }

    // Houses of 30 degrees from 0 without the 5th cusp: the 4th house runs on from 90 to the
    // 6th cusp at 150, so the Sun at 100 is held by house 4 (water, angular).
    std::vector<HuisCusp> zonderVijf = GelijkeHuizen(0.0);
    zonderVijf.erase(zonderVijf.begin() + 4);
    DispositorViewModel d;
    d.Bereken({P(AstroPoint::Zon, 100)}, zonderVijf, 0.0, 270.0);
    EXPECT_EQ(d.waterPctO(), QStringLiteral("100%"));
    EXPECT_EQ(d.hoofdPctO(), QStringLiteral("100%"));
}

TEST(DispositorViewModelTest, WithoutAPlanetEverythingReadsZero)
{
    // No planet at all: the totals stay at one, so everything reads zero.
    DispositorViewModel d;
    d.Bereken({P(AstroPoint::Chiron, 100)}, GelijkeHuizen(0.0), 0.0, 0.0);
    EXPECT_DOUBLE_EQ(d.vuurWaarde(), 0.0);
    EXPECT_EQ(d.vuurPctO(), QStringLiteral("0%"));
    EXPECT_EQ(d.vuurSymbO(), QString());
}

} // namespace
} // namespace vdv
