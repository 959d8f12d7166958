// The wheel control: zoom, pan, hit tests and tooltips on a control drawn into an
// image, and the control in a small QML scene on the offscreen platform.

#include "desktop/controls/ChartWheelControl.h"

#include "core/base/Enum.h"
#include "core/interfaces/NullSternwaldLogger.h"
#include "desktop/controls/AspectKleurPalette.h"
#include "desktop/kit/WerkPool.h"
#include "rendering/GlyphLettertypen.h"

#include <QImage>
#include <QPainter>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QSemaphore>
#include <QThreadPool>
#include <cmath>
#include <gtest/gtest.h>

namespace vdv {
namespace {

std::shared_ptr<const WielContext> TestContext(const Cultuur& getallen = Cultuur::Invariant())
{
    auto c = std::make_shared<WielContext>();
    c->Lettertypen =
        GlyphLettertypen::LaadUitMap(std::string(VDV_SOURCE_DIR) + "/data/fonts", NullSternwaldLogger::Instance());
    c->Getallen = &getallen;
    return c;
}

class ChartWheelControlTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        wiel.SetContext(TestContext());
        wiel.setWidth(400);
        wiel.setHeight(400);
        data = std::make_shared<ChartRenderData>();
        data->Asc = 100.0;
        // Asc 100, Sun at 190: straight below the centre at Rg = 0.82·192 − 24 = 133.44.
        data->Posities = Lijst<PuntPositie>{PuntPositie{AstroPoint::Zon, 190.0, 0, 1, 0.9856}};
        auto s = std::make_shared<ChartDisplaySettings>(ChartDisplaySettings::Default().ShallowCopy());
        s->Layers->ZetAscDscAssen(false);
        s->Layers->ZetMcIcAssen(false);
        settings = s;
        wiel.SetSettings(settings);
    }
    void Teken()
    {
        wiel.SetChartData(data);
        QImage beeld(400, 400, QImage::Format_ARGB32_Premultiplied);
        QPainter p(&beeld);
        wiel.TekenOp(p);
    }

    ChartWheelControl wiel;
    std::shared_ptr<ChartRenderData> data;
    std::shared_ptr<ChartDisplaySettings> settings;
};

TEST_F(ChartWheelControlTest, ZoomStaptEnBlijftBinnenDeGrenzen)
{
    for (int i = 0; i < 3; ++i) wiel.VerwerkWiel(1.0);
    EXPECT_NEAR(wiel.Zoom(), 1.3, 1e-12);
    for (int i = 0; i < 40; ++i) wiel.VerwerkWiel(1.0);
    EXPECT_DOUBLE_EQ(wiel.Zoom(), 3.0);
    for (int i = 0; i < 40; ++i) wiel.VerwerkWiel(-1.0);
    EXPECT_DOUBLE_EQ(wiel.Zoom(), 0.5);
}

TEST_F(ChartWheelControlTest, SlepenVerschuiftEnDubbelklikZetTerug)
{
    wiel.VerwerkWiel(2.0);
    wiel.VerwerkDrukken({100, 100}, true, 1);
    wiel.VerwerkBeweging({130, 80});
    EXPECT_EQ(wiel.PanOffset(), QPointF(30, -20));
    // A double-click while dragging: zoom 1, no pan, no longer dragging.
    wiel.VerwerkDrukken({130, 80}, true, 2);
    EXPECT_DOUBLE_EQ(wiel.Zoom(), 1.0);
    EXPECT_EQ(wiel.PanOffset(), QPointF(0, 0));
    wiel.VerwerkBeweging({200, 200});
    EXPECT_EQ(wiel.PanOffset(), QPointF(0, 0));
    // Only the left button drags.
    wiel.VerwerkDrukken({10, 10}, false, 1);
    wiel.VerwerkBeweging({50, 50});
    EXPECT_EQ(wiel.PanOffset(), QPointF(0, 0));
}

TEST_F(ChartWheelControlTest, PlaneetTooltipBinnen24Pixels)
{
    Teken();
    const auto hits = wiel.PlaneetHits();
    ASSERT_EQ(hits->size(), 1u);
    EXPECT_NEAR((*hits)[0].X, 200.0, 1e-3);
    EXPECT_NEAR((*hits)[0].Y, 200.0 + 133.44, 1e-3);
    const QPointF glyph((*hits)[0].X, (*hits)[0].Y);
    wiel.VerwerkBeweging(glyph + QPointF(23.9, 0));
    EXPECT_TRUE(wiel.TooltipOpen());
    EXPECT_EQ(wiel.HoveredPlanetNaam(), "Zon");
    EXPECT_TRUE(wiel.TooltipTekst().startsWith("Zon\n")) << wiel.TooltipTekst().toStdString();
    EXPECT_TRUE(wiel.TooltipTekst().endsWith("\nSnelheid: +0.9856°/d")) << wiel.TooltipTekst().toStdString();
    wiel.VerwerkBeweging(glyph + QPointF(24.0, 0));
    EXPECT_TRUE(wiel.HoveredPlanetNaam().isEmpty());
    wiel.VerwerkVerlaten();
    EXPECT_FALSE(wiel.TooltipOpen());
}

