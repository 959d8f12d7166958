#pragma once

// The fonts and the text of one printed report. Every text goes out in embedded subset
// fonts: DejaVu Sans (with the astrological glyphs) for plain text, DejaVu Sans Bold for
// names and headings, the program's private-use astrological font and Noto Sans Symbols 2
// for the glyphs the others lack. A slanted line is the plain face under a sheared text
// matrix. So a name such as "Dvořák", a retrograde mark or a sign glyph prints as itself in
// any cell, and no character is turned into "?".
//
// The font files come only from the program's own embedded resources (never from a folder
// on disk). A font that cannot be embedded is logged as a warning
// ("[ParvekPdf] SternwaldAstro.ttf: …") and left out; the others are still used. When no
// embedded font is there at all the text is written in the standard fonts Helvetica and
// Helvetica-Bold (characters outside their encoding then become "?").
//
// Per code point the font is chosen in a fixed order: U+E100 to U+E1FF (the private-use
// range of the astrological font) that font first, then DejaVu, then Noto; every other code
// point the face of the text's role first (bold for bold text), then DejaVu, the
// astrological font and Noto. Only a character that none of the program's fonts has is
// looked up among the fonts installed on the system (Bronnen::Reserve: through fontconfig),
// and the installed font that has it is embedded as a subset too ("王芳" in a name). Runs of
// one font are one text object. A line is laid out by pdf::LineLayout: Arabic and Hebrew
// are joined by their font and drawn right to left, also within a Latin line, in the order of
// the bidirectional algorithm, and the glyphs' text stays in reading order for a reader that
// extracts it. A character that no font has, and ill-formed UTF-8 (also a
// lone surrogate written as UTF-8), are logged and left out, taking no room; the characters
// left out are also handed to the document's OntbrekendeTekens, when one is given, so that
// the screen can say which could not be printed.
//
// One object per document and generation call; not shared between threads.

#include "core/interfaces/ISternwaldLogger.h"
#include "desktop/rapport/OntbrekendeTekens.h"
#include "desktop/rapport/PdfKleur.h"
#include "pdf/canvas/PdfCanvas.h"
#include "pdf/core/PdfBytes.h"
#include "pdf/document/PdfDocument.h"
#include "pdf/fonts/EmbeddedFontHandle.h"
#include "pdf/fonts/PdfFontResource.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

namespace vdv {

class RapportTekst {
public:
    enum class Rol { Gewoon, Vet, Schuin };

    // Where the bytes of the four font files come from: each source gives the file's bytes or
    // throws. The program's sources are its embedded resources, read once per process.
    struct Bronnen {
        using Bron = std::function<std::shared_ptr<const pdf::PdfBytes>()>;
        Bron Astro;  // "SternwaldAstro.ttf"
        Bron DejaVu; // "DejaVuSansAstro.ttf"
        Bron Noto;   // "NotoSansSymbols2-Regular.ttf"
        Bron Vet;    // "DejaVuSans-Bold.ttf"
        // An installed font that has the code point (one face, as a file of its own), or
        // null when none has it; no lookup when empty. The program's looks through fontconfig.
        std::function<std::shared_ptr<const pdf::PdfBytes>(char32_t)> Reserve;
        static const Bronnen& Ingebed();
    };

    // The standard text colour (15, 15, 15).
    static constexpr PdfKleur KleurTekst = PdfKleur::UitBytes(15, 15, 15);

    // Embeds the fonts in the document and registers them on its first page.
    RapportTekst(pdf::PdfDocument& document, const pdf::PdfPage& eerstePagina, ISternwaldLogger& logger,
                 const Bronnen& bronnen = Bronnen::Ingebed(), std::shared_ptr<OntbrekendeTekens> ontbrekend = nullptr);

    // Registers every font that loaded on a page added later.
    void RegistreerOp(const pdf::PdfPage& pagina) const;

    // One line with its baseline at PDF height y, from x; the colour KleurTekst when none
    // is given, at the fill opacity `alpha`. An empty text draws nothing.
    void Teken(pdf::PdfCanvas& canvas, std::string_view tekst, std::optional<PdfKleur> kleur, double x, double y,
               double grootte, Rol rol = Rol::Gewoon, double alpha = 1);
    // The advance width in points of what Teken would draw.
    double Meet(std::string_view tekst, double grootte, Rol rol = Rol::Gewoon);
    // Words (split at spaces) gathered into lines no wider than the width; a word wider than
    // the width stands alone on its line.
    std::vector<std::string> AfbreekRegels(std::string_view tekst, double maximaleBreedte, double grootte,
                                           Rol rol = Rol::Gewoon);

    // The font that has the code point, with its glyph id; (null, 0) when none has it. An
    // installed font found for it joins the document.
    std::pair<pdf::EmbeddedFontHandle*, int> KiesHandle(char32_t codePunt, Rol rol = Rol::Gewoon);
    // The installed fonts taken in so far, in the order they were found.
    const std::vector<pdf::EmbeddedFontHandlePtr>& Reserves() const noexcept { return reserves_; }

    const pdf::EmbeddedFontHandlePtr& Astro() const noexcept { return astro_; }
    const pdf::EmbeddedFontHandlePtr& DejaVu() const noexcept { return dejaVu_; }
    const pdf::EmbeddedFontHandlePtr& Noto() const noexcept { return noto_; }
    const pdf::EmbeddedFontHandlePtr& Vet() const noexcept { return vet_; }
    const pdf::PdfFontResourcePtr& Helvetica() const noexcept { return helvetica_; }
    bool HeeftEmbeddedFont() const noexcept { return astro_ || dejaVu_ || noto_ || vet_; }

private:
    pdf::EmbeddedFontHandlePtr Laad(const Bronnen::Bron& bron, const char* naam, const pdf::PdfPage& pagina);
    const pdf::PdfFontResourcePtr& Standaard(Rol rol) const;

    std::pair<pdf::EmbeddedFontHandle*, int> KiesReserve(char32_t codePunt);
    // The code points of a text that a font has, each with that font; what is left out is
    // logged (and handed to OntbrekendeTekens) when `melden`.
    struct Verdeling {
        std::u32string Tekens;
        std::vector<pdf::EmbeddedFontHandle*> Fonts;
    };
    Verdeling Verdeel(std::string_view tekst, Rol rol, bool melden);

    pdf::PdfDocument& document_;
    ISternwaldLogger& logger_;
    std::function<std::shared_ptr<const pdf::PdfBytes>(char32_t)> reserve_;
    std::shared_ptr<OntbrekendeTekens> ontbrekend_;
    pdf::EmbeddedFontHandlePtr astro_, dejaVu_, noto_, vet_;
    std::vector<pdf::EmbeddedFontHandlePtr> reserves_;
    std::unordered_set<char32_t> zonderReserve_; // asked once, found in no installed font
    pdf::PdfFontResourcePtr helvetica_, helveticaVet_, helveticaSchuin_;
};

} // namespace vdv
