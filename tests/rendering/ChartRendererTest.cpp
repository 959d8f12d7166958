// The renderer's geometry against values worked out by hand from the wheel's rules, on
// a recording surface of 1000 × 1000 pixels: R = 500, r = 480 (0.96·R) or 390 (0.78·R).

#include "rendering/ChartRenderer.h"

#include "EchteKaarten.h"
#include "OpnameTekenVlak.h"

#include <cmath>
#include <gtest/gtest.h>

namespace vdv::test {
namespace {

constexpr float Pi = 3.14159265358979f;

// How often the logger holds this line ("LEVEL text").
std::size_t Aantal(const VastleggendeLogger& logger, const std::string& lijn)
{
    const auto lijnen = logger.Lijnen();
    return static_cast<std::size_t>(std::count(lijnen.begin(), lijnen.end(), lijn));
}

class ChartRendererTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        settings = ChartDisplaySettings::Default().ShallowCopy();
        // Only what a test switches on.
        for (auto zet :
             {&LayerVisibility::ZetZodiacRing, &LayerVisibility::ZetHouses, &LayerVisibility::ZetAspects,
              &LayerVisibility::ZetPlanets, &LayerVisibility::ZetAscDscAssen, &LayerVisibility::ZetMcIcAssen})
            (settings.Layers.get()->*zet)(false);
        logger = std::make_shared<VastleggendeLogger>();
        context = TestContext(logger);
    }

    std::vector<PlaneetHit> Render(const ChartRenderData& data, std::vector<SpiegelHit>* spiegel = nullptr)
    {
        ChartRenderer renderer(context, vlak, settings, 0, 0, 1000, 1000);
        std::vector<PlaneetHit> hits;
        renderer.Render(data, &hits, nullptr, spiegel);
        return hits;
    }
    static ChartRenderData Data(std::vector<PuntPositie> posities, double asc = 0)
    {
        ChartRenderData d;
        d.Posities = std::move(posities);
        d.Asc = asc;
        return d;
    }
    static float Hoek(WielPunt p)
    {
        return std::fmod(std::atan2(p.Y - 500.0f, p.X - 500.0f) * 180.0f / Pi + 360.0f, 360.0f);
    }
    static float Afstand(WielPunt p) { return std::hypot(p.X - 500.0f, p.Y - 500.0f); }

    ChartDisplaySettings settings;
    OpnameTekenVlak vlak;
    std::shared_ptr<VastleggendeLogger> logger;
    WielContext context;
};

TEST_F(ChartRendererTest, HoekconventieVolgtAscLinksEnEbertin)
{
    ChartRenderer r(context, vlak, settings, 0, 0, 1000, 1000);
    // Ascendant on the left: a = 180 + rotation − longitude.
    EXPECT_FLOAT_EQ(r.HoekVoorLengte(123.0, 123.0f), 180.0f);
    EXPECT_FLOAT_EQ(r.HoekVoorLengte(213.0, 123.0f), 90.0f); // 90° further: straight below
    settings.AscOnLeft = false;
    EXPECT_FLOAT_EQ(r.HoekVoorLengte(0.0, 0.0f), 90.0f); // 0° Aries at the bottom
    EXPECT_FLOAT_EQ(r.HoekVoorLengte(90.0, 0.0f), 0.0f); // 0° Cancer to the right
    settings.Ebertinschijf = true;
    for (double l : {0.0, 90.0, 180.0, 270.0}) EXPECT_FLOAT_EQ(r.HoekVoorLengte(l, 55.0f), 270.0f) << l;
    EXPECT_FLOAT_EQ(r.HoekVoorLengte(15.0, 0.0f), 210.0f); // 270 − 4·15
}

TEST_F(ChartRendererTest, WielstraalKrimptMetBuitenring)
{
    settings.Layers->ZetZodiacRing(true);
    Render(Data({}));
    auto cirkels = vlak.Van(Opname::Cirkel);
    ASSERT_EQ(cirkels.size(), 2u);
    EXPECT_FLOAT_EQ(cirkels[0].straal, 480.0f);           // Outer 1.00·r
    EXPECT_NEAR(cirkels[1].straal, 0.82f * 480.0f, 1e-3); // ZodiacInner

    vlak.opnames.clear();
    ChartRenderData d = Data({});
    d.BuitenRingPosities = Lijst<PuntPositie>{PuntPositie{AstroPoint::Zon, 10.0}};
    settings.Ebertinschijf = true; // also in Ebertin mode
    Render(d);
    cirkels = vlak.Van(Opname::Cirkel);
    ASSERT_FALSE(cirkels.empty());
    EXPECT_FLOAT_EQ(cirkels[0].straal, 390.0f);
}

