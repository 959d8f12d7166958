#pragma once

// Turns a TrueType (glyf) or OpenType (CFF) font file into a composite PDF font: a Type0 font
// with Identity-H encoding over one CIDFont whose CIDs are glyph identifiers, a font
// descriptor, a subset of the font program and a ToUnicode map. Callers look glyphs up and
// measure text through it; every glyph looked up or measured enters the subset.
//
// The document creates one embedder per distinct font file (PdfDocument::EmbedFont) and, when
// it saves, asks for the five objects in the order of the Build operations below (the font
// file first: building it may switch to embedding the whole font, which changes the names
// the other four carry).

#include "pdf/core/PdfBytes.h"
#include "pdf/core/PdfDictionary.h"
#include "pdf/core/PdfIndirectReference.h"
#include "pdf/core/PdfStream.h"
#include "pdf/fonts/PositionedGlyph.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vdv::pdf {

class TrueTypeFontEmbedder {
public:
    // Reads the font's tables; errors of the table readers pass out unchanged.
    TrueTypeFontEmbedder(std::shared_ptr<const PdfBytes> fontData, std::string resourceName);
    ~TrueTypeFontEmbedder();
    TrueTypeFontEmbedder(const TrueTypeFontEmbedder&) = delete;
    TrueTypeFontEmbedder& operator=(const TrueTypeFontEmbedder&) = delete;

    // The page resource name ("TT1", "TT2", …).
    const std::string& ResourceName() const noexcept;
    bool EmbedsWholeFont() const noexcept;

    // The glyph of a code point, 0 when the font has none; records both for the subset and the
    // ToUnicode map.
    int GetGlyphId(char32_t codePoint);
    // The advance width of a UTF-8 text at the size, in the units of the size; every code
    // point is looked up as by GetGlyphId. Ill-formed UTF-8 is an argument error naming "s".
    double MeasureText(std::string_view text, double fontSize);
    // The glyphs of context[begin, begin + length), one direction, shaped by the font's own
    // tables (joined and ligated forms, marks placed), in visual order left to right; the code
    // points around the run count for the joining of its ends. Every glyph enters the subset,
    // and the ToUnicode map gives each the characters it stands for (a ligature all of
    // them; in a right-to-left run in the order they stand, right to left, as a reader that
    // turns the run around expects), so that a reader gets the text back in logical order.
    std::vector<PositionedGlyph> Shape(std::u32string_view context, std::size_t begin, std::size_t length,
                                       bool rightToLeft);
    // Thousandths of an em.
    int GetAdvanceWidth(int glyph) const;
    std::string GetBaseFontName() const;

    // The subset font file. Errors of a malformed font pass out (the save fails); a sound CFF
    // font that the subsetter does not handle is embedded whole.
    PdfStreamPtr BuildFontFileStream();
    PdfDictionaryPtr BuildFontDescriptor(const PdfReference& fontFile);
    PdfDictionaryPtr BuildCidFont(const PdfReference& fontDescriptor);
    PdfStreamPtr BuildToUnicodeStream();
    PdfDictionaryPtr BuildType0Font(const PdfReference& cidFont, const PdfReference& toUnicode);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace vdv::pdf
