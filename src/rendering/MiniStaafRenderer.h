#pragma once

// One bar panel of the dashboard (elements, modalities or polarities): a title band, then
// one row per share with its label, a bar scaled to the largest share and, when the
// settings ask, its whole percentage at the right. Drawn through a wheel drawing surface.
// Labels are centred on their row with the baseline at 0.35 × their size below the middle.
//
// Geometry, with hoogte the panel height and n the rows: title size f (MiniPaneelLayout),
// first row at b = max(f + 5, 14) + 7, rows of h = (hoogte − b − 5 − 2(n − 1)) / n with gaps
// of 2, row i from b + i(h + 2) to that plus h.

#include "core/base/Record.h"
#include "core/rendering/IWielTekenVlak.h"
#include "core/settings/display/ChartDisplaySettings.h"
#include "rendering/MiniPaneelLayout.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace vdv {

// One bar: its label, the count it shows, its colour (ARGB).
struct StaafRij {
    std::string Label;
    float Aandeel = 0;
    std::uint32_t Kleur = 0xFF808080u;
    VDV_RECORD(StaafRij, Label, Aandeel, Kleur)
};

class MiniStaafRenderer {
public:
    MiniStaafRenderer() = delete;

    struct Geometrie {
        float TitelGrootte = 0; // f
        float EersteRij = 0;    // b
        float RijHoogte = 0;    // h
        float Top(int i) const noexcept { return EersteRij + static_cast<float>(i) * (RijHoogte + 2.0f); }
    };

    static Geometrie Meet(float hoogte, const ChartDisplaySettings& settings, int aantalRijen) noexcept;
    // Draws the panel; nothing at all (no background either) when `totaal` is 0.
    static void Teken(IWielTekenVlak& vlak, float breedte, float hoogte, std::string_view titel,
                      std::span<const StaafRij> rijen, int totaal, const ChartDisplaySettings& settings,
                      const MiniPaneelLabels& labels);
    // The row whose bar band holds y (edges included), or −1 in the title band, the gaps
    // and the bottom margin.
    static int RijOnderY(float y, float hoogte, const ChartDisplaySettings& settings, int aantalRijen) noexcept;
    // count × 100 / total in single precision, rounded to the nearest whole number with
    // halves to even; 0 when the total is not above 0.
    static int Percentage(float aandeel, int totaal) noexcept;
    // A colour text as ARGB; opaque grey #FF808080 when it does not parse.
    static std::uint32_t ParseColor(std::string_view hex) noexcept;
};

} // namespace vdv
