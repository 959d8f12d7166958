/*
 * Carries out the wheel's drawing calls on a borrowed QPainter. Shapes translate a WielVerf into a
 * Qt pen, brush and antialiasing hint just before drawing, so one call does not depend on the
 * paint of the one before. Text goes through MaakRegel, which both measuring and drawing use, so
 * an aligned text is placed by the width MeetTekst reports. Moves and rotations change the
 * painter's own transform and stay in force until the matching HerstelStaat.
 */
#include "rendering/QPainterWielTekenVlak.h"

#include "rendering/QtTypeface.h"

#include <QBrush>
#include <QGlyphRun>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QRawFont>
#include <QString>
#include <cmath>

namespace vdv {

namespace {

// Single-precision π, as the figures' angles are computed with it.
constexpr float PiF = 3.1415927f;

QColor Kleur(std::uint32_t argb)
{
    // fromRgba keeps the alpha byte; the QColor constructor that takes a QRgb ignores it.
    return QColor::fromRgba(argb);
}

QRectF Rect(const WielRechthoek& r)
{
    return QRectF(QPointF(r.Links, r.Boven), QPointF(r.Rechts, r.Onder));
}

struct GlyphRegel {
    QRawFont font;
    QList<quint32> glyphs;
    QList<QPointF> posities;
    qreal breedte = 0;
};

// Turns a text into glyph indexes with positions along a baseline that starts at 0. An empty text,
// a size that is not positive or an invalid font gives an empty line of width 0, which TekenTekst
// skips.
GlyphRegel MaakRegel(std::string_view tekst, const WielFont& font)
{
    GlyphRegel regel;
    // Written as a negation so that a NaN size is refused as well.
    if (tekst.empty() || !(font.Grootte > 0.0f)) return regel;
    regel.font = QtTypeface::Van(font.Typeface)->OpGrootte(font.Grootte);
    if (!regel.font.isValid()) return regel;
    const QString s = QString::fromUtf8(tekst.data(), static_cast<qsizetype>(tekst.size()));
    regel.glyphs = regel.font.glyphIndexesForString(s);
    const QList<QPointF> voortgang = regel.font.advancesForGlyphIndexes(regel.glyphs, QRawFont::UseDesignMetrics);
    regel.posities.reserve(regel.glyphs.size());
    qreal x = 0;
    for (const QPointF& v : voortgang) {
        regel.posities.push_back(QPointF(x, 0));
        x += v.x();
    }
    // Only the width takes the horizontal scale; the positions stay unscaled because TekenTekst
    // scales the painter instead. Advances of 5 and 6 at scale 0.5 give positions 0 and 5 and a
    // width of 5.5.
    regel.breedte = x * font.HorizontaleSchaal;
    return regel;
}

} // namespace

QPen QPainterWielTekenVlak::PenVoor(const WielVerf& verf, std::span<const float> streepjes)
{
    QPen pen(Kleur(verf.Kleur));
    pen.setWidthF(verf.LijnDikte);
    switch (verf.Einde) {
    case LijnEinde::Rond:
        pen.setCapStyle(Qt::RoundCap);
        break;
    case LijnEinde::Vierkant:
        pen.setCapStyle(Qt::SquareCap);
        break;
    default:
        pen.setCapStyle(Qt::FlatCap);
        break;
    }
    switch (verf.Hoek) {
    case LijnHoek::Rond:
        pen.setJoinStyle(Qt::RoundJoin);
        break;
    case LijnHoek::Schuin:
        pen.setJoinStyle(Qt::BevelJoin);
        break;
    default:
        pen.setJoinStyle(Qt::MiterJoin);
        // Set explicitly, since Qt's own default limit is 2.
        pen.setMiterLimit(4.0);
        break;
    }
    if (!streepjes.empty()) {
        // Qt counts dash lengths in pen widths (a zero-width pen is one pixel wide) and
        // wants an even number of entries; a pattern of odd length repeats once, as the
        // on/off sequence does anyway.
        const qreal eenheid = verf.LijnDikte > 0.0f ? verf.LijnDikte : 1.0;
        QList<qreal> patroon;
        const int herhaal = streepjes.size() % 2 == 0 ? 1 : 2;
        // Dashes of 6 and 3 pixels with a pen of 2 become 3 and 1.5; the pattern 4, 2, 1 with a
        // pen of 1 becomes 4, 2, 1, 4, 2, 1. The lower bound keeps a zero entry positive.
        for (int h = 0; h < herhaal; ++h)
            for (float s : streepjes) patroon.push_back(std::max<qreal>(s / eenheid, 1e-3));
        pen.setDashPattern(patroon);
        pen.setDashOffset(0);
    }
    return pen;
}

// Sets pen and brush in either case, also to none, because the painter would otherwise keep those
// of the previous shape.
void QPainterWielTekenVlak::ZetVerf(const WielVerf& verf, std::span<const float> streepjes)
{
    painter_.setRenderHint(QPainter::Antialiasing, verf.AntiAlias);
    painter_.setRenderHint(QPainter::TextAntialiasing, verf.AntiAlias);
    if (verf.Lijnt()) {
        painter_.setPen(PenVoor(verf, streepjes));
    } else {
        painter_.setPen(Qt::NoPen);
    }
    if (verf.Vult()) {
        painter_.setBrush(QBrush(Kleur(verf.Kleur)));
    } else {
        painter_.setBrush(Qt::NoBrush);
    }
}

void QPainterWielTekenVlak::TekenLijn(WielPunt van, WielPunt naar, const WielVerf& verf,
                                      std::span<const float> streepjes)
{
    painter_.setRenderHint(QPainter::Antialiasing, verf.AntiAlias);
    // A line has no inside: a filling paint draws it as the thinnest line, as Skia does.
    WielVerf lijn = verf;
    if (!lijn.Lijnt()) lijn.Stijl = VerfStijl::Lijn;
    painter_.setPen(PenVoor(lijn, streepjes));
    painter_.setBrush(Qt::NoBrush);
    painter_.drawLine(QPointF(van.X, van.Y), QPointF(naar.X, naar.Y));
}

void QPainterWielTekenVlak::TekenCirkel(float cx, float cy, float straal, const WielVerf& verf)
{
    ZetVerf(verf, {});
    painter_.drawEllipse(QPointF(cx, cy), straal, straal);
}

void QPainterWielTekenVlak::TekenCirkel(WielPunt centrum, float straal, const WielVerf& verf)
{
    TekenCirkel(centrum.X, centrum.Y, straal, verf);
}

void QPainterWielTekenVlak::TekenRechthoek(const WielRechthoek& rechthoek, const WielVerf& verf)
{
    ZetVerf(verf, {});
    painter_.drawRect(Rect(rechthoek));
}

void QPainterWielTekenVlak::TekenBoog(const WielRechthoek& ovaal, float startGraden, float sweepGraden,
                                      const WielVerf& verf, std::span<const float> streepjes)
{
    const QRectF r = Rect(ovaal);
    QPainterPath pad;
    // Qt's angles run counter-clockwise: our clockwise degrees change sign.
    pad.arcMoveTo(r, -startGraden);
    pad.arcTo(r, -startGraden, -sweepGraden);
    painter_.setRenderHint(QPainter::Antialiasing, verf.AntiAlias);
    if (verf.Vult()) {
        // The fill needs a closed figure, bounded by the chord between the arc's ends. It is a
        // copy, so the stroke below follows the open arc without drawing that chord.
        QPainterPath koorde = pad;
        koorde.closeSubpath();
        painter_.fillPath(koorde, QBrush(Kleur(verf.Kleur)));
    }
    if (verf.Lijnt()) painter_.strokePath(pad, PenVoor(verf, streepjes));
}

void QPainterWielTekenVlak::TekenRingSegment(float cx, float cy, float rBinnen, float rBuiten, float startGraden,
                                             float sweepGraden, const WielVerf& verf)
{
    // A backward sweep becomes the same segment run forward: start 90 with sweep -30 turns into
    // start 60 with sweep 30.
    if (sweepGraden < 0.0f) {
        startGraden += sweepGraden;
        sweepGraden = -sweepGraden;
    }
    const QRectF buiten(cx - rBuiten, cy - rBuiten, 2 * rBuiten, 2 * rBuiten);
    const QRectF binnen(cx - rBinnen, cy - rBinnen, 2 * rBinnen, 2 * rBinnen);
    painter_.setRenderHint(QPainter::Antialiasing, verf.AntiAlias);
    // A paint that lines gets just the outer arc and stops here; the inner radius plays no part in
    // it.
    if (verf.Lijnt()) {
        QPainterPath boog;
        boog.arcMoveTo(buiten, -startGraden);
        boog.arcTo(buiten, -startGraden, -sweepGraden);
        painter_.strokePath(boog, PenVoor(verf));
        return;
    }
    const float a0 = startGraden * PiF / 180.0f;
    const float a1 = (startGraden + sweepGraden) * PiF / 180.0f;
    QPainterPath pad;
    // Runs along the outer arc, straight in to the inner radius, back along the inner arc with the
    // opposite sweep, and closes at the start angle. Each arc must begin where the path stands,
    // since arcTo joins any gap with a line. With y downwards, cosine and sine already turn
    // clockwise, so these angles keep their sign while Qt's arc angles are negated.
    pad.moveTo(cx + std::cos(a0) * rBuiten, cy + std::sin(a0) * rBuiten);
    pad.arcTo(buiten, -startGraden, -sweepGraden);
    pad.lineTo(cx + std::cos(a1) * rBinnen, cy + std::sin(a1) * rBinnen);
    pad.arcTo(binnen, -(startGraden + sweepGraden), sweepGraden);
    pad.closeSubpath();
    painter_.fillPath(pad, QBrush(Kleur(verf.Kleur)));
}

void QPainterWielTekenVlak::TekenTekst(std::string_view tekst, float x, float y, TekstUitlijning uitlijning,
                                       const WielFont& font, const WielVerf& verf)
{
    GlyphRegel regel = MaakRegel(tekst, font);
    if (regel.glyphs.isEmpty()) return;
    qreal x0 = x;
    if (uitlijning == TekstUitlijning::Midden) x0 -= regel.breedte * 0.5;
    if (uitlijning == TekstUitlijning::Rechts) x0 -= regel.breedte;

    QGlyphRun run;
    run.setRawFont(regel.font);
    run.setGlyphIndexes(regel.glyphs);
    run.setPositions(regel.posities);
    painter_.setRenderHint(QPainter::Antialiasing, verf.AntiAlias);
    painter_.setRenderHint(QPainter::TextAntialiasing, verf.AntiAlias);
    // Qt paints glyph runs in the pen's colour, so the brush is not needed even for a filling
    // paint.
    painter_.setPen(Kleur(verf.Kleur));
    const bool vervormd = font.HorizontaleSchaal != 1.0f || font.Scheefheid != 0.0f;
    if (!vervormd) {
        painter_.drawGlyphRun(QPointF(x0, y), run);
        return;
    }
    // The glyphs are scaled first, then slanted, then moved to the start of the baseline, the
    // reverse of the order of the calls. The slant therefore does not shrink with the horizontal
    // scale. A positive Scheefheid leans the tops to the right: at 0.2 a point 10 above the
    // baseline shifts by 2.
    painter_.save();
    painter_.translate(x0, y);
    painter_.shear(-font.Scheefheid, 0);
    painter_.scale(font.HorizontaleSchaal, 1);
    painter_.drawGlyphRun(QPointF(0, 0), run);
    painter_.restore();
}

float QPainterWielTekenVlak::MeetTekst(std::string_view tekst, const WielFont& font)
{
    return static_cast<float>(MaakRegel(tekst, font).breedte);
}

void QPainterWielTekenVlak::BewaarStaat()
{
    // Saves pen, brush and hints along with the transform; each save needs its own HerstelStaat.
    painter_.save();
}

void QPainterWielTekenVlak::Verplaats(float dx, float dy)
{
    if (dx == 0.0f && dy == 0.0f) return;
    painter_.translate(dx, dy);
}

void QPainterWielTekenVlak::RoteerGraden(float graden)
{
    // Clockwise for positive degrees, about the current origin, so a turn about another point
    // needs Verplaats to that point first.
    painter_.rotate(graden);
}

void QPainterWielTekenVlak::HerstelStaat()
{
    painter_.restore();
}

} // namespace vdv
