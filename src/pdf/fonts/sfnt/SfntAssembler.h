#pragma once

// Rebuilds an sfnt font file around new outline tables: every other table of the font is
// copied unchanged (so metrics, cmap, names and layout tables stay as they were), the head
// table's checksum adjustment is recomputed, and the file gets a fresh directory in tag
// order with fresh table checksums.

#include "pdf/core/PdfBytes.h"
#include "pdf/fonts/sfnt/SfntFont.h"

#include <cstdint>

namespace vdv::pdf {

class SfntAssembler {
public:
    SfntAssembler() = delete;

    // A TrueType file (version 0x00010000) with new glyf and loca; head says long loca.
    static PdfBytes AssembleTrueTypeFont(const SfntFont& font, PdfByteSpan glyf, PdfByteSpan loca);
    // An OpenType file (version "OTTO") with a new "CFF " table.
    static PdfBytes AssembleOpenTypeFont(const SfntFont& font, PdfByteSpan cff);
    // The sum modulo 2^32 of the bytes as big-endian 32-bit words; a last group of 1 to 3
    // bytes counts as a word padded with zero bytes.
    static std::uint32_t CalculateChecksum(PdfByteSpan bytes) noexcept;
};

} // namespace vdv::pdf