TEST_F(ChartRendererTest, PlaneetStaatOpZijnHoekOpDeGlyphring)
{
    settings.Layers->ZetPlanets(true);
    // Asc 100, Sun 190: a = 180 + 100 − 190 = 90, straight below the centre.
    // Rg = max(0.82·480 − 10 − 14, 0.6·480) = 369.6.
    const auto hits = Render(Data({PuntPositie{AstroPoint::Zon, 190.0}}, 100.0));
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_NEAR(hits[0].X, 500.0f, 1e-3);
    EXPECT_NEAR(hits[0].Y, 869.6f, 1e-3);
    // The glyph is centred there, its baseline 0.35·S lower.
    const auto glyph = vlak.Teksten("☉");
    ASSERT_EQ(glyph.size(), 1u);
    EXPECT_NEAR(glyph[0].a.Y, 869.6f + 7.0f, 1e-3);
    EXPECT_EQ(glyph[0].uitlijning, TekstUitlijning::Midden);
}

TEST_F(ChartRendererTest, AsLijnenLiggenWaarDeHoekenZeggen)
{
    settings.Layers->ZetHouses(true);
    settings.Layers->ZetAscDscAssen(true);
    settings.Layers->ZetMcIcAssen(true);
    settings.Layers->ZetHouseNumbers(false);
    ChartRenderData d = Data({}, 200.0);
    d.Mc = 110.0; // a = 180 + 200 − 110 = 270: the top
    Render(d);
    std::vector<float> hoeken;
    for (const Opname& o : vlak.Van(Opname::Lijn))
        if (o.verf.LijnDikte == 1.5f) hoeken.push_back(Hoek(o.b));
    ASSERT_EQ(hoeken.size(), 4u);
    EXPECT_NEAR(hoeken[0], 180.0f, 1e-2); // Ascendant at the left
    EXPECT_NEAR(hoeken[1], 0.0f, 1e-2);
    EXPECT_NEAR(hoeken[2], 270.0f, 1e-2);
    EXPECT_NEAR(hoeken[3], 90.0f, 1e-2);
}

TEST_F(ChartRendererTest, AsLabelsHoudenPlaneetglyphsBuiten)
{
    settings.Layers->ZetHouses(true);
    settings.Layers->ZetAscDscAssen(true);
    settings.Layers->ZetMcIcAssen(true);
    settings.Layers->ZetHouseNumbers(false);
    settings.Layers->ZetPlanets(true);
    for (AstroPoint hoek : {AstroPoint::Ascendant, AstroPoint::Descendant, AstroPoint::Midhemel, AstroPoint::ImumCoeli})
        settings.PlanetVisible.Zet(hoek, true);
    ChartRenderData d = Data({}, 200.0);
    d.Mc = 110.0; // MC at the top (270), IC at the bottom (90)

    // By hand, S = 20, r = 480: zi = 0.82·480 = 393.6, L = 16, R2 = zi − 0.8·L = 380.8; the
    // MC/IC label lies atan2(16, 380.8) = 2.4° off its axis: the MC's before its axis, the
    // IC's after. Each zone covers its label and lies on the label's side of the axis.
    ChartRenderer r(context, vlak, settings, 0, 0, 1000, 1000);
    const auto zones = r.AsLabelZones(d, 200.0f, 369.6f);
    ASSERT_EQ(zones.size(), 4u); // ASC, DSC, MC, IC
    EXPECT_NEAR(zones[2].As, 270.0f, 1e-4);
    EXPECT_GT(zones[2].Centrum + zones[2].HalveBreedte, 267.6f);
    EXPECT_LT(zones[2].Centrum - zones[2].HalveBreedte, 267.6f);
    EXPECT_LT(zones[2].Centrum, 270.0f);
    EXPECT_NEAR(zones[3].As, 90.0f, 1e-4);
    EXPECT_GT(zones[3].Centrum, 90.0f);
    EXPECT_LT(zones[3].Centrum - zones[3].HalveBreedte, 92.4f);

    // A planet right behind the IC label (true angle 92.4, longitude 180 + 200 − 92.4) is
    // moved out of the label on its own side of the axis; one before the MC label likewise.
    ChartRenderData metPlaneten =
        Data({PuntPositie{AstroPoint::Zon, 287.6}, PuntPositie{AstroPoint::Maan, 112.4}}, 200.0);
    metPlaneten.Mc = 110.0;
    const auto hits = Render(metPlaneten);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_GE(Hoek({hits[0].X, hits[0].Y}), zones[3].Centrum + zones[3].HalveBreedte);
    EXPECT_LT(Hoek({hits[0].X, hits[0].Y}), 105.0f);
    EXPECT_LE(Hoek({hits[1].X, hits[1].Y}), zones[2].Centrum - zones[2].HalveBreedte);
    EXPECT_GT(Hoek({hits[1].X, hits[1].Y}), 255.0f);

    // Without houses there is no MC/IC axis and so no label to keep free.
    settings.Layers->ZetHouses(false);
    EXPECT_EQ(r.AsLabelZones(d, 200.0f, 369.6f).size(), 2u);
}

