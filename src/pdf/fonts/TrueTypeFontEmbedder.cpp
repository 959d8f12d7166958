#include "pdf/fonts/TrueTypeFontEmbedder.h"

#include "pdf/core/PdfArray.h"
#include "pdf/core/PdfErrors.h"
#include "pdf/core/PdfInteger.h"
#include "pdf/core/PdfLiteralString.h"
#include "pdf/core/PdfName.h"
#include "pdf/core/PdfReal.h"
#include "pdf/core/Utf8.h"
#include "pdf/fonts/GlyphSet.h"
#include "pdf/fonts/GlyphShaper.h"
#include "pdf/fonts/SubsetTag.h"
#include "pdf/fonts/cff/CffFont.h"
#include "pdf/fonts/cff/CffSubsetter.h"
#include "pdf/fonts/sfnt/CmapTable.h"
#include "pdf/fonts/sfnt/GlyfSubsetter.h"
#include "pdf/fonts/sfnt/HeadTable.h"
#include "pdf/fonts/sfnt/HheaTable.h"
#include "pdf/fonts/sfnt/HmtxTable.h"
#include "pdf/fonts/sfnt/MaxpTable.h"
#include "pdf/fonts/sfnt/NameTable.h"
#include "pdf/fonts/sfnt/Os2Table.h"
#include "pdf/fonts/sfnt/PostTable.h"
#include "pdf/fonts/sfnt/SfntAssembler.h"
#include "pdf/fonts/sfnt/SfntFont.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace vdv::pdf {

struct TrueTypeFontEmbedder::Impl {
    std::shared_ptr<const PdfBytes> FontData;
    SfntFont Font;
    CmapTable Cmap;
    HeadTable Head;
    HheaTable Hhea;
    MaxpTable Maxp;
    NameTable Names;
    Os2Table Os2;
    PostTable Post;
    HmtxTable Hmtx;
    std::string ResourceName;
    GlyphSet UsedGlyphs{0};
    // Every code point looked up so far, in the order of the first lookup, and an index.
    std::vector<std::pair<char32_t, std::uint16_t>> GlyphCacheEntries;
    std::unordered_map<char32_t, std::uint16_t> GlyphCache;
    // The glyphs that shaping drew with the characters each stands for, in the order of first
    // use; the first text a glyph was drawn for is the one it keeps.
    std::vector<std::pair<std::uint16_t, std::u32string>> ShapedTexts;
    std::unordered_set<std::uint16_t> ShapedGlyphs;
    std::unique_ptr<GlyphShaper> Shaper; // made at the first shaping
    bool EmbedsWholeFont = false;

    // Font units to thousandths of an em, rounded to the nearest integer (ties to even).
    double Scale(double value) const { return std::nearbyint(value * 1000.0 / Head.UnitsPerEm); }
    // An empty name record counts as none: a PDF name cannot be empty.
    std::string OwnName() const
    {
        if (Names.PostScriptName && !Names.PostScriptName->empty()) return *Names.PostScriptName;
        if (Names.FamilyName && !Names.FamilyName->empty()) return *Names.FamilyName;
        return "Unknown";
    }
};

TrueTypeFontEmbedder::TrueTypeFontEmbedder(std::shared_ptr<const PdfBytes> fontData, std::string resourceName)
    : impl_(std::make_unique<Impl>())
{
    if (!fontData) throw ArgumentNullError("fontData");
    Impl& f = *impl_;
    f.FontData = std::move(fontData);
    f.Font = SfntFont::Parse(*f.FontData);
    f.Cmap = CmapTable::Parse(f.Font);
    f.Head = HeadTable::Read(f.Font);
    // Every metric written to the PDF is divided by it; a font without an em cannot be
    // measured, so it is refused here rather than when its numbers fail to write.
    if (f.Head.UnitsPerEm == 0)
        throw InvalidDataError("Malformed font: head unitsPerEm is 0; the font cannot be scaled.");
    f.Hhea = HheaTable::Read(f.Font);
    f.Maxp = MaxpTable::Read(f.Font);
    f.Names = NameTable::Read(f.Font);
    f.Os2 = Os2Table::Read(f.Font);
    f.Post = PostTable::Read(f.Font);
    f.Hmtx = HmtxTable::Read(f.Font, f.Hhea, f.Maxp.NumGlyphs);
    f.ResourceName = std::move(resourceName);
}

TrueTypeFontEmbedder::~TrueTypeFontEmbedder() = default;

