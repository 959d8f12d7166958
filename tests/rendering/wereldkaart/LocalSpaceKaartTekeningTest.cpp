// The local-space map's labels: seen from Lima, five lines leave within fourteen degrees of
// north (and one south); each line's label stands around the place where it is free of the
// others and of the place's marker, inside the map.
#include "rendering/wereldkaart/LocalSpaceKaartTekening.h"

#include "services/localspace/LocalSpaceLijnBerekening.h"

#include <QImage>
#include <gtest/gtest.h>
#include <vector>

namespace vdv {
namespace {

TEST(LocalSpaceKaartTekeningTest, LabelsRondDePlaatsOverlappenNiet)
{
    const GeoLocation lima{-12.05, -77.04, 0.0};
    const Lijst<PuntAzimut> azimuten(std::vector<PuntAzimut>{{AstroPoint::Pluto, 356.0, 10.0},
                                                             {AstroPoint::Vesta, 3.0, -4.0},
                                                             {AstroPoint::Saturnus, 10.0, 22.0},
                                                             {AstroPoint::Maan, 350.0, 5.0},
                                                             {AstroPoint::Zon, 0.0, 40.0},
                                                             {AstroPoint::Mars, 180.0, -30.0}});
    LocalSpaceLijnBerekening berekening;
    LocalSpaceKaartMomentopname b;
    b.Lijnen = berekening.Bereken(azimuten, lima);
    b.HeeftLocatie = true;
    b.LocatieLat = lima.Latitude;
    b.LocatieLon = lima.Longitude;
    b.Zoom = 4;
    b.CenterLat = lima.Latitude;
    b.CenterLon = lima.Longitude;
    b.Breedte = 520; // the map beside the side bar of a 900 × 600 window
    b.Hoogte = 330;
    QImage beeld(520, 330, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&beeld);
    const auto labels = LocalSpaceKaartTekening::RenderMetLabels(painter, b);
    painter.end();

    ASSERT_EQ(labels.size(), 6U);
    // The place lies in the middle of the map: (260, 165).
    const QRectF marker(253.0, 158.0, 14.0, 14.0);
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const QRectF& l = labels[i];
        EXPECT_GE(l.left(), 0.0);
        EXPECT_GE(l.top(), 0.0);
        EXPECT_LE(l.right(), 520.0);
        EXPECT_LE(l.bottom(), 330.0);
        EXPECT_FALSE(l.intersects(marker)) << i;
        for (std::size_t j = i + 1; j < labels.size(); ++j) EXPECT_FALSE(l.intersects(labels[j])) << i << " / " << j;
    }
}

// The corner names the source of what is drawn: on the flat map, drawn from the land
// outline alone, the outline's ("Natural Earth", about 60 px at 9 px); over the tiles the tile
// server's ("© OpenStreetMap contributors", more than twice as wide). Over the open South
// Pacific the corner's background is plain, so the text's width shows in its pixels.
TEST(LocalSpaceKaartTekeningTest, DeHoekNoemtDeBronVanWatGetekendIs)
{
    const auto tekstPixels = [](KaartProjectie projectie, int van, int tot) {
        LocalSpaceKaartMomentopname b;
        b.Projectie = projectie;
        b.Zoom = 4;
        b.CenterLat = -45.0;
        b.CenterLon = -130.0;
        b.Breedte = 520;
        b.Hoogte = 330;
        QImage beeld(520, 330, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&beeld);
        LocalSpaceKaartTekening::Render(painter, b);
        painter.end();
        int aantal = 0;
        for (int y = 330 - 16; y < 330; ++y)
            for (int x = 520 - tot; x < 520 - van; ++x)
                if (beeld.pixel(x, y) != LocalSpaceKaartTekening::Achtergrond) ++aantal;
        return aantal;
    };
    // Right of 80 px from the edge both texts stand; from 80 to 130 px only the longer one.
    EXPECT_GT(tekstPixels(KaartProjectie::Equirectangular, 4, 60), 20);
    EXPECT_EQ(tekstPixels(KaartProjectie::Equirectangular, 80, 130), 0);
    EXPECT_GT(tekstPixels(KaartProjectie::WebMercator, 4, 60), 20);
    EXPECT_GT(tekstPixels(KaartProjectie::WebMercator, 80, 130), 20);
}

} // namespace
} // namespace vdv
