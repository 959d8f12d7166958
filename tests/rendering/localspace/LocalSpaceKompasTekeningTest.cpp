// The compass's point labels: points a few degrees apart on a dial of the size the screen
// gives it at 900x600 still get labels that stand apart, and a label in a cardinal direction
// keeps clear of that direction's letter.

#include "rendering/localspace/LocalSpaceKompasTekening.h"

#include <QImage>
#include <QPainter>
#include <QRect>
#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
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

// The drawing of `azimuten` with the cardinal letters `letters`.
QImage Beeld(float maat, const std::vector<double>& azimuten, std::array<std::string, 4> letters)
{
    std::vector<PuntAzimut> punten;
    for (double a : azimuten) punten.push_back({AstroPoint::Zon, a, 10.0});
    KompasMomentopname b;
    b.Azimuten = Lijst<PuntAzimut>::Nieuw(std::move(punten));
    b.Breedte = maat;
    b.Hoogte = maat;
    b.Kardinalen = std::move(letters);
    QImage beeld(static_cast<int>(maat), static_cast<int>(maat), QImage::Format_ARGB32_Premultiplied);
    beeld.fill(Qt::transparent);
    QPainter painter(&beeld);
    LocalSpaceKompasTekening::Render(painter, b);
    painter.end();
    return beeld;
}

// The box of the pixels in which two drawings differ: what one of them has and the other not.
QRect Verschil(const QImage& a, const QImage& b)
{
    QRect vak;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) vak |= QRect(x, y, 1, 1);
    return vak;
}

// The ink of a point's line and label, and the ink of the letter of its direction, each found
// as what its drawing adds (a drawing with and without it), do not meet: north's label under
// its letter, south's above its letter (where the label's degrees hang below the glyph), east
// and west beside them.
TEST(LocalSpaceKompasTekeningTest, ALabelInACardinalDirectionKeepsClearOfItsLetter)
{
    for (const float maat : {300.0F, 600.0F})
        for (int i = 0; i < 4; ++i) {
            const double azimut = 90.0 * i;
            SCOPED_TRACE("dial " + std::to_string(maat) + ", azimuth " + std::to_string(azimut));
            const double ver = azimut + 135.0; // a second point, far from both
            const std::array<std::string, 4> alle{"N", "O", "Z", "W"};
            std::array<std::string, 4> zonder = alle;
            zonder[static_cast<std::size_t>(i)] = "";
            const QRect label = Verschil(Beeld(maat, {azimut, ver}, alle), Beeld(maat, {ver}, alle));
            const QRect letter = Verschil(Beeld(maat, {ver}, alle), Beeld(maat, {ver}, zonder));
            ASSERT_FALSE(label.isEmpty());
            ASSERT_FALSE(letter.isEmpty());
            EXPECT_FALSE(label.adjusted(-1, -1, 1, 1).intersects(letter))
                << "label " << label.x() << "," << label.y() << " " << label.width() << "x" << label.height()
                << ", letter " << letter.x() << "," << letter.y() << " " << letter.width() << "x" << letter.height();
        }
}

} // namespace
} // namespace vdv
