// Picking a line on the map: within 6 pixels of a drawn piece, in any world copy.
#include "core/wereldkaart/LijnTreffer.h"

#include <gtest/gtest.h>
#include <vector>

namespace vdv {
namespace {

AstrocartografieLijn Meridiaan(AstroPoint punt, double lon)
{
    AstrocartografieLijn l;
    l.Punt = punt;
    l.Type = LijnType::MC;
    l.Segmenten = Lijst<Lijst<GeoPunt>>({Lijst<GeoPunt>({{-60.0, lon}, {0.0, lon}, {60.0, lon}})});
    return l;
}

TEST(LijnTrefferTest, DichtstbijzijndeLijnBinnenZesPixels)
{
    KaartToestand kaart;
    kaart.ZoomNaarLocatie(0.0, 0.0, 2); // equirectangular: 1024 px for 360°
    const std::vector<AstrocartografieLijn> lijnen{Meridiaan(AstroPoint::Zon, 0.0), Meridiaan(AstroPoint::Maan, 5.0)};
    const double w = 800, h = 600;
    const auto zon = kaart.NaarScherm(0.0, 0.0, w, h);
    EXPECT_EQ(LijnTreffer::ZoekDichtstbijzijndeLijn(lijnen, kaart, zon.X + 5.9, zon.Y, w, h), 0);
    EXPECT_EQ(LijnTreffer::ZoekDichtstbijzijndeLijn(lijnen, kaart, zon.X - 6.1, zon.Y, w, h), -1);
    const auto maan = kaart.NaarScherm(10.0, 5.0, w, h);
    EXPECT_EQ(LijnTreffer::ZoekDichtstbijzijndeLijn(lijnen, kaart, maan.X - 1.0, maan.Y, w, h), 1);
    EXPECT_EQ(LijnTreffer::ZoekDichtstbijzijndeLijn({}, kaart, zon.X, zon.Y, w, h), -1);

    // Near 179° the copy shifted by -360° shows left of the centre at zoom 2.
    const std::vector<AstrocartografieLijn> rand{Meridiaan(AstroPoint::Mars, 179.0)};
    KaartToestand west;
    west.ZoomNaarLocatie(0.0, -170.0, 2);
    const auto kopie = west.NaarScherm(0.0, 179.0 - 360.0, w, h);
    EXPECT_EQ(LijnTreffer::ZoekDichtstbijzijndeLijn(rand, west, kopie.X + 2.0, kopie.Y, w, h), 0);

    // Across the date line at zoom 6 (16384 px for 360°, 45.51 px a degree): centred on
    // 179.5° E, a line at 179.5° W lies one degree east, at x = 450 + 45.51 in a 900-wide view,
    // and one at 179.5° E seen from 179.5° W one degree west, at 450 − 45.51.
    const double grdPx = 16384.0 / 360.0;
    KaartToestand naad;
    naad.ZoomNaarLocatie(10.0, 179.5, 6);
    const std::vector<AstrocartografieLijn> oost{Meridiaan(AstroPoint::Jupiter, -179.5)};
    EXPECT_EQ(LijnTreffer::ZoekDichtstbijzijndeLijn(oost, naad, 450.0 + grdPx + 3.0, 300.0, 900, 600), 0);
    EXPECT_EQ(LijnTreffer::ZoekDichtstbijzijndeLijn(oost, naad, 450.0 + grdPx + 7.0, 300.0, 900, 600), -1);
    naad.ZoomNaarLocatie(10.0, -179.5, 6);
    const std::vector<AstrocartografieLijn> westelijk{Meridiaan(AstroPoint::Jupiter, 179.5)};
    EXPECT_EQ(LijnTreffer::ZoekDichtstbijzijndeLijn(westelijk, naad, 450.0 - grdPx - 3.0, 300.0, 900, 600), 0);

    EXPECT_DOUBLE_EQ(LijnTreffer::AfstandPuntTotSegmentKwadraat(3, 4, 0, 0, 0, 0), 25.0);
    EXPECT_DOUBLE_EQ(LijnTreffer::AfstandPuntTotSegmentKwadraat(5, 3, 0, 0, 10, 0), 9.0);
    EXPECT_DOUBLE_EQ(LijnTreffer::AfstandPuntTotSegmentKwadraat(13, 4, 0, 0, 10, 0), 25.0);
}

} // namespace
} // namespace vdv
