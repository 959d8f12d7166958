#pragma once

// The glyph fonts of the wheel, fixed when the set is made: the astrology font (DejaVu
// Sans), the program's own private-use font ("SternwaldAstro") and Noto Sans Symbols 2
// for the dwarf planets, each possibly absent. Besides the three typefaces the set answers
// which text a point is drawn as and which typeface draws a text; the second answer is
// cached per first character. The set is immutable apart from that cache, which is safe
// for concurrent use (the screen and an export may draw at the same time), so one set may
// be shared by every wheel of a context. GlyphLettertypen loads the fonts into a set.

#include "core/enums/AstroPoint.h"
#include "core/rendering/WielTypeface.h"

#include <atomic>
#include <memory>
#include <shared_mutex>
#include <string>
#include <string_view>
#include <unordered_map>

namespace vdv {

class WielLettertypen {
public:
    // No fonts: every text in the default typeface and every point as its standard glyph.
    WielLettertypen() = default;
    WielLettertypen(std::shared_ptr<const WielTypeface> astro, std::shared_ptr<const WielTypeface> sternwaldAstro,
                    std::shared_ptr<const WielTypeface> notoAstro);
    WielLettertypen(const WielLettertypen&) = delete;
    WielLettertypen& operator=(const WielLettertypen&) = delete;

    const std::shared_ptr<const WielTypeface>& AstroTypeface() const noexcept { return astro_; }
    const std::shared_ptr<const WielTypeface>& SternwaldAstroTypeface() const noexcept { return sternwald_; }
    const std::shared_ptr<const WielTypeface>& NotoAstroTypeface() const noexcept { return noto_; }

    // The glyph text of a point: the private-use character when the program's own font is
    // in the set and has one, else the standard symbol, else the first two letters of the
    // member name (PuntGlyphTabel).
    std::string SymboolVoor(AstroPoint punt) const;
    // The typeface that draws the text's first character (never null while a
    // QGuiApplication runs: the application's default typeface stands in).
    std::shared_ptr<const WielTypeface> TypefaceVoor(std::string_view tekst) const;
    // 0.72 for the Noto typeface (its symbols are set larger), else 1.
    float FontSchaalVoor(const std::shared_ptr<const WielTypeface>& typeface) const;

    // True for the first caller only: the first wheel drawn with the set logs its font.
    bool IsEersteWiel() const noexcept { return !gelogd_.exchange(true); }

private:
    std::shared_ptr<const WielTypeface> LosOp(char32_t teken) const;

    std::shared_ptr<const WielTypeface> astro_, sternwald_, noto_;
    mutable std::shared_mutex slot_;
    mutable std::unordered_map<char32_t, std::shared_ptr<const WielTypeface>> cache_;
    mutable std::atomic<bool> gelogd_{false};
};

} // namespace vdv
