/*
 * Draws the symbol of an astrological point with QPainter, as strokes and fills around a centre.
 * TryDraw picks the figure for a point; figures made of letters go through Tekst and need the font
 * set, the others are pure geometry. A figure makes a Fig, which turns figure units (centre 0,0, y
 * downward, 1 = size) into painter coordinates and restores the painter when it goes out of scope.
 * Streek must be called before the first stroke of a Fig, because it sets the pen that lines,
 * rings and arcs use; fills need just the colour. No state is kept between calls.
 */
#include "rendering/GlyphRenderer.h"

#include "core/calculation/PointCatalog.h"
#include "core/calculation/PuntGlyphTabel.h"
#include "core/text/Unicode.h"
#include "core/text/Utf8.h"
#include "rendering/TekstHulp.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <string>
#include <vector>

namespace vdv {

namespace {

constexpr float K = 0.7071f; // the figures' diagonal factor, exactly this value

// One figure: its centre, scale and colour, and the drawing primitives in figure units.
// The painter's state is saved on entry and restored on exit.
class Fig {
public:
    // Save and restore must stay paired, so that antialiasing and later changes do not leak into
    // the caller's drawing.
    Fig(QPainter& p, float x, float y, float s, std::uint32_t kleur) : p_(p), x_(x), y_(y), s_(s), kleur_(kleur)
    {
        p_.save();
        p_.setRenderHint(QPainter::Antialiasing, true);
    }
    ~Fig() { p_.restore(); }
    // A copy would restore the painter a second time for one save.
    Fig(const Fig&) = delete;
    Fig& operator=(const Fig&) = delete;

    // Negative b is up. With centre (100, 100) and size 20, Pt(0.18, -0.68) is (103.6, 86.4).
    QPointF Pt(float a, float b) const { return QPointF(x_ + a * s_, y_ + b * s_); }
    QRectF Ovaal(float cx, float cy, float rx, float ry) const
    {
        return QRectF(Pt(cx - rx, cy - ry), Pt(cx + rx, cy + ry));
    }

    // A stroke paint of width w·size; cap round unless butt, join miter unless round.
    void Streek(float w, bool rondeHoek = false, bool platEinde = false)
    {
        // fromRgba keeps the alpha of the colour; the plain QColor constructor for such a value
        // would drop it.
        QPen pen(QColor::fromRgba(kleur_));
        // The width scales with the figure: 0.10 at size 20 is a pen of 2.
        pen.setWidthF(w * s_);
        pen.setCapStyle(platEinde ? Qt::FlatCap : Qt::RoundCap);
        pen.setJoinStyle(rondeHoek ? Qt::RoundJoin : Qt::MiterJoin);
        pen.setMiterLimit(4.0);
        pen_ = pen;
    }

    void Lijn(float a1, float b1, float a2, float b2) { p_.strokePath(LijnPad(a1, b1, a2, b2), pen_); }
    void Cirkel(float cx, float cy, float r)
    {
        QPainterPath pad;
        VoegCirkelToe(pad, cx, cy, r, r);
        p_.strokePath(pad, pen_);
    }
    void Schijf(float cx, float cy, float r)
    {
        QPainterPath pad;
        VoegCirkelToe(pad, cx, cy, r, r);
        p_.fillPath(pad, QColor::fromRgba(kleur_));
    }
    // Arc of a circle: start and sweep in clockwise degrees (Qt's run the other way).
    void Boog(float cx, float cy, float r, float start, float sweep)
    {
        // Degrees run clockwise from the right end: 90 is the bottom, 180 the left, 270 the top.
        // Both angles are negated for Qt. A negative sweep runs anticlockwise.
        QPainterPath pad;
        const QRectF o = Ovaal(cx, cy, r, r);
        // Without this move, arcTo would first draw a line from the path's origin to the start of
        // the arc.
        pad.arcMoveTo(o, -start);
        pad.arcTo(o, -start, -sweep);
        p_.strokePath(pad, pen_);
    }
    void StreekPad(const QPainterPath& pad) { p_.strokePath(pad, pen_); }
    void VulPad(const QPainterPath& pad) { p_.fillPath(pad, QColor::fromRgba(kleur_)); }

    // A full ellipse added clockwise on screen, starting at 0°.
    void VoegCirkelToe(QPainterPath& pad, float cx, float cy, float rx, float ry) const
    {
        // Starts a subpath of its own, so several circles can share one path. The direction
        // matters to callers that fill with the winding rule.
        const QRectF o = Ovaal(cx, cy, rx, ry);
        pad.arcMoveTo(o, 0);
        pad.arcTo(o, 0, -360);
        pad.closeSubpath();
    }

    QPainter& Painter() { return p_; }
    float X() const { return x_; }
    float Y() const { return y_; }
    float S() const { return s_; }
    std::uint32_t Kleur() const { return kleur_; }

private:
    QPainterPath LijnPad(float a1, float b1, float a2, float b2) const
    {
        QPainterPath pad;
        pad.moveTo(Pt(a1, b1));
        pad.lineTo(Pt(a2, b2));
        return pad;
    }

