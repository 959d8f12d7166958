/*
 * Lays a text out as one glyph run, and both drawing and measuring use that same layout, so a
 * measured width matches the drawn one. A failure leaves the layout step as an exception, which
 * the two public methods absorb, each with its own fallback.
 */
#include "rendering/TekstHulp.h"

#include "rendering/QtTypeface.h"

#include <QGlyphRun>
#include <QPainter>
#include <QRawFont>
#include <QString>
#include <stdexcept>

namespace vdv {

namespace {

struct Regel {
    QGlyphRun run;
    qreal breedte = 0;
};

// Sets each glyph at the sum of the advances before it, without kerning: advances 5, 7 and 6 give
// positions 0, 5 and 12 and a width of 18.
Regel Zet(const WielLettertypen& lettertypen, std::string_view tekst, float grootte)
{
    const auto typeface = QtTypeface::Van(lettertypen.AstroTypeface());
    QRawFont font = typeface->OpGrootte(grootte);
    // The negated comparison also refuses a NaN size, which `grootte <= 0` would let through.
    if (!font.isValid() || !(grootte > 0.0f)) throw std::runtime_error("geen bruikbaar lettertype");
    const QString s = QString::fromUtf8(tekst.data(), static_cast<qsizetype>(tekst.size()));
    const QList<quint32> glyphs = font.glyphIndexesForString(s);
    const QList<QPointF> voortgang = font.advancesForGlyphIndexes(glyphs, QRawFont::UseDesignMetrics);
    QList<QPointF> posities;
    qreal x = 0;
    for (const QPointF& v : voortgang) {
        posities.push_back(QPointF(x, 0));
        x += v.x();
    }
    Regel r;
    r.run.setRawFont(font);
    r.run.setGlyphIndexes(glyphs);
    r.run.setPositions(posities);
    r.breedte = x;
    return r;
}

} // namespace

void TekstHulp::DrawTextCentered(QPainter& painter, const WielLettertypen& lettertypen, std::string_view tekst, float x,
                                 float y, float grootte, const WielVerf& verf)
{
    try {
        const Regel r = Zet(lettertypen, tekst, grootte);
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing, verf.AntiAlias);
        painter.setRenderHint(QPainter::TextAntialiasing, verf.AntiAlias);
        painter.setPen(QColor::fromRgba(verf.Kleur));
        // The run starts at its own x = 0, so half the width comes off to centre it.
        painter.drawGlyphRun(QPointF(x - r.breedte * 0.5, y), r.run);
        painter.restore();
    } catch (...) {
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor::fromRgba(verf.Kleur));
        painter.drawEllipse(QPointF(x, y), 2.0, 2.0);
        painter.restore();
    }
}

float TekstHulp::MeetTekst(const WielLettertypen& lettertypen, std::string_view tekst, float grootte)
{
    try {
        return static_cast<float>(Zet(lettertypen, tekst, grootte).breedte);
    } catch (...) {
        // An empty text measures 0 as well, so callers cannot tell the two apart.
        return 0.0f;
    }
}

} // namespace vdv