// A click that does not drag reports the planet under the pointer, or none beside every
// planet; a drag reports nothing. What is selected is left to whoever set the control up.
TEST_F(ChartWheelControlTest, KlikZonderSlepenMeldtDePlaneet)
{
    Teken();
    const QPointF glyph(200.0, 200.0 + 133.44);
    std::vector<OptionelePuntPositie> gemeld;
    QObject::connect(&wiel, &ChartWheelControl::puntAangeklikt,
                     [&](const OptionelePuntPositie& p) { gemeld.push_back(p); });

    wiel.VerwerkDrukken(glyph + QPointF(3, 0), true, 1);
    wiel.VerwerkBeweging(glyph + QPointF(5, 2)); // a hand's tremor, not a drag
    wiel.VerwerkLoslaten(glyph + QPointF(5, 2));
    ASSERT_EQ(gemeld.size(), 1u);
    ASSERT_TRUE(gemeld[0].has_value());
    EXPECT_EQ(gemeld[0]->Punt, AstroPoint::Zon);
    EXPECT_EQ(wiel.PanOffset(), QPointF(0, 0));
    EXPECT_EQ(wiel.SelectedPlanet(), std::nullopt);

    wiel.VerwerkDrukken({200, 200}, true, 1);
    wiel.VerwerkLoslaten({200, 200});
    ASSERT_EQ(gemeld.size(), 2u);
    EXPECT_EQ(gemeld[1], std::nullopt);

    wiel.VerwerkDrukken(glyph, true, 1);
    wiel.VerwerkBeweging(glyph + QPointF(10, 0));
    wiel.VerwerkLoslaten(glyph + QPointF(10, 0));
    EXPECT_EQ(gemeld.size(), 2u);
    EXPECT_EQ(wiel.PanOffset(), QPointF(10, 0));
}

// The selected point is ringed where its glyph is drawn: 0.8 × the symbol size (20) from
// the glyph centre, in the scheme's primary text colour over the dark background.
TEST_F(ChartWheelControlTest, DeGekozenPlaneetKrijgtEenRing)
{
    const auto helderheid = [&] {
        wiel.SetChartData(data);
        QImage beeld(400, 400, QImage::Format_ARGB32_Premultiplied);
        QPainter p(&beeld);
        wiel.TekenOp(p);
        p.end();
        return qGray(beeld.pixel(200 + 16, 333));
    };
    EXPECT_LT(helderheid(), 100);
    wiel.SetSelectedPlanet(PuntPositie{AstroPoint::Zon, 190.0, 0, 1, 0.9856});
    EXPECT_GT(helderheid(), 150);
    // Another position of the same point (an outer ring's Sun) is not this glyph.
    wiel.SetSelectedPlanet(PuntPositie{AstroPoint::Zon, 20.0, 0, 1, 0.9856});
    EXPECT_LT(helderheid(), 100);
}

// Two wheels with their own contexts (a screen before and after a language switch): each
// explains in its own texts and number format, and a new context replaces a cached
// mirror-point tooltip instead of showing the old language.
TEST_F(ChartWheelControlTest, ElkWielZijnEigenTekstenEnGetalnotatie)
{
    auto engels = std::make_shared<WielContext>(*TestContext(Cultuur::Voor("nl-NL")));
    auto teksten = WielTeksten::Nederlands();
    teksten.PuntWeergaveNaam = [](AstroPoint p) { return p == AstroPoint::Zon ? std::string("Sun") : NaamOfGetal(p); };
    teksten.AntiscionWoord = [] { return std::string("Antiscion (en)"); };
    engels->Teksten = std::make_shared<const WielTeksten>(std::move(teksten));
    ChartWheelControl ander;
    ander.SetContext(engels);

    const PuntPositie zon{AstroPoint::Zon, 190.0, 0, 1, 0.9856};
    EXPECT_TRUE(wiel.FormatTooltip(zon).startsWith("Zon\n"));
    EXPECT_TRUE(wiel.FormatTooltip(zon).endsWith("+0.9856°/d"));
    EXPECT_TRUE(ander.FormatTooltip(zon).startsWith("Sun\n"));
    EXPECT_TRUE(ander.FormatTooltip(zon).endsWith("+0,9856°/d")) << ander.FormatTooltip(zon).toStdString();

    settings->Layers->ZetPlanets(false);
    settings->Layers->ZetAntisciaRing(true);
    Teken();
    ASSERT_FALSE(wiel.SpiegelHits()->empty());
    const SpiegelHit a = wiel.SpiegelHits()->front();
    wiel.VerwerkBeweging({a.X, a.Y});
    EXPECT_TRUE(wiel.HuidigeSpiegelTooltip()->Tekst.endsWith("\nAntiscion"));
    wiel.SetContext(engels);
    wiel.VerwerkBeweging({a.X, a.Y});
    EXPECT_TRUE(wiel.HuidigeSpiegelTooltip()->Tekst.startsWith("⟳ Sun  "));
    EXPECT_TRUE(wiel.HuidigeSpiegelTooltip()->Tekst.endsWith("\nAntiscion (en)"));
    // No context given: a default one of the control's own, not the last one set elsewhere.
    ChartWheelControl kaal;
    EXPECT_NE(kaal.Context(), wiel.Context());
    EXPECT_TRUE(kaal.FormatTooltip(zon).startsWith("Zon\n"));
    kaal.SetContext(nullptr);
    EXPECT_TRUE(kaal.Context());
}

