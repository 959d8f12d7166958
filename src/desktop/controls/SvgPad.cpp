/*
 * Turns SVG path data into a QPainterPath, or into nothing as soon as a part cannot be read.
 * LeesSvgPad takes one command letter at a time and repeats it while numbers follow, pulling them
 * from a Lezer that keeps the reading position. Between commands it carries the current point, the
 * start of the subpath, the last control point and the last command, on which relative
 * coordinates, Z and the smooth curves depend. Arcs go through VoegBoogToe, which adds them as
 * cubic curves. Data with only separators gives an empty path.
 */
#include "desktop/controls/SvgPad.h"

#include <QPointF>
#include <cmath>
#include <numbers>

namespace vdv {

namespace {

// A reading position over text it does not own, so the text must outlive it. Each read skips
// separators first; one that fails leaves the position at the item it could not read.
class Lezer {
public:
    explicit Lezer(QStringView data) : data_(data) {}

    void SlaScheidingOver()
    {
        while (i_ < data_.size()) {
            const QChar c = data_[i_];
            if (c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f' || c == u',') {
                ++i_;
            } else {
                break;
            }
        }
    }

    bool Einde()
    {
        SlaScheidingOver();
        return i_ >= data_.size();
    }

    // The next command letter, if the data goes on with one.
    std::optional<QChar> Commando()
    {
        SlaScheidingOver();
        if (i_ >= data_.size() || !data_[i_].isLetter()) return std::nullopt;
        return data_[i_++];
    }

    // Whether a number follows (so the current command repeats).
    bool GetalVolgt()
    {
        SlaScheidingOver();
        if (i_ >= data_.size()) return false;
        const QChar c = data_[i_];
        return c.isDigit() || c == u'-' || c == u'+' || c == u'.';
    }

    // Takes the longest number from here, so numbers may touch: "10-5" gives 10 and -5, "1.5.5"
    // gives 1.5 and .5.
    std::optional<double> Getal()
    {
        SlaScheidingOver();
        const qsizetype begin = i_;
        qsizetype j = i_;
        const auto cijfers = [&] {
            const qsizetype van = j;
            while (j < data_.size() && data_[j].isDigit()) ++j;
            return j > van;
        };
        if (j < data_.size() && (data_[j] == u'-' || data_[j] == u'+')) ++j;
        bool heeftCijfers = cijfers();
        if (j < data_.size() && data_[j] == u'.') {
            ++j;
            // cijfers() must stand first: the other way round, digits before the point would leave
            // those after it unread.
            heeftCijfers = cijfers() || heeftCijfers;
        }
        if (!heeftCijfers) return std::nullopt;
        if (j < data_.size() && (data_[j] == u'e' || data_[j] == u'E')) {
            qsizetype k = j + 1;
            if (k < data_.size() && (data_[k] == u'-' || data_[k] == u'+')) ++k;
            // An e without digits after it is not part of the number; j then stays before it.
            if (k < data_.size() && data_[k].isDigit()) {
                j = k;
                cijfers();
            }
        }
        bool ok = false;
        const double waarde = data_.sliced(begin, j - begin).toDouble(&ok);
        if (!ok || !std::isfinite(waarde)) return std::nullopt;
        i_ = j;
        return waarde;
    }

