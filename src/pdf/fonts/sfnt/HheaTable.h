#pragma once

#include "pdf/fonts/sfnt/SfntFont.h"

#include <cstdint>

namespace vdv::pdf {

// The fields of the "hhea" table the writer reads (font units).
struct HheaTable {
    std::int16_t Ascender = 0;
    std::int16_t Descender = 0;
    std::int16_t LineGap = 0;
    int NumberOfHMetrics = 0;

    static HheaTable Read(const SfntFont& font);
};

} // namespace vdv::pdf