// The boxes on the screen: no planet glyph, nor the retrograde mark beside it, may touch an
// axis label, whatever stands around the axis. A glyph is taken as wide as its size (the
// glyph fonts draw about 0.9 of it), 0.5 of its size above its centre and 0.4 below; the
// mark 0.36 wide from 0.42 right of the centre, up to 0.45 above its baseline; a label from
// its first letter's left edge over the width the surface measures, up to 0.75 of its size
// above its baseline. The cases are those seen in use (a Venus on a Sun beside the MC, an
// Uranus on the DSC, a retrograde mark into the MC, Uranus retrograde at the IC) and
// clusters of one to seven planets walked past every axis in half-degree steps, with the MC
// upright and leaning either way (a Neptune retrograde ran into a leaning MC). Nor may two
// glyphs, or a retrograde mark and the glyph beside it (a retrograde node against Lilith),
// touch each other: a glyph's ink taken 0.9 of its size wide.
TEST_F(ChartRendererTest, GeenPlaneetglyphRaaktEenAslabel)
{
    settings.Layers->ZetHouses(true);
    settings.Layers->ZetAscDscAssen(true);
    settings.Layers->ZetMcIcAssen(true);
    settings.Layers->ZetHouseNumbers(false);
    settings.Layers->ZetPlanets(true);
    for (AstroPoint hoek : {AstroPoint::Ascendant, AstroPoint::Descendant, AstroPoint::Midhemel, AstroPoint::ImumCoeli})
        settings.PlanetVisible.Zet(hoek, true);
    const float S = settings.SymbolSize;
    struct Doos {
        float x1, y1, x2, y2;
    };
    const auto raakt = [](const Doos& a, const Doos& b) {
        return a.x1 < b.x2 && b.x1 < a.x2 && a.y1 < b.y2 && b.y1 < a.y2;
    };
    const AstroPoint planeten[] = {AstroPoint::Zon,  AstroPoint::Venus,   AstroPoint::Mercurius, AstroPoint::Uranus,
                                   AstroPoint::Mars, AstroPoint::Jupiter, AstroPoint::Saturnus};
    const double asc = 200.0;
    int gevallen = 0;
    for (double mc : {110.0, 140.0, 75.0})
        for (double as : {asc, asc + 180.0, mc, mc + 180.0}) {
            for (int n = 1; n <= 7; ++n) {
                for (double d = -12.0; d <= 12.0; d += 0.5) {
                    for (bool retro : {false, true}) {
                        std::vector<PuntPositie> posities;
                        for (int i = 0; i < n; ++i) {
                            PuntPositie p{planeten[i], std::fmod(as + d + 1.5 * i + 360.0, 360.0)};
                            p.Speed = retro ? -0.5 : 1.0;
                            posities.push_back(p);
                        }
                        ChartRenderData data = Data(posities, asc);
                        data.Mc = mc;
                        vlak.opnames.clear();
                        const auto hits = Render(data);
                        ASSERT_EQ(hits.size(), static_cast<std::size_t>(n));
                        std::vector<Doos> labels;
                        for (const Opname& o : vlak.Van(Opname::Tekst)) {
                            if (o.grootte != 0.8f * S || o.tekst.size() != 1 ||
                                std::string("ADMI").find(o.tekst) == std::string::npos)
                                continue;
                            const float breedte =
                                0.5f * o.grootte * (o.tekst == "A" || o.tekst == "D" ? 1.0f + 2 * 0.62f : 1.0f + 0.62f);
                            labels.push_back({o.a.X, o.a.Y - 0.75f * o.grootte, o.a.X + breedte, o.a.Y});
                        }
                        ASSERT_EQ(labels.size(), 4u);
                        ++gevallen;
                        for (const PlaneetHit& h : hits) {
                            const Doos glyph{h.X - 0.5f * S, h.Y - 0.5f * S, h.X + 0.5f * S, h.Y + 0.4f * S};
                            const Doos teken{h.X + 0.42f * S, h.Y - 0.5f * S, h.X + 0.78f * S, h.Y - 0.05f * S};
                            for (const Doos& l : labels) {
                                EXPECT_FALSE(raakt(glyph, l)) << "MC " << mc << ", axis " << as << ", " << n
                                                              << " planets at " << d << (retro ? " retrograde" : "");
                                if (retro) {
                                    EXPECT_FALSE(raakt(teken, l))
                                        << "the mark, axis " << as << ", " << n << " planets at " << d;
                                }
                            }
                        }
                        // And they keep apart from each other.
                        const auto inkt = [&](const PlaneetHit& h) {
                            return Doos{h.X - 0.45f * S, h.Y - 0.5f * S, h.X + 0.45f * S, h.Y + 0.4f * S};
                        };
                        for (std::size_t i = 0; i < hits.size(); ++i)
                            for (std::size_t j = 0; j < hits.size(); ++j) {
                                if (i == j) continue;
                                if (i < j) {
                                    EXPECT_FALSE(raakt(inkt(hits[i]), inkt(hits[j])))
                                        << "glyphs " << i << " and " << j << ", MC " << mc << ", axis " << as << ", "
                                        << n << " planets at " << d;
                                }
                                const PlaneetHit& h = hits[i];
                                const Doos teken{h.X + 0.42f * S, h.Y - 0.5f * S, h.X + 0.78f * S, h.Y - 0.05f * S};
                                if (retro) {
                                    EXPECT_FALSE(raakt(teken, inkt(hits[j])))
                                        << "the mark of " << i << " on glyph " << j << ", MC " << mc << ", axis " << as
                                        << ", " << n << " planets at " << d;
                                }
                            }
                    }
                }
            }
        }
    EXPECT_EQ(gevallen, 3 * 4 * 7 * 49 * 2);
}

