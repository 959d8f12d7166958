#pragma once

// The TrueType half of subsetting: a subset keeps the glyph numbering of the full font (the
// PDF's CIDs are glyph identifiers), so glyphs that are not kept are simply emptied. The set
// is first closed over the components of composite glyphs; the new glyf holds the kept
// glyphs' data in glyph order and the new loca is always in the long format.

#include "pdf/core/PdfBytes.h"
#include "pdf/fonts/GlyphSet.h"
#include "pdf/fonts/sfnt/HeadTable.h"
#include "pdf/fonts/sfnt/MaxpTable.h"
#include "pdf/fonts/sfnt/SfntFont.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace vdv::pdf {

class GlyfSubsetter {
public:
    // Reads head, maxp and loca and takes the glyf table; missing or short tables are the
    // readers' errors.
    explicit GlyfSubsetter(const SfntFont& font);

    const std::vector<std::int64_t>& Loca() const noexcept { return loca_; }
    // The glyph's bytes in glyf (empty for a glyph outside the font); a loca range outside
    // glyf is an invalid-data error.
    PdfByteSpan GetGlyphData(int glyph) const;
    // Adds every glyph that a composite glyph of the set uses, directly or through other
    // composites.
    void AddCompositeComponents(GlyphSet& glyphs) const;
    // (glyf, loca) with the data of the set's glyphs only.
    std::pair<PdfBytes, PdfBytes> BuildGlyfAndLoca(const GlyphSet& glyphs) const;

private:
    HeadTable head_;
    MaxpTable maxp_;
    std::vector<std::int64_t> loca_;
    PdfByteSpan glyf_;
};

} // namespace vdv::pdf
