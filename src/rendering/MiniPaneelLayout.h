#pragma once

// The shared measures of the dashboard's bar panels (elements, modalities, polarities), so
// that the three line up: one title rule, one label column as wide as the widest of all
// nine labels, one margin for the percentages. Texts are measured on the surface that draws
// them, in its default typeface; the labels come from the caller in the language it shows.

#include "core/rendering/IWielTekenVlak.h"

#include <array>
#include <string>

namespace vdv {

// The row labels of the three bar panels, in their order.
struct MiniPaneelLabels {
    std::array<std::string, 4> Elementen;    // fire, earth, air, water
    std::array<std::string, 3> Modaliteiten; // cardinal, fixed, mutable
    std::array<std::string, 2> Polariteiten; // positive, negative
};

class MiniPaneelLayout {
public:
    MiniPaneelLayout() = delete;

    static constexpr float Padding = 5;          // inner margin; also title to title band
    static constexpr float LabelMinMarge = 4;    // added to every measured label or percentage
    static constexpr float RowGap = 2;           // between bar rows
    static constexpr float BasisHeaderH = 14;    // lowest title band
    static constexpr float BasisHeaderFont = 9;  // title size when titles do not scale
    static constexpr float TekstGrootteMax = 14; // largest label size; the size labels are measured at
    static constexpr float MaxHeaderFont = 28;   // largest title size when titles scale

    // The widest of the nine labels at the given size (14 unless said), plus 4.
    static float GedeeldeLabelBreedte(IWielTekenVlak& vlak, const MiniPaneelLabels& labels,
                                      float grootte = TekstGrootteMax);
    // The share of a panel's room (right of the labels' margin and left of the percentages)
    // its bars keep at least, as long as the labels at their drawn size leave it.
    static constexpr float MinimaalBalkAandeel = 0.4f;
    // Room at the right for "100%" at the percentage size, plus 4; 0 when none are shown.
    static float PercentageMarge(IWielTekenVlak& vlak, float pctGrootte, bool toon);
    // 9, or 0.11 × the panel height kept to 9 … 28 when titles scale with the panel.
    static float HeaderFontGrootte(float paneelHoogte, bool schaalMee) noexcept;
    // max(title size + 5, 14).
    static float HeaderHoogte(float headerFontGrootte) noexcept;
};

} // namespace vdv
