/*
 * Finds an installed font that can show a given code point and returns the bytes of that one face
 * for embedding in a PDF. VoorCodePunt first looks in a memory shared by the whole process;
 * otherwise fontconfig supplies candidates, which are tried in order until one proves usable.
 * Failures are remembered as well as finds, so a font installed later does not change an answer
 * already given.
 */
#include "desktop/export/SysteemLettertypen.h"

#include "pdf/fonts/TrueTypeFontEmbedder.h"
#include "pdf/fonts/cff/CffFont.h"
#include "pdf/fonts/sfnt/SfntCollection.h"
#include "pdf/fonts/sfnt/SfntFont.h"
#include "pdf/fonts/sfnt/Tag.h"

#include <fontconfig/fontconfig.h>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <string>
#include <unordered_map>
#include <utility>

namespace vdv {

namespace {

using BytesPtr = std::shared_ptr<const pdf::PdfBytes>;

// A font file and the index of the face inside it; a file with a single font uses 0.
struct Kandidaat {
    std::string Bestand;
    int Face = 0;
};

// The installed fonts that have the code point, best match first.
std::vector<Kandidaat> Kandidaten(char32_t codePunt)
{
    std::vector<Kandidaat> uit;
    FcConfig* config = FcConfigGetCurrent();
    if (!config) return uit;
    FcPattern* patroon = FcPatternCreate();
    FcCharSet* tekens = FcCharSetCreate();
    FcCharSetAddChar(tekens, static_cast<FcChar32>(codePunt));
    FcPatternAddCharSet(patroon, FC_CHARSET, tekens);
    FcPatternAddBool(patroon, FC_SCALABLE, FcTrue);
    // Both substitutions have to precede FcFontSort, which expects a pattern completed by them.
    FcConfigSubstitute(config, patroon, FcMatchPattern);
    FcDefaultSubstitute(patroon);
    FcResult resultaat = FcResultNoMatch;
    // FcFalse leaves the list untrimmed, so fonts that add no new characters stay in it as
    // fallbacks for when a better match cannot be used.
    if (FcFontSet* lijst = FcFontSort(config, patroon, FcFalse, nullptr, &resultaat)) {
        for (int i = 0; i < lijst->nfont; ++i) {
            FcPattern* font = lijst->fonts[i];
            FcCharSet* heeft = nullptr;
            FcChar8* bestand = nullptr;
            int face = 0;
            // Sorting ranks by closeness and does not guarantee the character, so each font's own
            // set is checked.
            if (FcPatternGetCharSet(font, FC_CHARSET, 0, &heeft) != FcResultMatch ||
                !FcCharSetHasChar(heeft, static_cast<FcChar32>(codePunt)))
                continue;
            if (FcPatternGetString(font, FC_FILE, 0, &bestand) != FcResultMatch) continue;
            FcPatternGetInteger(font, FC_INDEX, 0, &face);
            // The low 16 bits hold the face and the higher ones a named instance of a variable
            // font: 0x20001 gives face 1. The path is copied because the font set that owns it is
            // destroyed below.
            uit.push_back({reinterpret_cast<const char*>(bestand), face & 0xFFFF});
        }
        FcFontSetDestroy(lijst);
    }
    FcCharSetDestroy(tekens);
    FcPatternDestroy(patroon);
    return uit;
}

// One face of the file, when the PDF writer can read it, has a glyph for the code point and
// can subset it; else null.
BytesPtr Lees(const Kandidaat& k, char32_t codePunt)
{
    std::ifstream in(k.Bestand, std::ios::binary);
    if (!in) return nullptr;
    const pdf::PdfBytes bestand((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    try {
        auto bytes = std::make_shared<const pdf::PdfBytes>(pdf::SfntCollection::Face(bestand, k.Face));
        pdf::TrueTypeFontEmbedder proef(bytes, "TT0");
        // Glyph 0 is the "missing character" glyph, so it counts as not found.
        if (proef.GetGlyphId(codePunt) == 0) return nullptr;
        const pdf::SfntFont sfnt = pdf::SfntFont::Parse(*bytes);
        if (sfnt.IsCff() && pdf::CffFont::Parse(sfnt.GetTableData(pdf::Tag("CFF "))).IsCidKeyed()) return nullptr;
        return bytes;
    } catch (const std::exception&) {
        return nullptr; // a file the writer cannot read: the next candidate
    }
}

// The mutex guards both maps. Code points served by the same face share one pointer to its bytes.
struct Geheugen {
    std::mutex slot;
    std::unordered_map<char32_t, BytesPtr> antwoorden;
    std::map<std::pair<std::string, int>, BytesPtr> faces;
};

Geheugen& Gedeeld()
{
    static Geheugen geheugen;
    return geheugen;
}

} // namespace

std::shared_ptr<const pdf::PdfBytes> SysteemLettertypen::VoorCodePunt(char32_t codePunt)
{
    Geheugen& g = Gedeeld();
    // Held during the search and the file reading too, so two threads cannot load the same face
    // twice; other callers wait meanwhile.
    const std::lock_guard slot(g.slot);
    // Tests for the entry and not its value, since a stored null is also an answer.
    if (const auto gevonden = g.antwoorden.find(codePunt); gevonden != g.antwoorden.end()) return gevonden->second;
    static const bool klaar = FcInit() == FcTrue;
    BytesPtr antwoord;
    if (klaar) {
        for (const Kandidaat& k : Kandidaten(codePunt)) {
            const auto sleutel = std::pair(k.Bestand, k.Face);
            if (const auto face = g.faces.find(sleutel); face != g.faces.end()) {
                // A face read before has the same bytes: the document embeds it once.
                pdf::TrueTypeFontEmbedder proef(face->second, "TT0");
                if (proef.GetGlyphId(codePunt) != 0) {
                    antwoord = face->second;
                    break;
                }
                // A face already in memory without this glyph would fail again, so it is not
                // reread.
                continue;
            }
            if ((antwoord = Lees(k, codePunt))) {
                g.faces.emplace(sleutel, antwoord);
                break;
            }
        }
    }
    // Also stores null, when no candidate worked or fontconfig did not start.
    g.antwoorden.emplace(codePunt, antwoord);
    return antwoord;
}

} // namespace vdv
