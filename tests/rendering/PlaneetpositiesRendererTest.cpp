// The dashboard's positions table on a recording surface (a text measures half its size per
// character): rows, columns, visibility, the degree text and the house lookup by hand.

#include "rendering/PlaneetpositiesRenderer.h"

#include "EchteKaarten.h"
#include "OpnameTekenVlak.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace vdv::test {
namespace {

// Equal houses of 30° from 100° (house 1) on, handed over out of order.
std::vector<HuisCusp> GelijkeHuizen()
{
    std::vector<HuisCusp> h;
    for (int i : {7, 1, 12, 4, 2, 9, 3, 10, 5, 11, 6, 8}) h.push_back({i, std::fmod(100.0 + (i - 1) * 30.0, 360.0)});
    return h;
}

TEST(PlaneetpositiesRenderer, GraadTekstIsAfgerondOpHeleSeconden)
{
    struct Geval {
        double lengte;
        const char* tekst;
    };
    // 359.99° = 359°59'24"; 15.9999° = 15°59'59.64" rounds to 16°00'00".
    for (const Geval& g : {Geval{359.99, "29°59'24\""}, Geval{15.9999, "16°00'00\""}, Geval{0.0, "00°00'00\""},
                           Geval{45.5, "15°30'00\""}, Geval{127.0 + 5.0 / 60 + 9.4 / 3600, "07°05'09\""},
                           Geval{127.0 + 5.0 / 60 + 9.6 / 3600, "07°05'10\""}})
        EXPECT_EQ(PlaneetpositiesRenderer::FormatDms(g.lengte), g.tekst) << g.lengte;
}

TEST(PlaneetpositiesRenderer, HuisVanEenLengte)
{
    const auto huizen = GelijkeHuizen();
    struct Geval {
        double lengte;
        int huis;
    };
    // On a cusp: the house that begins there; the houses across 0° Aries too.
    for (const Geval& g : {Geval{100.0, 1}, Geval{99.9, 12}, Geval{75.0, 12}, Geval{5.0, 9}, Geval{340.0, 9},
                           Geval{339.99, 8}, Geval{129.99, 1}, Geval{130.0, 2}})
        EXPECT_EQ(PlaneetpositiesRenderer::BepaalHuis(g.lengte, huizen), g.huis) << g.lengte;
    EXPECT_EQ(PlaneetpositiesRenderer::BepaalHuis(10.0, {}), 0);
}

TEST(PlaneetpositiesRenderer, ZichtbaarheidEnVolgorde)
{
    ChartDisplaySettings s;
    const std::vector<PuntPositie> posities{{AstroPoint::Mars, 1}, {AstroPoint::Zon, 2}, {AstroPoint::Maan, 3}};
    GeordendeMap<AstroPoint, bool> zichtbaar;
    zichtbaar.Zet(AstroPoint::Zon, false);
    zichtbaar.Zet(AstroPoint::Mars, true);
    s.PlanetVisible = zichtbaar;
    // The Moon has no entry and is shown; the Sun is off.
    auto rijen = PlaneetpositiesRenderer::Rijen(posities, s);
    ASSERT_EQ(rijen.size(), 2u);
    EXPECT_EQ(rijen[0].Punt, AstroPoint::Maan);
    EXPECT_EQ(rijen[1].Punt, AstroPoint::Mars);
    s.PlanetVisible = {};
    EXPECT_EQ(PlaneetpositiesRenderer::Rijen(posities, s).size(), 3u);

    // Ties keep their given order. The ten planets four times over, Pluto to the Sun, the
    // longitude counting up with the list: each point's rows must come out with rising
    // longitudes. (More than sixteen rows, so that an unstable sort does reorder them.)
    std::vector<PuntPositie> dubbel;
    for (int i = 0; i < 40; ++i) dubbel.push_back({static_cast<AstroPoint>(9 - i % 10), static_cast<double>(i)});
    rijen = PlaneetpositiesRenderer::Rijen(dubbel, s);
    ASSERT_EQ(rijen.size(), 40u);
    for (std::size_t i = 0; i < rijen.size(); ++i) {
        // Row i: point i / 4, its (i % 4)-th entry, which the list holds at 10 (i % 4) + 9 - point.
        const int punt = static_cast<int>(i / 4);
        EXPECT_EQ(static_cast<int>(rijen[i].Punt), punt) << i;
        EXPECT_EQ(rijen[i].Longitude, 10.0 * static_cast<double>(i % 4) + 9 - punt) << i;
    }
}

TEST(PlaneetpositiesRenderer, RijenTotVijfPixelsBovenDeOnderrand)
{
    const WielContext context = TestContext();
    ChartDisplaySettings s;
    s.PlanetVisible = {};
    // The first twenty points of the enumeration (declared by rising value), handed over from
    // the highest down; point k of the table (in value order) at k + 0.25°, "kk°15'00\"".
    const auto leden = LedenVan<AstroPoint>();
    std::vector<PuntPositie> posities;
    for (int k = 19; k >= 0; --k) posities.push_back({leden[static_cast<std::size_t>(k)].Waarde, k + 0.25});
    const auto tekst = [](int k) {
        char t[16];
        std::snprintf(t, sizeof t, "%02d\u00B015'00\"", k);
        return std::string(t);
    };
    struct Geval {
        float hoogte;
        int rijen;
    };
    // Row k runs from 19 + 13k to 32 + 13k and is drawn while it ends at hoogte - 5 or
    // higher: k + 1 <= (hoogte - 24) / 13. 238: 214 / 13 = 16.5; 50: exactly 2; 49: 1.9;
    // 37: exactly 1; 36: none.
    for (const Geval g : {Geval{238, 16}, Geval{50, 2}, Geval{49, 1}, Geval{37, 1}, Geval{36, 0}}) {
        OpnameTekenVlak vlak;
        PlaneetpositiesRenderer::Teken(context, vlak, 197, g.hoogte, posities, {}, s, "Planeetposities", "Huis");
        for (int k = 0; k < 20; ++k) {
            const auto rij = vlak.Teksten(tekst(k));
            if (k < g.rijen) {
                ASSERT_EQ(rij.size(), 1u) << g.hoogte << " rij " << k;
                EXPECT_FLOAT_EQ(rij[0].a.Y, 19.0f + 13.0f * static_cast<float>(k) + 10.01f) << g.hoogte << " rij " << k;
            } else {
                EXPECT_TRUE(rij.empty()) << g.hoogte << " rij " << k;
            }
        }
        // The title is there however few rows fit.
        EXPECT_EQ(vlak.Teksten("Planeetposities").size(), 1u) << g.hoogte;
    }
}

TEST(PlaneetpositiesRenderer, KolommenVanEenRij)
{
    const WielContext context = TestContext();
    ChartDisplaySettings s;
    s.PlanetVisible = {};
    OpnameTekenVlak vlak;
    const std::vector<PuntPositie> posities{{AstroPoint::Zon, 359.99}, {AstroPoint::Maan, 100.0}};
    PlaneetpositiesRenderer::Teken(context, vlak, 197, 238, posities, GelijkeHuizen(), s, "Planeetposities", "Huis");
    // Glyphs of 9 measure 4.5 here, below the minimum 12: the glyph column is 16 wide.
    // First row (the Sun) on the baseline 19 + 10.01, the second 13 lower.
    const auto dms = vlak.Teksten("29°59'24\"");
    ASSERT_EQ(dms.size(), 1u);
    EXPECT_FLOAT_EQ(dms[0].a.X, 21);
    EXPECT_FLOAT_EQ(dms[0].a.Y, 29.01f);
    EXPECT_FLOAT_EQ(dms[0].grootte, 7.5f);
    // The sign glyph of 359.99 (Pisces) at 16 + 5 + 52, drawn twice for bold.
    const auto vissen = vlak.Teksten("♓");
    ASSERT_EQ(vissen.size(), 2u);
    EXPECT_FLOAT_EQ(vissen[0].a.X, 73);
    EXPECT_GT(vissen[1].a.X, vissen[0].a.X);
    // The house after the sign: 359.99 lies in house 9 (340 to 10).
    const auto huis = vlak.Teksten("Huis 9");
    ASSERT_EQ(huis.size(), 1u);
    EXPECT_FLOAT_EQ(huis[0].a.X, 89);
    EXPECT_EQ(vlak.Teksten("Huis 1").size(), 1u); // the Moon on the cusp of house 1
    EXPECT_FLOAT_EQ(vlak.Teksten("Huis 1")[0].a.Y, 42.01f);
    ASSERT_EQ(vlak.Teksten("Planeetposities").size(), 1u);

    // Without cusps the house column stays empty; no positions draw nothing.
    vlak.opnames.clear();
    PlaneetpositiesRenderer::Teken(context, vlak, 197, 238, posities, {}, s, "Planeetposities", "Huis");
    for (const Opname& o : vlak.Van(Opname::Tekst)) EXPECT_EQ(o.tekst.rfind("Huis", 0), std::string::npos);
    vlak.opnames.clear();
    PlaneetpositiesRenderer::Teken(context, vlak, 197, 238, {}, {}, s, "Planeetposities", "Huis");
    EXPECT_TRUE(vlak.opnames.empty());
}

} // namespace
} // namespace vdv::test
