// Fuzz target: a font's cmap table: the choice of subtable and the walks of formats 0, 4 and
// 6. A font file brings its own cmap; any other input is the cmap of an otherwise empty font.
// What the reader accepts maps BMP code points to glyphs other than 0, at most one each.
#include "PdfFuzz.h"
#include "pdf/fonts/sfnt/CmapTable.h"
#include "pdf/fonts/sfnt/SfntFont.h"

#include <cstdint>
#include <vector>

namespace {

void Controleer(const vdv::pdf::SfntFont& font)
{
    const vdv::pdf::CmapTable cmap = vdv::pdf::CmapTable::Parse(font);
    if (cmap.Map().size() > 65536) vdv::fuzz::Gebroken("more mappings than the BMP has");
    for (const auto& [code, glyph] : cmap.Map()) {
        if (glyph == 0 || code > 0xFFFF) vdv::fuzz::Gebroken("a mapping outside the rules");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace vdv;
    bool eigenTabel = false;
    bool geweigerd = fuzz::Geweigerd([&] {
        const pdf::SfntFont font = pdf::SfntFont::Parse(pdf::PdfByteSpan(data, size));
        if (!font.HasTable(pdf::Tag("cmap"))) return;
        eigenTabel = true;
        Controleer(font);
    });
    if (eigenTabel) return geweigerd ? -1 : 0;
    // An sfnt header and one directory record for "cmap" over the input, which follows.
    std::vector<std::uint8_t> file = {0, 1, 0, 0, 0, 1, 0, 16, 0, 0, 0, 0, 'c', 'm', 'a', 'p', 0, 0, 0, 0, 0, 0, 0, 28};
    for (int k = 3; k >= 0; --k) file.push_back(static_cast<std::uint8_t>(size >> (8 * k)));
    file.insert(file.end(), data, data + size);
    geweigerd = fuzz::Geweigerd([&] { Controleer(pdf::SfntFont::Parse(file)); });
    return geweigerd ? -1 : 0;
}
