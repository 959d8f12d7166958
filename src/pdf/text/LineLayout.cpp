#include "pdf/text/LineLayout.h"

#include "pdf/core/PdfErrors.h"

#include <algorithm>
#include <fribidi.h>

namespace vdv::pdf {

namespace {

bool InRange(char32_t c, char32_t from, char32_t to) noexcept
{
    return c >= from && c <= to;
}

// Scripts and characters whose glyphs depend on their neighbours or whose direction is right
// to left; everything else draws one cmap glyph per character.
bool NeedsShaper(char32_t c) noexcept
{
    return InRange(c, 0x0300, 0x036F)       // combining diacritical marks
           || InRange(c, 0x0483, 0x0489)    // Cyrillic combining marks
           || InRange(c, 0x0591, 0x1CFF)    // Hebrew, Arabic, Syriac … the Indic and South-East Asian scripts
           || InRange(c, 0x1DC0, 0x1DFF)    // combining marks supplement
           || InRange(c, 0x200C, 0x200F)    // joiners and direction marks
           || InRange(c, 0x202A, 0x202E)    // direction embeddings and overrides
           || InRange(c, 0x2066, 0x2069)    // direction isolates
           || InRange(c, 0x20D0, 0x20FF)    // combining marks for symbols
           || InRange(c, 0xA800, 0xABFF)    // further Indic and South-East Asian scripts
           || InRange(c, 0xFB1D, 0xFDFF)    // Hebrew and Arabic presentation forms
           || InRange(c, 0xFE00, 0xFE0F)    // variation selectors
           || InRange(c, 0xFE20, 0xFE2F)    // combining half marks
           || InRange(c, 0xFE70, 0xFEFF)    // Arabic presentation forms B
           || InRange(c, 0x10800, 0x10FFF)  // historic right-to-left scripts
           || InRange(c, 0x11000, 0x11FFF)  // historic Indic scripts
           || InRange(c, 0x1E800, 0x1EFFF)  // Mende Kikakui, Adlam, Arabic mathematical letters
           || InRange(c, 0xE0100, 0xE01EF); // variation selectors supplement
}

std::vector<GlyphRun> PlainRuns(std::u32string_view text, std::span<EmbeddedFontHandle* const> fonts)
{
    std::vector<GlyphRun> runs;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (runs.empty() || runs.back().Font != fonts[i]) runs.push_back({fonts[i], {}, 0, i, i, false});
        GlyphRun& run = runs.back();
        auto& embedder = fonts[i]->Embedder();
        const auto glyph = static_cast<std::uint16_t>(embedder.GetGlyphId(text[i]));
        const double width = embedder.GetAdvanceWidth(glyph);
        run.Glyphs.push_back({glyph, width, width, 0, 0});
        run.Width += width;
        run.End = i + 1;
    }
    return runs;
}

// The explicit controls a line may hold open at once. Each raises the embedding level by one
// or two, so at this depth no line reaches the algorithm's limit of 125 levels, where its
// overflow rules begin (and where FriBidi 1.0.8 reads memory it never wrote).
constexpr std::size_t MaxExplicitDepth = 60;

// Makes the explicit embeddings, overrides and isolates that reach FriBidi balanced and no
// deeper than MaxExplicitDepth, whatever the text holds; indices stay those of the text.
// An opener beyond the depth, and the closer that would end it, lose their effect (an
// embedding or a PDF becomes a boundary neutral, which the algorithm drops; an isolate
// initiator or a PDI a neutral, as the algorithm treats an isolate that overflows); so do a
// PDF without an embedding of its isolate to end and a PDI without an isolate. A paragraph
// separator within the line counts as white space (a line is one paragraph). The openers
// still open at the end are closed by closers appended to `types` (their levels are of no
// character of the text).
void BalanceExplicitControls(std::vector<FriBidiCharType>& types, std::vector<FriBidiBracketType>& brackets)
{
    struct Open {
        bool Isolate;
        bool Kept;
    };
    std::vector<Open> open;
    std::size_t kept = 0;
    const std::size_t n = types.size();
    for (std::size_t i = 0; i < n; ++i) {
        FriBidiCharType& type = types[i];
        switch (type) {
        case FRIBIDI_TYPE_LRE:
        case FRIBIDI_TYPE_RLE:
        case FRIBIDI_TYPE_LRO:
        case FRIBIDI_TYPE_RLO:
        case FRIBIDI_TYPE_LRI:
        case FRIBIDI_TYPE_RLI:
        case FRIBIDI_TYPE_FSI: {
            const bool isolate = FRIBIDI_IS_ISOLATE(type);
            const bool keep = kept < MaxExplicitDepth;
            open.push_back({isolate, keep});
            if (keep)
                ++kept;
            else
                type = isolate ? FRIBIDI_TYPE_ON : FRIBIDI_TYPE_BN;
            break;
        }
        case FRIBIDI_TYPE_PDF:
            // Ends the innermost embedding, unless an isolate began after it.
            if (!open.empty() && !open.back().Isolate) {
                if (open.back().Kept)
                    --kept;
                else
                    type = FRIBIDI_TYPE_BN;
                open.pop_back();
            } else {
                type = FRIBIDI_TYPE_BN;
            }
            break;
        case FRIBIDI_TYPE_PDI: {
            // Ends the innermost isolate and every embedding begun inside it.
            const auto isolate = std::find_if(open.rbegin(), open.rend(), [](const Open& o) { return o.Isolate; });
            if (isolate == open.rend()) {
                type = FRIBIDI_TYPE_ON;
                break;
            }
            const bool keep = isolate->Kept;
            while (!open.back().Isolate) {
                if (open.back().Kept) --kept;
                open.pop_back();
            }
            open.pop_back();
            if (keep)
                --kept;
            else
                type = FRIBIDI_TYPE_ON;
            break;
        }
        case FRIBIDI_TYPE_BS:
            type = FRIBIDI_TYPE_WS;
            break;
        default:
            break;
        }
    }
    for (auto o = open.rbegin(); o != open.rend(); ++o) {
        if (!o->Kept) continue;
        types.push_back(o->Isolate ? FRIBIDI_TYPE_PDI : FRIBIDI_TYPE_PDF);
        brackets.push_back(FRIBIDI_NO_BRACKET);
    }
}

} // namespace

