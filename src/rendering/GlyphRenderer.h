#pragma once

// The symbol of a chart point drawn as vector figures on a QPainter, without a glyph
// font: planets, nodes, centaurs, asteroids, Black Moon variants, Priapus, the lots, the
// vertex points, the angles, the midpoints and the caduceus. Every length is a multiple
// of `size` around the centre (x, y); y points down and arc angles grow clockwise.
// Points without a figure get a filled dot. The figures made of text (labels, the vertex,
// the lot letters, the midpoints) are set in the astrology typeface of the font set given.
// Stateless; each call leaves the painter's transformation as it found it.

#include "core/enums/AstroPoint.h"
#include "rendering/WielLettertypen.h"

#include <cstdint>
#include <string_view>

class QPainter;

namespace vdv {

class GlyphRenderer {
public:
    using Figuur = void (*)(QPainter&, float, float, float, std::uint32_t);

    GlyphRenderer() = delete;

    // Draws the point's figure (or the fallback dot) and returns true, for every value.
    static bool TryDraw(QPainter& p, const WielLettertypen& lettertypen, AstroPoint punt, float x, float y, float size,
                        std::uint32_t kleur);

    static void DrawZon(QPainter& p, float x, float y, float size, std::uint32_t kleur);
    static void DrawMaan(QPainter& p, float x, float y, float size, std::uint32_t kleur);
    static void DrawMercurius(QPainter& p, float x, float y, float size, std::uint32_t kleur);
    static void DrawVenus(QPainter& p, float x, float y, float size, std::uint32_t kleur);
    static void DrawMars(QPainter& p, float x, float y, float size, std::uint32_t kleur);
    static void DrawJupiter(QPainter& p, float x, float y, float size, std::uint32_t kleur);
    static void DrawSaturnus(QPainter& p, float x, float y, float size, std::uint32_t kleur);
    static void DrawUranus(QPainter& p, float x, float y, float size, std::uint32_t kleur);
    static void DrawNeptunus(QPainter& p, float x, float y, float size, std::uint32_t kleur);
    static void DrawPluto(QPainter& p, float x, float y, float size, std::uint32_t kleur);
    static void DrawKnoop(QPainter& p, float x, float y, float size, std::uint32_t kleur);
    static void DrawWareKnoop(QPainter& p, float x, float y, float size, std::uint32_t kleur);
    static void DrawZuidknoop(QPainter& p, float x, float y, float size, std::uint32_t kleur);
    static void DrawWareZuidknoop(QPainter& p, float x, float y, float size, std::uint32_t kleur);
    static void DrawChiron(QPainter& p, float x, float y, float size, std::uint32_t kleur);
    static void DrawPholus(QPainter& p, float x, float y, float size, std::uint32_t kleur);
    static void DrawNessus(QPainter& p, float x, float y, float size, std::uint32_t kleur);
    static void DrawLilith(QPainter& p, float x, float y, float size, std::uint32_t kleur);
    static void DrawGecorrigeerdeLilith(QPainter& p, float x, float y, float size, std::uint32_t kleur);
    static void DrawPriapus(QPainter& p, float x, float y, float size, std::uint32_t kleur);
    static void DrawCeres(QPainter& p, float x, float y, float size, std::uint32_t kleur);
    static void DrawPallas(QPainter& p, float x, float y, float size, std::uint32_t kleur);
    static void DrawJuno(QPainter& p, float x, float y, float size, std::uint32_t kleur);
    static void DrawVesta(QPainter& p, float x, float y, float size, std::uint32_t kleur);
    static void DrawHygiea(QPainter& p, float x, float y, float size, std::uint32_t kleur);
    static void DrawEros(QPainter& p, float x, float y, float size, std::uint32_t kleur);
    static void DrawParsFortunae(QPainter& p, float x, float y, float size, std::uint32_t kleur);
    static void DrawNachtPars(QPainter& p, float x, float y, float size, std::uint32_t kleur);

    static void DrawTextLabel(QPainter& p, const WielLettertypen& lettertypen, float x, float y, float size,
                              std::uint32_t kleur, std::string_view tekst);
    static void DrawVertex(QPainter& p, const WielLettertypen& lettertypen, float x, float y, float size,
                           std::uint32_t kleur, std::string_view tekst);
    static void DrawParsFortunaeVariant(QPainter& p, const WielLettertypen& lettertypen, float x, float y, float size,
                                        std::uint32_t kleur, AstroPoint punt);
    static void DrawMidpointLabel(QPainter& p, const WielLettertypen& lettertypen, float x, float y, float size,
                                  std::uint32_t kleur, AstroPoint punt);

    // 28 figures in one row in dark green, each 3·size further right.
    static void DrawAllGlyphsPreview(QPainter& p, float x, float y, float size);
};

} // namespace vdv
