/*
 * Paints the triangular aspect table layer by layer: Render picks the points with GridPunten,
 * sizes the cells with Geometrie, indexes the visible aspects by pair, then lays down background,
 * glyph cells, aspect cells, lines and glyphs, each layer over the one before. Row r belongs to
 * point r + 1 and column j to point j, with j ≤ r, so n points need n − 1 rows and as many
 * columns. Nothing is kept between calls; the aspect index holds pointers into the caller's chart
 * data.
 */
#include "rendering/MiniAspectGridRenderer.h"

#include "core/base/Enum.h"
#include "core/calculation/AspectHoeken.h"
#include "core/rendering/KleurTekst.h"
#include "core/rendering/WielVerf.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <map>
#include <string>
#include <utility>

namespace vdv {

namespace {

// The clamp comes before the narrowing to 8 bits, which would otherwise wrap: 300 would turn into
// 44 instead of 255.
constexpr std::uint32_t Alpha(std::uint32_t kleur, int alpha)
{
    return WielVerf::MetAlpha(kleur, static_cast<std::uint8_t>(std::clamp(alpha, 0, 255)));
}

// One text centred on x with its baseline on y; a text that fails is logged and skipped.
void DrawText(const WielContext& context, IWielTekenVlak& vlak, std::string_view tekst, float x, float y, float grootte,
              const WielVerf& verf)
{
    // The font lookup sits inside the try as well, so one symbol that throws costs that symbol and
    // the rest of the grid is still drawn.
    try {
        const WielFont font{context.Lettertypen->TypefaceVoor(tekst), grootte, 1.0f, 0.0f};
        vlak.TekenTekst(tekst, x, y, TekstUitlijning::Midden, font, verf);
    } catch (const std::exception& e) {
        context.Logger->Waarschuwing("MiniGridRenderer.DrawText mislukt voor '" + std::string(tekst) +
                                     "': " + e.what());
    }
}

} // namespace

bool MiniAspectGridRenderer::IsGridPunt(AstroPoint punt) noexcept
{
    // Relies on the numeric values of the enum: 0 to 13 are taken as one block, so renumbering
    // AstroPoint changes which points get a row.
    const int w = static_cast<int>(punt);
    return (w >= 0 && w <= 13) || punt == AstroPoint::Chiron || punt == AstroPoint::ZwarteMaanGemiddeld ||
           punt == AstroPoint::ZwarteMaanWaar || punt == AstroPoint::Ascendant || punt == AstroPoint::Midhemel;
}

std::vector<AstroPoint> MiniAspectGridRenderer::GridPunten(const ChartRenderData& data, const ChartDisplaySettings& s)
{
    std::vector<AstroPoint> punten;
    for (const PuntPositie& p : data.Posities) {
        if (!IsGridPunt(p.Punt)) continue;
        if (!s.IsPuntZichtbaar(p.Punt)) continue;
        // A point listed twice in the positions enters once; a second entry would give it a second
        // row and column.
        if (std::find(punten.begin(), punten.end(), p.Punt) == punten.end()) punten.push_back(p.Punt);
    }
    // Sorting by value makes the layout depend on which points are shown and not on the order of
    // the positions.
    std::sort(punten.begin(), punten.end(),
              [](AstroPoint a, AstroPoint b) { return static_cast<int>(a) < static_cast<int>(b); });
    return punten;
}

MiniAspectGridRenderer::Maten MiniAspectGridRenderer::Geometrie(const WielRechthoek& bounds, std::size_t n,
                                                                float grootte)
{
    Maten m;
    m.n = n;
    // The grid with its header row is s high and wide, 8 inside the corner; 8 more keep it
    // off the far edges. The room of the bounds limits it in both directions; the least
    // size of 220 holds as far as the bounds give room for it, so the whole grid (its last
    // row too) stays inside.
    float ruimte = std::numeric_limits<float>::max();
    // A side of 16 or less sets no limit. If neither side does, the size becomes the larger of
    // `grootte` and 220.
    if (bounds.Breedte() - 16.0f > 0.0f) ruimte = std::min(ruimte, bounds.Breedte() - 16.0f);
    if (bounds.Hoogte() - 16.0f > 0.0f) ruimte = std::min(ruimte, bounds.Hoogte() - 16.0f);
    // With bounds of 200 × 300 the room is 184, so a wanted 260 goes to 184, up to 220 and back to
    // 184. With 400 × 400 a wanted 100 is raised to 220.
    m.s = std::min(std::max(std::min(grootte, ruimte), 220.0f), ruimte);
    // The header column and the n − 1 aspect columns together are n cells wide, hence the division
    // by n. A size of 220 with 10 points gives cells of 22; with 3 points the cap of 60 makes the
    // grid 180 wide, smaller than s.
    m.c = n > 0 ? std::min(m.s / static_cast<float>(n), 60.0f) : 0.0f;
    m.X0 = bounds.Links + 8.0f;
    m.Y0 = bounds.Boven + 8.0f;
    m.X1 = m.X0 + m.c;
    m.Y1 = m.Y0 + m.c;
    return m;
}

float MiniAspectGridRenderer::OrbGewicht(double orb) noexcept
{
    // Orb 3 gives 0.7; orbs up to 1.5 stay at 0.85 and orbs from 7 up at 0.3, so a wide aspect
    // remains visible.
    return std::clamp(1.0f - static_cast<float>(orb) / 10.0f, 0.3f, 0.85f);
}

std::uint32_t MiniAspectGridRenderer::ParseColor(std::string_view hex) noexcept
{
    return KleurTekst::Parse(hex).value_or(0xFF000000u);
}

void MiniAspectGridRenderer::Render(const WielContext& context, IWielTekenVlak& vlak, const WielRechthoek& bounds,
                                    const ChartRenderData& data, const ChartDisplaySettings& s, bool grijstinten)
{
    const std::vector<AstroPoint> punten = GridPunten(data, s);
    // Must come before the subtraction below: the size is unsigned, and an empty list would wrap
    // to a huge row count.
    if (punten.size() < 2) return;
    const Maten g = Geometrie(bounds, punten.size(), s.MiniAspectGridGrootte);
    const std::size_t m = punten.size() - 1;
    const float c = g.c;

    // The first aspect of a pair wins, in both orders.
    std::map<std::pair<AstroPoint, AstroPoint>, const Aspect*> aspecten;
    for (const Aspect& a : data.Aspecten) {
        if (a.IsSpiegelpunt()) continue;
        const bool* zichtbaar = s.AspectVisible.Zoek(a.Type);
        // An aspect type without an entry counts as hidden, unlike a point without one. The
        // filters run before the pair is stored, so a hidden aspect cannot take the place of a
        // visible one.
        if (!zichtbaar || !*zichtbaar) continue;
        // emplace leaves an existing key alone, which is what makes the first aspect win. Storing
        // both orders lets the lookups ignore which point the aspect names first.
        aspecten.emplace(std::make_pair(a.PuntA, a.PuntB), &a);
        aspecten.emplace(std::make_pair(a.PuntB, a.PuntA), &a);
    }
    auto zoek = [&](AstroPoint a, AstroPoint b) -> const Aspect* {
        auto it = aspecten.find({a, b});
        return it == aspecten.end() ? nullptr : it->second;
    };

    const ColorScheme& kleuren = *s.Colors;
    const std::uint32_t achtergrond = grijstinten ? 0xFFFFFFFFu : ParseColor(kleuren.RingBackground);
    const std::uint32_t glyphCel = grijstinten ? 0xFFEBEBEBu : Alpha(ParseColor(kleuren.TextPrimary), 30);
    const std::uint32_t tekst = grijstinten ? 0xFF000000u : ParseColor(kleuren.TextPrimary);
    const std::uint32_t lijnen = grijstinten ? 0xFFB4B4B4u : Alpha(ParseColor(kleuren.RingStroke), 120);
    // Glyphs shrink with the cells down to a floor: cells of 20 give 12 and 11.6, while cells
    // under about 9 keep 5.5 for points and 5 for aspects.
    const float puntGrootte = std::max(c * 0.6f, 5.5f);
    const float aspectGrootte = std::max(c * 0.58f, 5.0f);

    // Neighbouring cells share edges at fractional coordinates; antialiasing there could leave
    // faint seams between the fills.
    WielVerf vlakVerf = WielVerf::Vulling(achtergrond);
    vlakVerf.AntiAlias = false;
    WielVerf lijnVerf = WielVerf::Streek(lijnen, 1.0f);
    lijnVerf.AntiAlias = false;
    auto vul = [&](float l, float b, float r, float o, std::uint32_t kleur) {
        vlakVerf.Kleur = kleur;
        vlak.TekenRechthoek(WielRechthoek{l, b, r, o}, vlakVerf);
    };
    auto lijn = [&](float x1, float y1, float x2, float y2) { vlak.TekenLijn({x1, y1}, {x2, y2}, lijnVerf); };
    auto f = [](std::size_t i) { return static_cast<float>(i); };

    // Background: point 0's header cell, then each row across its header and cells.
    vul(g.X1, g.Y0, g.X1 + c, g.Y1, achtergrond);
    // Row r spans its header and r + 1 cells, which gives the stepped right edge.
    for (std::size_t r = 0; r < m; ++r)
        vul(g.X0, g.Y1 + f(r) * c, g.X1 + f(r + 1) * c, g.Y1 + f(r + 1) * c, achtergrond);
    // Glyph cells: the staircase and the row headers.
    for (std::size_t k = 0; k < m; ++k)
        vul(g.X1 + f(k) * c, g.Y0 + f(k) * c, g.X1 + f(k + 1) * c, g.Y0 + f(k + 1) * c, glyphCel);
    for (std::size_t r = 0; r < m; ++r) vul(g.X0, g.Y1 + f(r) * c, g.X1, g.Y1 + f(r + 1) * c, glyphCel);
    // Aspect cells.
    if (!grijstinten) {
        for (std::size_t r = 0; r < m; ++r) {
            for (std::size_t j = 0; j <= r; ++j) {
                const Aspect* a = zoek(punten[r + 1], punten[j]);
                if (!a) continue;
                // Colours are looked up by the text of the aspect type. A type without an entry
                // becomes grey #888888, while an entry that does not parse becomes black.
                const std::string* hex = kleuren.AspectColors.Zoek(NaamOfGetal(a->Type));
                const std::uint32_t kleur = ParseColor(hex ? std::string_view(*hex) : std::string_view("#888888"));
                // The orb sets the opacity of the fill over the background: orb 3 gives 0.7 × 182,
                // cut to 127, and the range runs from 54 to 154.
                vul(g.X1 + f(j) * c, g.Y1 + f(r) * c, g.X1 + f(j + 1) * c, g.Y1 + f(r + 1) * c,
                    Alpha(kleur, static_cast<int>(OrbGewicht(a->Orb) * 182.0f)));
            }
        }
    }
    // Lines.
    lijn(g.X1, g.Y0, g.X1 + c, g.Y0);
    lijn(g.X1, g.Y1, g.X1 + c, g.Y1);
    for (std::size_t r = 0; r < m; ++r) lijn(g.X0, g.Y1 + f(r + 1) * c, g.X1 + f(r + 1) * c, g.Y1 + f(r + 1) * c);
    lijn(g.X1, g.Y0, g.X1, g.Y1);
    lijn(g.X0, g.Y1, g.X0, g.Y1 + f(m) * c);
    // Column line k starts at the top of its staircase cell and runs to the foot of the grid, so
    // the lines get shorter towards the right.
    for (std::size_t k = 0; k < m; ++k) lijn(g.X1 + f(k) * c, g.Y0 + f(k) * c, g.X1 + f(k) * c, g.Y1 + f(m) * c);
    // Closes each row at its stepped right end; the last row's right edge is not covered by the
    // column lines above.
    for (std::size_t r = 0; r < m; ++r)
        lijn(g.X1 + f(r + 1) * c, g.Y1 + f(r) * c, g.X1 + f(r + 1) * c, g.Y1 + f(r + 1) * c);

    // Glyphs: the staircase, then each row's header and its aspects.
    WielVerf glyph = WielVerf::Vulling(Alpha(tekst, grijstinten ? 200 : 185));
    // The staircase carries every point but the last, which appears as a row header alone; point 0
    // has no row. The baseline lies 0.38 × the glyph size below the cell's middle to centre the
    // symbol by eye: cells of 30 give size 18 and a shift of 6.84.
    for (std::size_t k = 0; k < m; ++k)
        DrawText(context, vlak, context.Lettertypen->SymboolVoor(punten[k]), g.X1 + f(k) * c + c / 2,
                 g.Y0 + f(k) * c + c / 2 + 0.38f * puntGrootte, puntGrootte, glyph);
    WielVerf aspectGlyph = WielVerf::Vulling(tekst);
    for (std::size_t r = 0; r < m; ++r) {
        DrawText(context, vlak, context.Lettertypen->SymboolVoor(punten[r + 1]), g.X0 + c / 2,
                 g.Y1 + f(r) * c + c / 2 + 0.38f * puntGrootte, puntGrootte, glyph);
        for (std::size_t j = 0; j <= r; ++j) {
            const Aspect* a = zoek(punten[r + 1], punten[j]);
            if (!a) continue;
            // In colour the glyph fades along with its cell, orb 3 giving 159; in greyscale it
            // keeps 210 whatever the orb.
            aspectGlyph.Kleur = Alpha(tekst, grijstinten ? 210 : static_cast<int>(OrbGewicht(a->Orb) * 228.0f));
            DrawText(context, vlak, AspectHoeken::AspectSymbool(a->Type), g.X1 + f(j) * c + c / 2,
                     g.Y1 + f(r) * c + c / 2 + 0.38f * aspectGrootte, aspectGrootte, aspectGlyph);
        }
    }
}

} // namespace vdv
