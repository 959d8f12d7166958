/*
 * Draws the compact positions table in one pass over a wheel drawing surface. Teken paints
 * background, frame and title, takes the filtered and sorted rows from Rijen, and measures their
 * glyphs to place the columns before drawing row after row until the height is used up. The
 * degrees from FormatDms and the sign glyph both come from the same GraadDelen split, so they
 * round alike, while BepaalHuis works on the longitude as given. Nothing is kept between calls:
 * colours come from the settings and typefaces from the context.
 */
#include "rendering/PlaneetpositiesRenderer.h"

#include "core/calculation/HuisPlaatsing.h"
#include "core/rendering/KleurTekst.h"
#include "core/rendering/WielVerf.h"
#include "core/utilities/GraadDelen.h"
#include "rendering/ChartRenderer.h"
#include "rendering/DiagramTekst.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace vdv {

std::vector<PuntPositie> PlaneetpositiesRenderer::Rijen(std::span<const PuntPositie> posities,
                                                        const ChartDisplaySettings& s)
{
    std::vector<PuntPositie> rijen;
    for (const PuntPositie& p : posities) {
        // Null means there is no entry to obey, so a point is dropped just for an entry that holds
        // false.
        const bool* zichtbaar = s.PlanetVisible.empty() ? nullptr : s.PlanetVisible.Zoek(p.Punt);
        if (zichtbaar && !*zichtbaar) continue;
        rijen.push_back(p);
    }
    // Stable, so positions with the same point value keep the order they came in.
    std::stable_sort(rijen.begin(), rijen.end(), [](const PuntPositie& a, const PuntPositie& b) {
        return static_cast<int>(a.Punt) < static_cast<int>(b.Punt);
    });
    return rijen;
}

int PlaneetpositiesRenderer::BepaalHuis(double lengte, std::span<const HuisCusp> huizen)
{
    // Has to come before the fallback below: min_element of an empty span returns its end, which
    // may not be dereferenced. Teken draws no house for 0.
    if (huizen.empty()) return 0;
    if (const auto huis = HuisPlaatsing::HuisVan(huizen, lengte)) return *huis;
    // No span holds it: the lowest house number, as before.
    return std::min_element(huizen.begin(), huizen.end(),
                            [](const HuisCusp& a, const HuisCusp& b) { return a.Huis < b.Huis; })
        ->Huis;
}

std::string PlaneetpositiesRenderer::FormatDms(double lengte)
{
    // A longitude of 45.5 lies 15.5 into its sign and gives 15°30'00". One that cannot be split
    // falls back to default parts, so the row is still drawn.
    const LengteDelen d = GraadDelen::VanLengte(lengte).value_or(LengteDelen{});
    char tekst[48];
    std::snprintf(tekst, sizeof tekst, "%02d\u00B0%02d'%02d\"", d.Graden, d.Minuten, d.Seconden);
    return tekst;
}

std::uint32_t PlaneetpositiesRenderer::Parse(std::string_view hex) noexcept
{
    return KleurTekst::Parse(hex).value_or(0xFF808080u);
}

void PlaneetpositiesRenderer::Teken(const WielContext& context, IWielTekenVlak& vlak, float breedte, float hoogte,
                                    std::span<const PuntPositie> posities, std::span<const HuisCusp> huizen,
                                    const ChartDisplaySettings& s, std::string_view titel, std::string_view huisWoord)
{
    if (posities.empty()) return;
    const ColorScheme& c = *s.Colors;
    const std::uint32_t tekst = Parse(c.TextPrimary);
    const std::uint32_t zacht = WielVerf::MetAlpha(tekst, 160);
    const std::uint32_t dun = WielVerf::MetAlpha(Parse(c.RingStroke), 80);

    WielVerf vulling = WielVerf::Vulling(WielVerf::MetAlpha(Parse(c.RingBackground), 225));
    vulling.AntiAlias = false;
    vlak.TekenRechthoek(WielRechthoek{0, 0, breedte, hoogte}, vulling);
    // Half a pixel inwards, so that with whole sizes the 1-wide stroke covers one row of pixels
    // instead of spreading over two.
    vlak.TekenRechthoek(WielRechthoek{0.5f, 0.5f, breedte - 0.5f, hoogte - 0.5f},
                        WielVerf::Streek(WielVerf::MetAlpha(Parse(c.RingStroke), 150), 1.0f));

    const auto& klein = context.Lettertypen->AstroTypeface(); // null: the surface's default
    vlak.TekenTekst(titel, 5.0f, 12.0f, TekstUitlijning::Links, WielFont{klein, 7.0f, 1.0f, 0.0f},
                    WielVerf::Vulling(zacht));
    vlak.TekenLijn({5.0f, 14.0f}, {breedte - 5.0f, 14.0f}, WielVerf::Streek(dun, 0.4f));

    auto glyphFont = [&](std::string_view glyph) {
        return WielFont{context.Lettertypen->TypefaceVoor(glyph), 9.0f, 1.0f, 0.0f};
    };
    const std::vector<PuntPositie> rijen = Rijen(posities, s);
    // Width of the glyph column: the widest glyph, at least 12, plus a gap of 4. With glyphs up to
    // 10.5 wide it is 16, which puts the degrees at 21, the sign at 73 and the house at 89. Rows
    // that will not fit are measured too, so the columns stay put when the height changes.
    float G = 12.0f;
    for (const PuntPositie& p : rijen) {
        const std::string glyph = context.Lettertypen->SymboolVoor(p.Punt);
        if (!glyph.empty()) G = std::max(G, vlak.MeetTekst(glyph, glyphFont(glyph)));
    }
    G += 4.0f;

    const WielFont positieFont{klein, 7.5f, 1.0f, 0.0f};
    const WielFont huisFont{klein, 7.0f, 1.0f, 0.0f};
    const std::string prefix = std::string(huisWoord) + " ";
    const WielVerf tekstVerf = WielVerf::Vulling(tekst);
    float y = 19.0f;
    for (const PuntPositie& p : rijen) {
        // At a height of 100 rows start at 19, 32, 45, 58 and 71; the next, at 84, would end at
        // 97, past 95.
        if (y + 13.0f > hoogte - 5.0f) break;
        const float basis = y + 10.01f;
        const std::string glyph = context.Lettertypen->SymboolVoor(p.Punt);
        if (!glyph.empty())
            DiagramTekst::TekenVet(vlak, glyph, 5.0f, basis, TekstUitlijning::Links, glyphFont(glyph), tekstVerf);
        vlak.TekenTekst(FormatDms(p.Longitude), G + 5.0f, basis, TekstUitlijning::Links, positieFont, tekstVerf);
        // The sign of the rounded longitude, as the degrees beside it.
        const LengteDelen delen = GraadDelen::VanLengte(p.Longitude).value_or(LengteDelen{});
        const std::string tekenGlyph = ChartRenderer::TekenSymbool(static_cast<int>(delen.Teken));
        DiagramTekst::TekenVet(vlak, tekenGlyph, G + 5.0f + 52.0f, basis, TekstUitlijning::Links, glyphFont(tekenGlyph),
                               tekstVerf);
        if (!huizen.empty()) {
            // Uses the unrounded longitude: 29.99999 reads 00°00'00" in the next sign, yet does
            // not reach a cusp at 30.
            if (const int huis = BepaalHuis(p.Longitude, huizen); huis > 0)
                vlak.TekenTekst(prefix + std::to_string(huis), G + 5.0f + 52.0f + 14.0f + 2.0f, basis,
                                TekstUitlijning::Links, huisFont, WielVerf::Vulling(zacht));
        }
        y += 13.0f;
    }
}

} // namespace vdv
