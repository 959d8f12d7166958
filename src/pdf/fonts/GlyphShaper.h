#pragma once

// HarfBuzz over one font file: turns a run of code points of one direction into the font's
// glyphs with their advances and offsets, the joined and ligated forms chosen by the font's
// GSUB and GPOS tables. The font bytes must outlive the shaper (the embedder holds both).

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace vdv::pdf {

class GlyphShaper {
public:
    struct Glyph {
        std::uint16_t Id = 0;
        // The index in the context of the first code point this glyph stands for; the glyphs
        // of one ligature or one cluster share it.
        std::size_t Cluster = 0;
        // Font units.
        std::int32_t Advance = 0;
        std::int32_t XOffset = 0;
        std::int32_t YOffset = 0;
    };

    // `data` and `size`: one face (a collection is read one face at a time before it gets here).
    GlyphShaper(const std::uint8_t* data, std::size_t size, unsigned unitsPerEm);
    ~GlyphShaper();
    GlyphShaper(const GlyphShaper&) = delete;
    GlyphShaper& operator=(const GlyphShaper&) = delete;

    // The glyphs of context[begin, begin + length) in visual order (left to right, also for a
    // right-to-left run); the code points around the run count for the joining of its ends.
    std::vector<Glyph> Shape(std::u32string_view context, std::size_t begin, std::size_t length,
                             bool rightToLeft) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace vdv::pdf
