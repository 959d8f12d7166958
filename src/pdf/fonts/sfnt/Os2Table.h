#pragma once

#include "pdf/fonts/sfnt/SfntFont.h"

#include <cstdint>

namespace vdv::pdf {

// The fields of the "OS/2" table the writer reads (font units).
struct Os2Table {
    std::uint16_t FsType = 0;
    std::int16_t TypoAscender = 0;
    std::int16_t TypoDescender = 0;
    std::int16_t TypoLineGap = 0;
    std::int16_t CapHeight = 0; // version 2 and later; else TypoAscender
    std::int16_t XHeight = 0;   // version 2 and later; else 0

    static Os2Table Read(const SfntFont& font);
};

} // namespace vdv::pdf
