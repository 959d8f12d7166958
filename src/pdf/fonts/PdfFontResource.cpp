/*
 * Builds the font dictionary for a standard font, which needs no embedded font file.
 */
#include "pdf/fonts/PdfFontResource.h"

namespace vdv::pdf {

PdfDictionaryPtr PdfFontResource::ToFontDictionary() const
{
    auto dictionary = std::make_shared<PdfDictionary>();
    dictionary->Set(PdfName::Type(), PdfName::Font());
    dictionary->Set(PdfName::Subtype(), MakeName("Type1"));
    // The enum value is the index into the name table, so TimesRoman, 4, gives "Times-Roman".
    dictionary->Set(PdfName::BaseFont(), MakeName(std::string(BaseFontNames[static_cast<std::size_t>(font_)])));
    if (font_ != Standard14::Symbol && font_ != Standard14::ZapfDingbats) {
        dictionary->Set(PdfName::Encoding(), MakeName("WinAnsiEncoding"));
    }
    return dictionary;
}

} // namespace vdv::pdf
