// The map projection against hand calculations: the tile grid of slippy-map servers
// (x = (lon + 180) / 360 · 2^z, y = (1 − ln(tan φ + sec φ) / π) / 2 · 2^z), its inverse, and
// the map state's zoom, pan and clamps.
#include "core/wereldkaart/TileProjectie.h"

#include "core/wereldkaart/KaartToestand.h"

#include <gtest/gtest.h>
#include <vector>

namespace vdv {
namespace {

TEST(TileProjectieTest, TegelcoordinatenVolgenDeHandformule)
{
    const auto nul = TileProjectie::NaarTegelF(0, 0.0, 0.0);
    EXPECT_DOUBLE_EQ(nul.X, 0.5);
    EXPECT_DOUBLE_EQ(nul.Y, 0.5);
    // Amsterdam 52.37 N 4.89 E at zoom 10: x = 184.889/360·1024 = 525.91; φ = 0.91402 rad,
    // tan φ + sec φ = 1.29726 + 1.63800 = 2.93526, ln = 1.07678, y = (1 − 0.342748)·512 = 336.51.
    const auto ams = TileProjectie::NaarTegelF(10, 52.37, 4.89);
    EXPECT_NEAR(ams.X, 525.91, 0.01);
    EXPECT_NEAR(ams.Y, 336.51, 0.02);
    const auto equi = TileProjectie::NaarTegelFEqui(1, 0.0, 0.0);
    EXPECT_DOUBLE_EQ(equi.X, 1.0);
    EXPECT_DOUBLE_EQ(equi.Y, 0.5);

    struct Geval {
        double Lat, Lon;
        int X, Y;
    };
    for (const auto& g :
         std::vector<Geval>{{0.0, 179.0, 3, 2}, {0.0, -181.0, 3, 2}, {89.9, 0.0, 2, 0}, {-89.9, 0.0, 2, 3}}) {
        const auto t = TileProjectie::NaarTegelXY(2, g.Lat, g.Lon);
        EXPECT_EQ(t.X, g.X) << g.Lat << " " << g.Lon;
        EXPECT_EQ(t.Y, g.Y) << g.Lat << " " << g.Lon;
    }
}

TEST(TileProjectieTest, SchermEnTerugInBeideProjecties)
{
    for (auto projectie : {KaartProjectie::WebMercator, KaartProjectie::Equirectangular}) {
        const auto midden = TileProjectie::NaarScherm(5, projectie, 48.0, 11.0, 48.0, 11.0, 800, 600);
        EXPECT_FLOAT_EQ(midden.X, 400.0F);
        EXPECT_FLOAT_EQ(midden.Y, 300.0F);
        const auto terug = TileProjectie::SchermNaarLatLon(5, projectie, 400, 300, 48.0, 11.0, 800, 600);
        EXPECT_NEAR(terug.Lat, 48.0, 1e-9);
        EXPECT_NEAR(terug.Lon, 11.0, 1e-9);
        const auto p = TileProjectie::NaarScherm(5, projectie, -33.9, 151.2, 48.0, 11.0, 800, 600);
        const auto q = TileProjectie::SchermNaarLatLon(5, projectie, p.X, p.Y, 48.0, 11.0, 800, 600);
        EXPECT_NEAR(q.Lat, -33.9, 1e-3);
        EXPECT_NEAR(q.Lon, 151.2, 1e-3);
    }
    // Equirectangular at zoom 2: 1024 pixels for 360 degrees both ways; 10 degrees east
    // of the centre is 28.44 pixels right, 10 degrees north 28.44 pixels up.
    const auto oost = TileProjectie::NaarSchermEqui(2, 30.0, 20.0, 20.0, 10.0, 800, 600);
    EXPECT_NEAR(oost.X, 400.0 + 10.0 / 360.0 * 1024.0, 1e-3);
    EXPECT_NEAR(oost.Y, 300.0 - 10.0 / 360.0 * 1024.0, 1e-3);
    // West of the central copy the longitude is not normalised.
    const auto west = TileProjectie::SchermNaarLatLonEqui(0, 0, 128, 0.0, -170.0, 256, 256);
    EXPECT_NEAR(west.Lon, -350.0, 1e-9);
}

TEST(TileProjectieTest, ZichtbareTegelsEnWereldkopieen)
{
    // Zoom 1, 1000 × 600 around (0, 0): columns -2..4 (half width ⌈500/256⌉ + 1 = 3 around
    // column 1), rows 0..1 (half height 3, clamped to the two rows).
    std::vector<ZichtbareTegel> tegels;
    for (const auto t : TileProjectie::ZichtbareTegels(1, 0.0, 0.0, 1000, 600)) tegels.push_back(t);
    ASSERT_EQ(tegels.size(), 14U);
    EXPECT_EQ(tegels[0], (ZichtbareTegel{0, 0, -1})); // column -2
    EXPECT_EQ(tegels[1], (ZichtbareTegel{1, 0, -1})); // column -1
    EXPECT_EQ(tegels[4], (ZichtbareTegel{0, 0, 1}));  // column 2
    EXPECT_EQ(tegels[6], (ZichtbareTegel{0, 0, 2}));  // column 4
    EXPECT_EQ(tegels[7], (ZichtbareTegel{0, 1, -1})); // second row begins

    const auto r = TileProjectie::TegelRect(0, 0, 0, 0, 0.0, 0.0, 256, 256);
    EXPECT_FLOAT_EQ(r.Links, 0.0F);
    EXPECT_FLOAT_EQ(r.Boven, 0.0F);
    EXPECT_FLOAT_EQ(r.Rechts, 256.0F);
    const auto oost = TileProjectie::TegelRect(0, 0, 0, 1, 0.0, 0.0, 256, 256);
    EXPECT_FLOAT_EQ(oost.Links, 256.0F);
}

// The copies of the world a view shows: W = 2^z · 256 pixels a world, the west edge of
// copy 0 at x0 = w/2 − (cLon + 180)/360 · W, copy k over [x0 + kW, x0 + (k+1)W].
TEST(TileProjectieTest, WereldkopieenVanEenBeeld)
{
    struct Geval {
        int Zoom;
        double Lon;
        double Breedte;
        std::vector<int> Kopieen;
    };
    const Geval gevallen[] = {
        // W 1024, x0 = 800 − 512 = 288: copies -1, 0 and 1 meet 0..1600.
        {2, 0.0, 1600, {-1, 0, 1}},
        // x0 = 400 − 330/360 · 1024 = −538.7; copy 1 from 485.3.
        {2, 150.0, 800, {0, 1}},
        // x0 = 400 − 30/360 · 1024 = 314.7: copy -1 left of it.
        {2, -150.0, 800, {-1, 0}},
        // W 4096, x0 = 2500 − 2048 = 452: a view wider than the world at zoom 4.
        {4, 0.0, 5000, {-1, 0, 1}},
        // W 16384, x0 = 450 − 359.5/360 · 16384 = −15911.2; copy 1 from 472.8 < 900.
        {6, 179.5, 900, {0, 1}},
        // x0 = 450 − 0.5/360 · 16384 = 427.2: copy -1 fills 0..427.2.
        {6, -179.5, 900, {-1, 0}},
        // x0 = 450 − 8192 < 0 and x0 + W > 900: the middle of the world, one copy.
        {6, 0.0, 900, {0}},
    };
    for (const auto& g : gevallen)
        EXPECT_EQ(TileProjectie::WereldKopieen(g.Zoom, g.Lon, g.Breedte), g.Kopieen)
            << "zoom " << g.Zoom << " lon " << g.Lon << " w " << g.Breedte;
}

TEST(KaartToestandTest, ZoomEnMiddenBlijvenBinnenHunGrenzen)
{
    KaartToestand k;
    EXPECT_EQ(k.Zoom, 2);
    k.ZoomNaarLocatie(89.0, 190.0, 6);
    EXPECT_DOUBLE_EQ(k.CenterLat, 85.0);
    EXPECT_DOUBLE_EQ(k.CenterLon, -170.0);
    k.ZoomNaarLocatie(-90.0, 0.0, 0);
    EXPECT_DOUBLE_EQ(k.CenterLat, -85.0);
    EXPECT_EQ(k.Zoom, 1);
    k.ZoomUit();
    EXPECT_EQ(k.Zoom, 1);
    k.ZoomNaarLocatie(0.0, 0.0, 25);
    EXPECT_EQ(k.Zoom, 18);
    k.ZoomIn();
    EXPECT_EQ(k.Zoom, 18);

    KaartToestand overzicht;
    overzicht.CentreerOpLocatie(52.0, 5.0);
    EXPECT_EQ(overzicht.Zoom, 6);
    overzicht.Zoom = 3;
    overzicht.CentreerOpLocatie(52.0, 5.0);
    EXPECT_EQ(overzicht.Zoom, 3);

    EXPECT_DOUBLE_EQ(KaartToestand::NormaliseerLon(540.0), 180.0);
    EXPECT_DOUBLE_EQ(KaartToestand::NormaliseerLon(-540.0), -180.0);
    EXPECT_DOUBLE_EQ(KaartToestand::NormaliseerLon(180.0), 180.0);
    EXPECT_DOUBLE_EQ(KaartToestand::NormaliseerLon(200.0), -160.0);
}

TEST(KaartToestandTest, PannenEnZoomenRondEenPunt)
{
    for (auto projectie : {KaartProjectie::WebMercator, KaartProjectie::Equirectangular}) {
        KaartToestand k;
        k.Projectie = projectie;
        k.ZoomNaarLocatie(40.0, 10.0, 4);
        k.PanPixels(0, 0, 800, 600);
        EXPECT_NEAR(k.CenterLat, 40.0, 1e-9);
        EXPECT_NEAR(k.CenterLon, 10.0, 1e-9);
        // Content 100 pixels right: the new centre is the place that was 100 pixels left.
        const auto links = k.SchermNaarLatLon(300, 300, 800, 600);
        k.PanPixels(100, 0, 800, 600);
        EXPECT_NEAR(k.CenterLon, links.Lon, 1e-9);
        // A big pan north stops at 85 degrees.
        k.PanPixels(0, 100000, 800, 600);
        EXPECT_DOUBLE_EQ(k.CenterLat, 85.0);

        KaartToestand z;
        z.Projectie = projectie;
        z.ZoomNaarLocatie(20.0, 0.0, 3);
        const auto onder = z.SchermNaarLatLon(600, 200, 800, 600);
        z.ZoomRondSchermpunt(true, 600, 200, 800, 600);
        EXPECT_EQ(z.Zoom, 4);
        const auto daarna = z.NaarScherm(onder.Lat, onder.Lon, 800, 600);
        EXPECT_NEAR(daarna.X, 600.0, 0.01);
        EXPECT_NEAR(daarna.Y, 200.0, 0.01);
    }
}

} // namespace
} // namespace vdv