TEST_F(ChartRendererTest, ZonderHuizenGeenMcAsEnAscVanuitHetMidden)
{
    settings.Layers->ZetAscDscAssen(true);
    settings.Layers->ZetMcIcAssen(true);
    settings.PlanetVisible.Zet(AstroPoint::Ascendant, true);
    Render(Data({}, 0.0));
    const auto lijnen = vlak.Van(Opname::Lijn);
    ASSERT_EQ(lijnen.size(), 2u);
    EXPECT_NEAR(Afstand(lijnen[0].a), 0.0f, 1e-3);
    EXPECT_TRUE(vlak.Teksten("M").empty());
    EXPECT_EQ(vlak.Teksten("A").size(), 1u);
}

TEST_F(ChartRendererTest, VerborgenAscendantHoudtDeLijnMaarNietHetLabel)
{
    settings.Layers->ZetAscDscAssen(true);
    settings.PlanetVisible.Zet(AstroPoint::Ascendant, false);
    settings.PlanetVisible.Zet(AstroPoint::Descendant, true);
    Render(Data({}, 0.0));
    EXPECT_EQ(vlak.Van(Opname::Lijn).size(), 2u);
    EXPECT_TRUE(vlak.Teksten("A").empty());
    // "DSC": a full-size D and a raised, smaller "SC" right after it.
    const auto d = vlak.Teksten("D");
    const auto sc = vlak.Teksten("SC");
    ASSERT_EQ(d.size(), 1u);
    ASSERT_EQ(sc.size(), 1u);
    EXPECT_NEAR(sc[0].grootte, d[0].grootte * 0.62f, 1e-4);
    EXPECT_NEAR(d[0].a.Y - sc[0].a.Y, 16.0f * 0.3f, 1e-3); // L = 0.8·S = 16
}

TEST_F(ChartRendererTest, HuisnummerStaatMiddenInZijnHuis)
{
    settings.Layers->ZetHouses(true);
    ChartRenderData d = Data({}, 0.0);
    std::vector<HuisCusp> cusps;
    for (int h = 1; h <= 12; ++h) cusps.push_back({h, (h - 1) * 30.0});
    d.Huizen = cusps;
    Render(d);
    // House 12 runs from 330° to 0°: its number at 345°, angle 180 − 345 = −165 = 195°,
    // radius r·(0.41 + 0.5)/2 = 218.4.
    const auto twaalf = vlak.Teksten("12");
    ASSERT_EQ(twaalf.size(), 1u);
    const float Sn = std::min(20.0f * 0.85f, 480.0f * 0.09f * 0.8f);
    WielPunt midden{twaalf[0].a.X, twaalf[0].a.Y - Sn * 0.35f};
    EXPECT_NEAR(Hoek(midden), 195.0f, 1e-2);
    EXPECT_NEAR(Afstand(midden), 218.4f, 1e-2);
}

TEST_F(ChartRendererTest, GraadstreepjesPerTeken)
{
    settings.Layers->ZetZodiacRing(true);
    settings.Layers->ZetZodiacSymbols(false);
    Render(Data({}, 0.0));
    int lang = 0, middel = 0, kort = 0;
    for (const Opname& o : vlak.Van(Opname::Lijn)) {
        const float l = Afstand(o.b) - Afstand(o.a);
        if (std::fabs(l - 0.07f * 480) < 0.01f)
            ++lang;
        else if (std::fabs(l - 0.05f * 480) < 0.01f)
            ++middel;
        else if (std::fabs(l - 0.025f * 480) < 0.01f)
            ++kort;
    }
    // Per sign: long at 10 and 20, medium at 5, 15 and 25, short at the other 24 degrees.
    EXPECT_EQ(lang, 24);
    EXPECT_EQ(middel, 36);
    EXPECT_EQ(kort, 288);
}