TEST_F(ChartWheelControlTest, RetrogradeTekenAlleenBijEchteTeruggang)
{
    EXPECT_TRUE(
        wiel.FormatTooltip(PuntPositie{AstroPoint::Mercurius, 10.0, 0, 1, -0.5}).section('\n', 0, 0).endsWith(" ℞"));
    EXPECT_FALSE(wiel.FormatTooltip(PuntPositie{AstroPoint::Mercurius, 10.0, 0, 1, -0.0001}).contains("℞"));
}

TEST_F(ChartWheelControlTest, PlaneetWintVanEenVasteSter)
{
    auto lagen = settings->Layers->Clone();
    lagen->ZetVasteSterren(true);
    settings->Layers = lagen;
    // The star at the same longitude, 31 pixels further out: a pointer between them is
    // closer to the star, and within 24 pixels of both.
    data->VasteSterren = Lijst<VasteSterPositie>{VasteSterPositie{"Spica", 190.0, 0.0}};
    Teken();
    ASSERT_EQ(wiel.SterHits()->size(), 1u);
    const SterHit ster = wiel.SterHits()->front();
    const PlaneetHit planeet = wiel.PlaneetHits()->front();
    const QPointF wijzer(ster.X * 0.6 + planeet.X * 0.4, ster.Y * 0.6 + planeet.Y * 0.4);
    ASSERT_LT(std::hypot(planeet.X - wijzer.x(), planeet.Y - wijzer.y()), 24.0);
    wiel.VerwerkBeweging(wijzer);
    EXPECT_TRUE(wiel.TooltipTekst().startsWith("Zon"));
    // Away from the planet the star answers.
    wiel.VerwerkBeweging(QPointF(ster.X, ster.Y) + (QPointF(ster.X, ster.Y) - QPointF(planeet.X, planeet.Y)) * 0.2);
    EXPECT_TRUE(wiel.TooltipTekst().startsWith("★ Spica  ")) << wiel.TooltipTekst().toStdString();
}

TEST_F(ChartWheelControlTest, SpiegelpuntTooltipWordtHergebruikt)
{
    settings->Layers->ZetPlanets(false);
    settings->Layers->ZetAntisciaRing(true);
    settings->Layers->ZetContraAntisciaRing(true);
    Teken();
    ASSERT_EQ(wiel.SpiegelHits()->size(), 2u);
    const SpiegelHit a = (*wiel.SpiegelHits())[0];
    const SpiegelHit c = (*wiel.SpiegelHits())[1];
    ASSERT_FALSE(a.IsContra);
    wiel.VerwerkBeweging({a.X, a.Y});
    const auto eerste = wiel.HuidigeSpiegelTooltip();
    ASSERT_TRUE(eerste);
    EXPECT_TRUE(eerste->Tekst.startsWith("⟳ Zon  "));
    EXPECT_TRUE(eerste->Tekst.endsWith("\nAntiscion"));
    // "#AAAAFF": luminance (0.299·170 + 0.587·170 + 0.114·255)/255 = 0.63 > 0.55: dark text.
    EXPECT_EQ(eerste->TekstKleur, QColor(30, 30, 30));
    wiel.VerwerkBeweging({a.X + 1, a.Y});
    EXPECT_EQ(wiel.HuidigeSpiegelTooltip(), eerste);
    wiel.VerwerkBeweging({c.X, c.Y});
    EXPECT_NE(wiel.HuidigeSpiegelTooltip(), eerste);
    EXPECT_TRUE(wiel.HuidigeSpiegelTooltip()->Tekst.endsWith("\nContra-antiscion"));
}

