/*
 * Packs the glyph set into bytes, hashes them and maps six digest bytes to letters.
 */
#include "pdf/fonts/SubsetTag.h"

#include "pdf/encryption/Crypto.h"

namespace vdv::pdf {

std::string ComputeSubsetTag(const GlyphSet& glyphs)
{
    PdfBytes bytes;
    bytes.reserve(glyphs.Size() * 2);
    for (const int glyph : glyphs.Sorted()) {
        // Glyph 258 becomes the bytes 1 and 2; bits above the low sixteen are dropped.
        bytes.push_back(static_cast<std::uint8_t>((glyph >> 8) & 0xFF));
        bytes.push_back(static_cast<std::uint8_t>(glyph & 0xFF));
    }
    const PdfBytes digest = crypto::Sha256(bytes);
    std::string tag(6, 'A');
    for (std::size_t i = 0; i < 6; ++i) tag[i] = static_cast<char>('A' + digest[i] % 26);
    return tag;
}

} // namespace vdv::pdf
