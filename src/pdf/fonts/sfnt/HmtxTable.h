#pragma once

#include "pdf/fonts/sfnt/HheaTable.h"
#include "pdf/fonts/sfnt/SfntFont.h"

#include <cstdint>
#include <vector>

namespace vdv::pdf {

// The advance widths of the "hmtx" table (font units); left side bearings are not read.
struct HmtxTable {
    std::vector<std::uint16_t> AdvanceWidths; // one per long metric
    int NumGlyphs = 0;                        // from maxp

    // A numberOfHMetrics of 0 is an invalid-data error.
    static HmtxTable Read(const SfntFont& font, const HheaTable& hhea, int numGlyphs);

    // 0 outside 0 … NumGlyphs − 1; glyphs after the last long metric share its advance.
    int GetAdvanceWidth(int glyph) const noexcept;
};

} // namespace vdv::pdf