bool LineLayout::NeedsShaping(std::u32string_view text) noexcept
{
    for (const char32_t c : text)
        if (NeedsShaper(c)) return true;
    return false;
}

std::vector<GlyphRun> LineLayout::LayOut(std::u32string_view text, std::span<EmbeddedFontHandle* const> fonts)
{
    if (fonts.size() != text.size()) throw ArgumentError("Every character needs its font.", "fonts");
    for (const auto* font : fonts)
        if (!font) throw ArgumentNullError("fonts");
    if (!NeedsShaping(text)) return PlainRuns(text, fonts);

    const auto n = static_cast<FriBidiStrIndex>(text.size());
    const auto* chars = reinterpret_cast<const FriBidiChar*>(text.data());
    std::vector<FriBidiCharType> types(text.size());
    std::vector<FriBidiBracketType> brackets(text.size());
    std::vector<FriBidiStrIndex> map(text.size());
    for (FriBidiStrIndex i = 0; i < n; ++i) map[static_cast<std::size_t>(i)] = i;
    fribidi_get_bidi_types(chars, n, types.data());
    fribidi_get_bracket_types(chars, n, types.data(), brackets.data());
    // What the user typed may nest or leave open explicit controls at will.
    BalanceExplicitControls(types, brackets);
    std::vector<FriBidiLevel> levels(types.size(), 0);
    FriBidiParType direction = FRIBIDI_PAR_ON;
    if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), static_cast<FriBidiStrIndex>(types.size()),
                                            &direction, levels.data()) == 0) {
        std::fill(levels.begin(), levels.end(), FriBidiLevel{0});
    } else if (fribidi_reorder_line(FRIBIDI_FLAGS_DEFAULT & ~FRIBIDI_FLAG_REORDER_NSM, types.data(), n, 0, direction,
                                    levels.data(), nullptr, map.data()) == 0) {
        std::fill(levels.begin(), levels.end(), FriBidiLevel{0});
        for (FriBidiStrIndex i = 0; i < n; ++i) map[static_cast<std::size_t>(i)] = i;
    }

    // The visual order cut into pieces of one level and one font whose characters follow each
    // other in the text (forward at an even level, backward at an odd one); each piece is
    // shaped on its own, with the whole line as the context of its joining.
    std::vector<GlyphRun> runs;
    std::size_t v = 0;
    while (v < text.size()) {
        const auto first = static_cast<std::size_t>(map[v]);
        const FriBidiLevel level = levels[first];
        const bool rtl = (level & 1) != 0;
        EmbeddedFontHandle* font = fonts[first];
        std::size_t w = v + 1;
        while (w < text.size()) {
            const auto next = static_cast<std::size_t>(map[w]);
            const auto previous = static_cast<std::size_t>(map[w - 1]);
            if (levels[next] != level || fonts[next] != font || next != (rtl ? previous - 1 : previous + 1)) break;
            ++w;
        }
        const std::size_t last = static_cast<std::size_t>(map[w - 1]);
        const std::size_t begin = rtl ? last : first;
        const std::size_t end = (rtl ? first : last) + 1;
        GlyphRun run{font, font->Embedder().Shape(text, begin, end - begin, rtl), 0, begin, end, rtl};
        for (const auto& g : run.Glyphs) run.Width += g.Advance;
        runs.push_back(std::move(run));
        v = w;
    }
    return runs;
}

double LineLayout::Width(const std::vector<GlyphRun>& runs) noexcept
{
    double width = 0;
    for (const auto& run : runs) width += run.Width;
    return width;
}

void LineLayout::Draw(PdfCanvas& canvas, const std::vector<GlyphRun>& runs, double size, double x, double y, double a,
                      double b, double c, double d)
{
    double pen = 0;
    for (const auto& run : runs) {
        if (!run.Glyphs.empty()) {
            const double along = pen / 1000.0 * size;
            canvas.BeginText()
                .SetEmbeddedFont(run.Font->ResourceName(), size)
                .SetTextMatrix(a, b, c, d, x + a * along, y + b * along)
                .ShowPositionedGlyphs(run.Glyphs)
                .EndText();
        }
        pen += run.Width;
    }
}

} // namespace vdv::pdf