const std::string& TrueTypeFontEmbedder::ResourceName() const noexcept
{
    return impl_->ResourceName;
}

bool TrueTypeFontEmbedder::EmbedsWholeFont() const noexcept
{
    return impl_->EmbedsWholeFont;
}

int TrueTypeFontEmbedder::GetGlyphId(char32_t codePoint)
{
    Impl& f = *impl_;
    if (const auto found = f.GlyphCache.find(codePoint); found != f.GlyphCache.end()) return found->second;
    const std::uint16_t glyph = f.Cmap.Lookup(codePoint);
    f.GlyphCache.emplace(codePoint, glyph);
    f.GlyphCacheEntries.emplace_back(codePoint, glyph);
    f.UsedGlyphs.Add(glyph);
    return glyph;
}

double TrueTypeFontEmbedder::MeasureText(std::string_view text, double fontSize)
{
    // The walk follows the UTF-16 rule of the text strings it stands for: an encoded high
    // surrogate followed by an encoded low one is one supplementary code point, and an
    // unpaired surrogate or an ill-formed byte is refused.
    std::int64_t sum = 0;
    for (std::size_t i = 0; i < text.size();) {
        utf8::Step step = utf8::Decode(text, i);
        if (step.CodePoint == utf8::kInvalid) {
            throw ArgumentError("The text is not well-formed UTF-8 at byte " + std::to_string(i) + ".", "s");
        }
        i += step.Length;
        char32_t codePoint = step.CodePoint;
        if (utf8::IsHighSurrogate(codePoint)) {
            const utf8::Step low = i < text.size() ? utf8::Decode(text, i) : utf8::Step{0, 0};
            if (!utf8::IsLowSurrogate(low.CodePoint)) {
                throw ArgumentError("The text holds a high surrogate that is not followed by a low surrogate.", "s");
            }
            codePoint = 0x10000 + ((codePoint - 0xD800) << 10) + (low.CodePoint - 0xDC00);
            i += low.Length;
        } else if (utf8::IsLowSurrogate(codePoint)) {
            throw ArgumentError("The text holds a low surrogate that does not follow a high surrogate.", "s");
        }
        sum += GetAdvanceWidth(GetGlyphId(codePoint));
    }
    return static_cast<double>(sum) / 1000.0 * fontSize;
}

std::vector<PositionedGlyph> TrueTypeFontEmbedder::Shape(std::u32string_view context, std::size_t begin,
                                                         std::size_t length, bool rightToLeft)
{
    Impl& f = *impl_;
    if (begin > context.size() || length > context.size() - begin)
        throw ArgumentOutOfRangeError("The run lies outside its text.", "length");
    if (!f.Shaper) f.Shaper = std::make_unique<GlyphShaper>(f.FontData->data(), f.FontData->size(), f.Head.UnitsPerEm);
    const std::vector<GlyphShaper::Glyph> shaped = f.Shaper->Shape(context, begin, length, rightToLeft);

    // The characters of a cluster run from its index to the next larger index of the run.
    std::vector<std::size_t> starts;
    starts.reserve(shaped.size() + 1);
    for (const auto& g : shaped) starts.push_back(g.Cluster);
    starts.push_back(begin + length);
    std::sort(starts.begin(), starts.end());
    starts.erase(std::unique(starts.begin(), starts.end()), starts.end());
    // Only the first glyph of a cluster in logical order carries its text: the leftmost of a
    // left-to-right run, the rightmost of a right-to-left one.
    std::unordered_set<std::size_t> given;
    std::vector<bool> carries(shaped.size(), false);
    for (std::size_t k = 0; k < shaped.size(); ++k) {
        const std::size_t i = rightToLeft ? shaped.size() - 1 - k : k;
        carries[i] = given.insert(shaped[i].Cluster).second;
    }

    std::vector<PositionedGlyph> glyphs;
    glyphs.reserve(shaped.size());
    for (std::size_t i = 0; i < shaped.size(); ++i) {
        const auto& g = shaped[i];
        f.UsedGlyphs.Add(g.Id);
        if (carries[i] && !f.ShapedGlyphs.contains(g.Id)) {
            const std::size_t end = *std::upper_bound(starts.begin(), starts.end(), g.Cluster);
            f.ShapedGlyphs.insert(g.Id);
            // A reader puts the characters of a right-to-left word back in reading order by
            // turning the word around, those of one glyph included (it spreads them over the
            // glyph from left to right): a ligature drawn right to left holds them in the order
            // they stand, so that the turn gives them back as written.
            std::u32string characters(context.substr(g.Cluster, end - g.Cluster));
            if (rightToLeft) std::reverse(characters.begin(), characters.end());
            f.ShapedTexts.emplace_back(g.Id, std::move(characters));
        }
        // In thousandths rounded as the widths are, so a glyph that the shaper leaves at its
        // own advance sits where a plain Tj puts it.
        glyphs.push_back({g.Id, static_cast<double>(GetAdvanceWidth(g.Id)), f.Scale(g.Advance), f.Scale(g.XOffset),
                          f.Scale(g.YOffset)});
    }
    return glyphs;
}

