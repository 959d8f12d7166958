#pragma once

// The wheel's three glyph fonts embedded in a PDF document for one page, ready for a
// ParvekWielTekenVlak: the astrology font (DejaVu Sans), the program's own private-use font
// and Noto Sans Symbols 2, each from its typeface's font file. The document keeps one embedder
// per font file, so every page of a document shares one subset of each font. A typeface
// without a font file, or one the PDF writer cannot read, leaves its handle empty, and the
// surface draws without it.

#include "core/rendering/WielTypeface.h"
#include "pdf/document/PdfDocument.h"
#include "pdf/fonts/EmbeddedFontHandle.h"
#include "pdfwiel/ParvekWielTekenVlak.h"

#include <memory>

namespace vdv {

struct ParvekWielLettertypen {
    pdf::EmbeddedFontHandlePtr DejaVu;
    pdf::EmbeddedFontHandlePtr SternwaldAstro;
    pdf::EmbeddedFontHandlePtr Noto;
    // The renderer's typefaces that select the SternwaldAstro and Noto fonts.
    ParvekWielTekenVlak::Typefaces Typefaces;

    static ParvekWielLettertypen Registreer(pdf::PdfDocument& document, const pdf::PdfPage& pagina,
                                            const std::shared_ptr<const WielTypeface>& astro,
                                            const std::shared_ptr<const WielTypeface>& sternwaldAstro,
                                            const std::shared_ptr<const WielTypeface>& noto);
};

} // namespace vdv