TEST_F(ChartRendererTest, DertienTekensInSlangendragerModus)
{
    settings.Layers->ZetZodiacRing(true);
    settings.ToonOphiuchus = true;
    settings.ActiefZodiacSysteem = ZodiacSystem::Siderisch;
    context.SlangendragerModus = true;
    Render(Data({}, 0.0));
    const auto ringen = vlak.Van(Opname::Ring);
    ASSERT_EQ(ringen.size(), 26u); // fill and outline per segment
    EXPECT_NEAR(ringen[0].sweep, -360.0f / 13.0f, 1e-4);
    EXPECT_EQ(vlak.Teksten("⛎").size(), 1u);
    EXPECT_EQ(vlak.Teksten("♐").size(), 1u);
    // 27 ticks in each of the 13 segments (28 degrees rounded, no tick on the boundary).
    std::size_t streepjes = 0;
    for (const Opname& o : vlak.Van(Opname::Lijn))
        if (Afstand(o.b) - Afstand(o.a) < 0.08f * 480) ++streepjes;
    EXPECT_EQ(streepjes, 13u * 27u);
}

TEST_F(ChartRendererTest, EbertinSectorlabels)
{
    settings.Layers->ZetZodiacRing(true);
    settings.Ebertinschijf = true;
    Render(Data({}));
    const float Rm = (0.82f + 1.0f) * 0.5f * 480.0f;
    for (auto [label, hoek] : {std::pair{"Kardinaal", 210.0f}, {"Vast", 90.0f}, {"Beweeglijk", 330.0f}}) {
        const auto t = vlak.Teksten(label);
        ASSERT_EQ(t.size(), 1u) << label;
        const WielPunt midden{t[0].a.X, t[0].a.Y - 22.0f * 0.35f};
        EXPECT_NEAR(Hoek(midden), hoek, 1e-2) << label;
        EXPECT_NEAR(Afstand(midden), Rm, 1e-2) << label;
    }
}

struct AspectGeval {
    AspectType type;
    double orb;
    float opaciteit;
    float dikte;
};

class AspectLijnen : public ChartRendererTest, public ::testing::WithParamInterface<AspectGeval> {};

TEST_P(AspectLijnen, OpaciteitEnDikteVolgenOrbEnType)
{
    const AspectGeval g = GetParam();
    settings.Layers->ZetAspects(true);
    settings.AspectVisible.Zet(g.type, true);
    ChartRenderData d = Data({PuntPositie{AstroPoint::Zon, 10.0}, PuntPositie{AstroPoint::Maan, 130.0}});
    d.Aspecten = Lijst<Aspect>{Aspect{g.type, AstroPoint::Zon, AstroPoint::Maan, 0.0, g.orb}};
    Render(d);
    const auto lijnen = vlak.Van(Opname::Lijn);
    ASSERT_EQ(lijnen.size(), 1u);
    EXPECT_EQ(lijnen[0].verf.Alpha(), static_cast<int>(g.opaciteit * 255.0f));
    EXPECT_FLOAT_EQ(lijnen[0].verf.LijnDikte, g.dikte);
    // Both ends on the aspect circle 0.41·r − 4.
    EXPECT_NEAR(Afstand(lijnen[0].a), 0.41f * 480.0f - 4.0f, 1e-2);
}

INSTANTIATE_TEST_SUITE_P(Gevallen, AspectLijnen,
                         ::testing::Values(AspectGeval{AspectType::Trigon, 0.0, 1.0f, 1.2f},
                                           AspectGeval{AspectType::SemiKwadrant, 2.0, 0.8f, 0.7f},
                                           AspectGeval{AspectType::Quincunx, 9.0, 0.25f, 1.2f},
                                           AspectGeval{AspectType::Antiscion, 0.3, 0.5f, 0.7f}));

TEST_F(ChartRendererTest, AspectBuitenDeZichtbaarheidWordtNietGetekendTenzijToonAlles)
{
    settings.Layers->ZetAspects(true);
    settings.AspectVisible.Verwijder(AspectType::Trigon);
    ChartRenderData d = Data({PuntPositie{AstroPoint::Zon, 10.0}, PuntPositie{AstroPoint::Maan, 130.0}});
    d.Aspecten = Lijst<Aspect>{Aspect{AspectType::Trigon, AstroPoint::Zon, AstroPoint::Maan, 120.0, 0.0}};
    Render(d);
    EXPECT_TRUE(vlak.Van(Opname::Lijn).empty());
    d.ToonAlles = true;
    vlak.opnames.clear();
    settings.Layers->ZetPlanets(false);
    Render(d);
    EXPECT_FALSE(vlak.Van(Opname::Lijn).empty());
}

