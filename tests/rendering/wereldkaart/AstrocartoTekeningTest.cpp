// The map's frame: the land shows where tiles are missing, missing tiles are asked for
// (Web Mercator only), and arrived tiles cover the land.
#include "rendering/wereldkaart/AstrocartoTekening.h"

#include "core/wereldkaart/TileProjectie.h"
#include "rendering/wereldkaart/ITegelBron.h"
#include "rendering/wereldkaart/TileCache.h"
#include "rendering/wereldkaart/WereldkaartData.h"

#include <QImage>
#include <gtest/gtest.h>
#include <set>
#include <tuple>

namespace vdv {
namespace {

class TelBron final : public ITegelBron {
public:
    std::vector<std::tuple<int, int, int>> Gevraagd;
    void HaalOp(int z, int x, int y, const std::shared_ptr<TileCache>& cache, std::function<void()>) override
    {
        cache->Markeer(z, x, y);
        Gevraagd.emplace_back(z, x, y);
    }
};

AstrocartoMomentopname Sahara(KaartProjectie projectie, std::shared_ptr<TileCache> cache, ITegelBron* bron)
{
    AstrocartoMomentopname b;
    b.Lijnen = std::make_shared<const std::vector<AstrocartografieLijn>>();
    b.Zoom = 4;
    b.Projectie = projectie;
    b.CenterLat = 23.0;
    b.CenterLon = 10.0;
    b.Breedte = 400;
    b.Hoogte = 300;
    b.ReferentieLijnenZichtbaar = false;
    b.Cache = std::move(cache);
    b.Bron = bron;
    return b;
}

QImage Teken(const AstrocartoMomentopname& b)
{
    QImage beeld(static_cast<int>(b.Breedte), static_cast<int>(b.Hoogte), QImage::Format_ARGB32_Premultiplied);
    beeld.fill(Qt::transparent);
    QPainter painter(&beeld);
    AstrocartoTekening::Render(painter, b);
    return beeld;
}

TEST(AstrocartoTekeningTest, OntbrekendeTegelsLatenHetLandZien)
{
    auto cache = std::make_shared<TileCache>();
    TelBron bron;
    const auto beeld = Teken(Sahara(KaartProjectie::WebMercator, cache, &bron));
    EXPECT_EQ(beeld.pixel(200, 150), WereldkaartData::LandKleur);
    // Every visible tile asked for once, in the order of the visible tiles.
    ASSERT_FALSE(bron.Gevraagd.empty());
    std::set<std::tuple<int, int, int>> uniek(bron.Gevraagd.begin(), bron.Gevraagd.end());
    EXPECT_EQ(uniek.size(), bron.Gevraagd.size());
    const auto midden = TileProjectie::NaarTegelXY(4, 23.0, 10.0);
    EXPECT_TRUE(uniek.contains({4, midden.X, midden.Y}));
    // A second frame asks for nothing more: the tiles are marked.
    const auto aantal = bron.Gevraagd.size();
    Teken(Sahara(KaartProjectie::WebMercator, cache, &bron));
    EXPECT_EQ(bron.Gevraagd.size(), aantal);

    // An arrived tile covers the land.
    QImage tegel(256, 256, QImage::Format_ARGB32_Premultiplied);
    tegel.fill(QColor(0xFF, 0x00, 0xFF));
    cache->Sla(4, midden.X, midden.Y, tegel);
    EXPECT_EQ(Teken(Sahara(KaartProjectie::WebMercator, cache, &bron)).pixel(200, 150), 0xFFFF00FFU);

    // The flat projection asks for no tile.
    TelBron plat;
    Teken(Sahara(KaartProjectie::Equirectangular, std::make_shared<TileCache>(), &plat));
    EXPECT_TRUE(plat.Gevraagd.empty());
}

TEST(AstrocartoTekeningTest, KleurenEnKleineKaart)
{
    AstrocartografieLijn maan;
    maan.Punt = AstroPoint::Maan;
    maan.Type = LijnType::IC;
    EXPECT_EQ(AstrocartoTekening::KiesKleur(maan, AstrocartografieKleurmodus::PerPlaneet), 0xFFC0C0E0U);
    EXPECT_EQ(AstrocartoTekening::KiesKleur(maan, AstrocartografieKleurmodus::PerLijntype), 0xFF6080E0U);
    maan.Punt = AstroPoint::Knoop;
    EXPECT_EQ(AstrocartoTekening::KiesKleur(maan, AstrocartografieKleurmodus::PerPlaneet), 0xFFC8C8E0U);
    EXPECT_STREQ(AstrocartoTekening::LijntypeAfk(static_cast<LijnType>(7)), "?");

    auto b = Sahara(KaartProjectie::Equirectangular, nullptr, nullptr);
    b.Breedte = 9;
    b.Hoogte = 50;
    const auto beeld = Teken(b);
    EXPECT_EQ(beeld.pixel(4, 25), 0U); // nothing drawn
}

} // namespace
} // namespace vdv
