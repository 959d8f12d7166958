#pragma once

// Small font files made in the tests: an sfnt container from (tag, bytes) tables, the few
// tables the writer reads with chosen values, a format-4 cmap, glyf/loca from glyph bytes,
// and a CFF table with chosen DICTs, charstrings and subroutines. They are written here from
// the OpenType and CFF layouts directly (none of the library's writers is used), so a test
// can hand the readers exactly the bytes a case needs. The real fonts the tests use are the
// wheel's (data/fonts) and TeX Gyre Heros from Debian's fonts-texgyre.

#include "pdf/core/PdfBytes.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vdv::pdf::test {

inline const std::string kDejaVu = std::string(VDV_SOURCE_DIR) + "/data/fonts/DejaVuSansAstro.ttf";
inline const std::string kNoto = std::string(VDV_SOURCE_DIR) + "/data/fonts/NotoSansSymbols2-Regular.ttf";
inline const std::string kSternwald = std::string(VDV_SOURCE_DIR) + "/data/fonts/SternwaldAstro.ttf";
inline const std::string kTexGyreHeros = "/usr/share/texmf/fonts/opentype/public/tex-gyre/texgyreheros-regular.otf";

inline PdfBytes ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return PdfBytes(std::istreambuf_iterator<char>(in), {});
}

// Big-endian appends.
inline void U8(PdfBytes& b, unsigned v)
{
    b.push_back(static_cast<std::uint8_t>(v));
}
inline void U16(PdfBytes& b, unsigned v)
{
    U8(b, v >> 8);
    U8(b, v);
}
inline void U32(PdfBytes& b, std::uint32_t v)
{
    U16(b, v >> 16);
    U16(b, v & 0xFFFF);
}
inline void Put16(PdfBytes& b, std::size_t at, unsigned v)
{
    b[at] = static_cast<std::uint8_t>(v >> 8);
    b[at + 1] = static_cast<std::uint8_t>(v);
}
inline void Append(PdfBytes& b, const PdfBytes& more)
{
    b.insert(b.end(), more.begin(), more.end());
}

// An sfnt file: 12-byte header, 16-byte records in the order given, tables padded to 4.
// Checksums are left 0 (the readers do not check them).
inline PdfBytes Sfnt(std::uint32_t version, const std::vector<std::pair<std::string, PdfBytes>>& tables)
{
    PdfBytes file;
    U32(file, version);
    U16(file, static_cast<unsigned>(tables.size()));
    U16(file, 0);
    U16(file, 0);
    U16(file, 0);
    std::size_t offset = 12 + 16 * tables.size();
    for (const auto& [tag, bytes] : tables) {
        for (const char c : tag) U8(file, static_cast<unsigned char>(c));
        U32(file, 0);
        U32(file, static_cast<std::uint32_t>(offset));
        U32(file, static_cast<std::uint32_t>(bytes.size()));
        offset += (bytes.size() + 3) & ~std::size_t{3};
    }
    for (const auto& [tag, bytes] : tables) {
        Append(file, bytes);
        while (file.size() % 4) U8(file, 0);
    }
    return file;
}

inline PdfBytes HeadTableBytes(unsigned unitsPerEm, unsigned indexToLocFormat = 1)
{
    PdfBytes t(54, 0);
    Put16(t, 0, 1);       // version 1.0
    Put16(t, 12, 0x5F0F); // magic number
    Put16(t, 14, 0x3CF5);
    Put16(t, 18, unitsPerEm);
    Put16(t, 50, indexToLocFormat);
    return t;
}

inline PdfBytes HheaTableBytes(int ascender, int descender, unsigned numberOfHMetrics)
{
    PdfBytes t(36, 0);
    Put16(t, 0, 1);
    Put16(t, 4, static_cast<unsigned>(ascender) & 0xFFFF);
    Put16(t, 6, static_cast<unsigned>(descender) & 0xFFFF);
    Put16(t, 34, numberOfHMetrics);
    return t;
}

