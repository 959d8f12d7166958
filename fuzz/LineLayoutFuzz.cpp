// Fuzz target: one line of text through the PDF writer's line layout, the bidirectional
// algorithm (FriBidi) and the shaping (HarfBuzz), as a name or a note anyone typed reaches a
// report: any mix of explicit embeddings, overrides and isolates, right-to-left letters, marks,
// brackets, digits and symbols. The input is UTF-8; a byte that begins no character stands for
// one of those characters, so a short input is dense with them. A symbol is drawn in the symbol
// font, everything else in DejaVu Sans. The runs must cover every character of the line once,
// each run in the font of its characters, and each run is as wide as its glyphs.
#include "PdfFuzz.h"
#include "pdf/document/PdfDocument.h"
#include "pdf/text/LineLayout.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using namespace vdv;

pdf::PdfBytes Lees(const std::string& naam)
{
    std::ifstream in(std::string(VDV_FUZZ_LETTERTYPEN) + "/" + naam, std::ios::binary);
    pdf::PdfBytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.empty()) fuzz::Gebroken("the fonts of the line layout are missing");
    return bytes;
}

// The characters a byte that begins no character stands for.
constexpr char32_t Tekens[] = {
    0x202A, 0x202B, 0x202C, 0x202D, 0x202E,                         // LRE RLE PDF LRO RLO
    0x2066, 0x2067, 0x2068, 0x2069,                                 // LRI RLI FSI PDI
    0x200E, 0x200F, 0x061C, 0x200D, 0x200C,                         // LRM RLM ALM ZWJ ZWNJ
    0x0627, 0x0644, 0x0645, 0x062D, 0x064B, 0x05D0, 0x05E9, 0x05B8, // Arabic, Hebrew, their marks
    'a',    'Z',    '1',    '9',    0x0661, '+',    '(',    ')',    '[',
    ']',    ' ',    0x00A0, '\t',   0x2029, 0x0301, 0x2609, 0x2648,
};

std::u32string Tekst(const std::uint8_t* data, std::size_t size)
{
    std::u32string tekst;
    for (std::size_t i = 0; i < size;) {
        const std::uint8_t b = data[i];
        const int lengte = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
        char32_t c = lengte == 1 ? b : lengte == 2 ? (b & 0x1F) : lengte == 3 ? (b & 0x0F) : (b & 0x07);
        bool geldig = lengte > 0 && i + static_cast<std::size_t>(lengte) <= size;
        for (int k = 1; geldig && k < lengte; ++k) {
            geldig = (data[i + static_cast<std::size_t>(k)] >> 6) == 2;
            c = (c << 6) | (data[i + static_cast<std::size_t>(k)] & 0x3F);
        }
        if (geldig && c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF)) {
            tekst.push_back(c);
            i += static_cast<std::size_t>(lengte);
        } else {
            tekst.push_back(Tekens[b % std::size(Tekens)]);
            ++i;
        }
    }
    return tekst;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static pdf::PdfDocument document;
    static const auto dejaVu = document.EmbedFont(Lees("DejaVuSansAstro.ttf"));
    static const auto symbolen = document.EmbedFont(Lees("NotoSansSymbols2-Regular.ttf"));

    const std::u32string tekst = Tekst(data, size);
    std::vector<pdf::EmbeddedFontHandle*> fonts;
    for (const char32_t c : tekst) fonts.push_back(c >= 0x2600 && c <= 0x2BFF ? symbolen.get() : dejaVu.get());
    std::vector<pdf::GlyphRun> runs;
    if (fuzz::Geweigerd([&] { runs = pdf::LineLayout::LayOut(tekst, fonts); })) return -1;

    std::vector<int> gedekt(tekst.size(), 0);
    for (const auto& run : runs) {
        if (run.Begin >= run.End || run.End > tekst.size()) fuzz::Gebroken("a run outside the line");
        for (std::size_t i = run.Begin; i < run.End; ++i) {
            ++gedekt[i];
            if (fonts[i] != run.Font) fuzz::Gebroken("a character in a run of another font");
        }
        double breedte = 0;
        for (const auto& g : run.Glyphs) breedte += g.Advance;
        if (breedte != run.Width) fuzz::Gebroken("a run's width is not its glyphs'");
    }
    for (const int keer : gedekt)
        if (keer != 1) fuzz::Gebroken("a character not covered by exactly one run");
    return 0;
}
