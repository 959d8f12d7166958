/*
 * Derives the bar panels' shared columns and title sizes from measured texts and clamped heights,
 * so panels given the same labels and sizes line up.
 */
#include "rendering/MiniPaneelLayout.h"

#include <algorithm>

namespace vdv {

namespace {

float Meet(IWielTekenVlak& vlak, std::string_view tekst, float grootte)
{
    // These font values must match those the panels draw with, or the reserved widths no longer
    // fit the texts.
    return vlak.MeetTekst(tekst, WielFont{nullptr, grootte, 1.0f, 0.0f});
}

} // namespace

float MiniPaneelLayout::GedeeldeLabelBreedte(IWielTekenVlak& vlak, const MiniPaneelLabels& labels, float grootte)
{
    float breedste = 0.0f;
    for (const auto& l : labels.Polariteiten) breedste = std::max(breedste, Meet(vlak, l, grootte));
    for (const auto& l : labels.Elementen) breedste = std::max(breedste, Meet(vlak, l, grootte));
    for (const auto& l : labels.Modaliteiten) breedste = std::max(breedste, Meet(vlak, l, grootte));
    return breedste + LabelMinMarge;
}

float MiniPaneelLayout::PercentageMarge(IWielTekenVlak& vlak, float pctGrootte, bool toon)
{
    return toon ? Meet(vlak, "100%", pctGrootte) + LabelMinMarge : 0.0f;
}

float MiniPaneelLayout::HeaderFontGrootte(float paneelHoogte, bool schaalMee) noexcept
{
    // A height of 150 gives 16.5; 60 is raised to 9 and 300 held at 28.
    return schaalMee ? std::clamp(paneelHoogte * 0.11f, BasisHeaderFont, MaxHeaderFont) : BasisHeaderFont;
}

float MiniPaneelLayout::HeaderHoogte(float headerFontGrootte) noexcept
{
    // Size 9 keeps the band at 14; 16.5 needs 21.5.
    return std::max(headerFontGrootte + Padding, BasisHeaderH);
}

} // namespace vdv