inline PdfBytes MaxpTableBytes(unsigned numGlyphs)
{
    PdfBytes t;
    U32(t, 0x00005000);
    U16(t, numGlyphs);
    return t;
}

inline PdfBytes HmtxTableBytes(const std::vector<unsigned>& advances)
{
    PdfBytes t;
    for (const unsigned a : advances) {
        U16(t, a);
        U16(t, 0);
    }
    return t;
}

// An OS/2 table of the given version (78 bytes for version 1, 96 for later ones).
inline PdfBytes Os2TableBytes(unsigned version, int typoAscender, int typoDescender, int capHeight = 0)
{
    PdfBytes t(version > 1 ? 96 : 78, 0);
    Put16(t, 0, version);
    Put16(t, 68, static_cast<unsigned>(typoAscender) & 0xFFFF);
    Put16(t, 70, static_cast<unsigned>(typoDescender) & 0xFFFF);
    if (version > 1) Put16(t, 88, static_cast<unsigned>(capHeight) & 0xFFFF);
    return t;
}

inline PdfBytes PostTableBytes(std::int32_t italicAngleFixed, bool fixedPitch)
{
    PdfBytes t(32, 0);
    Put16(t, 0, 3); // format 3: no glyph names
    t[4] = static_cast<std::uint8_t>(italicAngleFixed >> 24);
    t[5] = static_cast<std::uint8_t>(italicAngleFixed >> 16);
    t[6] = static_cast<std::uint8_t>(italicAngleFixed >> 8);
    t[7] = static_cast<std::uint8_t>(italicAngleFixed);
    t[15] = fixedPitch ? 1 : 0;
    return t;
}

struct NameRecord {
    unsigned Platform, Encoding, Language, NameId;
    std::u16string Text;
};

inline PdfBytes NameTableBytes(const std::vector<NameRecord>& records)
{
    PdfBytes t;
    U16(t, 0);
    U16(t, static_cast<unsigned>(records.size()));
    U16(t, static_cast<unsigned>(6 + 12 * records.size()));
    PdfBytes storage;
    for (const auto& r : records) {
        U16(t, r.Platform);
        U16(t, r.Encoding);
        U16(t, r.Language);
        U16(t, r.NameId);
        U16(t, static_cast<unsigned>(2 * r.Text.size()));
        U16(t, static_cast<unsigned>(storage.size()));
        for (const char16_t c : r.Text) U16(storage, c);
    }
    Append(t, storage);
    return t;
}

inline std::vector<NameRecord> WindowsNames(const std::u16string& family, const std::u16string& postScript)
{
    return {{3, 1, 0x409, 1, family}, {3, 1, 0x409, 6, postScript}};
}

struct Cmap4Segment {
    unsigned Start, End;
    int Delta;
    unsigned RangeOffset = 0;
};

// A format-4 subtable from segments (the closing 0xFFFF segment is the caller's to add) and
// glyph ids for the idRangeOffset ranges, placed after the idRangeOffset array.
inline PdfBytes Cmap4Subtable(const std::vector<Cmap4Segment>& segments, const std::vector<unsigned>& glyphIds = {})
{
    PdfBytes t;
    U16(t, 4);
    U16(t, 0); // length, patched below
    U16(t, 0);
    U16(t, static_cast<unsigned>(2 * segments.size()));
    U16(t, 0);
    U16(t, 0);
    U16(t, 0);
    for (const auto& s : segments) U16(t, s.End);
    U16(t, 0); // reservedPad
    for (const auto& s : segments) U16(t, s.Start);
    for (const auto& s : segments) U16(t, static_cast<unsigned>(s.Delta) & 0xFFFF);
    for (const auto& s : segments) U16(t, s.RangeOffset);
    for (const unsigned g : glyphIds) U16(t, g);
    Put16(t, 2, static_cast<unsigned>(t.size()));
    return t;
}

