/*
 * Turns UTF-8 text into drawn, measured or wrapped lines for one PDF document. Teken and Meet both
 * go through Verdeel, which decodes with Lees and picks a font per code point with KiesHandle, so
 * a measured width rests on the same font choice as the drawing. The constructor loads the fonts
 * and registers them on the first page; a later page gets them through RegistreerOp. The installed
 * fonts taken in, and the code points for which none was found, build up over the calls. Without
 * any embedded font, drawing and measuring switch to the standard fonts.
 */
#include "desktop/rapport/RapportTekst.h"

#include "core/base/FoutBericht.h"
#include "core/text/Utf8.h"
#include "desktop/rapport/SysteemLettertypen.h"
#include "embedded/DejaVuSansAstro.h"
#include "embedded/DejaVuSansBold.h"
#include "embedded/NotoSansSymbols2.h"
#include "embedded/SternwaldAstro.h"
#include "pdf/fonts/Standard14Metrics.h"
#include "pdf/text/LineLayout.h"

#include <algorithm>
#include <cstdio>
#include <span>

namespace vdv {

namespace {

using BytesPtr = std::shared_ptr<const pdf::PdfBytes>;

BytesPtr AlsBytes(std::span<const unsigned char> bron)
{
    return std::make_shared<const pdf::PdfBytes>(bron.begin(), bron.end());
}

std::string Hex(unsigned waarde)
{
    // Four digits are a minimum, not a limit: 0x41 gives "0041" and 0x1F600 gives "1F600".
    char tekst[16];
    std::snprintf(tekst, sizeof tekst, "%04X", waarde);
    return tekst;
}

bool IsPriveGlyph(char32_t c) noexcept
{
    return c >= 0xE100 && c <= 0xE1FF;
}

// One step through UTF-8: the code point, or none for ill-formed bytes (`surrogaat` then
// holds the unit of a surrogate written as UTF-8, else 0).
struct Stap {
    std::optional<char32_t> CodePunt;
    unsigned Surrogaat = 0;
};

Stap Lees(std::string_view tekst, std::size_t& i)
{
    const std::size_t begin = i;
    const auto b = [&](std::size_t k) { return static_cast<unsigned char>(tekst[k]); };
    // UTF-8 may not encode surrogates, so this form is caught before the general decoder and
    // skipped as one unit of three bytes. ED A0 80 gives 0xD000 | (0x20 << 6) | 0 = 0xD800, and ED
    // BF BF gives 0xDFFF.
    if (b(begin) == 0xED && begin + 2 < tekst.size() && b(begin + 1) >= 0xA0 && b(begin + 1) <= 0xBF &&
        (b(begin + 2) & 0xC0) == 0x80) {
        i = begin + 3;
        return {std::nullopt, 0xD000u | ((b(begin + 1) & 0x3Fu) << 6) | (b(begin + 2) & 0x3Fu)};
    }
    const char32_t c = DecodeerVolgende(tekst, i);
    // The replacement character is a decoding error unless the text itself holds it, so the bytes
    // just read are compared with its own encoding, EF BF BD.
    if (c == VervangingsTeken && tekst.substr(begin, i - begin) != "\xEF\xBF\xBD") return {std::nullopt, 0};
    return {c, 0};
}

} // namespace

const RapportTekst::Bronnen& RapportTekst::Bronnen::Ingebed()
{
    static const Bronnen bronnen{
        [] {
            // A function-local static: the bytes are copied out of the resource at the first call,
            // and later reports share that one buffer.
            static const BytesPtr bytes = AlsBytes(embedded::SternwaldAstro());
            return bytes;
        },
        [] {
            static const BytesPtr bytes = AlsBytes(embedded::DejaVuSansAstro());
            return bytes;
        },
        [] {
            static const BytesPtr bytes = AlsBytes(embedded::NotoSansSymbols2());
            return bytes;
        },
        [] {
            static const BytesPtr bytes = AlsBytes(embedded::DejaVuSansBold());
            return bytes;
        },
        &SysteemLettertypen::VoorCodePunt,
    };
    return bronnen;
}

RapportTekst::RapportTekst(pdf::PdfDocument& document, const pdf::PdfPage& eerstePagina, ISternwaldLogger& logger,
                           const Bronnen& bronnen, std::shared_ptr<OntbrekendeTekens> ontbrekend)
    : document_(document), logger_(logger), reserve_(bronnen.Reserve), ontbrekend_(std::move(ontbrekend))
{
    astro_ = Laad(bronnen.Astro, "SternwaldAstro.ttf", eerstePagina);
    dejaVu_ = Laad(bronnen.DejaVu, "DejaVuSansAstro.ttf", eerstePagina);
    noto_ = Laad(bronnen.Noto, "NotoSansSymbols2-Regular.ttf", eerstePagina);
    vet_ = Laad(bronnen.Vet, "DejaVuSans-Bold.ttf", eerstePagina);
    helvetica_ = document.GetStandardFont(pdf::Standard14::Helvetica);
    // The bold and slanted standard fonts are fetched only when no font could be embedded, so this
    // has to come after the four loads.
    if (!HeeftEmbeddedFont()) {
        helveticaVet_ = document.GetStandardFont(pdf::Standard14::HelveticaBold);
        helveticaSchuin_ = document.GetStandardFont(pdf::Standard14::HelveticaOblique);
    }
}

pdf::EmbeddedFontHandlePtr RapportTekst::Laad(const Bronnen::Bron& bron, const char* naam, const pdf::PdfPage& pagina)
{
    try {
        // Thrown inside the try so that a missing source or an empty file ends like a failed
        // embedding: a warning, a null handle, and the report goes on.
        if (!bron) throw std::runtime_error("geen bron");
        auto bytes = bron();
        if (!bytes || bytes->empty()) throw std::runtime_error("leeg lettertype");
        auto handle = document_.EmbedFont(std::move(bytes));
        document_.AddPageFont(pagina, *handle);
        return handle;
    } catch (...) {
        logger_.Waarschuwing(std::string("[ParvekPdf] ") + naam + ": " + FoutBericht(std::current_exception()));
        return nullptr;
    }
}

void RapportTekst::RegistreerOp(const pdf::PdfPage& pagina) const
{
    for (const auto* h : {&astro_, &dejaVu_, &noto_, &vet_})
        if (*h) document_.AddPageFont(pagina, **h);
    for (const auto& h : reserves_) document_.AddPageFont(pagina, *h);
}

std::pair<pdf::EmbeddedFontHandle*, int> RapportTekst::KiesReserve(char32_t codePunt)
{
    // Fonts already taken in are asked first, so further characters of the same script need no new
    // system lookup and tend to share one font.
    for (const auto& h : reserves_)
        if (const int glyph = h->Embedder().GetGlyphId(codePunt); glyph != 0) return {h.get(), glyph};
    if (!reserve_ || zonderReserve_.contains(codePunt)) return {nullptr, 0};
    try {
        if (auto bytes = reserve_(codePunt)) {
            auto handle = document_.EmbedFont(std::move(bytes));
            if (const int glyph = handle->Embedder().GetGlyphId(codePunt); glyph != 0) {
                // Keeps a handle from being listed twice, should the document return one that is
                // already there.
                if (std::find(reserves_.begin(), reserves_.end(), handle) == reserves_.end())
                    reserves_.push_back(handle);
                return {handle.get(), glyph};
            }
        }
    } catch (...) {
        logger_.Waarschuwing("[ParvekPdf] Geïnstalleerd lettertype voor U+" + Hex(static_cast<unsigned>(codePunt)) +
                             " niet bruikbaar: " + FoutBericht(std::current_exception()));
    }
    // Reached when no font was offered, when the offered one lacks the glyph and when it could not
    // be used; the code point is then not looked up again for this document.
    zonderReserve_.insert(codePunt);
    return {nullptr, 0};
}

// The returned pointer does not own the font: the members of this object keep it alive.
std::pair<pdf::EmbeddedFontHandle*, int> RapportTekst::KiesHandle(char32_t codePunt, Rol rol)
{
    const pdf::EmbeddedFontHandlePtr* volgorde[4];
    int n = 0;
    if (IsPriveGlyph(codePunt)) {
        // The role plays no part for a private-use glyph: bold text takes it from the same fonts
        // as plain text.
        volgorde[n++] = &astro_;
        volgorde[n++] = &dejaVu_;
        volgorde[n++] = &noto_;
    } else {
        if (rol == Rol::Vet) volgorde[n++] = &vet_;
        volgorde[n++] = &dejaVu_;
        volgorde[n++] = &astro_;
        volgorde[n++] = &noto_;
    }
    for (int i = 0; i < n; ++i) {
        const auto& h = *volgorde[i];
        if (!h) continue;
        const int glyph = h->Embedder().GetGlyphId(codePunt);
        // Glyph 0 is a font's "missing glyph" entry, so it counts as not found and the next font
        // is tried.
        if (glyph != 0) return {h.get(), glyph};
    }
    // Only the program's fonts are asked for a private-use glyph: an installed font's glyph at
    // that code point is another one.
    if (IsPriveGlyph(codePunt) || !HeeftEmbeddedFont()) return {nullptr, 0};
    return KiesReserve(codePunt);
}

const pdf::PdfFontResourcePtr& RapportTekst::Standaard(Rol rol) const
{
    // Falls back to plain Helvetica when the styled font was not fetched, so the result is usable
    // for every role.
    if (rol == Rol::Vet && helveticaVet_) return helveticaVet_;
    if (rol == Rol::Schuin && helveticaSchuin_) return helveticaSchuin_;
    return helvetica_;
}

RapportTekst::Verdeling RapportTekst::Verdeel(std::string_view tekst, Rol rol, bool melden)
{
    Verdeling verdeling;
    std::size_t i = 0;
    while (i < tekst.size()) {
        const std::size_t begin = i;
        const Stap stap = Lees(tekst, i);
        if (!stap.CodePunt) {
            // Meet passes false for `melden`: a line that is measured first and then drawn reports
            // its left-out characters once, at the drawing.
            if (!melden) continue;
            if (stap.Surrogaat != 0)
                logger_.Waarschuwing("[ParvekPdf] Losse surrogaat U+" + Hex(stap.Surrogaat) +
                                     " overgeslagen (misvormde UTF-16)");
            else
                logger_.Waarschuwing("[ParvekPdf] Ongeldige UTF-8 op byte " + std::to_string(begin) + " overgeslagen");
            continue;
        }
        const auto [handle, glyph] = KiesHandle(*stap.CodePunt, rol);
        if (!handle) {
            if (!melden) continue;
            logger_.Waarschuwing("[ParvekPdf] Geen glyph voor U+" + Hex(static_cast<unsigned>(*stap.CodePunt)) +
                                 " in de embedded fonts \u2014 teken weggelaten uit de PDF");
            if (ontbrekend_) ontbrekend_->Voeg(*stap.CodePunt);
            continue;
        }
        // The two lists grow together, so entry n of Fonts belongs to entry n of Tekens; a skipped
        // character enters neither.
        verdeling.Tekens.push_back(*stap.CodePunt);
        verdeling.Fonts.push_back(handle);
    }
    return verdeling;
}

void RapportTekst::Teken(pdf::PdfCanvas& canvas, std::string_view tekst, std::optional<PdfKleur> kleur, double x,
                         double y, double grootte, Rol rol, double alpha)
{
    if (tekst.empty()) return;
    const PdfKleur k = kleur.value_or(KleurTekst);
    // Colour and opacity are set on every call, so a line does not inherit those of the line
    // before it.
    canvas.SetFillRgb(k.R, k.G, k.B).SetFillAlpha(alpha);
    // A slanted line leans by about 12 degrees, as an oblique face does.
    const double schuin = rol == Rol::Schuin ? 0.21 : 0.0;
    if (!HeeftEmbeddedFont()) {
        canvas.BeginText().SetFont(Standaard(rol), grootte).SetTextMatrix(1, 0, schuin, 1, x, y).ShowText(tekst);
        canvas.EndText();
        return;
    }
    const Verdeling verdeling = Verdeel(tekst, rol, true);
    const auto runs = pdf::LineLayout::LayOut(verdeling.Tekens, verdeling.Fonts);
    // An installed font taken in on this page, or a font first drawn here.
    for (const auto& run : runs) document_.AddPageFont(canvas.Page(), *run.Font);
    pdf::LineLayout::Draw(canvas, runs, grootte, x, y, 1, 0, schuin, 1);
}

double RapportTekst::Meet(std::string_view tekst, double grootte, Rol rol)
{
    if (tekst.empty()) return 0;
    if (!HeeftEmbeddedFont()) return pdf::Standard14Metrics::MeasureText(Standaard(rol)->Font(), tekst, grootte);
    // Measuring is not free of effects: KiesHandle may embed an installed font in the document
    // here, before any page has it registered.
    const Verdeling verdeling = Verdeel(tekst, rol, false);
    // The layout's width is in thousandths of the font size: 2500 at size 10 is 25 points.
    return pdf::LineLayout::Width(pdf::LineLayout::LayOut(verdeling.Tekens, verdeling.Fonts)) / 1000.0 * grootte;
}

std::vector<std::string> RapportTekst::AfbreekRegels(std::string_view tekst, double maximaleBreedte, double grootte,
                                                     Rol rol)
{
    std::vector<std::string> regels;
    std::string regel;
    std::size_t i = 0;
    // At i equal to the size the word is empty and skipped; after the last word i is size + 1 and
    // the loop ends. An empty text thus gives no lines.
    while (i <= tekst.size()) {
        const std::size_t spatie = std::min(tekst.find(' ', i), tekst.size());
        const std::string_view woord = tekst.substr(i, spatie - i);
        i = spatie + 1;
        // Leading, trailing and repeated spaces give empty words and vanish, so "a  b" comes out
        // as "a b".
        if (woord.empty()) continue;
        std::string kandidaat = regel.empty() ? std::string(woord) : regel + " " + std::string(woord);
        // The whole candidate line is measured, not the sum of its words. With a maximum of 50,
        // "aa" at 20 and "aa bb" at 45 fit, "aa bb cc" at 70 does not: "aa bb" is stored and "cc"
        // starts the next line. A first word is taken unmeasured, or a too wide one would push out
        // an empty line.
        if (!regel.empty() && Meet(kandidaat, grootte, rol) > maximaleBreedte) {
            regels.push_back(std::move(regel));
            kandidaat = std::string(woord);
        }
        regel = std::move(kandidaat);
    }
    // The loop stores a line only when the next word overflows it, so the last one is still
    // pending here.
    if (!regel.empty()) regels.push_back(std::move(regel));
    return regels;
}

} // namespace vdv