TEST_F(ChartRendererTest, TransitAspectDimtDeAspectenEnTrektEenLijnNaarDeBuitenring)
{
    settings.Layers->ZetAspects(true);
    ChartRenderData d = Data({PuntPositie{AstroPoint::Zon, 10.0}, PuntPositie{AstroPoint::Maan, 130.0}});
    d.Aspecten = Lijst<Aspect>{Aspect{AspectType::Trigon, AstroPoint::Zon, AstroPoint::Maan, 120.0, 0.0}};
    d.BuitenRingPosities = Lijst<PuntPositie>{PuntPositie{AstroPoint::Mars, 70.0}};
    d.Markering = Lijst<AstroPoint>{AstroPoint::Maan};
    d.TransitAspectType = AspectType::Sextiel;
    Render(d);
    const auto lijnen = vlak.Van(Opname::Lijn);
    ASSERT_EQ(lijnen.size(), 2u);
    EXPECT_EQ(lijnen[0].verf.Alpha(), static_cast<int>(0.12f * 255.0f));
    // The transit line: from the Moon on the aspect circle to Mars on the tick circle 1.04·r.
    EXPECT_EQ(lijnen[1].verf.Kleur & 0xFFFFFFu, 0x006400u); // default "Sextiel" colour
    EXPECT_NEAR(Afstand(lijnen[1].b), 1.04f * 390.0f, 1e-2);
    EXPECT_NEAR(Hoek(lijnen[1].b), std::fmod(180.0f - 70.0f + 360.0f, 360.0f), 1e-2);
}

TEST_F(ChartRendererTest, PatroonboogOverNulGraden)
{
    ChartRenderData d = Data({});
    d.PatroonBogen = Lijst<PatroonBoog>{PatroonBoog{350.0, 10.0, PatroonBoogStijl::Leegte},
                                        PatroonBoog{40.0, 40.0, PatroonBoogStijl::Cluster}};
    Render(d);
    const auto bogen = vlak.Van(Opname::Boog);
    ASSERT_EQ(bogen.size(), 1u); // the zero span is skipped
    EXPECT_NEAR(bogen[0].sweep, 20.0f, 1e-4);
    EXPECT_NEAR(bogen[0].start, (180.0f - 350.0f + 360.0f) - 20.0f, 1e-3);
    EXPECT_EQ(bogen[0].streepjes, (std::vector<float>{8.0f, 4.0f}));
    EXPECT_NEAR(bogen[0].straal, (0.82f - 0.025f) * 480.0f, 1e-3);
}

TEST_F(ChartRendererTest, MarkeringDimtNietGemarkeerdePlaneten)
{
    settings.Layers->ZetPlanets(true);
    ChartRenderData d = Data({PuntPositie{AstroPoint::Zon, 10.0}, PuntPositie{AstroPoint::Maan, 130.0}});
    d.Markering = Lijst<AstroPoint>{AstroPoint::Maan};
    Render(d);
    EXPECT_EQ(vlak.Teksten("☉")[0].verf.Alpha(), static_cast<int>(0.18f * 255.0f));
    EXPECT_EQ(vlak.Teksten("☽")[0].verf.Alpha(), 255);
}

TEST_F(ChartRendererTest, GraadLabelRondtAfOpDeMinuutEnDraaitLeesbaar)
{
    settings.Layers->ZetPlanets(true);
    settings.Layers->ZetPlanetDegrees(true);
    // 125.49° = 5°29.4' Leo.
    Render(Data({PuntPositie{AstroPoint::Zon, 125.49}}, 0.0));
    EXPECT_EQ(vlak.Teksten("05°").size(), 1u);
    EXPECT_EQ(vlak.Teksten("♌").size(), 1u);
    EXPECT_EQ(vlak.Teksten("29'").size(), 1u);
    // 149.995° = 29°59.7' Leo: the minute shown rounds it to 0°00' Virgo, sign and all.
    Render(Data({PuntPositie{AstroPoint::Zon, 149.995}}, 0.0));
    EXPECT_EQ(vlak.Teksten("00°").size(), 1u);
    EXPECT_EQ(vlak.Teksten("♍").size(), 1u);
    EXPECT_EQ(vlak.Teksten("00'").size(), 1u);

    // Top (270°): turn 360 without flipping; bottom (90°): turn 360 flipped.
    for (auto [lengte, draai] : {std::pair{270.0, 360.0f}, {90.0, 360.0f}, {0.0, 270.0f}, {1.0, 449.0f}}) {
        vlak.rotaties.clear();
        Render(Data({PuntPositie{AstroPoint::Zon, lengte}}, 0.0));
        ASSERT_EQ(vlak.rotaties.size(), 1u) << lengte;
        EXPECT_NEAR(vlak.rotaties[0], draai, 1e-3) << lengte;
    }
    EXPECT_EQ(vlak.StapelDiepte(), 0u);
}

TEST_F(ChartRendererTest, SpiegelringSiderischSpiegeltTropisch)
{
    settings.Layers->ZetAntisciaRing(true);
    settings.ActiefZodiacSysteem = ZodiacSystem::Siderisch;
    settings.ActieveAyanamsaGraden = 24.0;
    // Displayed 10° is tropical 34°, its antiscion 146°, displayed 122°.
    std::vector<SpiegelHit> spiegel;
    Render(Data({PuntPositie{AstroPoint::Zon, 10.0}}, 0.0), &spiegel);
    ASSERT_EQ(spiegel.size(), 1u);
    EXPECT_NEAR(spiegel[0].Lengte, 122.0, 1e-9);
    EXPECT_FALSE(spiegel[0].IsContra);
}