// A format-4 subtable mapping each code point to its glyph, one segment per code point.
inline PdfBytes Cmap4For(const std::map<unsigned, unsigned>& map)
{
    std::vector<Cmap4Segment> segments;
    for (const auto& [code, glyph] : map) {
        segments.push_back({code, code, static_cast<int>(glyph) - static_cast<int>(code)});
    }
    segments.push_back({0xFFFF, 0xFFFF, 1});
    return Cmap4Subtable(segments);
}

struct CmapRecord {
    unsigned Platform, Encoding;
    PdfBytes Subtable;
};

inline PdfBytes CmapTableBytes(const std::vector<CmapRecord>& records)
{
    PdfBytes t;
    U16(t, 0);
    U16(t, static_cast<unsigned>(records.size()));
    std::size_t offset = 4 + 8 * records.size();
    for (const auto& r : records) {
        U16(t, r.Platform);
        U16(t, r.Encoding);
        U32(t, static_cast<std::uint32_t>(offset));
        offset += r.Subtable.size();
    }
    for (const auto& r : records) Append(t, r.Subtable);
    return t;
}

// glyf and loca from the glyphs' bytes, long or short offsets (short needs even lengths).
inline std::pair<PdfBytes, PdfBytes> GlyfAndLoca(const std::vector<PdfBytes>& glyphs, bool shortLoca = false)
{
    PdfBytes glyf;
    PdfBytes loca;
    for (const auto& g : glyphs) {
        shortLoca ? U16(loca, static_cast<unsigned>(glyf.size() / 2))
                  : U32(loca, static_cast<std::uint32_t>(glyf.size()));
        Append(glyf, g);
    }
    shortLoca ? U16(loca, static_cast<unsigned>(glyf.size() / 2)) : U32(loca, static_cast<std::uint32_t>(glyf.size()));
    return {glyf, loca};
}

// A simple glyph: one contour of `points` on-curve points (contents beyond the header do
// not matter to the subsetter; the bytes are distinct per `seed`).
inline PdfBytes SimpleGlyph(unsigned seed, std::size_t extra = 6)
{
    PdfBytes g;
    U16(g, 1); // one contour
    for (int i = 0; i < 4; ++i) U16(g, seed + static_cast<unsigned>(i));
    for (std::size_t i = 0; i < extra; ++i) U8(g, seed + i);
    return g;
}

struct Component {
    unsigned Glyph;
    std::uint16_t Flags; // MORE_COMPONENTS is set by the builder on all but the last
};

// A composite glyph; each record gets argument and transform bytes as its flags say.
inline PdfBytes CompositeGlyph(const std::vector<Component>& components)
{
    PdfBytes g;
    U16(g, 0xFFFF); // numberOfContours −1
    for (int i = 0; i < 4; ++i) U16(g, 0);
    for (std::size_t i = 0; i < components.size(); ++i) {
        std::uint16_t flags = components[i].Flags;
        if (i + 1 < components.size()) flags |= 0x0020;
        U16(g, flags);
        U16(g, components[i].Glyph);
        const std::size_t args = (flags & 0x0001) ? 4 : 2;
        const std::size_t transform = (flags & 0x0008) ? 2 : (flags & 0x0040) ? 4 : (flags & 0x0080) ? 8 : 0;
        // Filler bytes that would read as glyph 0x0B0B if a walk lost its place.
        for (std::size_t k = 0; k < args + transform; ++k) U8(g, 0x0B);
    }
    if (g.size() % 2) U8(g, 0);
    return g;
}

// A TrueType font with the eight tables the embedder reads and glyf/loca.
struct MiniTrueType {
    unsigned UnitsPerEm = 1000;
    std::vector<unsigned> Advances = {500};
    unsigned NumGlyphs = 1;
    std::map<unsigned, unsigned> Cmap;
    std::vector<PdfBytes> Glyphs; // NumGlyphs entries; empty: every glyph empty
    std::vector<NameRecord> Names = WindowsNames(u"Mini", u"Mini-Regular");
    std::int32_t ItalicAngleFixed = 0;
    bool FixedPitch = false;
    int Ascender = 800, Descender = -200;
    bool ShortLoca = false;
    std::vector<std::pair<std::string, PdfBytes>> ExtraTables;

