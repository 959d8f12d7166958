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
    kaart.setSize(QSizeF(800, 600));
    kaart.zoomNaarLocatie(0.0, 0.0, 2);
    kaart.SetLijnen(Meridiaan(0.0));
    int geklikt = -2;
    QObject::connect(&kaart, &AstrocartografieControl::lijnGeklikt, [&](int i) { geklikt = i; });
    const auto lijn = kaart.Kaart().NaarScherm(0.0, 0.0, 800, 600);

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
    QWheelEvent op({400, 300}, {400, 300}, {}, {0, 120}, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    kaart.wheelEvent(&op);
    EXPECT_EQ(kaart.Zoom(), 3);
    QWheelEvent opzij({400, 300}, {400, 300}, {}, {120, 0}, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    kaart.wheelEvent(&opzij);
    EXPECT_EQ(kaart.Zoom(), 2);
}

} // namespace
} // namespace vdv
