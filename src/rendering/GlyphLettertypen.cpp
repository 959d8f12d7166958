/*
 * Turns font bytes into typefaces and puts three of them into one font set. LaadIngebedde takes
 * the bytes from headers compiled in, LaadUitMap from files in a folder; both pass them to the
 * three loaders in the same order, so the log lines come in that order too. A loader has two
 * failure paths: no bytes at all becomes an IoFout in MaakTypeface, while bytes that give no
 * typeface come back as null and lead to a warning. The astrology loader then tries a system
 * family, the other two return null.
 */
#include "rendering/GlyphLettertypen.h"

#include "core/base/Fouten.h"
#include "rendering/QtTypeface.h"

#include <QString>
#include <exception>
#include <fstream>
#include <iterator>
#include <vector>

#if __has_include("embedded/DejaVuSansAstro.h")
#include "embedded/DejaVuSansAstro.h"
// Set when the font header is found at compile time, so the program also builds without it;
// LaadIngebedde then leaves that source empty.
#define VDV_HEEFT_ASTRO_FONT 1
#endif
#if __has_include("embedded/SternwaldAstro.h")
#include "embedded/SternwaldAstro.h"
#define VDV_HEEFT_STERNWALD_FONT 1
#endif
#if __has_include("embedded/NotoSansSymbols2.h")
#include "embedded/NotoSansSymbols2.h"
#define VDV_HEEFT_NOTO_FONT 1
#endif

namespace vdv {

namespace {

// Missing bytes throw, unreadable bytes may give null, so callers need both the catch and the null
// test. With Blijvend the typeface reads the caller's memory in place, which must then stay valid
// as long as the typeface.
std::shared_ptr<const QtTypeface> MaakTypeface(const GlyphLettertypen::Bron& bron, const char* naam,
                                               GlyphLettertypen::Bytes bytes)
{
    if (!bron) throw IoFout(std::string("Ingebedde bron niet gevonden: Assets/") + naam);
    return bytes == GlyphLettertypen::Bytes::Blijvend ? QtTypeface::UitVasteData(*bron) : QtTypeface::UitData(*bron);
}

// Dereferences the typeface, so call it after the null test.
std::string Succes(const char* prefix, const QtTypeface& t)
{
    return prefix + t.Familienaam() + ", glyphs=" + std::to_string(t.GlyphAantal());
}

// Makes a view, not a copy. The size is a number of elements taken as a number of bytes, which
// holds for one-byte elements. The result is never nullopt, even for an empty span.
template <class Span> GlyphLettertypen::Bron AlsBron(Span s)
{
    return std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(s.data()), s.size());
}

} // namespace

const char* GlyphLettertypen::SysteemTerugval()
{
#ifdef _WIN32
    return "Segoe UI Symbol";
#else
    return "DejaVu Sans";
#endif
}

std::shared_ptr<const WielTypeface> GlyphLettertypen::LaadAstroFont(const Bron& bron, ISternwaldLogger& logger,
                                                                    Bytes bytes)
{
    try {
        if (auto t = MaakTypeface(bron, "DejaVuSansAstro.ttf", bytes)) {
            logger.Info(Succes("AstroFont geladen: ", *t));
            return t;
        }
        logger.Waarschuwing("AstroFont: SKTypeface.FromData gaf null terug - probeer Segoe UI Symbol");
        // Still inside the try: if this lookup throws, the handler below logs it and tries the
        // family a second time.
        if (auto s = QtTypeface::UitFamilie(SysteemTerugval())) {
            logger.Info("Segoe UI Symbol als fallback: " + std::to_string(s->GlyphAantal()) + " glyphs");
            return s;
        }
    } catch (...) {
        // current_exception has a value while the handler runs, so the logger is called here and
        // not after the catch.
        logger.Fout("AstroFont laden mislukt", std::current_exception());
        try {
            if (auto s = QtTypeface::UitFamilie(SysteemTerugval())) {
                logger.Info("Segoe UI Symbol fallback: " + std::to_string(s->GlyphAantal()) + " glyphs");
                return s;
            }
        } catch (const std::exception& e) {
            logger.Waarschuwing(std::string("Fallback font ook mislukt: ") + e.what());
        }
    }
    return nullptr;
}

