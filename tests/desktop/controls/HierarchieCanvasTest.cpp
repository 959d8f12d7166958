#include "desktop/controls/HierarchieCanvas.h"

#include "rendering/OpnameTekenVlak.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace vdv {
namespace {

// The degree label under a planet of the ruler tree: degrees, sign glyph, minutes, rounded to
// the minute before the split so that it carries into the next sign.
TEST(HierarchieCanvasTest, TheDegreeLabelRoundsToTheMinuteBeforeItSplits)
{
    const struct {
        double Lengte;
        const char* Label;
    } gevallen[] = {
        {15.5, "15\u264830"},    // 15°30' Aries
        {29.999, "00\u264900"},  // 29°59.94' Aries reads 0° Taurus
        {59.992, "00\u264A00"},  // 29°59.52' Taurus reads 0° Gemini
        {59.99, "29\u264959"},   // 29°59.4' Taurus stays in Taurus
        {359.995, "00\u264800"}, // 29°59.7' Pisces reads 0° Aries
        {-0.5, "29\u265330"},    // 359°30' is Pisces
        {NAN, ""},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.Lengte);
        EXPECT_EQ(HierarchieCanvas::FormatLongitudeKort(g.Lengte), g.Label);
    }
}

using test::Opname;

std::shared_ptr<TekenheerserKnoop> Knoop(AstroPoint punt, bool eind, double lengte,
                                         std::vector<std::shared_ptr<TekenheerserKnoop>> kinderen = {})
{
    auto k = std::make_shared<TekenheerserKnoop>();
    k->Punt = punt;
    k->IsEindpunt = eind;
    k->Longitude = lengte;
    k->Kinderen = std::move(kinderen);
    return k;
}

HierarchieDataPtr Boom(Lijst<std::shared_ptr<TekenheerserKnoop>> wortels)
{
    auto d = std::make_shared<HeerserHierarchieData>();
    d->Wortels = std::move(wortels);
    return d;
}

// Pluto as the final dispositor of the lunar node and the Sun. In the evolutionary lens
// every disc is filled with its point's colour at alpha 0x80 (Pluto #8B0000, the Sun
// #FFB300, the node grey #808080) and Pluto and the node carry a dashed ring 7 pixels
// out (5 on, 3 off, 1.8 wide, alpha 0xB0); the Sun none. Pluto is a root of radius 28, the
// node a non-root of 15, the Sun of 14. Outside the lens no fill and no dashed ring.
TEST(HierarchieCanvasTest, TheEvolutionaryLensFillsTheDiscsAndRingsPlutoAndTheNode)
{
    HierarchieCanvas canvas;
    canvas.SetData(Boom({Knoop(AstroPoint::Pluto, true, 200.0,
                               {Knoop(AstroPoint::Knoop, false, 220.0), Knoop(AstroPoint::Zon, false, 215.0)})}));
    canvas.SetLens(HierarchieCanvas::Evolutionair);
    test::OpnameTekenVlak vlak;
    canvas.Teken(vlak, 400.0f, 300.0f);
    std::vector<std::pair<float, std::uint32_t>> vullingen;
    for (const Opname& c : vlak.Van(Opname::Cirkel))
        if (!c.verf.Lijnt()) vullingen.emplace_back(c.straal, c.verf.Kleur);
    const std::vector<std::pair<float, std::uint32_t>> verwachteVulling = {
        {28.0f, 0x808B0000u}, {15.0f, 0x80808080u}, {14.0f, 0x80FFB300u}};
    EXPECT_EQ(vullingen, verwachteVulling);
    std::vector<std::pair<float, std::uint32_t>> ringen;
    for (const Opname& b : vlak.Van(Opname::Boog)) {
        EXPECT_EQ(b.streepjes, (std::vector<float>{5.0f, 3.0f}));
        EXPECT_FLOAT_EQ(b.verf.LijnDikte, 1.8f);
        EXPECT_FLOAT_EQ(b.sweep, 360.0f);
        ringen.emplace_back(b.straal, b.verf.Kleur);
    }
    const std::vector<std::pair<float, std::uint32_t>> verwachteRingen = {{22.0f, 0xB0808080u}, {35.0f, 0xB08B0000u}};
    std::sort(ringen.begin(), ringen.end());
    EXPECT_EQ(ringen, verwachteRingen);

    canvas.SetLens(0);
    test::OpnameTekenVlak gewoon;
    canvas.Teken(gewoon, 400.0f, 300.0f);
    for (const Opname& c : gewoon.Van(Opname::Cirkel)) EXPECT_TRUE(c.verf.Lijnt()) << c.straal;
    EXPECT_TRUE(gewoon.Van(Opname::Boog).empty());
}

// Drawn at the size it asks for, the whole tree lies on the canvas: every disc with its
// outer ring and every label, at the sides, the top and the bottom, in and outside the
// evolutionary lens. Twelve leaves under Pluto two levels deep need 12 slots of 30 and
// the rings' room at both sides; in the evolutionary lens the larger discs of neighbouring
// leaves (Pluto 20, the node 15) do not overlap.
TEST(HierarchieCanvasTest, DrawnAtItsOwnSizeTheWholeTreeFits)
{
    std::vector<std::shared_ptr<TekenheerserKnoop>> bladeren;
    for (int i = 0; i < 12; ++i) bladeren.push_back(Knoop(i % 2 ? AstroPoint::Knoop : AstroPoint::Pluto, false, i));
    std::vector<std::shared_ptr<TekenheerserKnoop>> midden = {Knoop(AstroPoint::Mars, false, 10.0, bladeren)};
    HierarchieCanvas canvas;
    canvas.SetData(Boom({Knoop(AstroPoint::Pluto, true, 200.0, midden)}));
    for (const int lens : {0, HierarchieCanvas::Evolutionair}) {
        SCOPED_TRACE(lens);
        canvas.SetLens(lens);
        const float b = static_cast<float>(canvas.InhoudBreedte());
        const float h = static_cast<float>(canvas.InhoudHoogte());
        EXPECT_GE(b, 12 * 30.0f);
        test::OpnameTekenVlak vlak;
        canvas.Teken(vlak, b, h);
        ASSERT_FALSE(vlak.opnames.empty());
        for (const Opname& o : vlak.opnames) {
            if (o.soort == Opname::Cirkel || o.soort == Opname::Boog) {
                EXPECT_GE(o.a.X - o.straal, 0.0f) << o.straal;
                EXPECT_LE(o.a.X + o.straal, b) << o.straal;
                EXPECT_GE(o.a.Y - o.straal, 0.0f) << o.straal;
                EXPECT_LE(o.a.Y + o.straal, h) << o.straal;
            } else if (o.soort == Opname::Tekst) {
                EXPECT_LE(o.a.Y + 0.3f * o.grootte, h) << o.tekst; // the baseline and the descent
            }
        }
        if (lens != HierarchieCanvas::Evolutionair) continue;
        std::vector<Opname> onder;
        for (const Opname& c : vlak.Van(Opname::Cirkel))
            if (!c.verf.Lijnt() && c.a.Y == vlak.Van(Opname::Cirkel).back().a.Y) onder.push_back(c);
        ASSERT_EQ(onder.size(), 12u);
        for (std::size_t i = 1; i < onder.size(); ++i)
            EXPECT_GE(onder[i].a.X - onder[i - 1].a.X, onder[i].straal + onder[i - 1].straal) << i;
    }
    // Without data nothing is asked for.
    canvas.SetData(nullptr);
    EXPECT_EQ(canvas.InhoudBreedte(), 0.0);
}

} // namespace
} // namespace vdv