    QPainter& p_;
    float x_, y_, s_;
    std::uint32_t kleur_;
    // Until Streek is called this is Qt's default pen, black and 1 wide, whatever colour the
    // figure has.
    QPen pen_;
};

// The text is centred on x; y is passed on as the baseline, which callers place a bit under the
// middle of the figure.
void Tekst(QPainter& p, const WielLettertypen& l, std::string_view tekst, float x, float y, float grootte,
           std::uint32_t kleur)
{
    TekstHulp::DrawTextCentered(p, l, tekst, x, y, grootte, WielVerf::Vulling(kleur));
}

} // namespace

void GlyphRenderer::DrawZon(QPainter& p, float x, float y, float size, std::uint32_t kleur)
{
    Fig f(p, x, y, size, kleur);
    f.Streek(0.12f);
    f.Cirkel(0, 0, 0.78f);
    f.Schijf(0, 0, 0.18f);
}

void GlyphRenderer::DrawMaan(QPainter& p, float x, float y, float size, std::uint32_t kleur)
{
    Fig f(p, x, y, size, kleur);
    QPainterPath pad;
    // Odd-even leaves the overlap of the two circles empty. The small one ends at 0.30 + 0.50 =
    // 0.80, just where the large one ends, so the crescent's tips meet at the right and it is 0.60
    // thick at the left. Both circles run clockwise, so the winding rule would fill the whole
    // disc.
    pad.setFillRule(Qt::OddEvenFill);
    f.VoegCirkelToe(pad, 0, 0, 0.80f, 0.80f);
    f.VoegCirkelToe(pad, 0.30f, 0, 0.50f, 0.50f);
    f.VulPad(pad);
}

void GlyphRenderer::DrawMercurius(QPainter& p, float x, float y, float size, std::uint32_t kleur)
{
    Fig f(p, x, y, size, kleur);
    f.Streek(0.10f, true);
    // Horns: the lower half of a circle sitting on the body, a cup open upward.
    QPainterPath horens;
    // The oval's lowest point is -0.36, which is also the top of the body (-0.08 - 0.28), so the
    // horns touch it.
    const QRectF o(f.Pt(-0.22f, -0.80f), f.Pt(0.22f, -0.36f));
    horens.arcMoveTo(o, -180);
    horens.arcTo(o, -180, 180);
    f.StreekPad(horens);
    f.Cirkel(0, -0.08f, 0.28f);
    // Starts at the bottom of the body: -0.08 + 0.28 = 0.20. Moving the body means moving this
    // line and the horns as well.
    f.Lijn(0, 0.20f, 0, 0.62f);
    f.Lijn(-0.26f, 0.62f, 0.26f, 0.62f);
}

void GlyphRenderer::DrawVenus(QPainter& p, float x, float y, float size, std::uint32_t kleur)
{
    Fig f(p, x, y, size, kleur);
    f.Streek(0.11f);
    f.Cirkel(0, -0.14f, 0.36f);
    // The stem leaves the ring at -0.14 + 0.36 = 0.22 and is 0.48 long; the bar crosses it at 52%
    // of that length.
    f.Lijn(0, 0.22f, 0, 0.70f);
    f.Lijn(-0.26f, 0.4696f, 0.26f, 0.4696f);
}

void GlyphRenderer::DrawMars(QPainter& p, float x, float y, float size, std::uint32_t kleur)
{
    Fig f(p, x, y, size, kleur);
    f.Streek(0.11f);
    f.Cirkel(-0.08f, 0.10f, 0.36f);
    // The point on the ring at 45° up and right, about (0.175, -0.155). The shaft runs on in the
    // same direction for 0.48, to about (0.514, -0.494), where both barbs start.
    const float px = -0.08f + 0.36f * K, py = 0.10f - 0.36f * K;
    const float tx = px + 0.48f * K, ty = py - 0.48f * K;
    f.Lijn(px, py, tx, ty);
    f.Lijn(tx, ty, tx, ty + 0.22f);
    f.Lijn(tx, ty, tx - 0.22f, ty);
}

void GlyphRenderer::DrawJupiter(QPainter& p, float x, float y, float size, std::uint32_t kleur)
{
    Fig f(p, x, y, size, kleur);
    f.Streek(0.11f, true);
    f.Lijn(0.18f, -0.68f, 0.18f, 0.55f);
    f.Lijn(-0.52f, 0.08f, 0.26f, 0.08f);
    QPainterPath pad;
    pad.moveTo(f.Pt(0.18f, -0.68f));
    // The control point is the corner above the bar's left end, so the curve leaves the stem's top
    // horizontally and reaches the bar vertically.
    pad.quadTo(f.Pt(-0.52f, -0.68f), f.Pt(-0.52f, 0.08f));
    f.StreekPad(pad);
}

void GlyphRenderer::DrawSaturnus(QPainter& p, float x, float y, float size, std::uint32_t kleur)
{
    Fig f(p, x, y, size, kleur);
    f.Streek(0.10f);
    f.Lijn(-0.02f, -0.60f, -0.02f, 0.55f);
    // A quarter circle from the left end to the top. Its left end, 0.32 - 0.34 = -0.02, is the top
    // of the stem, so the two join.
    f.Boog(0.32f, -0.60f, 0.34f, 180, 90);
    f.Lijn(-0.40f, 0.18f, 0.06f, 0.18f);
    f.Lijn(-0.40f, 0.18f, -0.40f, 0.36f);
}

void GlyphRenderer::DrawUranus(QPainter& p, float x, float y, float size, std::uint32_t kleur)
{
    Fig f(p, x, y, size, kleur);
    f.Streek(0.10f);
    f.Lijn(-0.55f, -0.65f, -0.55f, 0.65f);
    f.Lijn(0.55f, -0.65f, 0.55f, 0.65f);
    // The crossbar is in two pieces that stop at the ring's radius of 0.20, which keeps the inside
    // free for the dot.
    f.Lijn(-0.55f, 0, -0.20f, 0);
    f.Lijn(0.20f, 0, 0.55f, 0);
    f.Cirkel(0, 0, 0.20f);
    f.Schijf(0, 0, 0.06f);
}

void GlyphRenderer::DrawNeptunus(QPainter& p, float x, float y, float size, std::uint32_t kleur)
{
    Fig f(p, x, y, size, kleur);
    f.Streek(0.10f, true);
    f.Lijn(0, 0.08f, 0, 0.65f);
    f.Lijn(-0.20f, 0.65f, 0.20f, 0.65f);
    f.Lijn(0, 0.08f, 0, -0.52f);
    f.Lijn(-0.50f, 0.08f, 0.50f, 0.08f);
    // One curve mirrored by the sign: the right one runs from the bar's end (0.50, 0.08) inward
    // and up to (0.175, -0.32), the left one is its mirror image.
    for (float kant : {-1.0f, 1.0f}) {
        QPainterPath pad;
        pad.moveTo(f.Pt(kant * 0.50f, 0.08f));
        pad.quadTo(f.Pt(kant * 0.40f, -0.12f), f.Pt(kant * 0.175f, -0.32f));
        f.StreekPad(pad);
    }
}

void GlyphRenderer::DrawPluto(QPainter& p, float x, float y, float size, std::uint32_t kleur)
{
    Fig f(p, x, y, size, kleur);
    f.Streek(0.10f);
    f.Cirkel(0, -0.50f, 0.22f);
    // Half a circle from the right end through the bottom to the left: a cup open upward, its
    // lowest point at 0.29. The stem passes through it from the bottom of the ring, -0.50 + 0.22 =
    // -0.28.
    f.Boog(0, -0.05f, 0.34f, 0, 180);
    f.Lijn(0, -0.28f, 0, 0.55f);
    f.Lijn(-0.22f, 0.55f, 0.22f, 0.55f);
}

void GlyphRenderer::DrawKnoop(QPainter& p, float x, float y, float size, std::uint32_t kleur)
{
    Fig f(p, x, y, size, kleur);
    f.Streek(0.10f);
    // The upper half of a circle, its top at -0.72. The legs go down from its ends to 0.09, the
    // top of the small rings (0.20 - 0.11).
    f.Boog(0, -0.12f, 0.60f, 180, 180);
    f.Lijn(-0.60f, -0.12f, -0.60f, 0.09f);
    f.Lijn(0.60f, -0.12f, 0.60f, 0.09f);
    f.Cirkel(-0.60f, 0.20f, 0.11f);
    f.Cirkel(0.60f, 0.20f, 0.11f);
}

void GlyphRenderer::DrawWareKnoop(QPainter& p, float x, float y, float size, std::uint32_t kleur)
{
    // Same figure with two bars below it, so a change to DrawKnoop shows here too. That call has
    // already restored the painter and its pen is gone, hence the new Fig and Streek.
    DrawKnoop(p, x, y, size, kleur);
    Fig f(p, x, y, size, kleur);
    f.Streek(0.10f);
    f.Lijn(-0.22f, 0.54f, 0.22f, 0.54f);
    f.Lijn(-0.22f, 0.68f, 0.22f, 0.68f);
}

void GlyphRenderer::DrawZuidknoop(QPainter& p, float x, float y, float size, std::uint32_t kleur)
{
    Fig f(p, x, y, size, kleur);
    f.Streek(0.10f);
    // DrawKnoop mirrored top to bottom: the heights change sign and the arc becomes the lower
    // half. Keep the two in step when a measure changes.
    f.Boog(0, 0.12f, 0.60f, 0, 180);
    f.Lijn(-0.60f, 0.12f, -0.60f, -0.09f);
    f.Lijn(0.60f, 0.12f, 0.60f, -0.09f);
    f.Cirkel(-0.60f, -0.20f, 0.11f);
    f.Cirkel(0.60f, -0.20f, 0.11f);
}

void GlyphRenderer::DrawWareZuidknoop(QPainter& p, float x, float y, float size, std::uint32_t kleur)
{
    DrawZuidknoop(p, x, y, size, kleur);
    Fig f(p, x, y, size, kleur);
    f.Streek(0.10f);
    // The bars go above the rings here, since this figure is open at the top.
    f.Lijn(-0.22f, -0.54f, 0.22f, -0.54f);
    f.Lijn(-0.22f, -0.68f, 0.22f, -0.68f);
}

void GlyphRenderer::DrawChiron(QPainter& p, float x, float y, float size, std::uint32_t kleur)
{
    Fig f(p, x, y, size, kleur);
    f.Streek(0.10f);
    f.Cirkel(-0.24f, -0.40f, 0.24f);
    // The stem starts at the bottom of the ring, -0.40 + 0.24 = -0.16. Both arms leave it at the
    // same point, (-0.24, 0.08), and form a K.
    f.Lijn(-0.24f, -0.16f, -0.24f, 0.62f);
    f.Lijn(-0.24f, 0.08f, 0.52f, -0.62f);
    f.Lijn(-0.24f, 0.08f, 0.52f, 0.52f);
}

void GlyphRenderer::DrawPholus(QPainter& p, float x, float y, float size, std::uint32_t kleur)
{
    Fig f(p, x, y, size, kleur);
    f.Streek(0.10f, true);
    f.Cirkel(0, 0.126f, 0.42f);
    // From the top of the ring, 0.126 - 0.42 = -0.294, up to -1.094. That is beyond one size from
    // the centre, so this figure needs more room above it than the others.
    f.Lijn(0, -0.294f, 0, -1.094f);
    // A half circle bulging to the right, from (0.40, -1.094) to (0.40, -0.294): the same height
    // as the stem, starting 0.40 beside it.
    f.Boog(0.40f, -0.694f, 0.40f, -90, 180);
}

void GlyphRenderer::DrawNessus(QPainter& p, float x, float y, float size, std::uint32_t kleur)
{
    Fig f(p, x, y, size, kleur);
    f.Streek(0.10f, true);
    f.Cirkel(0, 0.10f, 0.40f);
    // An N standing on the ring, its feet level with the ring's top (0.10 - 0.40 = -0.30). At x =
    // ±0.14 the ring lies slightly lower, a gap that the stroke widths cover.
    f.Lijn(-0.14f, -0.30f, -0.14f, -0.80f);
    f.Lijn(-0.14f, -0.80f, 0.14f, -0.30f);
    f.Lijn(0.14f, -0.80f, 0.14f, -0.30f);
}

void GlyphRenderer::DrawLilith(QPainter& p, float x, float y, float size, std::uint32_t kleur)
{
    Fig f(p, x, y, size, kleur);
    f.Streek(0.10f);
    f.Cirkel(0, 0.25f, 0.30f);
    // An arch over the ring, its top at -0.28 - 0.34 = -0.62. The short line below starts at the
    // ring's top and points inward.
    f.Boog(0, -0.28f, 0.34f, 180, 180);
    f.Lijn(0, -0.05f, 0, 0.06f);
}

void GlyphRenderer::DrawGecorrigeerdeLilith(QPainter& p, float x, float y, float size, std::uint32_t kleur)
{
    // The bars must stay above the arch of DrawLilith, which ends at -0.62.
    DrawLilith(p, x, y, size, kleur);
    Fig f(p, x, y, size, kleur);
    f.Streek(0.10f);
    f.Lijn(-0.18f, -0.77f, 0.18f, -0.77f);
    f.Lijn(-0.18f, -0.91f, 0.18f, -0.91f);
}

void GlyphRenderer::DrawPriapus(QPainter& p, float x, float y, float size, std::uint32_t kleur)
{
    Fig f(p, x, y, size, kleur);
    QPainter& q = f.Painter();
    q.save();
    // Move, turn, move back: the crescent turns 45° anticlockwise about its own centre instead of
    // about the painter's origin.
    const QPointF om = f.Pt(0, -0.40f);
    q.translate(om);
    q.rotate(-45);
    q.translate(-om);
    QPainterPath maan;
    maan.moveTo(f.Pt(0, -0.92f));
    // Down the left side of the circle, then back up the left side of a narrower ellipse with the
    // same top and bottom. What lies between them is the crescent, 0.28 thick at its widest.
    maan.arcTo(f.Ovaal(0, -0.40f, 0.52f, 0.52f), 90, 180);   // from -90° over -180°
    maan.arcTo(f.Ovaal(0, -0.40f, 0.24f, 0.52f), -90, -180); // from 90° over +180°
    maan.closeSubpath();
    f.VulPad(maan);
    // The stem and arrow are given in unturned coordinates, so the rotation has to end before they
    // are drawn.
    q.restore();

    f.Streek(0.09f, false, true);
    // Where the crescent's lower tip lies after the turn: (0, 0.52) from its centre becomes
    // (0.368, 0.368), so the point is about (0.368, -0.032). Keep the 0.52 equal to the crescent's
    // radius, or the stem comes loose.
    const float px = 0.52f * K, py = -0.40f + 0.52f * K;
    f.Lijn(px, py, px, py + 0.48f);
    QPainterPath pijl;
    // The head's base is level with the stem's end at py + 0.48. The stem's flat cap stops exactly
    // there, where a round one would run on into the head.
    pijl.moveTo(f.Pt(px, py + 0.70f));
    pijl.lineTo(f.Pt(px - 0.26f, py + 0.48f));
    pijl.lineTo(f.Pt(px + 0.26f, py + 0.48f));
    pijl.closeSubpath();
    f.VulPad(pijl);
}

void GlyphRenderer::DrawCeres(QPainter& p, float x, float y, float size, std::uint32_t kleur)
{
    Fig f(p, x, y, size, kleur);
    f.Streek(0.10f);
    // Anticlockwise from lower right over the top to 105°, just left of the bottom, so the 60° gap
    // lies at the lower right. The stem starts at the circle's lowest point, -0.14 + 0.35 = 0.21,
    // beside the end of the arc.
    f.Boog(0, -0.14f, 0.35f, 45, -300);
    f.Lijn(0, 0.21f, 0, 0.67f);
    f.Lijn(-0.24f, 0.463f, 0.24f, 0.463f);
}

void GlyphRenderer::DrawPallas(QPainter& p, float x, float y, float size, std::uint32_t kleur)
{
    Fig f(p, x, y, size, kleur);
    f.Streek(0.10f, true);
    QPainterPath ruit;
    ruit.moveTo(f.Pt(0, -0.55f));
    ruit.lineTo(f.Pt(0.26f, -0.17f));
    ruit.lineTo(f.Pt(0, 0.21f));
    ruit.lineTo(f.Pt(-0.26f, -0.17f));
    // Closing the path makes the top corner a real join instead of two loose line ends. The stem
    // hangs from the bottom corner at 0.21.
    ruit.closeSubpath();
    f.StreekPad(ruit);
    f.Lijn(0, 0.21f, 0, 0.58f);
}

void GlyphRenderer::DrawJuno(QPainter& p, float x, float y, float size, std::uint32_t kleur)
{
    Fig f(p, x, y, size, kleur);
    f.Streek(0.10f);
    f.Lijn(0, -0.48f, 0, 0.62f);
    f.Lijn(0, -0.76f, 0, -0.20f);
    f.Lijn(-0.28f, -0.48f, 0.28f, -0.48f);
    // Shortens the diagonals in both directions to 0.198, so that all eight rays around (0, -0.48)
    // are 0.28 long.
    const float d = 0.28f * K;
    f.Lijn(-d, -0.48f - d, d, -0.48f + d);
    f.Lijn(d, -0.48f - d, -d, -0.48f + d);
}

void GlyphRenderer::DrawVesta(QPainter& p, float x, float y, float size, std::uint32_t kleur)
{
    Fig f(p, x, y, size, kleur);
    f.Streek(0.10f);
    f.Lijn(-0.38f, -0.55f, -0.38f, 0.55f);
    f.Lijn(0.38f, -0.55f, 0.38f, 0.55f);
    f.Lijn(-0.38f, 0.55f, 0.38f, 0.55f);
    // The negative sweep goes from the left end through the bottom to the right: a bowl open
    // upward. Its lowest point, -0.93 + 0.38 = -0.55, is level with the tops of the sides.
    f.Boog(0, -0.93f, 0.38f, 180, -180);
}

void GlyphRenderer::DrawHygiea(QPainter& p, float x, float y, float size, std::uint32_t kleur)
{
    Fig f(p, x, y, size, kleur);
    f.Streek(0.09f);
    f.Cirkel(0, 0, 0.52f);
    // Half the width and half the height of the H, as parts of the ring's radius of 0.52: about
    // 0.187 and 0.291. Its corners lie 0.35 from the centre, well inside the ring.
    const float h = 0.52f * 0.36f, v = 0.52f * 0.56f;
    f.Lijn(-h, -v, -h, v);
    f.Lijn(h, -v, h, v);
    f.Lijn(-h, 0, h, 0);
}

void GlyphRenderer::DrawEros(QPainter& p, float x, float y, float size, std::uint32_t kleur)
{
    Fig f(p, x, y, size, kleur);
    QPainterPath hart;
    // Odd-even would leave holes where the two circles and the triangle overlap.
    hart.setFillRule(Qt::WindingFill);
    f.VoegCirkelToe(hart, -0.1596f, -0.18f, 0.38f, 0.38f);
    f.VoegCirkelToe(hart, 0.1596f, -0.18f, 0.38f, 0.38f);
    // Clockwise like the circles, so the non-zero rule merges them into one heart.
    hart.moveTo(f.Pt(-0.5396f, -0.18f));
    // The triangle's top corners are the outer ends of the circles at their middle height: 0.1596
    // + 0.38 = 0.5396. Change the circles and these must follow.
    hart.lineTo(f.Pt(0.5396f, -0.18f));
    hart.lineTo(f.Pt(0, 0.52f));
    hart.closeSubpath();
    f.VulPad(hart);
}

void GlyphRenderer::DrawParsFortunae(QPainter& p, float x, float y, float size, std::uint32_t kleur)
{
    Fig f(p, x, y, size, kleur);
    f.Streek(0.12f);
    f.Cirkel(0, 0, 0.80f);
    f.Lijn(-0.80f, 0, 0.80f, 0);
    f.Lijn(0, -0.80f, 0, 0.80f);
}

void GlyphRenderer::DrawNachtPars(QPainter& p, float x, float y, float size, std::uint32_t kleur)
{
    Fig f(p, x, y, size, kleur);
    const QRectF o = f.Ovaal(0, 0, 0.85f, 0.85f);
    QPainterPath linksBoven;
    linksBoven.moveTo(f.Pt(0, 0));
    linksBoven.lineTo(f.Pt(0, -0.85f));
    // The line before ends where this arc starts, at the top, so the two connect without an extra
    // edge. The result is a quarter disc; the one opposite is made the same way and the other two
    // quarters stay open.
    linksBoven.arcTo(o, 90, 90); // from -90° over -90°, to the left end
    linksBoven.lineTo(f.Pt(0, 0));
    linksBoven.closeSubpath();
    f.VulPad(linksBoven);
    QPainterPath rechtsOnder;
    rechtsOnder.moveTo(f.Pt(0, 0));
    rechtsOnder.lineTo(f.Pt(0, 0.85f));
    rechtsOnder.arcTo(o, -90, 90); // from 90° over -90°, to the right end
    rechtsOnder.lineTo(f.Pt(0, 0));
    rechtsOnder.closeSubpath();
    f.VulPad(rechtsOnder);
    f.Streek(0.12f, true);
    f.Cirkel(0, 0, 0.85f);
    f.Lijn(-0.85f, 0, 0.85f, 0);
    f.Lijn(0, -0.85f, 0, 0.85f);
}

void GlyphRenderer::DrawTextLabel(QPainter& p, const WielLettertypen& l, float x, float y, float size,
                                  std::uint32_t kleur, std::string_view tekst)
{
    // Counts code points, not bytes: the caduceus sign takes three bytes in UTF-8 but counts as
    // one and gets the 0.65 size. At size 20 \"Asc\" is drawn at 17 and \"MC\" at 13.
    const float grootte = (DecodeerUtf8(tekst).size() > 2 ? 0.85f : 0.65f) * size;
    // The baseline lies 0.35 of the text size below y, so that capitals look centred on the point.
    Tekst(p, l, tekst, x, y + 0.35f * grootte, grootte, kleur);
}

void GlyphRenderer::DrawVertex(QPainter& p, const WielLettertypen& l, float x, float y, float size, std::uint32_t kleur,
                               std::string_view tekst)
{
    // Capitals get the large size and other characters the small one. They share one baseline,
    // worked out from the large size, so the small letters do not float.
    const float L = 0.90f * size, M = 0.58f * size;
    const float basislijn = y + 0.35f * L;
    struct Teken {
        std::string tekst;
        float grootte, breedte;
    };
    // Two passes: the total width must be known before the first character can be placed.
    // Characters are measured one by one, so kerning between them plays no part.
    std::vector<Teken> tekens;
    float W = 0;
    for (char32_t c : DecodeerUtf8(tekst)) {
        Teken t;
        VoegUtf8Toe(t.tekst, c);
        t.grootte = AlgemeneCategorie(c) == UnicodeCategory::UppercaseLetter ? L : M;
        t.breedte = TekstHulp::MeetTekst(l, t.tekst, t.grootte);
        W += t.breedte;
        tekens.push_back(std::move(t));
    }
    // Tekst centres on x, so each character is placed at the middle of its own width. With widths
    // 12, 12 and 6 the pen starts at x - 15 and the centres are x - 9, x + 3 and x + 12.
    float pen = x - W / 2;
    for (const Teken& t : tekens) {
        Tekst(p, l, t.tekst, pen + t.breedte / 2, basislijn, t.grootte, kleur);
        pen += t.breedte;
    }
}

void GlyphRenderer::DrawParsFortunaeVariant(QPainter& p, const WielLettertypen& l, float x, float y, float size,
                                            std::uint32_t kleur, AstroPoint punt)
{
    {
        // The inner block ends this Fig before the letter is drawn, so the text starts from the
        // caller's painter state.
        Fig f(p, x, y, size, kleur);
        f.Streek(0.11f);
        f.Cirkel(0, 0, 0.75f);
        f.Lijn(-0.75f, 0, 0.75f, 0);
        f.Lijn(0, -0.75f, 0, 0.75f);
    }
    // Stays a question mark for a point that has no case below. A new variant needs a case here
    // and one in TryDraw.
    const char* letter = "?";
    switch (punt) {
    case AstroPoint::ParsHilaritas:
        letter = "h";
        break;
    case AstroPoint::ParsOccasio:
        letter = "o";
        break;
    case AstroPoint::LotLiefde:
        letter = "Li";
        break;
    case AstroPoint::LotFamilie:
        letter = "Fa";
        break;
    case AstroPoint::LotCarriere:
        letter = "Ca";
        break;
    case AstroPoint::LotGezondheid:
        letter = "Ge";
        break;
    case AstroPoint::LotSpiritualiteit:
        letter = "Sp";
        break;
    case AstroPoint::LotVriendschap:
        letter = "Vr";
        break;
    case AstroPoint::ParsVirtutis:
        letter = "v";
        break;
    default:
        break;
    }
    // The letter sits to the lower right, its baseline 1.05 below the centre and so outside the
    // ring, which ends at 0.75.
    Tekst(p, l, letter, x + 0.525f * size, y + 1.05f * size, 0.60f * size, kleur);
}

void GlyphRenderer::DrawMidpointLabel(QPainter& p, const WielLettertypen& l, float x, float y, float size,
                                      std::uint32_t kleur, AstroPoint punt)
{
    // The glyphs of the two points the midpoint lies between, from the one glyph table.
    std::string_view eerste = "?";
    // Each side falls back by itself: a point without a midpoint definition shows \"?/?\", while
    // one missing glyph leaves the other side intact.
    std::string_view tweede = "?";
    const PointCatalog::PointDefinition* def = PointCatalog::Zoek(punt);
    if (def && def->MidpointDef) {
        if (const PuntGlyph* a = ZoekPuntGlyph(def->MidpointDef->PuntA)) eerste = a->Symbool;
        if (const PuntGlyph* b = ZoekPuntGlyph(def->MidpointDef->PuntB)) tweede = b->Symbool;
    }
    const float grootte = 0.65f * size;
    const float basislijn = y + 0.35f * grootte;
    // Three separate texts with fixed centres 0.45 of the size apart, so the slash stays on x
    // however wide the two glyphs are.
    Tekst(p, l, eerste, x - 0.45f * size, basislijn, grootte, kleur);
    Tekst(p, l, "/", x, basislijn, grootte, kleur);
    Tekst(p, l, tweede, x + 0.45f * size, basislijn, grootte, kleur);
}

// Returns true for every point, including those that get the plain dot. The result therefore does
// not tell whether a point has a figure of its own.
bool GlyphRenderer::TryDraw(QPainter& p, const WielLettertypen& l, AstroPoint punt, float x, float y, float size,
                            std::uint32_t kleur)
{
    switch (punt) {
    case AstroPoint::Zon:
        DrawZon(p, x, y, size, kleur);
        break;
    case AstroPoint::Maan:
        DrawMaan(p, x, y, size, kleur);
        break;
    case AstroPoint::Mercurius:
        DrawMercurius(p, x, y, size, kleur);
        break;
    case AstroPoint::Venus:
        DrawVenus(p, x, y, size, kleur);
        break;
    case AstroPoint::Mars:
        DrawMars(p, x, y, size, kleur);
        break;
    case AstroPoint::Jupiter:
        DrawJupiter(p, x, y, size, kleur);
        break;
    case AstroPoint::Saturnus:
        DrawSaturnus(p, x, y, size, kleur);
        break;
    case AstroPoint::Uranus:
        DrawUranus(p, x, y, size, kleur);
        break;
    case AstroPoint::Neptunus:
        DrawNeptunus(p, x, y, size, kleur);
        break;
    case AstroPoint::Pluto:
        DrawPluto(p, x, y, size, kleur);
        break;
    case AstroPoint::Knoop:
        DrawKnoop(p, x, y, size, kleur);
        break;
    case AstroPoint::NoordknoopWaar:
        DrawWareKnoop(p, x, y, size, kleur);
        break;
    case AstroPoint::Zuidknoop:
        DrawZuidknoop(p, x, y, size, kleur);
        break;
    case AstroPoint::ZuidknoopWaar:
        DrawWareZuidknoop(p, x, y, size, kleur);
        break;
    case AstroPoint::Chiron:
        DrawChiron(p, x, y, size, kleur);
        break;
    case AstroPoint::Pholus:
        DrawPholus(p, x, y, size, kleur);
        break;
    case AstroPoint::Nessus:
        DrawNessus(p, x, y, size, kleur);
        break;
    // The mean and the true point share one figure; the corrected one gets its own.
    case AstroPoint::ZwarteMaanGemiddeld:
    case AstroPoint::ZwarteMaanWaar:
        DrawLilith(p, x, y, size, kleur);
        break;
    case AstroPoint::ZwarteMaanGecorrigeerd:
        DrawGecorrigeerdeLilith(p, x, y, size, kleur);
        break;
    case AstroPoint::Priapus:
        DrawPriapus(p, x, y, size, kleur);
        break;
    case AstroPoint::Vertex:
        DrawVertex(p, l, x, y, size, kleur, "Vx");
        break;
    case AstroPoint::AntiVertex:
        DrawVertex(p, l, x, y, size, kleur, "AVx");
        break;
    case AstroPoint::Ceres:
        DrawCeres(p, x, y, size, kleur);
        break;
    case AstroPoint::Pallas:
        DrawPallas(p, x, y, size, kleur);
        break;
    case AstroPoint::Juno:
        DrawJuno(p, x, y, size, kleur);
        break;
    case AstroPoint::Vesta:
        DrawVesta(p, x, y, size, kleur);
        break;
    case AstroPoint::Hygiea:
        DrawHygiea(p, x, y, size, kleur);
        break;
    case AstroPoint::Eros:
        DrawEros(p, x, y, size, kleur);
        break;
    case AstroPoint::Ascendant:
        DrawTextLabel(p, l, x, y, size, kleur, "Asc");
        break;
    case AstroPoint::Descendant:
        DrawTextLabel(p, l, x, y, size, kleur, "Dsc");
        break;
    case AstroPoint::Midhemel:
        DrawTextLabel(p, l, x, y, size, kleur, "MC");
        break;
    case AstroPoint::ImumCoeli:
        DrawTextLabel(p, l, x, y, size, kleur, "IC");
        break;
    case AstroPoint::ParsFortunae:
        DrawParsFortunae(p, x, y, size, kleur);
        break;
    case AstroPoint::NachtPars:
        DrawNachtPars(p, x, y, size, kleur);
        break;
    case AstroPoint::ParsHilaritas:
    case AstroPoint::ParsOccasio:
    case AstroPoint::LotLiefde:
    case AstroPoint::LotFamilie:
    case AstroPoint::LotCarriere:
    case AstroPoint::LotGezondheid:
    case AstroPoint::LotSpiritualiteit:
    case AstroPoint::LotVriendschap:
    case AstroPoint::ParsVirtutis:
        DrawParsFortunaeVariant(p, l, x, y, size, kleur, punt);
        break;
    case AstroPoint::MidpointZonMaan:
    case AstroPoint::MidpointVenusMars:
    case AstroPoint::MidpointJupiterSaturnus:
    case AstroPoint::MidpointMercuriusVenus:
    case AstroPoint::MidpointMaanChiron:
        DrawMidpointLabel(p, l, x, y, size, kleur, punt);
        break;
    case AstroPoint::Caduceuspunt:
        DrawTextLabel(p, l, x, y, size, kleur, "☤");
        break;
    // A point without a case becomes a small filled dot, so it keeps a mark on the drawing. A new
    // AstroPoint ends up here until it gets a case.
    default: {
        Fig f(p, x, y, size, kleur);
        f.Schijf(0, 0, 0.22f);
        break;
    }
    }
    return true;
}

void GlyphRenderer::DrawAllGlyphsPreview(QPainter& p, float x, float y, float size)
{
    // Holds figures that need no font set, as they are called through one shared signature. The
    // labels made of text and the pars variants do not fit it and are left out.
    static constexpr Figuur figuren[] = {
        DrawZon,       DrawMaan,          DrawMercurius, DrawVenus,
        DrawMars,      DrawJupiter,       DrawSaturnus,  DrawUranus,
        DrawNeptunus,  DrawPluto,         DrawKnoop,     DrawZuidknoop,
        DrawWareKnoop, DrawWareZuidknoop, DrawLilith,    DrawGecorrigeerdeLilith,
        DrawChiron,    DrawPholus,        DrawNessus,    DrawCeres,
        DrawPallas,    DrawJuno,          DrawVesta,     DrawHygiea,
        DrawEros,      DrawParsFortunae,  DrawNachtPars, DrawPriapus,
    };
    constexpr std::uint32_t donkergroen = 0xFF006400u;
    float cx = x;
    for (Figuur f : figuren) {
        f(p, cx, y, size, donkergroen);
        // Centres are three sizes apart on one row, without wrapping: the 28 figures at size 10
        // put the last centre at x + 810.
        cx += 3.0f * size;
    }
}

} // namespace vdv
