/*
 * Chooses the text for a point and the typeface for a text, and the two choices depend on each
 * other: a private-use character is handed out only when the font that draws it is in the set.
 * Typefaces are looked up in the cache first and resolved on a miss.
 */
#include "rendering/WielLettertypen.h"

#include "core/base/Enum.h"
#include "core/calculation/PuntGlyphTabel.h"
#include "core/text/Utf8.h"
#include "rendering/QtTypeface.h"

#include <algorithm>
#include <mutex>

namespace vdv {

WielLettertypen::WielLettertypen(std::shared_ptr<const WielTypeface> astro,
                                 std::shared_ptr<const WielTypeface> sternwaldAstro,
                                 std::shared_ptr<const WielTypeface> notoAstro)
    : astro_(std::move(astro)), sternwald_(std::move(sternwaldAstro)), noto_(std::move(notoAstro))
{
    cache_.reserve(31);
}

std::string WielLettertypen::SymboolVoor(AstroPoint punt) const
{
    if (const PuntGlyph* g = ZoekPuntGlyph(punt)) {
        if (sternwald_ && !g->EigenTeken.empty()) return std::string(g->EigenTeken);
        if (!g->Wiel.empty()) return std::string(g->Wiel);
    }
    const std::string naam = NaamOfGetal(punt);
    return naam.substr(0, std::min<std::size_t>(2, naam.size()));
}

std::shared_ptr<const WielTypeface> WielLettertypen::LosOp(char32_t teken) const
{
    // Private-use characters skip the glyph checks and the system search, as their meaning is
    // particular to a font.
    if (teken >= 0xE100 && teken <= 0xE1FF) {
        if (sternwald_) return sternwald_;
        if (astro_) return astro_;
        return QtTypeface::Standaard();
    }
    if (astro_ && astro_->HeeftGlyph(teken)) return astro_;
    if (noto_ && noto_->HeeftGlyph(teken)) return noto_;
    if (auto systeem = QtTypeface::VoorTeken(teken)) return systeem;
    return QtTypeface::Standaard();
}

// The first character decides for the whole text.
std::shared_ptr<const WielTypeface> WielLettertypen::TypefaceVoor(std::string_view tekst) const
{
    if (tekst.empty()) {
        if (astro_) return astro_;
        return QtTypeface::Standaard();
    }
    std::size_t pos = 0;
    const char32_t eerste = DecodeerVolgende(tekst, pos);
    {
        // This lock must be released before the exclusive one below: a shared_mutex cannot be
        // upgraded, and a thread holding both would block itself.
        std::shared_lock lezen(slot_);
        if (auto it = cache_.find(eerste); it != cache_.end()) return it->second;
    }
    // Resolved outside the lock: two threads may both resolve a character, and the first
    // one stored stays.
    auto typeface = LosOp(eerste);
    std::unique_lock schrijven(slot_);
    return cache_.emplace(eerste, std::move(typeface)).first->second;
}

// Compares by pointer, so only the set's own Noto object is scaled, not another instance of the
// same font.
float WielLettertypen::FontSchaalVoor(const std::shared_ptr<const WielTypeface>& typeface) const
{
    return typeface && noto_ && typeface == noto_ ? 0.72f : 1.0f;
}

} // namespace vdv
