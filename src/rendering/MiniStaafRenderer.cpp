/*
 * Paints one bar panel and finds the row under a y coordinate. Teken and RijOnderY both take their
 * rows from Meet, so hit testing matches the picture as long as both get the same height, settings
 * and row count. Teken lays down background and title, settles the label column, percentage margin
 * and bar scale, then draws the bars before the texts.
 */
#include "rendering/MiniStaafRenderer.h"

#include "core/rendering/KleurTekst.h"
#include "core/rendering/WielVerf.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace vdv {

MiniStaafRenderer::Geometrie MiniStaafRenderer::Meet(float hoogte, const ChartDisplaySettings& settings,
                                                     int aantalRijen) noexcept
{
    Geometrie g;
    // Counts an empty panel as one row, which keeps the division below from being by zero.
    const int n = std::max(aantalRijen, 1);
    g.TitelGrootte = MiniPaneelLayout::HeaderFontGrootte(hoogte, settings.SchaalTitelsMee);
    g.EersteRij = MiniPaneelLayout::HeaderHoogte(g.TitelGrootte) + MiniPaneelLayout::Padding + MiniPaneelLayout::RowGap;
    // A height of 120 with 4 rows and unscaled titles gives a first row at 21 and rows of (120 −
    // 21 − 5 − 6) / 4 = 22; the last runs from 93 to 115, 5 above the bottom.
    g.RijHoogte = (hoogte - g.EersteRij - 5.0f - static_cast<float>(n - 1) * 2.0f) / static_cast<float>(n);
    return g;
}

int MiniStaafRenderer::Percentage(float aandeel, int totaal) noexcept
{
    if (totaal <= 0) return 0;
    const float q = aandeel * 100.0f / static_cast<float>(totaal);
    // 1 of 8 is 12.5 and becomes 12; 3 of 8 is 37.5 and becomes 38. Rounded this way, the rows of
    // a panel need not add up to 100.
    return static_cast<int>(std::nearbyint(q)); // the default rounding mode: halves to even
}

std::uint32_t MiniStaafRenderer::ParseColor(std::string_view hex) noexcept
{
    return KleurTekst::Parse(hex).value_or(0xFF808080u);
}

int MiniStaafRenderer::RijOnderY(float y, float hoogte, const ChartDisplaySettings& settings, int aantalRijen) noexcept
{
    const Geometrie g = Meet(hoogte, settings, aantalRijen);
    for (int i = 0; i < aantalRijen; ++i) {
        const float top = g.Top(i);
        // In a panel too low for its rows the row height is negative, so no y matches and the
        // result is −1.
        if (top <= y && y <= top + g.RijHoogte) return i;
    }
    return -1;
}

void MiniStaafRenderer::Teken(IWielTekenVlak& vlak, float breedte, float hoogte, std::string_view titel,
                              std::span<const StaafRij> rijen, int totaal, const ChartDisplaySettings& settings,
                              const MiniPaneelLabels& labels)
{
    if (totaal == 0) return;
    const int n = static_cast<int>(rijen.size());
    const Geometrie g = Meet(hoogte, settings, n);
    const ColorScheme& c = *settings.Colors;
    const std::uint32_t primair = ParseColor(c.TextPrimary);
    const std::uint32_t rand = WielVerf::MetAlpha(ParseColor(c.RingStroke), 150);
    const std::uint32_t titelKleur = WielVerf::MetAlpha(primair, 180);
    const std::uint32_t pctKleur = WielVerf::MetAlpha(primair, 200);

    vlak.TekenRechthoek(WielRechthoek{0, 0, breedte, hoogte},
                        WielVerf::Vulling(WielVerf::MetAlpha(ParseColor(c.RingBackground), 225)));
    // The half-pixel inset puts the 1 wide stroke wholly inside the panel.
    vlak.TekenRechthoek(WielRechthoek{0.5f, 0.5f, breedte - 0.5f, hoogte - 0.5f}, WielVerf::Streek(rand, 1.0f));

    const float f = g.TitelGrootte;
    vlak.TekenTekst(titel, 5.0f, f + 5.0f, TekstUitlijning::Links, WielFont{nullptr, f, 1.0f, 0.0f},
                    WielVerf::Vulling(titelKleur));
    vlak.TekenLijn({5.0f, g.EersteRij - 1.0f}, {breedte - 5.0f, g.EersteRij - 1.0f}, WielVerf::Streek(rand, 0.5f));

    const float h = g.RijHoogte;
    // Rows of 22 give labels of 13.2 and percentages of 9.9.
    const float l = std::clamp(h * 0.6f, 8.0f, 14.0f);
    const float p = std::max(l * 0.75f, 7.0f);
    const bool percentages = settings.ToonMiniPaneelPercentages && totaal > 0;
    const float K = MiniPaneelLayout::PercentageMarge(vlak, p, percentages);
    // One column of labels for the three panels, measured at the largest label size; in a
    // narrow panel (the smallest window, German labels) that column would leave the bars a
    // pixel or two, so there it is as wide as the labels are drawn.
    const float ruimte = breedte - 10.0f - K;
    float L = MiniPaneelLayout::GedeeldeLabelBreedte(vlak, labels);
    // With a width of 120 and a margin K of 30 the room is 80 and the bars should keep 32; a
    // column of 60 leaves 20, so the labels are measured again at their drawn size.
    if (ruimte - L < MiniPaneelLayout::MinimaalBalkAandeel * ruimte)
        L = MiniPaneelLayout::GedeeldeLabelBreedte(vlak, labels, l);
    // However wide the labels are, bar widths cannot turn negative.
    const float M = std::max(ruimte - L, 1.0f);

    float N = 0.0f;
    for (const StaafRij& r : rijen) N = std::max(N, r.Aandeel);
    // Without a positive share there is no scale to divide by; the panel then shows its frame and
    // title, without labels.
    if (N <= 0.0f) return;

    for (int i = 0; i < n; ++i) {
        const StaafRij& r = rijen[static_cast<std::size_t>(i)];
        // Skips the bar alone; the second loop still writes this row's label and percentage.
        if (r.Aandeel <= 0.0f) continue;
        const float top = g.Top(i);
        // Bars scale to the largest share and not to the total: with M = 60, shares 4 and 2 give
        // widths 60 and 30.
        vlak.TekenRechthoek(WielRechthoek{L + 5.0f, top + 1.0f, L + 5.0f + r.Aandeel * M / N, top + 1.0f + h - 2.0f},
                            WielVerf::Vulling(WielVerf::MetAlpha(r.Kleur, 255)));
    }
    const WielFont labelFont{nullptr, l, 1.0f, 0.0f};
    const WielFont pctFont{nullptr, p, 1.0f, 0.0f};
    for (int i = 0; i < n; ++i) {
        const StaafRij& r = rijen[static_cast<std::size_t>(i)];
        const float midden = g.Top(i) + h / 2.0f;
        vlak.TekenTekst(r.Label, 5.0f, midden + 0.35f * l, TekstUitlijning::Links, labelFont,
                        WielVerf::Vulling(primair));
        if (percentages) {
            vlak.TekenTekst(std::to_string(Percentage(r.Aandeel, totaal)) + "%", breedte - 5.0f, midden + 0.35f * p,
                            TekstUitlijning::Rechts, pctFont, WielVerf::Vulling(pctKleur));
        }
    }
}

} // namespace vdv
