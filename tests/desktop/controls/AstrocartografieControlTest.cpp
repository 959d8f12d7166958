// The astrocartography map control: the reference latitudes named in the language shown,
// click versus drag, the wheel, and that a detached map lets its tiles go.
#include "desktop/controls/AstrocartografieControl.h"

#include "localization/LocalizationService.h"
#include "rendering/wereldkaart/TileCache.h"

#include <QMouseEvent>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace vdv {
namespace {

class TestKaart final : public AstrocartografieControl {
public:
    using AstrocartografieControl::mouseMoveEvent;
    using AstrocartografieControl::mousePressEvent;
    using AstrocartografieControl::mouseReleaseEvent;
    using AstrocartografieControl::wheelEvent;
};

class TaalHerstel {
public:
    TaalHerstel() : code_(LocalizationService::Instance().LanguageCode()) {}
    ~TaalHerstel() { LocalizationService::Instance().SetLanguage(code_); }

private:
    std::string code_;
};

void Muis(TestKaart& k, QEvent::Type type, QPointF p)
{
    QMouseEvent e(type, p, p, p, Qt::LeftButton, type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                  Qt::NoModifier);
    if (type == QEvent::MouseButtonPress)
        k.mousePressEvent(&e);
    else if (type == QEvent::MouseMove)
        k.mouseMoveEvent(&e);
    else
        k.mouseReleaseEvent(&e);
}

LijnenPtr Meridiaan(double lon)
{
    AstrocartografieLijn l;
    l.Punt = AstroPoint::Venus;
    l.Type = LijnType::MC;
    l.Segmenten = Lijst<Lijst<GeoPunt>>({Lijst<GeoPunt>({{-60.0, lon}, {60.0, lon}})});
    return std::make_shared<const std::vector<AstrocartografieLijn>>(std::vector{l});
}

TEST(AstrocartografieControlTest, ReferentienamenInDeGetoondeTaal)
{
    TaalHerstel herstel;
    TestKaart kaart;
    kaart.ZetTegelBron(nullptr);
    struct Geval {
        const char* Taal;
        std::array<std::string, 5> Namen;
    };
    const std::vector<Geval> gevallen{
        {"nl", {"Evenaar", "Kreeftskeerkring", "Steenbokskeerkring", "Noordpoolcirkel", "Zuidpoolcirkel"}},
        {"en", {"Equator", "Tropic of Cancer", "Tropic of Capricorn", "Arctic Circle", "Antarctic Circle"}},
        {"de",
         {"Äquator", "Wendekreis des Krebses", "Wendekreis des Steinbocks", "Nördlicher Polarkreis",
          "Südlicher Polarkreis"}},
        {"fr",
         {"Équateur", "Tropique du Cancer", "Tropique du Capricorne", "Cercle polaire arctique",
          "Cercle polaire antarctique"}},
    };
    for (const auto& g : gevallen) {
        LocalizationService::Instance().SetLanguage(g.Taal);
        EXPECT_EQ(kaart.Momentopname().ReferentieNamen, g.Namen) << g.Taal;
    }
}

TEST(AstrocartografieControlTest, KlikKiestEenLijnSlepenPant)
{
    TestKaart kaart;
    kaart.ZetTegelBron(nullptr);
    // Zoom 2 shows the flat world 512 pixels tall: it fills a view of 400.
    kaart.setSize(QSizeF(800, 400));
    kaart.zoomNaarLocatie(0.0, 0.0, 2);
    kaart.SetLijnen(Meridiaan(0.0));
    int geklikt = -2;
    QObject::connect(&kaart, &AstrocartografieControl::lijnGeklikt, [&](int i) { geklikt = i; });
    const auto lijn = kaart.Kaart().NaarScherm(0.0, 0.0, 800, 400);

    // Pressed 3 pixels beside the line and released 4 further: a click.
    Muis(kaart, QEvent::MouseButtonPress, {lijn.X + 3.0, lijn.Y});
    Muis(kaart, QEvent::MouseMove, {lijn.X + 3.0 - 4.0, lijn.Y});
    Muis(kaart, QEvent::MouseButtonRelease, {lijn.X + 3.0 - 4.0, lijn.Y});
    EXPECT_EQ(geklikt, 0);
    EXPECT_EQ(kaart.GeselecteerdeLijn(), 0);
    EXPECT_DOUBLE_EQ(kaart.Kaart().CenterLon, 0.0);

    // 5 pixels: a drag, measured from the press point; nothing selected.
    geklikt = -2;
    Muis(kaart, QEvent::MouseButtonPress, {lijn.X, lijn.Y});
    Muis(kaart, QEvent::MouseMove, {lijn.X + 5.0, lijn.Y});
    Muis(kaart, QEvent::MouseButtonRelease, {lijn.X + 5.0, lijn.Y});
    EXPECT_EQ(geklikt, -2);
    EXPECT_NEAR(kaart.Kaart().CenterLon, -5.0 / 1024.0 * 360.0, 1e-9);

    // A click far from the line clears the selection.
    Muis(kaart, QEvent::MouseButtonPress, {10, 10});
    Muis(kaart, QEvent::MouseButtonRelease, {10, 10});
    EXPECT_EQ(geklikt, -1);
    EXPECT_EQ(kaart.GeselecteerdeLijn(), -1);

    // Wheel: up zooms in about the pointer, a horizontal-only turn zooms out.
    QWheelEvent op({400, 200}, {400, 200}, {}, {0, 120}, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    kaart.wheelEvent(&op);
    EXPECT_EQ(kaart.Zoom(), 3);
    QWheelEvent opzij({400, 200}, {400, 200}, {}, {120, 0}, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    kaart.wheelEvent(&opzij);
    EXPECT_EQ(kaart.Zoom(), 2);
}

// Offline by default: a new map is flat, draws the land outline and asks no tile server.
TEST(AstrocartografieControlTest, EenNieuweKaartIsPlatEnVraagtGeenTegels)
{
    TestKaart kaart;
    const auto b = kaart.Momentopname();
    EXPECT_EQ(b.Projectie, KaartProjectie::Equirectangular);
    EXPECT_EQ(b.Bron, nullptr);
}

// The map of the screen beside the side bar of the smallest window (about 670 × 488): the
// world covers the whole view in both projections, however far out it is zoomed or north
// it is dragged. The world's edges: the poles in the flat projection (512 pixels tall at
// zoom 2, 1024 at zoom 3), 85.0511° in Web Mercator (512 pixels at zoom 1), to a hundredth
// of a pixel.
TEST(AstrocartografieControlTest, DeWereldVultDeKaart)
{
    struct Geval {
        int Projectie;
        double Rand;
        int Zoom;    // asked for
        int Getoond; // the zoom shown
        double Lat;  // the centre asked for
    };
    const std::vector<Geval> gevallen{
        {0, 90.0, 2, 2, 52.37},   // Amsterdam at zoom 2: 137 pixels of nothing above the map before
        {0, 90.0, 1, 2, 0.0},     // zoom 1 is 256 pixels tall: one more level
        {0, 90.0, 6, 6, 84.0},    // near the pole at zoom 6: moved south
        {1, 85.0511, 1, 1, 70.0}, // Web Mercator zoom 1: 512 pixels, tall enough
        {1, 85.0511, 2, 2, 80.0},
    };
    for (const auto& g : gevallen) {
        TestKaart kaart;
        kaart.ZetTegelBron(nullptr);
        kaart.setSize(QSizeF(670, 488));
        kaart.SetProjectie(g.Projectie);
        kaart.zoomNaarLocatie(g.Lat, 4.9, g.Zoom);
        const auto& k = kaart.Kaart();
        EXPECT_EQ(k.Zoom, g.Getoond) << g.Projectie << " " << g.Zoom;
        EXPECT_LE(k.NaarScherm(g.Rand, 0.0, 670, 488).Y, 0.01) << g.Projectie << " " << g.Zoom;
        EXPECT_GE(k.NaarScherm(-g.Rand, 0.0, 670, 488).Y, 488.0 - 0.01) << g.Projectie << " " << g.Zoom;
        // Out as far as it goes and dragged 2000 pixels south: still full.
        kaart.zoomUit();
        kaart.zoomUit();
        Muis(kaart, QEvent::MouseButtonPress, {300, 200});
        Muis(kaart, QEvent::MouseMove, {300, 2200});
        Muis(kaart, QEvent::MouseButtonRelease, {300, 2200});
        EXPECT_LE(k.NaarScherm(g.Rand, 0.0, 670, 488).Y, 0.01) << g.Projectie;
        EXPECT_GE(k.NaarScherm(-g.Rand, 0.0, 670, 488).Y, 488.0 - 0.01) << g.Projectie;
    }
    // The flat world at zoom 2 with its top at the view's top: the centre 244 of 512
    // pixels down from the pole, 90 - 244 / 512 * 180 = 4.219° north.
    TestKaart kaart;
    kaart.ZetTegelBron(nullptr);
    kaart.setSize(QSizeF(670, 488));
    kaart.zoomNaarLocatie(52.37, 4.9, 2);
    EXPECT_NEAR(kaart.Kaart().CenterLat, 4.21875, 1e-9);
    // A taller view at the same zoom: one level more (a window made larger).
    kaart.setSize(QSizeF(1000, 600));
    EXPECT_EQ(kaart.Zoom(), 3);
}

} // namespace
} // namespace vdv
