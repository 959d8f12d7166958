// Fuzz target: a CFF table (or an OpenType font, whose "CFF " table is taken) parsed and
// subset with every third of its first 24 glyphs. A subset must parse again, with the same
// glyph count and the kept glyphs' charstrings in reach.
#include "PdfFuzz.h"
#include "pdf/fonts/cff/CffFont.h"
#include "pdf/fonts/cff/CffSubsetter.h"
#include "pdf/fonts/sfnt/SfntFont.h"

#include <algorithm>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace vdv;
    pdf::PdfByteSpan cff(data, size);
    if (size >= 4 && data[0] == 'O' && data[1] == 'T' && data[2] == 'T' && data[3] == 'O') {
        if (fuzz::Geweigerd([&] { cff = pdf::SfntFont::Parse(cff).GetTableData(pdf::Tag("CFF ")); })) return -1;
    }
    const bool geweigerd = fuzz::Geweigerd([&] {
        const pdf::CffFont font = pdf::CffFont::Parse(cff);
        pdf::GlyphSet glyphs;
        for (int g = 0; g < std::min(font.GlyphCount(), 24); g += 3) glyphs.Add(g);
        pdf::PdfBytes subset;
        try {
            subset = pdf::CffSubsetter::Subset(font, glyphs);
        } catch (const pdf::NotSupportedError&) {
            return; // the embedder embeds such a font whole
        }
        if (fuzz::Geweigerd([&] {
                const pdf::CffFont again = pdf::CffFont::Parse(subset);
                if (again.GlyphCount() != font.GlyphCount()) fuzz::Gebroken("the subset has another glyph count");
                for (const int g : glyphs.InOrder()) again.GetCharString(g);
            })) {
            fuzz::Gebroken("the subset does not parse");
        }
    });
    return geweigerd ? -1 : 0;
}
