#pragma once

// The small triangular aspect table of the chart dashboard, drawn through a wheel drawing
// surface so that the screen and a PDF page draw the same picture: one row and one column
// per grid point (the planets, the lunar nodes, Chiron, the Black Moon, the Ascendant and
// the MC), the point glyphs on a diagonal staircase, and in each cell of the lower
// triangle a square in the aspect's colour (paler as the orb widens) with the aspect's
// glyph. In greyscale the cells stay white and only the glyphs show the aspects.
//
// A grid point without a visibility entry counts as visible, as on the wheel and in the
// positions table; only a point switched off is left out. Stateless; geometry in floats.

#include "core/enums/AstroPoint.h"
#include "core/rendering/ChartRenderData.h"
#include "core/rendering/IWielTekenVlak.h"
#include "core/rendering/WielRechthoek.h"
#include "core/settings/display/ChartDisplaySettings.h"
#include "rendering/WielContext.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace vdv {

class MiniAspectGridRenderer {
public:
    MiniAspectGridRenderer() = delete;

    // Where the grid lies: the corner (X0, Y0), the header strip's inner edges (X1, Y1),
    // the cell size c, and the number of points n.
    struct Maten {
        std::size_t n = 0;
        float s = 0, c = 0, X0 = 0, Y0 = 0, X1 = 0, Y1 = 0;
    };

    static bool IsGridPunt(AstroPoint punt) noexcept;
    // The visible grid points of the chart, by ascending point value.
    static std::vector<AstroPoint> GridPunten(const ChartRenderData& data, const ChartDisplaySettings& s);
    // The grid size for a bounds rectangle: the settings' size, at least 220, limited by the
    // width less 16 and the height less 16 (each when positive), so the grid with its margins
    // fits the bounds; cells of that size over n, at most 60.
    static Maten Geometrie(const WielRechthoek& bounds, std::size_t n, float grootte);
    // The orb's weight in the cell and glyph alphas: 1 − orb / 10, kept to 0.3 … 0.85.
    static float OrbGewicht(double orb) noexcept;
    // A colour text as ARGB; opaque black when it does not parse.
    static std::uint32_t ParseColor(std::string_view hex) noexcept;

    // Draws the grid with its outer corner 8 pixels inside the top left of `bounds`.
    // Nothing with fewer than two grid points.
    static void Render(const WielContext& context, IWielTekenVlak& vlak, const WielRechthoek& bounds,
                       const ChartRenderData& data, const ChartDisplaySettings& s, bool grijstinten);
};

} // namespace vdv
