#pragma once

// The compact positions table of the dashboard: per visible point its glyph, its place in
// the sign as degrees, minutes and seconds, the sign glyph and, when cusps are known, the
// house it stands in. Rows that do not fit the height are left out. Drawn through a wheel
// drawing surface; the title and the house prefix come from the caller's language.
//
// Visibility here: every point when the settings' map is empty, else the map's value, and a
// point without an entry is shown.

#include "core/base/Lijst.h"
#include "core/models/chart/HuisCusp.h"
#include "core/models/chart/PuntPositie.h"
#include "core/rendering/IWielTekenVlak.h"
#include "core/settings/display/ChartDisplaySettings.h"
#include "rendering/WielContext.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vdv {

class PlaneetpositiesRenderer {
public:
    PlaneetpositiesRenderer() = delete;

    // The rows: the visible points by ascending point value.
    static std::vector<PuntPositie> Rijen(std::span<const PuntPositie> posities, const ChartDisplaySettings& s);
    // The house of a longitude (HuisPlaatsing::HuisVan: a longitude on a cusp belongs to the
    // house that begins there); the lowest house number when no span holds it; 0 without cusps.
    static int BepaalHuis(double lengte, std::span<const HuisCusp> huizen);
    // "15°59'59\"" within the sign, rounded to whole seconds (GraadDelen), each number at
    // least two digits.
    static std::string FormatDms(double lengte);
    // A colour text as ARGB; opaque grey #FF808080 when it does not parse.
    static std::uint32_t Parse(std::string_view hex) noexcept;

    // Draws the table into (0, 0, breedte, hoogte): rows of 13 from y = 19 while a row ends
    // 5 pixels above the bottom or higher. Nothing for no positions.
    static void Teken(const WielContext& context, IWielTekenVlak& vlak, float breedte, float hoogte,
                      std::span<const PuntPositie> posities, std::span<const HuisCusp> huizen,
                      const ChartDisplaySettings& s, std::string_view titel, std::string_view huisWoord);
};

} // namespace vdv