    PdfBytes Build() const
    {
        std::vector<PdfBytes> glyphs = Glyphs;
        glyphs.resize(NumGlyphs);
        const auto [glyf, loca] = GlyfAndLoca(glyphs, ShortLoca);
        std::vector<std::pair<std::string, PdfBytes>> tables = {
            {"OS/2", Os2TableBytes(2, Ascender, Descender, 700)},
            {"cmap", CmapTableBytes({{3, 1, Cmap4For(Cmap)}})},
            {"glyf", glyf},
            {"head", HeadTableBytes(UnitsPerEm, ShortLoca ? 0 : 1)},
            {"hhea", HheaTableBytes(Ascender, Descender, static_cast<unsigned>(Advances.size()))},
            {"hmtx", HmtxTableBytes(Advances)},
            {"loca", loca},
            {"maxp", MaxpTableBytes(NumGlyphs)},
            {"name", NameTableBytes(Names)},
            {"post", PostTableBytes(ItalicAngleFixed, FixedPitch)},
        };
        for (const auto& extra : ExtraTables) tables.push_back(extra);
        return Sfnt(0x00010000, tables);
    }
};

// ---- CFF -----------------------------------------------------------------------------------

// An INDEX with offSize 4 (or the given one).
inline PdfBytes CffIndex(const std::vector<PdfBytes>& items, unsigned offSize = 4)
{
    PdfBytes b;
    U16(b, static_cast<unsigned>(items.size()));
    if (items.empty()) return b;
    U8(b, offSize);
    std::uint32_t offset = 1;
    const auto put = [&](std::uint32_t v) {
        for (int k = static_cast<int>(offSize) - 1; k >= 0; --k) U8(b, v >> (8 * k));
    };
    put(offset);
    for (const auto& item : items) {
        offset += static_cast<std::uint32_t>(item.size());
        put(offset);
    }
    for (const auto& item : items) Append(b, item);
    return b;
}

// A DICT integer in the five-byte form (fixed size, so offsets can be filled in later).
inline void DictInt32(PdfBytes& b, std::int32_t v)
{
    U8(b, 29);
    U32(b, static_cast<std::uint32_t>(v));
}

// A Type 2 charstring number in the one-byte form (−107 … 107) or the 28 form.
inline void CsNumber(PdfBytes& b, int v)
{
    if (v >= -107 && v <= 107) {
        U8(b, static_cast<unsigned>(v + 139));
    } else {
        U8(b, 28);
        U16(b, static_cast<unsigned>(v) & 0xFFFF);
    }
}

// A CFF table laid out as header, Name, Top DICT, String, Global Subr INDEXes, then the
// CharStrings INDEX, an optional charset and encoding block, and the Private DICT followed
// by its local subroutines. The Top DICT gets CharStrings, charset, Encoding and Private
// operators with five-byte operands in front of `TopDictExtra`.
struct MiniCff {
    std::string Name = "MiniCff";
    std::vector<PdfBytes> CharStrings = {{14}};
    std::vector<PdfBytes> GlobalSubrs;
    std::vector<PdfBytes> LocalSubrs;
    PdfBytes TopDictExtra; // operators placed first in the Top DICT
    PdfBytes PrivateExtra; // operators of the Private DICT besides Subrs
    bool WithPrivate = true;
    PdfBytes Charset;  // custom charset bytes, placed after CharStrings
    PdfBytes Encoding; // custom encoding bytes, placed after the charset
    unsigned MajorVersion = 1;

