#pragma once

#include "pdf/fonts/sfnt/SfntFont.h"

namespace vdv::pdf {

// The glyph count of the "maxp" table.
struct MaxpTable {
    int NumGlyphs = 0;

    static MaxpTable Read(const SfntFont& font);
};

} // namespace vdv::pdf
