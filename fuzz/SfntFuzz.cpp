// Fuzz target: a font file through the embedder of the PDF writer: the sfnt directory, the
// tables it reads, the cmap, glyph lookups and measuring, the subset (glyf or CFF) and the
// five PDF objects, written out. A subset font file must read back, and every number of the
// font objects must have a PDF form.
#include "PdfFuzz.h"
#include "pdf/core/PdfDictionary.h"
#include "pdf/core/PdfIndirectReference.h"
#include "pdf/fonts/TrueTypeFontEmbedder.h"
#include "pdf/fonts/sfnt/SfntFont.h"
#include "pdf/io/MemoryOutputStream.h"
#include "pdf/io/PdfWriter.h"

#include <cstdint>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace vdv;
    auto bytes = std::make_shared<const pdf::PdfBytes>(data, data + size);
    std::unique_ptr<pdf::TrueTypeFontEmbedder> embedder;
    if (fuzz::Geweigerd([&] { embedder = std::make_unique<pdf::TrueTypeFontEmbedder>(bytes, "TT1"); })) return -1;
    for (const char32_t c : {U'A', U'a', U'0', U' ', U'\u00E9', U'\u2609', U'\uE101', U'\u2BF0', U'\U0001F600'}) {
        embedder->GetGlyphId(c);
    }
    embedder->MeasureText("Zon \xE2\x98\x89 12\xC2\xB0", 12);
    pdf::PdfStreamPtr file;
    if (fuzz::Geweigerd([&] { file = embedder->BuildFontFileStream(); })) return 0;
    if (!embedder->EmbedsWholeFont() && fuzz::Geweigerd([&] { pdf::SfntFont::Parse(file->Data()); })) {
        fuzz::Gebroken("the subset font file does not read back");
    }
    pdf::MemoryOutputStream out;
    pdf::PdfWriter writer(out);
    const auto reference = pdf::MakeReference(1);
    if (fuzz::Geweigerd([&] {
            embedder->BuildFontDescriptor(reference)->WriteTo(writer);
            embedder->BuildCidFont(reference)->WriteTo(writer);
            embedder->BuildToUnicodeStream()->WriteTo(writer);
            embedder->BuildType0Font(reference, reference)->WriteTo(writer);
        })) {
        fuzz::Gebroken("a font object does not write");
    }
    return 0;
}
