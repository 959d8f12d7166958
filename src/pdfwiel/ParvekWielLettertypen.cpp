/*
 * Embeds up to three typefaces in a document, makes each available to one page and bundles the
 * handles with the typeface pointers by which a drawing surface picks its font.
 */
#include "pdfwiel/ParvekWielLettertypen.h"

#include "pdf/core/PdfErrors.h"

namespace vdv {

namespace {

pdf::EmbeddedFontHandlePtr Embed(pdf::PdfDocument& document, const pdf::PdfPage& pagina,
                                 const std::shared_ptr<const WielTypeface>& typeface)
{
    if (!typeface || !typeface->FontData()) return nullptr;
    try {
        // Embedding is per document and registration per page; a PdfError from either step gives
        // an empty handle.
        auto handle = document.EmbedFont(typeface->FontData());
        document.AddPageFont(pagina, *handle);
        return handle;
    } catch (const pdf::PdfError&) {
        return nullptr; // a font file the writer cannot read: the surface goes on without it
    }
}

} // namespace

ParvekWielLettertypen ParvekWielLettertypen::Registreer(pdf::PdfDocument& document, const pdf::PdfPage& pagina,
                                                        const std::shared_ptr<const WielTypeface>& astro,
                                                        const std::shared_ptr<const WielTypeface>& sternwaldAstro,
                                                        const std::shared_ptr<const WielTypeface>& noto)
{
    ParvekWielLettertypen fonts;
    fonts.DejaVu = Embed(document, pagina, astro);
    fonts.SternwaldAstro = Embed(document, pagina, sternwaldAstro);
    fonts.Noto = Embed(document, pagina, noto);
    // The astro typeface is left out because KiesPrimaireHandle falls back to the DejaVu handle
    // for every typeface that matches neither of these two.
    fonts.Typefaces = {sternwaldAstro, noto};
    return fonts;
}

} // namespace vdv