    // An arc flag: one character, 0 or 1, which may touch the next number ("011 5").
    std::optional<bool> Vlag()
    {
        SlaScheidingOver();
        if (i_ >= data_.size()) return std::nullopt;
        const QChar c = data_[i_];
        if (c != u'0' && c != u'1') return std::nullopt;
        ++i_;
        return c == u'1';
    }

private:
    QStringView data_;
    qsizetype i_ = 0;
};

// The arc from `van` to `naar` on the ellipse with radii rx, ry whose x axis is turned by
// `draaiingGraden`, as SVG's implementation notes describe it (end points to centre), in cubic
// Béziers of at most 90° each.
void VoegBoogToe(QPainterPath& pad, QPointF van, double rx, double ry, double draaiingGraden, bool grooteBoog,
                 bool metDeKlok, QPointF naar)
{
    if (van == naar) return;
    rx = std::abs(rx);
    ry = std::abs(ry);
    // The steps below divide by both radii, so a flat ellipse becomes a straight line.
    if (rx == 0.0 || ry == 0.0) {
        pad.lineTo(naar);
        return;
    }
    const double phi = draaiingGraden * std::numbers::pi / 180.0;
    const double cosPhi = std::cos(phi);
    const double sinPhi = std::sin(phi);
    const double dx = (van.x() - naar.x()) / 2.0;
    const double dy = (van.y() - naar.y()) / 2.0;
    // Half the chord, seen from its midpoint and along the ellipse's own axes: the start is (x1,
    // y1) and the end (-x1, -y1).
    const double x1 = cosPhi * dx + sinPhi * dy;
    const double y1 = -sinPhi * dx + cosPhi * dy;
    // Radii too small to reach from one end to the other grow, in proportion, until they do.
    const double lambda = (x1 * x1) / (rx * rx) + (y1 * y1) / (ry * ry);
    // For ends 10 apart and radii of 3, lambda is 25/9 and the radii become 5, just half the
    // distance.
    if (lambda > 1.0) {
        rx *= std::sqrt(lambda);
        ry *= std::sqrt(lambda);
    }
    const double teller = rx * rx * ry * ry - rx * rx * y1 * y1 - ry * ry * x1 * x1;
    const double noemer = rx * rx * y1 * y1 + ry * ry * x1 * x1;
    // After growing, the numerator is zero but for rounding; the floor keeps a tiny negative from
    // giving NaN.
    double factor = std::sqrt(std::max(0.0, teller / noemer));
    // Two ellipses of this size can pass through both ends; the sign picks the centre that fits
    // the two flags.
    if (grooteBoog == metDeKlok) factor = -factor;
    const double cx1 = factor * rx * y1 / ry;
    const double cy1 = -factor * ry * x1 / rx;
    // From (10, 0) to (0, 10) with radii 10, the small arc clockwise: factor is 1, the centre
    // comes out at (0, 0), theta1 is 0 and delta 90°.
    const double cx = cosPhi * cx1 - sinPhi * cy1 + (van.x() + naar.x()) / 2.0;
    const double cy = sinPhi * cx1 + cosPhi * cy1 + (van.y() + naar.y()) / 2.0;

    const auto hoek = [](double ux, double uy, double vx, double vy) {
        return std::atan2(ux * vy - uy * vx, ux * vx + uy * vy);
    };
    const double theta1 = hoek(1.0, 0.0, (x1 - cx1) / rx, (y1 - cy1) / ry);
    double delta = hoek((x1 - cx1) / rx, (y1 - cy1) / ry, (-x1 - cx1) / rx, (-y1 - cy1) / ry);
    // atan2 gives at most half a turn either way; a full turn is added or taken off when the sign
    // goes against the asked direction, so 90° becomes -270°.
    if (!metDeKlok && delta > 0) delta -= 2.0 * std::numbers::pi;
    if (metDeKlok && delta < 0) delta += 2.0 * std::numbers::pi;

    // A point and its derivative's direction on the turned ellipse at parameter t.
    const auto punt = [&](double t) {
        return QPointF(cx + rx * std::cos(t) * cosPhi - ry * std::sin(t) * sinPhi,
                       cy + rx * std::cos(t) * sinPhi + ry * std::sin(t) * cosPhi);
    };
    const auto afgeleide = [&](double t) {
        return QPointF(-rx * std::sin(t) * cosPhi - ry * std::cos(t) * sinPhi,
                       -rx * std::sin(t) * sinPhi + ry * std::cos(t) * cosPhi);
    };
    // The small subtraction keeps rounding from splitting an exact quarter turn in two; 270° gives
    // three pieces.
    const int stukken = std::max(1, static_cast<int>(std::ceil(std::abs(delta) / (std::numbers::pi / 2.0) - 1e-9)));
    const double stap = delta / stukken;
    // The handle length for a cubic that follows the arc, about 0.5523 for 90°. It takes the sign
    // of stap, so the handles point along the drawing direction.
    const double k = 4.0 / 3.0 * std::tan(stap / 4.0);
    double t = theta1;
    for (int s = 0; s < stukken; ++s) {
        const double t2 = t + stap;
        const QPointF eind = punt(t2);
        // The last piece ends exactly on the given end point.
        pad.cubicTo(punt(t) + k * afgeleide(t), eind - k * afgeleide(t2), s + 1 == stukken ? naar : eind);
        t = t2;
    }
}

} // namespace

std::optional<QPainterPath> LeesSvgPad(QStringView data)
{
    QPainterPath pad;
    pad.setFillRule(Qt::OddEvenFill);
    Lezer lezer(data);
    // Starts at (0, 0), so a relative move at the beginning is measured from the origin.
    QPointF huidig;
    QPointF begin;    // of the current subpath, where Z returns to
    QPointF controle; // the last control point of C/S or Q/T, for S and T
    QChar vorige = u' ';
    while (!lezer.Einde()) {
        const auto letter = lezer.Commando();
        if (!letter) return std::nullopt;
        const bool relatief = letter->isLower();
        QChar commando = letter->toUpper();
        // huidig changes only after a whole set is read, so the points of a relative curve all
        // count from its start, and a repeated set counts from the end of the one before.
        const auto punt = [&]() -> std::optional<QPointF> {
            const auto x = lezer.Getal();
            if (!x) return std::nullopt;
            const auto y = lezer.Getal();
            if (!y) return std::nullopt;
            return relatief ? huidig + QPointF(*x, *y) : QPointF(*x, *y);
        };
        if (commando == u'Z') {
            pad.closeSubpath();
            huidig = begin;
            vorige = commando;
            continue;
        }
        bool eerste = true;
        do {
            if (commando == u'M') {
                const auto p = punt();
                if (!p) return std::nullopt;
                if (eerste) {
                    pad.moveTo(*p);
                    begin = *p;
                } else {
                    pad.lineTo(*p);
                }
                huidig = *p;
            } else if (commando == u'L') {
                const auto p = punt();
                if (!p) return std::nullopt;
                pad.lineTo(*p);
                huidig = *p;
            } else if (commando == u'H' || commando == u'V') {
                const auto w = lezer.Getal();
                if (!w) return std::nullopt;
                QPointF p = huidig;
                if (commando == u'H') {
                    p.setX(relatief ? huidig.x() + *w : *w);
                } else {
                    p.setY(relatief ? huidig.y() + *w : *w);
                }
                pad.lineTo(p);
                huidig = p;
            } else if (commando == u'C' || commando == u'S') {
                // S mirrors the last control point in the current point: at (10, 10) with control
                // (8, 6) it uses (12, 14). After a command other than C or S it uses the current
                // point itself.
                QPointF c1 = (vorige == u'C' || vorige == u'S') ? 2.0 * huidig - controle : huidig;
                if (commando == u'C') {
                    const auto p = punt();
                    if (!p) return std::nullopt;
                    c1 = *p;
                }
                const auto c2 = punt();
                if (!c2) return std::nullopt;
                const auto p = punt();
                if (!p) return std::nullopt;
                pad.cubicTo(c1, *c2, *p);
                controle = *c2;
                huidig = *p;
            } else if (commando == u'Q' || commando == u'T') {
                QPointF c = (vorige == u'Q' || vorige == u'T') ? 2.0 * huidig - controle : huidig;
                if (commando == u'Q') {
                    const auto p = punt();
                    if (!p) return std::nullopt;
                    c = *p;
                }
                const auto p = punt();
                if (!p) return std::nullopt;
                pad.quadTo(c, *p);
                // Kept for T too, where c is itself a mirrored point, so a chain of T goes on
                // bending from it.
                controle = c;
                huidig = *p;
            } else if (commando == u'A') {
                const auto rx = lezer.Getal();
                const auto ry = rx ? lezer.Getal() : std::nullopt;
                const auto draaiing = ry ? lezer.Getal() : std::nullopt;
                const auto groot = draaiing ? lezer.Vlag() : std::nullopt;
                const auto metDeKlok = groot ? lezer.Vlag() : std::nullopt;
                // Each value is read only when the one before succeeded, so a valid p means that
                // the others may be dereferenced.
                const auto p = metDeKlok ? punt() : std::nullopt;
                if (!p) return std::nullopt;
                VoegBoogToe(pad, huidig, *rx, *ry, *draaiing, *groot, *metDeKlok, *p);
                huidig = *p;
            } else {
                return std::nullopt;
            }
            // Set on each repeat, so the second set of an S mirrors the control point of the
            // first.
            vorige = commando;
            // Coordinates after a move's first pair are lines, in the same sense.
            if (commando == u'M') commando = u'L';
            eerste = false;
        } while (lezer.GetalVolgt());
    }
    return pad;
}

} // namespace vdv
