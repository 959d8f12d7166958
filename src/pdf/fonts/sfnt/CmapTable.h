#pragma once

// The character map of a font: Unicode code point → glyph identifier, from the best
// subtable of formats 0, 4 or 6 (the ones that cover the Basic Multilingual Plane with
// 16-bit codes). Code points outside the BMP never have a glyph. Immutable once parsed.

#include "pdf/fonts/sfnt/SfntFont.h"

#include <cstdint>
#include <unordered_map>

namespace vdv::pdf {

class CmapTable {
public:
    // Malformed data is an invalid-data error; a font without a usable subtable a
    // not-supported error.
    static CmapTable Parse(const SfntFont& font);

    // Only entries whose glyph is not 0.
    const std::unordered_map<char32_t, std::uint16_t>& Map() const noexcept { return map_; }
    // 0 when the code point has no glyph.
    std::uint16_t Lookup(char32_t codePoint) const noexcept
    {
        const auto found = map_.find(codePoint);
        return found == map_.end() ? 0 : found->second;
    }

private:
    std::unordered_map<char32_t, std::uint16_t> map_;
};

} // namespace vdv::pdf
