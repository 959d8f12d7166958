// The compass's point labels: points a few degrees apart on a dial of the size the screen
// gives it at 900x600 still get labels that stand apart.

#include "rendering/localspace/LocalSpaceKompasTekening.h"

#include <QImage>
#include <QPainter>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace vdv {
namespace {

std::vector<KompasAnker> Ankers(float maat, const std::vector<double>& azimuten)
{
    std::vector<PuntAzimut> punten;
    const AstroPoint soorten[] = {AstroPoint::Zon,      AstroPoint::Maan,    AstroPoint::Mercurius, AstroPoint::Venus,
                                  AstroPoint::Mars,     AstroPoint::Jupiter, AstroPoint::Saturnus,  AstroPoint::Uranus,
                                  AstroPoint::Neptunus, AstroPoint::Pluto};
    for (std::size_t i = 0; i < azimuten.size(); ++i) punten.push_back({soorten[i % 10], azimuten[i], 10.0});
    KompasMomentopname b;
    b.Azimuten = Lijst<PuntAzimut>::Nieuw(std::move(punten));
    b.Breedte = maat;
    b.Hoogte = maat;
    QImage beeld(static_cast<int>(maat), static_cast<int>(maat), QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&beeld);
    auto ankers = LocalSpaceKompasTekening::Render(painter, b);
    painter.end();
    return ankers;
}

TEST(LocalSpaceKompasTekeningTest, LabelsOfClosePointsStandApart)
{
    struct Geval {
        float maat;
        std::vector<double> azimuten;
    };
    const Geval gevallen[] = {
        {300.0F, {100.0, 102.0, 104.0, 106.0, 108.0, 110.0}}, // a small dial, six points within 10 degrees
        {300.0F, {358.0, 0.5, 3.0, 5.0}},                     // across north
        {600.0F, {200.0, 201.0, 202.0, 203.0, 204.0, 205.0, 206.0, 207.0, 208.0, 209.0}},
    };
    for (const auto& g : gevallen) {
        const auto ankers = Ankers(g.maat, g.azimuten);
        ASSERT_EQ(ankers.size(), g.azimuten.size());
        for (std::size_t i = 0; i < ankers.size(); ++i)
            for (std::size_t j = i + 1; j < ankers.size(); ++j) {
                const double d = std::hypot(ankers[i].X - ankers[j].X, ankers[i].Y - ankers[j].Y);
                EXPECT_GE(d, 24.0) << "dial " << g.maat << ", labels " << i << " and " << j;
            }
    }
}

} // namespace
} // namespace vdv
