// The dashboard's bar panels and their shared measures on a recording surface, which
// measures a text as half its size per character; expected values worked out by hand.

#include "rendering/MiniStaafRenderer.h"

#include "OpnameTekenVlak.h"

#include <gtest/gtest.h>

namespace vdv::test {
namespace {

const MiniPaneelLabels Nederlands{
    {"Vuur", "Aarde", "Lucht", "Water"}, {"Hoofd", "Vast", "Beweeglijk"}, {"Positief", "Negatief"}};
const MiniPaneelLabels Duits{
    {"Feuer", "Erde", "Luft", "Wasser"}, {"Kardinal", "Fix", "Veränderlich"}, {"Positiv", "Negativ"}};

TEST(MiniPaneelLayout, Maten)
{
    OpnameTekenVlak vlak;
    // The widest label at size 14 plus 4: "Beweeglijk" 10 × 7 + 4, "Veränderlich" 12 × 7 + 4.
    EXPECT_FLOAT_EQ(MiniPaneelLayout::GedeeldeLabelBreedte(vlak, Nederlands), 74);
    EXPECT_FLOAT_EQ(MiniPaneelLayout::GedeeldeLabelBreedte(vlak, Duits), 88);
    // "100%" at 9: 4 × 4.5 + 4; nothing when percentages are off.
    EXPECT_FLOAT_EQ(MiniPaneelLayout::PercentageMarge(vlak, 9, true), 22);
    EXPECT_FLOAT_EQ(MiniPaneelLayout::PercentageMarge(vlak, 9, false), 0);
    struct Geval {
        float hoogte;
        bool schaal;
        float titel;
    };
    for (const Geval& g : {Geval{50, true, 9}, Geval{100, true, 11}, Geval{300, true, 28}, Geval{300, false, 9}})
        EXPECT_FLOAT_EQ(MiniPaneelLayout::HeaderFontGrootte(g.hoogte, g.schaal), g.titel) << g.hoogte;
    EXPECT_FLOAT_EQ(MiniPaneelLayout::HeaderHoogte(9), 14);
    EXPECT_FLOAT_EQ(MiniPaneelLayout::HeaderHoogte(12), 17);
}

TEST(MiniStaafRenderer, PercentagesRondenHalfNaarEven)
{
    struct Geval {
        float aandeel;
        int totaal, procent;
    };
    for (const Geval& g : {Geval{1, 8, 12}, Geval{3, 8, 38}, Geval{1, 3, 33}, Geval{1, 2, 50}, Geval{3, 10, 30},
                           Geval{0, 8, 0}, Geval{2, 0, 0}})
        EXPECT_EQ(MiniStaafRenderer::Percentage(g.aandeel, g.totaal), g.procent) << g.aandeel << "/" << g.totaal;
}

TEST(MiniStaafRenderer, RijenEnHunBanden)
{
    ChartDisplaySettings s;
    // 88 high, three rows: title 9, first row at 14 + 7 = 21, rows (88 − 21 − 5 − 4) / 3 = 19.33.
    const float h = 58.0f / 3.0f;
    EXPECT_EQ(MiniStaafRenderer::RijOnderY(21, 88, s, 3), 0);
    EXPECT_EQ(MiniStaafRenderer::RijOnderY(21 + h, 88, s, 3), 0);
    EXPECT_EQ(MiniStaafRenderer::RijOnderY(21 + h + 1, 88, s, 3), -1); // in the 2-pixel gap
    EXPECT_EQ(MiniStaafRenderer::RijOnderY(21 + h + 2.5f, 88, s, 3), 1);
    EXPECT_EQ(MiniStaafRenderer::RijOnderY(83, 88, s, 3), 2);
    EXPECT_EQ(MiniStaafRenderer::RijOnderY(84, 88, s, 3), -1); // bottom margin
    EXPECT_EQ(MiniStaafRenderer::RijOnderY(10, 88, s, 3), -1); // title band
    // Titles that scale: a panel of 200 gets a title of 22 and its rows begin at 34.
    s.SchaalTitelsMee = true;
    const auto g = MiniStaafRenderer::Meet(200, s, 2);
    EXPECT_FLOAT_EQ(g.TitelGrootte, 22);
    EXPECT_FLOAT_EQ(g.EersteRij, 34);
}

TEST(MiniStaafRenderer, BalkenLabelsEnPercentages)
{
    ChartDisplaySettings s;
    s.ToonMiniPaneelPercentages = true;
    const std::vector<StaafRij> rijen{
        {"Hoofd", 3, 0xFF112233u}, {"Vast", 5, 0x80445566u}, {"Beweeglijk", 0, 0xFF778899u}};
    OpnameTekenVlak vlak;
    MiniStaafRenderer::Teken(vlak, 160, 88, "Modaliteiten", rijen, 8, s, Nederlands);
    // Labels 11.6 (0.6 of a row of 19.33), percentages 8.7; the column of labels 74, the
    // right margin "100%" 4 × 4.35 + 4 = 21.4; the longest bar 160 − 10 − 74 − 21.4 = 54.6.
    const auto balken = vlak.Van(Opname::Rechthoek);
    ASSERT_EQ(balken.size(), 4u); // background, border, two bars (no bar for a count of 0)
    EXPECT_FLOAT_EQ(balken[2].a.X, 79);
    EXPECT_FLOAT_EQ(balken[2].a.Y, 22);
    EXPECT_NEAR(balken[2].b.X - balken[2].a.X, 3 * 54.6f / 5, 1e-4);
    EXPECT_NEAR(balken[3].b.X - balken[3].a.X, 54.6f, 1e-4);
    EXPECT_EQ(balken[3].verf.Kleur, 0xFF445566u); // full opacity
    // 3 of 8 is 37.5: 38 %; 5 of 8 is 62.5: 62 %; a count of 0 keeps its label and shows 0 %.
    for (const char* t : {"38%", "62%", "0%", "Beweeglijk"}) EXPECT_EQ(vlak.Teksten(t).size(), 1u) << t;
    EXPECT_EQ(vlak.Teksten("38%")[0].uitlijning, TekstUitlijning::Rechts);
    EXPECT_FLOAT_EQ(vlak.Teksten("38%")[0].a.X, 155);
    EXPECT_NEAR(vlak.Teksten("Hoofd")[0].a.Y, 21 + 29.0f / 3 + 0.35f * 11.6f, 1e-4);
    EXPECT_FLOAT_EQ(vlak.Teksten("Modaliteiten")[0].a.Y, 14);

    // Without percentages the bars run to 5 pixels from the right edge: 160 − 10 − 74 = 76.
    s.ToonMiniPaneelPercentages = false;
    vlak.opnames.clear();
    MiniStaafRenderer::Teken(vlak, 160, 88, "Modaliteiten", rijen, 8, s, Nederlands);
    EXPECT_NEAR(vlak.Van(Opname::Rechthoek)[3].b.X, 155, 1e-4);
    EXPECT_TRUE(vlak.Teksten("38%").empty());

    // A chart without counted points: nothing at all.
    vlak.opnames.clear();
    MiniStaafRenderer::Teken(vlak, 160, 88, "Modaliteiten", rijen, 0, s, Nederlands);
    EXPECT_TRUE(vlak.opnames.empty());
}

TEST(MiniStaafRenderer, EenSmalPaneelHoudtZijnBalken)
{
    ChartDisplaySettings s;
    const std::vector<StaafRij> rijen{
        {"Kardinal", 2, 0xFF112233u}, {"Fix", 4, 0xFF445566u}, {"Veränderlich", 1, 0xFF778899u}};
    struct Geval {
        float breedte;
        float kolom;       // where the bars begin: the label column plus 5
        float langsteBalk; // the bar of the largest count
    };
    // 60 high, three rows: rows (60 − 21 − 5 − 4) / 3 = 10, labels at 0.6 × 10 kept to 8.
    // 130 wide: the column at size 14 ("Veränderlich" 12 × 7 + 4 = 88) would leave 120 − 88 =
    // 32 of 120, under 0.4; at the drawn 8 it is 12 × 4 + 4 = 52, leaving 68.
    // 200 wide: 190 − 88 = 102 of 190 is room enough; the column stays at 88.
    for (const Geval& g : {Geval{130, 57, 68}, Geval{200, 93, 102}}) {
        OpnameTekenVlak vlak;
        MiniStaafRenderer::Teken(vlak, g.breedte, 60, "Qualitäten", rijen, 7, s, Duits);
        const auto balken = vlak.Van(Opname::Rechthoek);
        ASSERT_EQ(balken.size(), 5u) << g.breedte;
        EXPECT_FLOAT_EQ(balken[3].a.X, g.kolom) << g.breedte;
        EXPECT_NEAR(balken[3].b.X - balken[3].a.X, g.langsteBalk, 1e-4) << g.breedte;
        // The longest label, drawn at 8 from x = 5, ends before the bars begin.
        EXPECT_LE(5 + 12 * 4.0f, balken[2].a.X) << g.breedte;
    }
}

} // namespace
} // namespace vdv::test