    PdfBytes Build() const
    {
        PdfBytes header = {static_cast<std::uint8_t>(MajorVersion), 0, 4, 4};
        const PdfBytes nameIndex = CffIndex({PdfBytes(Name.begin(), Name.end())});
        const PdfBytes strings = CffIndex({});
        const PdfBytes globals = CffIndex(GlobalSubrs);
        const PdfBytes charStrings = CffIndex(CharStrings);
        PdfBytes privateDict = PrivateExtra;
        const std::size_t subrsOperand = privateDict.size();
        if (!LocalSubrs.empty()) {
            DictInt32(privateDict, 0);
            U8(privateDict, 19);
        }
        const PdfBytes locals = CffIndex(LocalSubrs);
        const auto topDict = [&](std::int32_t cs, std::int32_t charset, std::int32_t encoding, std::int32_t privSize,
                                 std::int32_t privOffset) {
            PdfBytes d = TopDictExtra;
            DictInt32(d, cs);
            U8(d, 17);
            if (!Charset.empty()) {
                DictInt32(d, charset);
                U8(d, 15);
            }
            if (!Encoding.empty()) {
                DictInt32(d, encoding);
                U8(d, 16);
            }
            if (WithPrivate) {
                DictInt32(d, privSize);
                DictInt32(d, privOffset);
                U8(d, 18);
            }
            return d;
        };
        const std::size_t topSize = CffIndex({topDict(0, 0, 0, 0, 0)}).size();
        const auto charStringsAt =
            static_cast<std::int32_t>(header.size() + nameIndex.size() + topSize + strings.size() + globals.size());
        const auto charsetAt = static_cast<std::int32_t>(charStringsAt + charStrings.size());
        const auto encodingAt = static_cast<std::int32_t>(charsetAt + Charset.size());
        const auto privateAt = static_cast<std::int32_t>(encodingAt + Encoding.size());
        if (!LocalSubrs.empty()) {
            // The Subrs operand: from the start of the Private DICT to the local INDEX.
            const auto operand = static_cast<std::uint32_t>(privateDict.size());
            privateDict[subrsOperand + 1] = static_cast<std::uint8_t>(operand >> 24);
            privateDict[subrsOperand + 2] = static_cast<std::uint8_t>(operand >> 16);
            privateDict[subrsOperand + 3] = static_cast<std::uint8_t>(operand >> 8);
            privateDict[subrsOperand + 4] = static_cast<std::uint8_t>(operand);
        }
        PdfBytes cff = header;
        Append(cff, nameIndex);
        Append(cff, CffIndex({topDict(charStringsAt, charsetAt, encodingAt,
                                      static_cast<std::int32_t>(privateDict.size()), privateAt)}));
        Append(cff, strings);
        Append(cff, globals);
        Append(cff, charStrings);
        Append(cff, Charset);
        Append(cff, Encoding);
        if (WithPrivate) {
            Append(cff, privateDict);
            if (!LocalSubrs.empty()) Append(cff, locals);
        }
        return cff;
    }
};

// An OpenType font around a CFF table, with the other seven tables the embedder reads.
inline PdfBytes MiniOpenType(const PdfBytes& cff, unsigned numGlyphs, const std::map<unsigned, unsigned>& cmap,
                             const std::vector<NameRecord>& names = WindowsNames(u"MiniCff", u"MiniCff-Regular"))
{
    PdfBytes maxp;
    U32(maxp, 0x00005000);
    U16(maxp, numGlyphs);
    return Sfnt(0x4F54544F, {
                                {"CFF ", cff},
                                {"OS/2", Os2TableBytes(2, 750, -250, 700)},
                                {"cmap", CmapTableBytes({{3, 1, Cmap4For(cmap)}})},
                                {"head", HeadTableBytes(1000, 0)},
                                {"hhea", HheaTableBytes(800, -200, 1)},
                                {"hmtx", HmtxTableBytes({600})},
                                {"maxp", maxp},
                                {"name", NameTableBytes(names)},
                                {"post", PostTableBytes(0, false)},
                            });
}

} // namespace vdv::pdf::test
