// The map's frame: the land shows where tiles are missing, missing tiles are asked for
// (Web Mercator only), and arrived tiles cover the land.
#include "rendering/wereldkaart/AstrocartoTekening.h"

#include "core/wereldkaart/TileProjectie.h"
#include "rendering/wereldkaart/ITegelBron.h"
#include "rendering/wereldkaart/TileCache.h"
#include "rendering/wereldkaart/WereldkaartData.h"

#include <QImage>
#include <algorithm>
#include <cmath>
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

// The birth place is marked where it lies: centred on it, the middle of the view is the
// mark's dot, and a place 20° east lies 20 · 4096/360 = 227.6 px to the right (zoom 4,
// the flat map). Without a place the middle shows the land. The corner names the source of
// what is drawn: the tile server under its tiles, the outline's source on the flat map.
TEST(AstrocartoTekeningTest, DeGeboorteplaatsIsGemarkeerdEnDeBronGenoemd)
{
    auto b = Sahara(KaartProjectie::Equirectangular, nullptr, nullptr);
    EXPECT_EQ(Teken(b).pixel(200, 150), WereldkaartData::LandKleur);
    b.Geboorteplaats = std::pair{23.0, 10.0};
    EXPECT_EQ(Teken(b).pixel(200, 150), AstrocartoTekening::GeboorteplaatsKleur);
    b.Geboorteplaats = std::pair{23.0, 30.0};
    const auto oostelijk = Teken(b);
    EXPECT_EQ(oostelijk.pixel(200, 150), WereldkaartData::LandKleur);
    b.Breedte = 700;
    EXPECT_EQ(Teken(b).pixel(350 + 228, 150), AstrocartoTekening::GeboorteplaatsKleur);

    const auto bron = [](const AstrocartoMomentopname& m) {
        QImage beeld(static_cast<int>(m.Breedte), static_cast<int>(m.Hoogte), QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&beeld);
        for (const auto& l : AstrocartoTekening::RenderMetLabels(painter, m))
            if (l.Wat == AstrocartoLabel::Soort::Attributie) return l.Tekst;
        return std::string();
    };
    EXPECT_EQ(bron(Sahara(KaartProjectie::Equirectangular, nullptr, nullptr)), "Natural Earth");
    EXPECT_EQ(bron(Sahara(KaartProjectie::WebMercator, std::make_shared<TileCache>(), nullptr)),
              "\u00A9 OpenStreetMap contributors");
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

// WCAG 2 contrast of two opaque sRGB colours (relative luminance of each channel
// linearised by the sRGB curve, weights 0.2126, 0.7152, 0.0722; (L1 + 0.05) / (L2 + 0.05)).
double Luminantie(std::uint32_t argb)
{
    const auto lin = [](std::uint32_t c) {
        const double v = c / 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lin((argb >> 16) & 0xFFU) + 0.7152 * lin((argb >> 8) & 0xFFU) + 0.0722 * lin(argb & 0xFFU);
}

double Contrast(std::uint32_t a, std::uint32_t b)
{
    const double la = Luminantie(a), lb = Luminantie(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

AstrocartografieLijn Meridiaan(AstroPoint punt, LijnType type, double lon)
{
    AstrocartografieLijn l;
    l.Punt = punt;
    l.Type = type;
    std::vector<GeoPunt> punten;
    for (int lat = -80; lat <= 80; lat += 2) punten.push_back({static_cast<double>(lat), lon});
    l.Segmenten = Lijst<Lijst<GeoPunt>>({Lijst<GeoPunt>(punten)});
    return l;
}

// The map beside the side bar of the smallest window, flat, zoom 2 (the whole world):
// eleven MC lines within a few degrees of each other, their IC lines, parans at the
// latitudes of the reference lines and close to each other, Venus' MC selected.
AstrocartoMomentopname Druk()
{
    AstrocartoMomentopname b;
    std::vector<AstrocartografieLijn> lijnen;
    const AstroPoint punten[] = {AstroPoint::Zon,      AstroPoint::Maan,    AstroPoint::Mercurius, AstroPoint::Venus,
                                 AstroPoint::Mars,     AstroPoint::Jupiter, AstroPoint::Saturnus,  AstroPoint::Uranus,
                                 AstroPoint::Neptunus, AstroPoint::Pluto,   AstroPoint::Chiron};
    double lon = 2.0;
    for (AstroPoint p : punten) {
        lijnen.push_back(Meridiaan(p, LijnType::MC, lon));
        lijnen.push_back(Meridiaan(p, LijnType::IC, lon - 180.0));
        lon += 0.7;
    }
    b.Lijnen = std::make_shared<const std::vector<AstrocartografieLijn>>(lijnen);
    b.Geselecteerd = 6; // Venus MC
    std::vector<Paran> parans;
    for (double lat : {0.0, 0.4, 23.44, 24.0, -23.0, 66.56, 66.0, 40.0, 40.5, 41.0})
        parans.push_back(Paran{AstroPoint::Venus, LijnType::MC, AstroPoint::Mars, LijnType::AC, lat});
    b.Parans = std::make_shared<const std::vector<Paran>>(parans);
    b.ParansZichtbaar = true;
    b.ReferentieLijnenZichtbaar = true;
    b.ReferentieNamen = {"Evenaar", "Kreeftskeerkring", "Steenbokskeerkring", "Noordpoolcirkel", "Zuidpoolcirkel"};
    b.Zoom = 2;
    b.Projectie = KaartProjectie::Equirectangular;
    b.CenterLat = 4.21875;
    b.CenterLon = 4.9;
    b.Breedte = 670;
    b.Hoogte = 488;
    b.LabelVrij = QRectF(620, 10, 36, 92); // the zoom buttons
    return b;
}

TEST(AstrocartoTekeningTest, LabelsOverlappenNietEnBlijvenInBeeld)
{
    const auto b = Druk();
    QImage beeld(670, 488, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&beeld);
    const auto labels = AstrocartoTekening::RenderMetLabels(painter, b);
    painter.end();

    int lijnLabels = 0, paranLabels = 0, referentieLabels = 0;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const auto& l = labels[i];
        EXPECT_GE(l.Plaat.left(), 0.0) << l.Tekst;
        EXPECT_GE(l.Plaat.top(), 0.0) << l.Tekst;
        EXPECT_LE(l.Plaat.right(), 670.0) << l.Tekst;
        EXPECT_LE(l.Plaat.bottom(), 488.0) << l.Tekst;
        EXPECT_FALSE(l.Plaat.intersects(b.LabelVrij)) << l.Tekst;
        for (std::size_t j = i + 1; j < labels.size(); ++j)
            EXPECT_FALSE(l.Plaat.intersects(labels[j].Plaat)) << l.Tekst << " / " << labels[j].Tekst;
        lijnLabels += l.Wat == AstrocartoLabel::Soort::Lijn;
        paranLabels += l.Wat == AstrocartoLabel::Soort::Paran;
        referentieLabels += l.Wat == AstrocartoLabel::Soort::Referentie;
    }
    // All five reference names (the whole world shows), the selected line's label first,
    // labels spread over the close lines rather than stacked, every paran but none hidden.
    EXPECT_EQ(referentieLabels, 5);
    ASSERT_FALSE(labels.empty());
    const auto venus =
        std::find_if(labels.begin(), labels.end(), [](const auto& l) { return l.Wat == AstrocartoLabel::Soort::Lijn; });
    ASSERT_NE(venus, labels.end());
    EXPECT_NE(venus->Tekst.find("MC"), std::string::npos);
    EXPECT_EQ(venus->Tekst.rfind("Ve", 0), 0U) << venus->Tekst; // no glyph font: the name's first letters
    EXPECT_GE(lijnLabels, 11);
    EXPECT_GE(paranLabels, 8);
}

// A flat map of 900 × 600 around (lat, lon) at `zoom` with these lines, without reference lines.
AstrocartoMomentopname Vlak(std::vector<AstrocartografieLijn> lijnen, int zoom, double lat, double lon)
{
    AstrocartoMomentopname b;
    b.Lijnen = std::make_shared<const std::vector<AstrocartografieLijn>>(std::move(lijnen));
    b.Zoom = zoom;
    b.Projectie = KaartProjectie::Equirectangular;
    b.CenterLat = lat;
    b.CenterLon = lon;
    b.Breedte = 900;
    b.Hoogte = 600;
    b.ReferentieLijnenZichtbaar = false;
    return b;
}

// Past the date line at zoom 6 the flat map goes on: centred on 179.5° E, a line at
// 179.5° W is drawn one degree (16384/360 = 45.51 px) east of the middle, with its label.
TEST(AstrocartoTekeningTest, LijnenGaanDoorOverDeDatumgrens)
{
    const auto b = Vlak({Meridiaan(AstroPoint::Jupiter, LijnType::MC, -179.5)}, 6, 10.0, 179.5);
    QImage beeld(900, 600, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&beeld);
    const auto labels = AstrocartoTekening::RenderMetLabels(painter, b);
    painter.end();
    // Jupiter's colour is #FFA060: red far above the sea's and the land's.
    const int x = static_cast<int>(std::lround(450.0 + 16384.0 / 360.0));
    int rood = 0;
    for (int dx = -2; dx <= 2; ++dx) rood = std::max(rood, qRed(beeld.pixel(x + dx, 300)));
    EXPECT_GT(rood, 0xC0);
    EXPECT_TRUE(std::any_of(labels.begin(), labels.end(),
                            [](const AstrocartoLabel& l) { return l.Wat == AstrocartoLabel::Soort::Lijn; }));
}

// Without a selected line a paran is a stroke across each of its two lines at its latitude,
// not a rule across the map: between the lines the map is what it is without parans, at
// each line the stroke shows (7 px either side of it).
TEST(AstrocartoTekeningTest, ParansZonderGekozenLijnAlsStreepjesOpDeLijnen)
{
    auto b = Vlak({Meridiaan(AstroPoint::Venus, LijnType::MC, 10.0), Meridiaan(AstroPoint::Mars, LijnType::MC, 50.0)},
                  2, 30.0, 30.0); // 1024 px for 360°: 2.84 px a degree
    b.Parans = std::make_shared<const std::vector<Paran>>(
        std::vector<Paran>{Paran{AstroPoint::Venus, LijnType::MC, AstroPoint::Mars, LijnType::MC, 40.0}});
    const auto teken = [&](bool parans) {
        auto c = b;
        c.ParansZichtbaar = parans;
        QImage beeld(900, 600, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&beeld);
        AstrocartoTekening::Render(painter, c);
        return beeld;
    };
    const QImage zonder = teken(false), met = teken(true);
    const double px = 1024.0 / 360.0;
    const int y = static_cast<int>(std::lround(300.0 - 10.0 * px)); // 40° N, 10° north of the middle
    const auto x = [&](double lon) { return static_cast<int>(std::lround(450.0 + (lon - 30.0) * px)); };
    for (int i = x(15.0); i <= x(45.0); ++i) EXPECT_EQ(met.pixel(i, y), zonder.pixel(i, y)) << "x " << i;
    for (const double lon : {10.0, 50.0}) {
        bool anders = false;
        for (int dx = 3; dx <= 6; ++dx) anders = anders || met.pixel(x(lon) + dx, y) != zonder.pixel(x(lon) + dx, y);
        EXPECT_TRUE(anders) << "lon " << lon;
    }
}

// The labels write the angles as the screen's panel of the language does: the French
// "Fond du Ciel" is FC, its ascendant AS.
TEST(AstrocartoTekeningTest, LabelsSchrijvenDeHoekenAlsDeTaal)
{
    auto b =
        Vlak({Meridiaan(AstroPoint::Jupiter, LijnType::IC, 0.0), Meridiaan(AstroPoint::Saturnus, LijnType::AC, 60.0)},
             2, 0.0, 30.0);
    b.LijntypeAfkortingen = {"AS", "DS", "MC", "FC"};
    QImage beeld(900, 600, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&beeld);
    const auto labels = AstrocartoTekening::RenderMetLabels(painter, b);
    painter.end();
    std::set<std::string> teksten;
    for (const auto& l : labels)
        if (l.Wat == AstrocartoLabel::Soort::Lijn) teksten.insert(l.Tekst);
    EXPECT_EQ(teksten, (std::set<std::string>{"Ju FC", "Sa AS"}));
}

TEST(AstrocartoTekeningTest, ElkeTekstLeesbaarOpZijnPlaat)
{
    // The plate is the map's dark background; every label colour reaches 4.5:1 on it,
    // the reference names included (their lines are semi-transparent, the names are not).
    for (std::uint32_t kleur : AstrocartoTekening::ReferentieLabelKleuren()) {
        EXPECT_EQ(kleur >> 24, 0xFFU);
        EXPECT_GE(Contrast(kleur, AstrocartoTekening::LabelPlaat), 4.5) << std::hex << kleur;
    }
    EXPECT_GE(Contrast(AstrocartoTekening::Terugval, AstrocartoTekening::LabelPlaat), 4.5);
    EXPECT_GE(Contrast(AstrocartoTekening::AttributieKleur, AstrocartoTekening::LabelPlaat), 4.5);
    // Semi-transparent #8280C0FF over the background would have read about 3.4:1 (its blend).
    EXPECT_LT(Contrast(0xFF4A6C97U, AstrocartoTekening::LabelPlaat), 4.5);

    // Drawn: each label's colour is one the test knows, and its plate is the plate colour
    // also over land and over a tile (Web Mercator, a white tile under the whole view).
    auto b = Druk();
    b.Projectie = KaartProjectie::WebMercator;
    b.Zoom = 2;
    b.CenterLat = 0.0;
    auto cache = std::make_shared<TileCache>();
    QImage wit(256, 256, QImage::Format_ARGB32_Premultiplied);
    wit.fill(Qt::white);
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 4; ++y) cache->Sla(2, x, y, wit);
    b.Cache = cache;
    QImage beeld(670, 488, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&beeld);
    const auto labels = AstrocartoTekening::RenderMetLabels(painter, b);
    painter.end();
    ASSERT_FALSE(labels.empty());
    for (const auto& l : labels) {
        EXPECT_GE(Contrast(l.Kleur, AstrocartoTekening::LabelPlaat), 4.5) << l.Tekst;
        const QPoint hoek = l.Plaat.topLeft().toPoint() + QPoint(1, 1);
        EXPECT_EQ(beeld.pixel(hoek), AstrocartoTekening::LabelPlaat) << l.Tekst;
    }
}

} // namespace
} // namespace vdv