std::shared_ptr<const WielTypeface> GlyphLettertypen::LaadSternwaldAstroFont(const Bron& bron, ISternwaldLogger& logger,
                                                                             Bytes bytes)
{
    try {
        if (auto t = MaakTypeface(bron, "SternwaldAstro.ttf", bytes)) {
            logger.Info(Succes("SternwaldAstroFont geladen: ", *t));
            return t;
        }
        logger.Waarschuwing("SternwaldAstroFont: SKTypeface.FromData gaf null — fallback op standaardsymbolen");
    } catch (const std::exception& e) {
        logger.Waarschuwing(
            std::string("SternwaldAstro.ttf niet gevonden of niet laadbaar — fallback op standaardsymbolen: ") +
            e.what());
    }
    return nullptr;
}

std::shared_ptr<const WielTypeface> GlyphLettertypen::LaadNotoAstroFont(const Bron& bron, ISternwaldLogger& logger,
                                                                        Bytes bytes)
{
    try {
        if (auto t = MaakTypeface(bron, "NotoSansSymbols2-Regular.ttf", bytes)) {
            logger.Info(Succes("NotoAstroFont geladen: ", *t));
            return t;
        }
        logger.Waarschuwing("NotoAstroFont: SKTypeface.FromData gaf null terug");
    } catch (const std::exception& e) {
        logger.Waarschuwing(std::string("NotoSansSymbols2 laden mislukt — dwergplaneten vallen terug op OS-font: ") +
                            e.what());
    }
    return nullptr;
}

std::shared_ptr<const WielLettertypen> GlyphLettertypen::LaadIngebedde(ISternwaldLogger& logger)
{
    // These start as nullopt. A font without its header stays that way and makes its loader log
    // the missing source.
    Bron astro, sternwald, noto;
#ifdef VDV_HEEFT_ASTRO_FONT
    astro = AlsBron(embedded::DejaVuSansAstro());
#endif
#ifdef VDV_HEEFT_STERNWALD_FONT
    sternwald = AlsBron(embedded::SternwaldAstro());
#endif
#ifdef VDV_HEEFT_NOTO_FONT
    noto = AlsBron(embedded::NotoSansSymbols2());
#endif
    // They live in the program: read in place, not copied.
    auto a = LaadAstroFont(astro, logger, Bytes::Blijvend);
    auto s = LaadSternwaldAstroFont(sternwald, logger, Bytes::Blijvend);
    auto n = LaadNotoAstroFont(noto, logger, Bytes::Blijvend);
    return std::make_shared<const WielLettertypen>(std::move(a), std::move(s), std::move(n));
}

std::shared_ptr<const WielLettertypen> GlyphLettertypen::LaadUitMap(const std::string& map, ISternwaldLogger& logger)
{
    // The result points into the buffer passed in, so that buffer must outlive the loader call. A
    // file that cannot be opened gives nullopt; an empty file gives an empty span, which does
    // reach QtTypeface.
    auto lees = [&](const char* naam, std::vector<std::uint8_t>& buffer) -> Bron {
        std::ifstream in(map + "/" + naam, std::ios::binary);
        if (!in) return std::nullopt;
        buffer.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        return std::span<const std::uint8_t>(buffer);
    };
    // One buffer per font, alive until the return. The loaders run with the default Tijdelijk, so
    // the typefaces do not depend on these vectors afterwards.
    std::vector<std::uint8_t> a, s, n;
    auto astro = LaadAstroFont(lees("DejaVuSansAstro.ttf", a), logger);
    auto sternwald = LaadSternwaldAstroFont(lees("SternwaldAstro.ttf", s), logger);
    auto noto = LaadNotoAstroFont(lees("NotoSansSymbols2-Regular.ttf", n), logger);
    return std::make_shared<const WielLettertypen>(std::move(astro), std::move(sternwald), std::move(noto));
}

} // namespace vdv
