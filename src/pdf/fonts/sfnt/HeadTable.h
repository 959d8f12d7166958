#pragma once

#include "pdf/fonts/sfnt/SfntFont.h"

namespace vdv::pdf {

// The fields of the "head" table the writer reads.
struct HeadTable {
    int UnitsPerEm = 0;
    int IndexToLocFormat = 0; // 0: short loca offsets; anything else: long

    static HeadTable Read(const SfntFont& font);
};

} // namespace vdv::pdf