TEST_F(ChartRendererTest, BuitenringGlyphsOp085MaalDeSymboolgrootte)
{
    settings.Layers->ZetPlanets(true);
    ChartRenderData d = Data({});
    d.BuitenRingPosities = Lijst<PuntPositie>{PuntPositie{AstroPoint::Mars, 70.0}};
    const auto hits = Render(d);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_NEAR(Afstand({hits[0].X, hits[0].Y}), 1.12f * 390.0f, 1e-2);
    EXPECT_FLOAT_EQ(vlak.Teksten("♂")[0].grootte, 17.0f);
}

TEST_F(ChartRendererTest, DeBuitenringKopPastInDeBreedte)
{
    // S = 20, so the caption is 13 high; the recording surface measures 0.5 · size a
    // character. 100 characters take 650 of the 980 (1000 less S) there is: as they are.
    // 200 characters would take 1300: set at 13 · 980 / 1300 = 9.8.
    settings.Layers->ZetPlanets(true);
    ChartRenderData d = Data({});
    d.BuitenRingPosities = Lijst<PuntPositie>{PuntPositie{AstroPoint::Mars, 70.0}};
    d.BuitenRingLabel = std::string(100, 'k');
    Render(d);
    ASSERT_EQ(vlak.Teksten(d.BuitenRingLabel).size(), 1u);
    EXPECT_FLOAT_EQ(vlak.Teksten(d.BuitenRingLabel)[0].grootte, 13.0f);
    vlak.opnames.clear();
    d.BuitenRingLabel = std::string(200, 'l');
    Render(d);
    ASSERT_EQ(vlak.Teksten(d.BuitenRingLabel).size(), 1u);
    EXPECT_NEAR(vlak.Teksten(d.BuitenRingLabel)[0].grootte, 9.8f, 1e-4);
}

TEST_F(ChartRendererTest, SchuifWegVanGrens)
{
    const std::vector<float> cusps = {0, 30, 60, 90, 120, 150, 180, 210, 240, 270, 300, 330};
    EXPECT_NEAR(ChartRenderer::SchuifWegVanGrens(cusps, 0.5, 3.0f, *logger), 3.0, 1e-5);   // 2.5 forward
    EXPECT_NEAR(ChartRenderer::SchuifWegVanGrens(cusps, 29.0, 3.0f, *logger), 27.0, 1e-5); // 2 back
    EXPECT_NEAR(ChartRenderer::SchuifWegVanGrens(cusps, 15.0, 3.0f, *logger), 15.0, 1e-5);
    const std::vector<float> smal = {0, 4, 180};
    EXPECT_NEAR(ChartRenderer::SchuifWegVanGrens(smal, 1.0, 3.0f, *logger), 2.0, 1e-5); // middle of a 4° house
    EXPECT_NEAR(ChartRenderer::SchuifWegVanGrens({}, -10.0, 3.0f, *logger), 350.0, 1e-9);
}

TEST_F(ChartRendererTest, FalendeLaagWordtGelogdEnDeRestTekentDoor)
{
    settings.Layers->ZetZodiacRing(true);
    settings.Layers->ZetHouses(true);
    vlak.gooi = [](Opname::Soort s) {
        if (s == Opname::Ring) throw std::runtime_error("stuk");
    };
    Render(Data({}));
    EXPECT_EQ(Aantal(*logger, "ERROR Zodiac"), 1U);
    // The house circles still came.
    EXPECT_GE(vlak.Van(Opname::Cirkel).size(), 3u);
}

TEST_F(ChartRendererTest, TekstDieNietLuktWordtEenStip)
{
    settings.Layers->ZetPlanets(true);
    vlak.gooi = [](Opname::Soort s) {
        if (s == Opname::Tekst) throw std::runtime_error("geen glyph");
    };
    Render(Data({PuntPositie{AstroPoint::Zon, 190.0}}, 100.0));
    const auto stippen = vlak.Van(Opname::Cirkel);
    ASSERT_EQ(stippen.size(), 1u);
    EXPECT_FLOAT_EQ(stippen[0].straal, 2.0f);
    EXPECT_EQ(Aantal(*logger, "WARN DrawText mislukt voor '☉': geen glyph"), 1U);
}

TEST_F(ChartRendererTest, EersteRenderLogtHetLettertype)
{
    // Once per font set: the second wheel with the same set logs nothing more.
    Render(Data({}));
    Render(Data({}));
    EXPECT_EQ(Aantal(*logger, "INFO AstroTypeface: DejaVu Sans"), 1U);
    context.Lettertypen = std::make_shared<const WielLettertypen>();
    Render(Data({}));
    EXPECT_EQ(logger->Lijnen().back(), "INFO AstroTypeface: NULL (fallback)");
}