int TrueTypeFontEmbedder::GetAdvanceWidth(int glyph) const
{
    return static_cast<int>(impl_->Scale(impl_->Hmtx.GetAdvanceWidth(glyph)));
}

std::string TrueTypeFontEmbedder::GetBaseFontName() const
{
    const Impl& f = *impl_;
    if (f.EmbedsWholeFont) return f.OwnName();
    return ComputeSubsetTag(f.UsedGlyphs) + "+" + f.OwnName();
}

PdfStreamPtr TrueTypeFontEmbedder::BuildFontFileStream()
{
    Impl& f = *impl_;
    if (!f.Font.IsCff()) {
        const GlyfSubsetter subsetter(f.Font);
        GlyphSet closed = f.UsedGlyphs;
        subsetter.AddCompositeComponents(closed);
        const auto [glyf, loca] = subsetter.BuildGlyfAndLoca(closed);
        return std::make_shared<PdfStream>(SfntAssembler::AssembleTrueTypeFont(f.Font, glyf, loca));
    }
    // A malformed CFF table, or one whose charstrings or subroutines lie outside their INDEX,
    // fails the save with its error: embedded anyway, readers would drop its text. A sound font
    // that the subsetter does not handle (CID-keyed, nested too deeply) goes in whole, under
    // its plain name.
    const CffFont cff = CffFont::Parse(f.Font.GetTableData(Tag("CFF ")));
    PdfBytes file;
    try {
        file = SfntAssembler::AssembleOpenTypeFont(f.Font, CffSubsetter::Subset(cff, f.UsedGlyphs));
    } catch (const NotSupportedError&) {
        f.EmbedsWholeFont = true;
        file = *f.FontData;
    }
    auto stream = std::make_shared<PdfStream>(std::move(file));
    stream->Dictionary().Set(PdfName::Subtype(), MakeName("OpenType"));
    return stream;
}

PdfDictionaryPtr TrueTypeFontEmbedder::BuildFontDescriptor(const PdfReference& fontFile)
{
    const Impl& f = *impl_;
    int flags = 32; // nonsymbolic
    if (f.Post.IsFixedPitch) flags += 1;
    if (f.Post.ItalicAngle != 0) flags += 64;
    const std::int16_t capHeight = f.Os2.CapHeight != 0 ? f.Os2.CapHeight : f.Os2.TypoAscender;
    auto bbox = std::make_shared<PdfArray>(std::initializer_list<PdfObjectPtr>{
        MakeInteger(0), MakeReal(f.Scale(f.Hhea.Descender)), MakeReal(1000), MakeReal(f.Scale(f.Hhea.Ascender))});
    auto descriptor = std::make_shared<PdfDictionary>();
    descriptor->Set(PdfName::Type(), MakeName("FontDescriptor"));
    descriptor->Set("FontName", MakeName(GetBaseFontName()));
    descriptor->Set("Flags", MakeInteger(flags));
    descriptor->Set("ItalicAngle", MakeReal(f.Post.ItalicAngle));
    descriptor->Set("Ascent", MakeReal(f.Scale(f.Os2.TypoAscender)));
    descriptor->Set("Descent", MakeReal(f.Scale(f.Os2.TypoDescender)));
    descriptor->Set("CapHeight", MakeReal(f.Scale(capHeight)));
    descriptor->Set("StemV", MakeInteger(80));
    descriptor->Set("FontBBox", bbox);
    descriptor->Set(f.Font.IsCff() ? "FontFile3" : "FontFile2", fontFile);
    return descriptor;
}