TEST_F(ChartWheelControlTest, TekenOnderDeWijzerVolgtZoomEnPan)
{
    wiel.SetChartData(data);
    // Zodiac ring from 0.82·192 to 192 around (200, 200). Left of the centre at radius
    // 170 is the Ascendant, 100°: Cancer.
    EXPECT_EQ(wiel.ZodiacSignAt({30, 200}), std::optional<QString>("Kreeft"));
    EXPECT_EQ(wiel.ZodiacSignAt({200, 200}), std::nullopt);
    // Zoom 0.5 around the centre: that ring point now lies at radius 85; radius 170 is
    // beyond the ring.
    wiel.VerwerkWiel(-5.0);
    EXPECT_EQ(wiel.ZodiacSignAt({200 - 85, 200}), std::optional<QString>("Kreeft"));
    EXPECT_EQ(wiel.ZodiacSignAt({30, 200}), std::nullopt);
    // Pan 50 to the right: the same ring point moves with it.
    wiel.VerwerkDrukken({0, 0}, true, 1);
    wiel.VerwerkBeweging({50, 0});
    wiel.VerwerkLoslaten({50, 0});
    EXPECT_EQ(wiel.ZodiacSignAt({200 - 85 + 50, 200}), std::optional<QString>("Kreeft"));
}

TEST_F(ChartWheelControlTest, BuitenringVerkleintDeTekenring)
{
    data->BuitenRingPosities = Lijst<PuntPositie>{PuntPositie{AstroPoint::Mars, 10.0}};
    wiel.SetChartData(data);
    // r = 0.78·200 = 156: the ring runs from 127.9 to 156; radius 170 is outside it.
    EXPECT_EQ(wiel.ZodiacSignAt({30, 200}), std::nullopt);
    EXPECT_EQ(wiel.ZodiacSignAt({200 - 140, 200}), std::optional<QString>("Kreeft"));
}

TEST_F(ChartWheelControlTest, SmalleControlTekentNietsEnHoudtDeHits)
{
    Teken();
    const auto voor = wiel.PlaneetHits();
    wiel.setWidth(9);
    QImage beeld(400, 400, QImage::Format_ARGB32_Premultiplied);
    beeld.fill(Qt::white);
    QPainter p(&beeld);
    wiel.TekenOp(p);
    p.end();
    EXPECT_EQ(wiel.PlaneetHits(), voor);
    EXPECT_EQ(beeld.pixel(200, 200), qRgb(255, 255, 255));
}

// paint(), which the threaded render loop calls on its render thread, draws nothing of its
// own: it only copies the picture of the last polish step (none here, outside a window), so
// no font or property of the wheel is used on that thread.
TEST_F(ChartWheelControlTest, PaintTekentNietZelfMaarKopieertHetBeeld)
{
    wiel.SetChartData(data);
    QImage beeld(400, 400, QImage::Format_ARGB32_Premultiplied);
    beeld.fill(Qt::white);
    QPainter p(&beeld);
    wiel.paint(&p);
    p.end();
    EXPECT_EQ(beeld.pixel(200, 200), qRgb(255, 255, 255));
    EXPECT_TRUE(wiel.PlaneetHits()->empty());
}

// The wheel is drawn on a free thread of the global pool (where Qt does not split its
// fills), or where it is asked when that pool has none; from inside the pool it is drawn at
// once. Every way gives the same picture.
TEST_F(ChartWheelControlTest, TekentOpEenPoolDraadOfHierHetzelfde)
{
    wiel.SetChartData(data);
    auto teken = [this] {
        QImage beeld(400, 400, QImage::Format_ARGB32_Premultiplied);
        beeld.fill(Qt::white);
        QPainter p(&beeld);
        wiel.TekenOp(p);
        p.end();
        return beeld;
    };
    const QImage buiten = teken();
    ASSERT_EQ(wiel.PlaneetHits()->size(), 1u);
    EXPECT_NE(buiten.pixel(200, 200), qRgb(255, 255, 255));

    QImage binnen;
    QSemaphore klaar;
    QThreadPool::globalInstance()->start([&] {
        binnen = teken();
        klaar.release();
    });
    klaar.acquire();
    EXPECT_EQ(buiten, binnen);
}

