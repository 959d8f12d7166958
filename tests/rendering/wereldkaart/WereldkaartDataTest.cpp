// The land outline: reading GeoJSON, the world copies to draw and the box test, with the
// cases worked out by hand (world width W = 2^zoom · 256, x of -180 = w/2 − (cLon + 180)/360 · W).
#include "rendering/wereldkaart/WereldkaartData.h"

#include <QImage>
#include <cmath>
#include <gtest/gtest.h>
#include <string_view>

namespace vdv {
namespace {

std::span<const unsigned char> Bytes(std::string_view s)
{
    return {reinterpret_cast<const unsigned char*>(s.data()), s.size()};
}

TEST(WereldkaartDataTest, LeestPolygonenEnHunVakken)
{
    constexpr std::string_view geojson = R"({"type":"FeatureCollection","features":[
      {"type":"Feature","geometry":{"type":"Polygon","coordinates":[[[0,0],[10,0],[10,10],[0,0]]]}},
      {"type":"Feature","bbox":[1,2,3,4],"geometry":{"type":"Polygon","coordinates":[[[1,2],[3,4]]]}},
      {"type":"Feature","bbox":[20,-5,30,5],"geometry":{"type":"Polygon",
        "coordinates":[[[20,-5],[30,-5],[30,5],[20,-5]],[[21,-1],[22,-1],[22,0],[21,-1]]]}},
      {"type":"Feature","geometry":{"type":"MultiPolygon","coordinates":[
        [[[100,10],[110,10],[105,20],[100,10]]],[[[-50,-40],[-40,-40],[-45,-30],[-50,-40]]]]}},
      {"type":"Feature","geometry":{"type":"LineString","coordinates":[[0,0],[1,1]]}},
      {"type":"Feature"}]})";
    const auto p = WereldkaartData::Laad(Bytes(geojson));
    ASSERT_EQ(p.size(), 4U);
    // Without a bbox: the whole world, so it is never culled.
    EXPECT_EQ(p[0].MinLon, -180.0F);
    EXPECT_EQ(p[0].MaxLat, 90.0F);
    EXPECT_EQ(p[0].Coords->size(), 8U);
    // The ring of two positions is dropped; the one with a hole keeps its outer ring.
    EXPECT_EQ(p[1].MinLon, 20.0F);
    EXPECT_EQ(p[1].Coords->size(), 8U);
    // MultiPolygon rings get their own boxes.
    EXPECT_EQ(p[2].MinLon, 100.0F);
    EXPECT_EQ(p[2].MaxLat, 20.0F);
    EXPECT_EQ(p[3].MinLat, -40.0F);
    EXPECT_EQ(p[3].MaxLon, -40.0F);

    EXPECT_THROW(WereldkaartData::Laad(Bytes(R"({"features":{"a":1}})")), std::exception);
    EXPECT_THROW(WereldkaartData::Laad(Bytes("{")), std::exception);
}

TEST(WereldkaartDataTest, DeIngebouwdeLandkaart)
{
    const auto& land = WereldkaartData::Polygonen();
    ASSERT_GT(land.size(), 100U);
    std::size_t punten = 0;
    for (const auto& p : land) punten += p.Coords->size() / 2;
    EXPECT_GT(punten, 4000U);
    // No ring jumps across the map from one point to the next (its fill would run across
    // the whole map), except one around the pole that spans every longitude.
    for (const auto& p : land) {
        if (p.MaxLon - p.MinLon >= 350.0F) continue;
        const auto& c = *p.Coords;
        for (std::size_t i = 2; i + 1 < c.size(); i += 2)
            ASSERT_LT(std::abs(c[i] - c[i - 2]), 180.0F) << "polygon at " << p.MinLon << ", " << p.MinLat;
    }
}

TEST(WereldkaartDataTest, WereldkopieenEnVakkentest)
{
    // Zoom 2, 1600 wide around 0: W = 1024, x0 = 800 − 512 = 288 > 0 and 288 + 1024 < 1600.
    EXPECT_EQ(WereldkaartData::BepaalZichtbareOffsets(2, 0.0, 1600), (std::vector<int>{-1, 0, 1}));
    // Around 150 at 800: x0 = 400 − 330/360 · 1024 = −538.7; x0 + W = 485.3 < 800.
    EXPECT_EQ(WereldkaartData::BepaalZichtbareOffsets(2, 150.0, 800), (std::vector<int>{0, 1}));
    EXPECT_EQ(WereldkaartData::BepaalZichtbareOffsets(2, -150.0, 800), (std::vector<int>{-1, 0}));
    // Beyond zoom 3 as well: W = 4096, x0 = 2500 − 2048 = 452, and the world ends at 4548.
    EXPECT_EQ(WereldkaartData::BepaalZichtbareOffsets(4, 0.0, 5000), (std::vector<int>{-1, 0, 1}));

    LandPolygoon p;
    p.MinLon = -30;
    p.MaxLon = -24;
    p.MinLat = 0;
    p.MaxLat = 10;
    EXPECT_TRUE(WereldkaartData::Overlapt(p, -20, -10, 20, 20));  // ends 4 degrees west
    EXPECT_FALSE(WereldkaartData::Overlapt(p, -18, -10, 20, 20)); // ends 6 degrees west
    EXPECT_FALSE(WereldkaartData::Overlapt(p, -30, 16, 20, 40));  // 6 degrees south of the view
    // A view box across the antimeridian (170 .. -170).
    p.MinLon = -175;
    p.MaxLon = -172;
    EXPECT_TRUE(WereldkaartData::Overlapt(p, 170, -10, -170, 20));
}

TEST(WereldkaartDataTest, LandIsTeZienInBeideProjecties)
{
    for (bool mercator : {false, true}) {
        QImage beeld(400, 300, QImage::Format_ARGB32_Premultiplied);
        beeld.fill(Qt::black);
        QPainter painter(&beeld);
        // Centre on the Sahara (23 N, 10 E) at zoom 4: the middle pixel is land.
        WereldkaartData::Teken(painter, 4, mercator, 23.0, 10.0, 400, 300);
        painter.end();
        EXPECT_EQ(beeld.pixel(200, 150), WereldkaartData::LandKleur) << mercator;
        // The Atlantic at 25 N, 40 W is left of the view centre: sea stays black.
    }
}

} // namespace
} // namespace vdv
