#include "pdf/fonts/TrueTypeFontEmbedder.h"

#include "pdf/core/PdfErrors.h"

// The font-file readers and subsetters are not in the library yet; until they are, a font
// cannot be embedded and saying so is the only honest answer.

namespace vdv::pdf {

namespace {

[[noreturn]] void Unavailable()
{
    throw NotSupportedError("Embedding TrueType and OpenType fonts is not available in this version of the library.");
}

} // namespace

struct TrueTypeFontEmbedder::Impl {
    std::string resourceName;
};

TrueTypeFontEmbedder::TrueTypeFontEmbedder(std::shared_ptr<const PdfBytes>, std::string)
{
    Unavailable();
}

TrueTypeFontEmbedder::~TrueTypeFontEmbedder() = default;

const std::string& TrueTypeFontEmbedder::ResourceName() const noexcept
{
    return impl_->resourceName;
}

bool TrueTypeFontEmbedder::EmbedsWholeFont() const noexcept
{
    return false;
}

int TrueTypeFontEmbedder::GetGlyphId(char32_t)
{
    Unavailable();
}

double TrueTypeFontEmbedder::MeasureText(std::string_view, double)
{
    Unavailable();
}

int TrueTypeFontEmbedder::GetAdvanceWidth(int) const
{
    Unavailable();
}

std::string TrueTypeFontEmbedder::GetBaseFontName() const
{
    Unavailable();
}

PdfStreamPtr TrueTypeFontEmbedder::BuildFontFileStream()
{
    Unavailable();
}

PdfDictionaryPtr TrueTypeFontEmbedder::BuildFontDescriptor(const PdfReference&)
{
    Unavailable();
}

PdfDictionaryPtr TrueTypeFontEmbedder::BuildCidFont(const PdfReference&)
{
    Unavailable();
}

PdfStreamPtr TrueTypeFontEmbedder::BuildToUnicodeStream()
{
    Unavailable();
}

PdfDictionaryPtr TrueTypeFontEmbedder::BuildType0Font(const PdfReference&, const PdfReference&)
{
    Unavailable();
}

} // namespace vdv::pdf