// The screens' long work runs on a pool of its own: with every one of its threads blocked
// (long searches, flows waiting for a dialog), the wheel still paints, because the global
// pool that Qt's fills use is free.
TEST_F(ChartWheelControlTest, TekentTerwijlElkeWerkdraadWacht)
{
    wiel.SetChartData(data);
    QThreadPool& werk = WerkPool::Draden();
    const int n = werk.maxThreadCount();
    QSemaphore bezet;
    QSemaphore los;
    for (int i = 0; i < n; ++i)
        WerkPool::Gedeeld().Voer([&] {
            bezet.release();
            los.acquire();
        });
    bezet.acquire(n);
    // Large enough for Qt to spread its fills over the global pool.
    wiel.setWidth(1600);
    wiel.setHeight(1600);
    QImage beeld(1600, 1600, QImage::Format_ARGB32_Premultiplied);
    beeld.fill(Qt::white);
    QPainter p(&beeld);
    wiel.TekenOp(p);
    p.end();
    los.release(n);
    werk.waitForDone();
    EXPECT_NE(beeld.pixel(800, 800), qRgb(255, 255, 255));
}

TEST(ChartWheelControlStatics, GrootteKleurEnBitmap)
{
    EXPECT_DOUBLE_EQ(ChartWheelControl::GewensteZijde(300, 500), 300.0);
    EXPECT_DOUBLE_EQ(ChartWheelControl::GewensteZijde(INFINITY, INFINITY), 400.0);
    EXPECT_EQ(ChartWheelControl::ParseColor("#1E1E2E"), QColor(0x1E, 0x1E, 0x2E));
    EXPECT_EQ(ChartWheelControl::ParseColor("geen kleur"), QColor(0, 0, 0));
    ChartRenderData d;
    const QImage b = ChartWheelControl::RenderToBitmap(WielContext{}, d, ChartDisplaySettings::Default(), 64);
    EXPECT_EQ(b.size(), QSize(64, 64));
    EXPECT_EQ(b.format(), QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(b.pixel(1, 1), qRgb(255, 255, 255)); // white, not the scheme's background
}

// A chart that would draw the same picture: every drawn angle within a quarter of a device
// pixel at the rim (half of it for a longitude, half for the rotation: at a rim of 200 pixels
// 0.125 / 200 rad = 0.0358 degrees, at 2000 pixels 0.00358 degrees), every text the same
// (degree, sign and minute, rounded, where the points' degrees are shown), every mark the same.
TEST(ChartWheelControlStatics, TekentHetzelfdeBinnenEenKwartPixel)
{
    ChartRenderData basis;
    basis.Asc = 100.0;
    basis.Mc = 10.0;
    basis.Posities = Lijst<PuntPositie>{PuntPositie{AstroPoint::Zon, 190.5, 0.0, 1.0, 0.9856},
                                        PuntPositie{AstroPoint::Maan, 45.5, 4.2, 0.0026, 13.2}};
    basis.Huizen = Lijst<HuisCusp>{HuisCusp{1, 100.0}, HuisCusp{10, 10.0}};
    basis.Aspecten = Lijst<Aspect>{Aspect{AspectType::Trigon, AstroPoint::Zon, AstroPoint::Maan, 120.0, 5.0, true}};
    basis.VasteSterren = Lijst<VasteSterPositie>{VasteSterPositie{"Regulus", 150.1, 0.4}};

    const auto metPunt = [](ChartRenderData d, std::size_t i, auto wijzig) {
        std::vector<PuntPositie> p(d.Posities.begin(), d.Posities.end());
        wijzig(p[i]);
        d.Posities = Lijst<PuntPositie>(std::move(p));
        return d;
    };
    const auto metOrb = [](ChartRenderData d, double orb, bool applying = true) {
        d.Aspecten = Lijst<Aspect>{Aspect{AspectType::Trigon, AstroPoint::Zon, AstroPoint::Maan, 120.0, orb, applying}};
        return d;
    };
    ChartRenderData allesVerder = basis;
    allesVerder.Asc += 0.005;
    allesVerder.Mc += 0.005;
    allesVerder = metPunt(metPunt(allesVerder, 0, [](PuntPositie& p) { p.Longitude += 0.005; }), 1,
                          [](PuntPositie& p) { p.Longitude += 0.005; });
    allesVerder.Huizen = Lijst<HuisCusp>{HuisCusp{1, 100.005}, HuisCusp{10, 10.005}};
    allesVerder.VasteSterren = Lijst<VasteSterPositie>{VasteSterPositie{"Regulus", 150.105, 0.4}};
    ChartRenderData gemarkeerd = basis;
    gemarkeerd.Markering = Lijst<AstroPoint>{AstroPoint::Zon};
    ChartRenderData metLabel = basis;
    metLabel.BuitenRingLabel = "Transits";
    ChartRenderData anderOnderschrift = basis;
    anderOnderschrift.Label = "1-1-2024 13:00:01"; // not drawn
    ChartRenderData andereSter = basis;
    andereSter.VasteSterren = Lijst<VasteSterPositie>{VasteSterPositie{"Spica", 150.1, 0.4}};

    struct Geval {
        const char* naam;
        ChartRenderData nieuw;
        double rand;
        bool zelfde;
        bool graden = false; // the points' degrees and minutes shown
    };
    const Geval gevallen[] = {
        {"every angle 0.005 on (0.3 minutes)", allesVerder, 200, true},
        {"the same at a rim ten times as far", allesVerder, 2000, false},
        {"Sun 0.003 on at 2000 pixels", metPunt(basis, 0, [](PuntPositie& p) { p.Longitude += 0.003; }), 2000, true},
        {"Sun 0.005 on at 2000 pixels", metPunt(basis, 0, [](PuntPositie& p) { p.Longitude += 0.005; }), 2000, false},
        {"every angle 0.005 on, with the degrees", allesVerder, 200, true, true},
        // 190.5085 is 10 Libra 30.51', shown as 31'.
        {"Sun's minute shown", metPunt(basis, 0, [](PuntPositie& p) { p.Longitude = 190.5085; }), 200, false, true},
        {"Sun's minute not shown", metPunt(basis, 0, [](PuntPositie& p) { p.Longitude = 190.5085; }), 200, true},
        {"Sun turns retrograde", metPunt(basis, 0, [](PuntPositie& p) { p.Speed = -0.01; }), 200, false},
        {"Sun stands still", metPunt(basis, 0, [](PuntPositie& p) { p.Speed = 0.0001; }), 200, false},
        {"Moon's latitude 0.01 on", metPunt(basis, 1, [](PuntPositie& p) { p.Latitude += 0.01; }), 200, true},
        {"Moon without a longitude", metPunt(basis, 1, [](PuntPositie& p) { p.Longitude = NAN; }), 200, false},
        {"orb 0.01 wider", metOrb(basis, 5.01), 200, true},
        {"orb 0.03 wider", metOrb(basis, 5.03), 200, false},
        {"aspect separating", metOrb(basis, 5.0, false), 200, false},
        {"the Sun highlighted", gemarkeerd, 200, false},
        {"an outer ring's caption", metLabel, 200, false},
        {"another chart caption", anderOnderschrift, 200, true},
        {"another star", andereSter, 200, false},
        {"no rim", basis, 0, false},
    };
    for (const Geval& g : gevallen)
        EXPECT_EQ(ChartWheelControl::TekentHetzelfde(basis, g.nieuw, g.rand, g.graden), g.zelfde) << g.naam;

    // The aspects in another order (their order follows the orbs) draw the same lines.
    const Aspect trigon{AspectType::Trigon, AstroPoint::Zon, AstroPoint::Maan, 120.0, 5.0, true};
    const Aspect vierkant{AspectType::Kwadrant, AstroPoint::Zon, AstroPoint::Ascendant, 90.0, 2.0, false};
    const Aspect oppositie{AspectType::Oppositie, AstroPoint::Zon, AstroPoint::Ascendant, 180.0, 2.0, false};
    ChartRenderData twee = basis, omgekeerd = basis, ander = basis;
    twee.Aspecten = Lijst<Aspect>{trigon, vierkant};
    omgekeerd.Aspecten = Lijst<Aspect>{vierkant, trigon};
    ander.Aspecten = Lijst<Aspect>{oppositie, trigon};
    EXPECT_TRUE(ChartWheelControl::TekentHetzelfde(twee, omgekeerd, 200, false));
    EXPECT_FALSE(ChartWheelControl::TekentHetzelfde(twee, ander, 200, false));
}

TEST(AspectKleurPalette, DetectieEnKleuren)
{
    EXPECT_EQ(AspectKleurPalette::DetecteerAspect(10, 200, 10), AspectType::Oppositie); // 170 is within 10 of 180
    EXPECT_EQ(AspectKleurPalette::DetecteerAspect(0, 95, 6), AspectType::Kwadrant);
    EXPECT_EQ(AspectKleurPalette::DetecteerAspect(0, 45, 5), std::nullopt);
    EXPECT_EQ(AspectKleurPalette::HexVoorType(AspectType::SemiKwadrant), "#A0909090");
    EXPECT_EQ(AspectKleurPalette::VoorType(AspectType::Trigon), QColor(0x00, 0xC8, 0x53, 0xD0));
}

// A square wheel filling a QML scene on a white ground; the layout passes the context on as
// the program's main window does.
struct WielScene {
    QQuickView view;
    WielOmgeving omgeving{TestContext()};
    ChartWheelControl* wiel = nullptr;

    explicit WielScene(int zijde)
    {
        view.engine()->rootContext()->setContextProperty(QStringLiteral("wielOmgeving"), &omgeving);
        QQmlComponent component(view.engine());
        component.setData(QStringLiteral(R"(
            import QtQuick
            import Vededuvezi
            Rectangle {
                width: %1; height: %1; color: "white"
                ChartWheelControl { objectName: "wiel"; anchors.fill: parent; omgeving: wielOmgeving }
            })")
                              .arg(zijde)
                              .toUtf8(),
                          QUrl());
        QObject* root = component.create();
        if (root == nullptr) {
            ADD_FAILURE() << component.errorString().toStdString();
            return;
        }
        view.setContent(QUrl(), &component, root);
        wiel = root->findChild<ChartWheelControl*>("wiel");
    }
};

TEST(ChartWheelControlScene, WielInEenQmlScene)
{
    WielScene scene(300);
    QQuickView& view = scene.view;
    WielOmgeving& omgeving = scene.omgeving;
    ChartWheelControl* wiel = scene.wiel;
    ASSERT_NE(wiel, nullptr);
    EXPECT_EQ(wiel->Omgeving(), &omgeving);
    EXPECT_EQ(wiel->Context(), omgeving.Context());
    auto data = std::make_shared<ChartRenderData>();
    data->Posities = Lijst<PuntPositie>{PuntPositie{AstroPoint::Zon, 0.0}, PuntPositie{AstroPoint::Maan, 120.0}};
    wiel->SetChartData(data);
    view.show();
    const QImage beeld = view.grabWindow();
    ASSERT_EQ(beeld.size(), QSize(300, 300));
    // The scheme's background in the centre, a coloured zodiac ring near the edge.
    EXPECT_EQ(QColor(beeld.pixel(150, 150)),
              ChartWheelControl::ParseColor(ChartDisplaySettings::Default().Colors->Background));
    EXPECT_NE(beeld.pixel(150, 150), beeld.pixel(150, 8));
    // The drawing pass published its hits in control pixels.
    EXPECT_EQ(wiel->PlaneetHits()->size(), 2u);
}

// A chart that follows the clock: from one second to the next the wheel keeps its picture
// and only its hits take the new positions; a chart that moved further, or the same chart
// given again, is drawn anew.
TEST(ChartWheelControlScene, EenKleineStapHoudtHetBeeld)
{
    WielScene scene(400);
    QQuickView& view = scene.view;
    ChartWheelControl* wiel = scene.wiel;
    ASSERT_NE(wiel, nullptr);
    const auto chart = [](double zon, double asc) {
        auto d = std::make_shared<ChartRenderData>();
        d->Asc = asc;
        d->Posities = Lijst<PuntPositie>{PuntPositie{AstroPoint::Zon, zon, 0.0, 1.0, 0.9856}};
        return d;
    };
    wiel->SetChartData(chart(190.5, 100.0));
    view.show();
    const QImage eerst = view.grabWindow();
    const long tekeningen = wiel->AantalTekeningen();
    ASSERT_GE(tekeningen, 1);
    ASSERT_EQ(wiel->PlaneetHits()->size(), 1u);
    const PlaneetHit hit = wiel->PlaneetHits()->front();

    // A second of the Sun and of the Ascendant (15 arc seconds): far below a pixel at a rim of 200.
    wiel->SetChartData(chart(190.5 + 1.0 / 86400, 100.0 + 15.0 / 3600));
    EXPECT_EQ(view.grabWindow(), eerst);
    EXPECT_EQ(wiel->AantalTekeningen(), tekeningen);
    ASSERT_EQ(wiel->PlaneetHits()->size(), 1u);
    EXPECT_DOUBLE_EQ(wiel->PlaneetHits()->front().Positie.Longitude, 190.5 + 1.0 / 86400);
    EXPECT_EQ(wiel->PlaneetHits()->front().X, hit.X);
    EXPECT_EQ(wiel->PlaneetHits()->front().Y, hit.Y);

    // Steps that add up are measured from the picture drawn, not from the last step.
    for (int s = 2; s <= 20; ++s) wiel->SetChartData(chart(190.5, 100.0 + s * 15.0 / 3600));
    view.grabWindow();
    EXPECT_EQ(wiel->AantalTekeningen(), tekeningen + 1);

    const auto zelfde = wiel->ChartData();
    wiel->SetChartData(zelfde);
    view.grabWindow();
    EXPECT_EQ(wiel->AantalTekeningen(), tekeningen + 2);

    wiel->SetChartData(chart(200.0, 100.0));
    view.grabWindow();
    EXPECT_EQ(wiel->AantalTekeningen(), tekeningen + 3);
    EXPECT_NE(wiel->PlaneetHits()->front().X, hit.X);
}

} // namespace
} // namespace vdv

