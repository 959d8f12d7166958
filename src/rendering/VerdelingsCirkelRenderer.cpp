/*
 * Draws from back to front: the background, the heading, the circle line, then per layout the axes
 * and the sector blocks over them. One measuring step fixes the centre and radius that lines and
 * blocks are placed by. Each block is laid out by fixed pixel offsets around its own centre and
 * does not scale with the circle. Within a block the points are split into symbols, which fill a
 * grid, and names, which share one line under it.
 */
#include "rendering/VerdelingsCirkelRenderer.h"

#include "core/rendering/WielVerf.h"
#include "core/text/Utf8.h"
#include "rendering/DiagramTekst.h"

#include <algorithm>
#include <vector>

namespace vdv {

namespace {

WielFont Standaard(float grootte)
{
    return WielFont{nullptr, grootte, 1.0f, 0.0f};
}

// Division rounded up, for a of zero or more and b above zero: 9 glyphs in rows of 4 give (9 + 3)
// / 4 = 3 rows.
int Omhoog(int a, int b)
{
    return (a + b - 1) / b;
}

void TekenSector(const WielContext& context, IWielTekenVlak& vlak, float x, float y, const VerdelingsSector& sector)
{
    using R = VerdelingsCirkelRenderer;
    DiagramTekst::TekenVet(vlak, sector.Label, x, y - 38.0f, TekstUitlijning::Midden, Standaard(12.0f),
                           WielVerf::Vulling(R::LabelKleur));
    const std::size_t n = sector.Punten.size();
    // An empty sector gets a dash in place of its points and still shows its count, 0.
    if (n == 0) {
        vlak.TekenTekst("\u2014", x, y - 4.0f, TekstUitlijning::Midden, Standaard(10.0f),
                        WielVerf::Vulling(R::AantalKleur));
    } else {
        // Each group keeps the order of the sector's points. The grid is sized by the symbols
        // alone, so names never take a cell.
        std::vector<std::string> glyphs, namen;
        for (AstroPoint p : sector.Punten) {
            std::string t = context.Lettertypen->SymboolVoor(p);
            (R::IsGlyph(t) ? glyphs : namen).push_back(std::move(t));
        }
        const R::GlyphRaster raster = R::RasterVoor(static_cast<int>(glyphs.size()));
        // Without symbols the raster has zero columns, so this test also guards the division and
        // modulo by Kolommen below.
        if (!glyphs.empty()) {
            // Cells lie 16 apart and the grid is centred on x: four columns start 24 to its left.
            // A last row that is not full fills from the left and is not centred: of five glyphs
            // the fifth stands under the first.
            const float x0 = x - static_cast<float>(raster.Kolommen - 1) * 16.0f * 0.5f;
            const float y0 = y - static_cast<float>(raster.Rijen - 1) * 16.0f * 0.5f - 8.0f;
            for (std::size_t j = 0; j < glyphs.size(); ++j) {
                const int rij = static_cast<int>(j) / raster.Kolommen;
                const int kolom = static_cast<int>(j) % raster.Kolommen;
                auto typeface = context.Lettertypen->TypefaceVoor(glyphs[j]);
                vlak.TekenTekst(glyphs[j], x0 + static_cast<float>(kolom) * 16.0f,
                                y0 + static_cast<float>(rij) * 16.0f + 5.0f, TekstUitlijning::Midden,
                                WielFont{typeface, 14.0f * context.Lettertypen->FontSchaalVoor(typeface), 1.0f, 0.0f},
                                WielVerf::Vulling(R::GlyphKleur));
            }
        }
        if (!namen.empty()) {
            std::string samen;
            for (const std::string& naam : namen) samen += (samen.empty() ? "" : " \u00B7 ") + naam;
            // The last row is drawn at half the grid height below y, less 8 for the upward shift,
            // plus 5: that is the -3 here, and the names go 12 below it. With two rows the last
            // row is at y + 5 and the names at y + 17. A change to the offsets of the grid must be
            // carried over here.
            const float yNamen =
                glyphs.empty() ? y + 2.0f : y + static_cast<float>(raster.Rijen - 1) * 16.0f * 0.5f - 3.0f + 12.0f;
            vlak.TekenTekst(samen, x, yNamen, TekstUitlijning::Midden, Standaard(9.0f),
                            WielVerf::Vulling(R::GlyphKleur));
        }
    }
    vlak.TekenTekst(std::to_string(n), x, y + 34.0f, TekstUitlijning::Midden, Standaard(11.0f),
                    WielVerf::Vulling(R::AantalKleur));
}

} // namespace

VerdelingsCirkelRenderer::Cirkel VerdelingsCirkelRenderer::Meet(float breedte, float hoogte,
                                                                std::string_view kop) noexcept
{
    Cirkel c;
    c.cx = breedte * 0.5f;
    c.kopMarge = kop.empty() ? 0.0f : 28.0f;
    c.cy = c.kopMarge + (hoogte - c.kopMarge) * 0.5f;
    // Beside the circle stay 24 pixels for the axis labels ("ASC" right of the left edge, "DSC").
    c.r = std::min(std::min(breedte, hoogte - c.kopMarge) * 0.5f * 0.88f, breedte * 0.5f - 24.0f);
    return c;
}

// Three rows fit the block: the last is drawn at y + 13, names at y + 25 and the count at y + 34.
// So 17 glyphs go from 4 columns (5 rows) through 5 (4 rows) to 6 (3 rows). Above 24 glyphs the
// columns stop at 8 and the rows grow.
VerdelingsCirkelRenderer::GlyphRaster VerdelingsCirkelRenderer::RasterVoor(int glyphs) noexcept
{
    if (glyphs < 1) return {};
    GlyphRaster g{4, Omhoog(glyphs, 4)};
    while (g.Rijen > 3 && g.Kolommen < 8) {
        ++g.Kolommen;
        g.Rijen = Omhoog(glyphs, g.Kolommen);
    }
    return g;
}

// The limit of two UTF-16 units leaves room for a symbol that needs a surrogate pair; the code
// point count then rejects two-letter names, which pass the first test. A symbol followed by a
// variation selector is two code points and so counts as a name.
bool VerdelingsCirkelRenderer::IsGlyph(std::string_view tekst)
{
    return !tekst.empty() && Utf16Lengte(tekst) <= 2 && DecodeerUtf8(tekst).size() == 1;
}

void VerdelingsCirkelRenderer::Teken(const WielContext& context, IWielTekenVlak& vlak, float breedte, float hoogte,
                                     std::span<const VerdelingsSector> sectoren, int layout, std::string_view kop)
{
    if (breedte < 10.0f || hoogte < 10.0f || sectoren.empty()) return;
    vlak.TekenRechthoek(WielRechthoek{0, 0, breedte, hoogte}, WielVerf::Vulling(Achtergrond));
    const Cirkel c = Meet(breedte, hoogte, kop);
    if (!kop.empty())
        vlak.TekenTekst(kop, c.cx, 18.0f, TekstUitlijning::Midden, Standaard(14.0f), WielVerf::Vulling(KopKleur));
    vlak.TekenCirkel(c.cx, c.cy, c.r, WielVerf::Streek(CirkelKleur, 1.5f));
    const WielVerf as = WielVerf::Streek(AsKleur, 1.0f);
    const float k = 0.55f * c.r;
    // A list shorter than the layout leaves the remaining parts blank, without even a dash or a
    // count; entries beyond the layout's parts are not read.
    auto sector = [&](std::size_t i, float x, float y) {
        if (i < sectoren.size()) TekenSector(context, vlak, x, y, sectoren[i]);
    };
    switch (layout) {
    case 0: {
        vlak.TekenLijn({c.cx - c.r, c.cy}, {c.cx + c.r, c.cy}, as);
        vlak.TekenLijn({c.cx, c.cy - c.r}, {c.cx, c.cy + c.r}, as);
        // A quadrant's block (caption 38 above, count 34 below its centre) stands on the
        // centre of the largest circle the quarter holds, r / (1 + √2) from both axes, so
        // that caption and count stay inside the circle line and off the axes.
        const float kq = c.r / (1.0f + 1.41421356f);
        sector(0, c.cx - kq, c.cy + kq);
        sector(1, c.cx + kq, c.cy + kq);
        sector(2, c.cx + kq, c.cy - kq);
        sector(3, c.cx - kq, c.cy - kq);
        const WielFont vet = Standaard(10.0f);
        const WielVerf label = WielVerf::Vulling(LabelKleur);
        DiagramTekst::TekenVet(vlak, "ASC", c.cx - c.r - 2.0f, c.cy + 4.0f, TekstUitlijning::Rechts, vet, label);
        DiagramTekst::TekenVet(vlak, "DSC", c.cx + c.r + 2.0f, c.cy + 4.0f, TekstUitlijning::Links, vet, label);
        DiagramTekst::TekenVet(vlak, "MC", c.cx, c.cy - c.r - 4.0f, TekstUitlijning::Midden, vet, label);
        DiagramTekst::TekenVet(vlak, "IC", c.cx, c.cy + c.r + 12.0f, TekstUitlijning::Midden, vet, label);
        break;
    }
    case 1:
        vlak.TekenLijn({c.cx, c.cy - c.r}, {c.cx, c.cy + c.r}, as);
        sector(0, c.cx - k, c.cy);
        sector(1, c.cx + k, c.cy);
        break;
    case 2:
        vlak.TekenLijn({c.cx - c.r, c.cy}, {c.cx + c.r, c.cy}, as);
        sector(0, c.cx, c.cy - k);
        sector(1, c.cx, c.cy + k);
        break;
    // An unknown layout keeps the background, heading and circle but gets no axes or blocks.
    default:
        break;
    }
}

} // namespace vdv