TEST(ChartRendererStatics, Kleuren)
{
    EXPECT_EQ(ChartRenderer::ParseKleur("##FF8800"), 0xFFFF8800u);
    // Eight digits are alpha first: 80 alpha, FF red, 00 green, 00 blue.
    EXPECT_EQ(ChartRenderer::ParseKleur("#80FF0000"), 0x80FF0000u);
    EXPECT_EQ(ChartRenderer::ParseKleur("#F F800 "), 0xFF0FF800u); // pairs "F ", "F8", "00"
    EXPECT_THROW(ChartRenderer::ParseKleur("#FF88"), FormaatFout);
    EXPECT_THROW(ChartRenderer::ParseKleur("#GG8800"), FormaatFout);
    EXPECT_EQ(ChartRenderer::KleurOfGrijs(""), 0xFF808080u);
    EXPECT_EQ(ChartRenderer::KleurOfGrijs("rood"), 0xFF808080u);
    EXPECT_EQ(ChartRenderer::KleurOfGrijs("#8F00"), 0x88FF0000u); // #ARGB, which Qt's parser lacks
    EXPECT_EQ(ChartRenderer::KleurOfGrijs("#F80"), 0xFFFF8800u);
    EXPECT_EQ(ChartRenderer::KleurOfGrijs("#C0C62828"), 0xC0C62828u);
}

TEST(WielLettertypen, SymbolenMetEnZonderEigenLettertype)
{
    const auto met = TestLettertypen();
    EXPECT_EQ(met->SymboolVoor(AstroPoint::Lilith), "\uE10B");
    EXPECT_EQ(met->SymboolVoor(AstroPoint::Zon), "☉");
    const WielLettertypen zonderEigen(met->AstroTypeface(), nullptr, met->NotoAstroTypeface());
    EXPECT_EQ(zonderEigen.SymboolVoor(AstroPoint::Lilith), "Li");
    EXPECT_EQ(zonderEigen.SymboolVoor(AstroPoint::EastPoint), "Ea");
    // The private-use characters come from the product's own font, which has them.
    const auto& eigen = met->SternwaldAstroTypeface();
    EXPECT_EQ(met->TypefaceVoor("\uE10B"), eigen);
    EXPECT_TRUE(eigen->HeeftGlyph(U'\uE10B'));
    EXPECT_EQ(eigen->Familienaam(), "VivorEdirezi");
    // Eris is in Noto Sans Symbols 2, not in DejaVu Sans; its text is set at 0.72.
    EXPECT_EQ(met->TypefaceVoor("⯰"), met->NotoAstroTypeface());
    EXPECT_FLOAT_EQ(met->FontSchaalVoor(met->TypefaceVoor("⯰")), 0.72f);
    EXPECT_EQ(met->TypefaceVoor("☉"), met->AstroTypeface());
    // Without the own font the private-use characters fall to the astrology font.
    EXPECT_EQ(zonderEigen.TypefaceVoor("\uE10B"), met->AstroTypeface());
}

// Two contexts side by side (two screens, or before and after a language switch) draw
// with their own fonts and log to their own loggers.
TEST(WielContext, TweeContextenZienElkaarNiet)
{
    auto logA = std::make_shared<VastleggendeLogger>();
    auto logB = std::make_shared<VastleggendeLogger>();
    WielContext a = TestContext(logA);
    WielContext b; // no fonts
    b.Logger = logB;
    ChartDisplaySettings settings = ChartDisplaySettings::Default().ShallowCopy();
    ChartRenderData data;
    data.Posities = std::vector<PuntPositie>{PuntPositie{AstroPoint::Lilith, 10.0}};
    settings.PlanetVisible.Zet(AstroPoint::Lilith, true);
    OpnameTekenVlak vlakA, vlakB;
    std::vector<PlaneetHit> hits;
    ChartRenderer(a, vlakA, settings, 0, 0, 1000, 1000).Render(data, &hits);
    ChartRenderer(b, vlakB, settings, 0, 0, 1000, 1000).Render(data, &hits);
    EXPECT_EQ(vlakA.Teksten("\uE10B").size(), 1u);
    EXPECT_TRUE(vlakA.Teksten("Li").empty());
    EXPECT_EQ(vlakB.Teksten("Li").size(), 1u);
    EXPECT_TRUE(vlakB.Teksten("\uE10B").empty());
    EXPECT_EQ(Aantal(*logA, "INFO AstroTypeface: DejaVu Sans"), 1U);
    EXPECT_EQ(Aantal(*logB, "INFO AstroTypeface: NULL (fallback)"), 1U);
    EXPECT_EQ(logA->Met("INFO", "AstroTypeface").size(), 1U);
}

} // namespace
} // namespace vdv::test