namespace vdv {
namespace {

// The wheel as layouts place it: its data and settings bound from another object through
// QML, and the bordered tooltip of a mirror point in the scheme's colour.
TEST(ChartWheelControlScene, HoroscoopwielBindtDataEnToontDeSpiegelpuntTooltip)
{
    QQuickView view;
    view.engine()->addImportPath(QStringLiteral("qrc:/qt/qml")); // the module's QML files
    WielOmgeving omgeving(TestContext());
    view.engine()->rootContext()->setContextProperty(QStringLiteral("wielOmgeving"), &omgeving);
    QQmlComponent component(view.engine());
    component.setData(R"(
        import QtQuick
        import Vededuvezi
        Rectangle {
            width: 400; height: 400; color: "white"
            ChartWheelControl { id: bron; objectName: "bron"; visible: false }
            Horoscoopwiel {
                objectName: "wiel"; anchors.fill: parent; omgeving: wielOmgeving
                chartData: bron.chartData; settings: bron.settings; selectedPlanet: bron.hoveredPlanet
            }
        })",
                      QUrl());
    QObject* root = component.create();
    ASSERT_NE(root, nullptr) << component.errorString().toStdString();
    view.setContent(QUrl(), &component, root);
    auto* bron = root->findChild<ChartWheelControl*>("bron");
    auto* wiel = root->findChild<ChartWheelControl*>("wiel");
    ASSERT_TRUE(bron && wiel);

