#pragma once

// The subset "CFF " table of an OpenType font. Like the TrueType subset it keeps the glyph
// numbering: the CharStrings INDEX keeps one entry per glyph and glyphs that are not kept get
// an empty outline (endchar). Subroutines are chosen by closure over the kept glyphs'
// Type 2 charstrings; the others are emptied (return) but keep their numbers, so biased
// subroutine indexes stay valid. Only non-CID fonts with one Private DICT are handled:
// CID-keyed fonts, subroutines nested too deep and operand-stack overflow are not-supported
// errors, on which the embedder embeds the whole font instead. Malformed data (a charstring
// or subroutine outside its INDEX) is an invalid-data error, which fails the save.

#include "pdf/core/PdfBytes.h"
#include "pdf/fonts/GlyphSet.h"
#include "pdf/fonts/cff/CffFont.h"

#include <cstdint>
#include <set>
#include <vector>

namespace vdv::pdf {

class CffSubsetter {
public:
    CffSubsetter() = delete;

    static PdfBytes Subset(const CffFont& font, const GlyphSet& glyphs);

    // Unbiased subroutine numbers.
    struct Subrs {
        std::set<int> LocalUsed;
        std::set<int> GlobalUsed;
    };
    static Subrs CollectSubrs(const CffFont& font, const GlyphSet& glyphs);

    static PdfBytes BuildIndex(const std::vector<PdfBytes>& items);
    static PdfBytes BuildIndex(const std::vector<PdfByteSpan>& items);
    // 1 below 256, 2 below 65536, 3 below 16777216, else 4.
    static int GetOffSize(std::int64_t largestOffset) noexcept;
    // The shortest DICT form of an integer.
    static void WriteDictInteger(PdfBytes& out, std::int64_t value);

    // The Top DICT without CharStrings and Private, and without the charset, Encoding,
    // FDArray and FDSelect operators when those structures are rewritten.
    static PdfBytes FilterTopDict(const CffFont& font, PdfByteSpan topDict, bool customCharset, bool customEncoding);
    static PdfBytes BuildTopDict(const CffFont& font, std::int64_t charStrings, std::int64_t charset,
                                 std::int64_t encoding, std::int64_t privateOffset, std::int64_t privateSize,
                                 bool customCharset, bool customEncoding);
    static PdfBytes RemoveSubrsOperator(PdfByteSpan privateDict);
    // The DICT with a Subrs operand equal to its own total length: the Local Subr INDEX
    // follows it directly. Operands after the DICT's last operator are dropped.
    static PdfBytes AppendSubrsOperator(PdfByteSpan privateDict);
    static std::int64_t FindCharsetEnd(const CffFont& font) noexcept;
    static std::int64_t FindEncodingEnd(const CffFont& font) noexcept;
};

} // namespace vdv::pdf
