#pragma once

// One glyph of a shaped line, placed: its width as the font's /W entry gives it, the advance
// the shaper gave it and its offset from the pen, all in thousandths of an em (PDF text space
// units times 1000). A glyph whose advance equals its width and whose offsets are 0 sits where
// a plain Tj puts it.

#include <cstdint>

namespace vdv::pdf {

struct PositionedGlyph {
    std::uint16_t Glyph = 0;
    double Width = 0;
    double Advance = 0;
    double XOffset = 0;
    double YOffset = 0;
    bool operator==(const PositionedGlyph&) const = default;
};

} // namespace vdv::pdf