PdfDictionaryPtr TrueTypeFontEmbedder::BuildCidFont(const PdfReference& fontDescriptor)
{
    const Impl& f = *impl_;
    auto systemInfo = std::make_shared<PdfDictionary>();
    systemInfo->Set("Registry", PdfLiteralString::FromAscii("Adobe"));
    systemInfo->Set("Ordering", PdfLiteralString::FromAscii("Identity"));
    systemInfo->Set("Supplement", MakeInteger(0));

    // Runs of consecutive glyphs: "first [w w …]" each; the range form is never used.
    auto widths = std::make_shared<PdfArray>();
    const std::vector<int> glyphs = f.UsedGlyphs.Sorted();
    for (std::size_t i = 0; i < glyphs.size();) {
        auto run = std::make_shared<PdfArray>();
        std::size_t j = i;
        do {
            run->Add(MakeInteger(GetAdvanceWidth(glyphs[j])));
            ++j;
        } while (j < glyphs.size() && glyphs[j] == glyphs[j - 1] + 1);
        widths->Add(MakeInteger(glyphs[i]));
        widths->Add(run);
        i = j;
    }

    auto font = std::make_shared<PdfDictionary>();
    font->Set(PdfName::Type(), PdfName::Font());
    font->Set(PdfName::Subtype(), MakeName(f.Font.IsCff() ? "CIDFontType0" : "CIDFontType2"));
    font->Set(PdfName::BaseFont(), MakeName(GetBaseFontName()));
    font->Set("CIDSystemInfo", systemInfo);
    font->Set("FontDescriptor", fontDescriptor);
    font->Set("DW", MakeInteger(1000));
    font->Set("W", widths);
    if (!f.Font.IsCff()) font->Set("CIDToGIDMap", MakeName("Identity"));
    return font;
}

namespace {

void AppendHex4(std::string& out, unsigned value)
{
    char text[8];
    std::snprintf(text, sizeof text, "%04X", value & 0xFFFFu);
    out += text;
}

} // namespace

PdfStreamPtr TrueTypeFontEmbedder::BuildToUnicodeStream()
{
    const Impl& f = *impl_;
    // Each glyph looked up by code point, then each glyph only shaping drew (a joined form, a
    // ligature) with its characters.
    std::vector<std::pair<std::uint16_t, std::u32string>> entries;
    std::unordered_set<std::uint16_t> looked;
    for (const auto& [codePoint, glyph] : f.GlyphCacheEntries) {
        entries.emplace_back(glyph, std::u32string(1, codePoint));
        looked.insert(glyph);
    }
    for (const auto& [glyph, text] : f.ShapedTexts)
        if (!looked.contains(glyph)) entries.emplace_back(glyph, text);
    std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::string cmap = "/CIDInit /ProcSet findresource begin\n"
                       "12 dict begin\n"
                       "begincmap\n"
                       "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
                       "/CMapName /Adobe-Identity-UCS def\n"
                       "/CMapType 2 def\n"
                       "1 begincodespacerange\n"
                       "<0000> <FFFF>\n"
                       "endcodespacerange\n";
    for (std::size_t start = 0; start < entries.size(); start += 100) {
        const std::size_t end = std::min(entries.size(), start + 100);
        cmap += std::to_string(end - start) + " beginbfchar\n";
        for (std::size_t i = start; i < end; ++i) {
            const auto& [glyph, text] = entries[i];
            cmap += '<';
            AppendHex4(cmap, glyph);
            cmap += "> <";
            for (const char32_t codePoint : text) {
                if (codePoint < 0x10000) {
                    AppendHex4(cmap, codePoint);
                } else {
                    const char32_t v = codePoint - 0x10000;
                    AppendHex4(cmap, 0xD800 + (v >> 10));
                    AppendHex4(cmap, 0xDC00 + (v & 0x3FF));
                }
            }
            cmap += ">\n";
        }
        cmap += "endbfchar\n";
    }
    cmap += "endcmap\n"
            "CMapName currentdict /CMap defineresource pop\n"
            "end end\n";
    return std::make_shared<PdfStream>(BytesOf(cmap));
}

PdfDictionaryPtr TrueTypeFontEmbedder::BuildType0Font(const PdfReference& cidFont, const PdfReference& toUnicode)
{
    auto font = std::make_shared<PdfDictionary>();
    font->Set(PdfName::Type(), PdfName::Font());
    font->Set(PdfName::Subtype(), MakeName("Type0"));
    font->Set(PdfName::BaseFont(), MakeName(GetBaseFontName()));
    font->Set(PdfName::Encoding(), MakeName("Identity-H"));
    font->Set("DescendantFonts", std::make_shared<PdfArray>(std::initializer_list<PdfObjectPtr>{cidFont}));
    font->Set("ToUnicode", toUnicode);
    return font;
}

} // namespace vdv::pdf