    auto data = std::make_shared<ChartRenderData>();
    data->Asc = 100.0;
    data->Posities = Lijst<PuntPositie>{PuntPositie{AstroPoint::Zon, 190.0, 0, 1, 0.9856}};
    auto settings = std::make_shared<ChartDisplaySettings>(ChartDisplaySettings::Default().ShallowCopy());
    settings->Layers->ZetPlanets(false);
    settings->Layers->ZetAntisciaRing(true);
    settings->Colors->AspectColors.Zet("Antiscion", "#CC203060");
    bron->SetChartData(data);
    bron->SetSettings(settings);
    EXPECT_EQ(wiel->ChartData(), bron->ChartData());
    EXPECT_EQ(wiel->Settings(), bron->Settings());

    view.show();
    (void)view.grabWindow(); // one drawing pass: the hit lists
    ASSERT_EQ(wiel->SpiegelHits()->size(), 1u);
    const SpiegelHit a = wiel->SpiegelHits()->front();
    wiel->VerwerkBeweging({a.X, a.Y});
    QCoreApplication::processEvents();
    auto* achtergrond = root->findChild<QQuickItem*>("wielTooltipAchtergrond");
    auto* tekst = root->findChild<QQuickItem*>("wielTooltipTekst");
    ASSERT_TRUE(achtergrond && tekst);
    EXPECT_TRUE(achtergrond->isVisible());
    // #CC203060 keeps its alpha; luminance (0.299·32 + 0.587·48 + 0.114·96)/255 = 0.19: light text.
    EXPECT_EQ(achtergrond->property("color").value<QColor>(), QColor(0x20, 0x30, 0x60, 0xCC));
    EXPECT_EQ(achtergrond->property("radius").toDouble(), 4.0);
    EXPECT_EQ(tekst->property("color").value<QColor>(), QColor(240, 240, 240));
    EXPECT_TRUE(tekst->property("text").toString().startsWith("⟳ Zon  "));

    // The same settings object changed in place and announced again: the wheel redraws with it.
    settings->Layers->ZetAntisciaRing(false);
    settings->Layers->ZetPlanets(true);
    bron->SetSettings(settings);
    (void)view.grabWindow();
    EXPECT_TRUE(wiel->SpiegelHits()->empty());

    // A planet's tooltip is the theme's: no mirror-point colour, its text readable on it.
    ASSERT_EQ(wiel->PlaneetHits()->size(), 1u);
    wiel->VerwerkBeweging({wiel->PlaneetHits()->front().X, wiel->PlaneetHits()->front().Y});
    EXPECT_TRUE(tekst->property("text").toString().startsWith("Zon")) << wiel->TooltipTekst().toStdString();
    EXPECT_EQ(achtergrond->property("radius").toDouble(), 0.0);
    const QColor vlak = achtergrond->property("color").value<QColor>();
    const QColor letters = tekst->property("color").value<QColor>();
    EXPECT_EQ(vlak.alpha(), 255);
    EXPECT_GT(std::abs(vlak.lightness() - letters.lightness()), 100)
        << vlak.name().toStdString() << " " << letters.name().toStdString();
}

} // namespace
} // namespace vdv
