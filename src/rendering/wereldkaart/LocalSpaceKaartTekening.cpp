/*
 * Paints one frame of the map from a snapshot, and finds which line a point on the view belongs
 * to. The frame is built from back to front: background, land, tiles, lines, labels, place marker
 * and source text, so each layer covers those before it. The world copies that the view shows are
 * worked out once per frame and shared by lines, labels and marker; the search for a clicked line
 * works out its own from the map state. Labels are laid out last to first in importance of nothing
 * but list order: an earlier line takes its spot before a later one. Nothing is kept between
 * frames.
 */
#include "rendering/wereldkaart/LocalSpaceKaartTekening.h"

#include "core/format/Formatteer.h"
#include "core/rendering/SymbolSpreider.h"
#include "core/wereldkaart/LijnTreffer.h"
#include "core/wereldkaart/TileProjectie.h"
#include "rendering/QPainterWielTekenVlak.h"
#include "rendering/WielLettertypen.h"
#include "rendering/wereldkaart/AstrocartoTekening.h"
#include "rendering/wereldkaart/KaartBron.h"
#include "rendering/wereldkaart/TegelLaag.h"
#include "rendering/wereldkaart/WereldkaartData.h"

#include <QLineF>
#include <QPen>
#include <QVector>
#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

namespace vdv {

namespace {

// Swaps the alpha byte and keeps the colour: 0xFFA0D0A0 with alpha 0xA0 becomes 0xA0A0D0A0. The
// alpha must fit in one byte, since higher bits are shifted out.
std::uint32_t MetAlpha(std::uint32_t argb, std::uint32_t alpha)
{
    return (argb & 0x00FFFFFFU) | (alpha << 24);
}

// The longitude may lie beyond 180 degrees: callers add 360 per world copy to get the same point
// in a neighbouring copy.
QPointF Projecteer(const LocalSpaceKaartMomentopname& b, double lat, double lon)
{
    const auto p =
        TileProjectie::NaarScherm(b.Zoom, b.Projectie, lat, lon, b.CenterLat, b.CenterLon, b.Breedte, b.Hoogte);
    return {p.X, p.Y};
}

// Draws from the left edge `x`. With `glyph` set, the typeface is picked for this text and the
// size scaled to suit that typeface; otherwise, or without fonts, the default font is used at the
// plain size.
void TekenTekst(QPainter& painter, std::string_view tekst, float x, float y, float grootte, std::uint32_t kleur,
                const std::shared_ptr<const WielLettertypen>& lettertypen, bool glyph)
{
    QPainterWielTekenVlak vlak(painter);
    WielFont font;
    font.Grootte = grootte;
    if (glyph && lettertypen) {
        font.Typeface = lettertypen->TypefaceVoor(tekst);
        font.Grootte = grootte * lettertypen->FontSchaalVoor(font.Typeface);
    }
    vlak.TekenTekst(tekst, x, y, TekstUitlijning::Links, font, WielVerf::Vulling(kleur));
}

// Must pick typeface and size just as TekenTekst does for a glyph, or the plate and the degrees
// beside it would not fit the drawn glyph.
float MeetGlyph(QPainter& painter, std::string_view tekst, float grootte,
                const std::shared_ptr<const WielLettertypen>& lettertypen)
{
    QPainterWielTekenVlak vlak(painter);
    WielFont font;
    font.Grootte = grootte;
    if (lettertypen) {
        font.Typeface = lettertypen->TypefaceVoor(tekst);
        font.Grootte = grootte * lettertypen->FontSchaalVoor(font.Typeface);
    }
    return vlak.MeetTekst(tekst, font);
}

// The width of text that TekenTekst draws with `glyph` off.
float MeetTekst(QPainter& painter, std::string_view tekst, float grootte)
{
    QPainterWielTekenVlak vlak(painter);
    WielFont font;
    font.Grootte = grootte;
    return vlak.MeetTekst(tekst, font);
}

// The line's points drawn within the map widened by `marge` and farther than `minimum`
// pixels from `doel`, nearest to `doel` first.
std::vector<QPointF> NaarDoel(const LocalSpaceKaartMomentopname& b, const LocalSpaceLijn& lijn, QPointF doel,
                              double marge, double minimumKwadraat, const std::vector<int>& offsets)
{
    // Each point is kept with its squared distance, which saves a root. The minimum is squared
    // too: 4.0 stands for 2 pixels, and -1.0 lets even a point exactly on the target through.
    std::vector<std::pair<double, QPointF>> punten;
    for (const auto& seg : lijn.Segmenten.Vector())
        for (int offset : offsets)
            for (const auto& p : seg.Vector()) {
                const QPointF q = Projecteer(b, p.Latitude, p.Longitude + offset * 360.0);
                if (q.x() < -marge || q.x() > b.Breedte + marge || q.y() < -marge || q.y() > b.Hoogte + marge) continue;
                const double dx = q.x() - doel.x(), dy = q.y() - doel.y();
                const double d = dx * dx + dy * dy;
                if (d > minimumKwadraat) punten.emplace_back(d, q);
            }
    // Stable, so points equally far away stay in the order of segment and world copy.
    std::stable_sort(punten.begin(), punten.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    std::vector<QPointF> uit;
    uit.reserve(punten.size());
    for (const auto& [d, q] : punten) uit.push_back(q);
    return uit;
}

// Where the label of a line may stand, best first: around the place (its direction spread
// from the others', from 60 pixels out, farther where nearer places are taken), or along the
// line from where it comes nearest to the middle of the map.
struct LabelPlan {
    // Index into the snapshot's lines. It is stored because a line without a usable point gets no
    // plan, so plan and line numbers can differ.
    std::size_t Lijn = 0;
    std::vector<QPointF> Ankers;
};

// First makes a plan of candidate spots per line, then places the labels in the order of the
// plans. Returns the plates that were drawn, without the marker's box.
std::vector<QRectF> TekenLabels(QPainter& painter, const LocalSpaceKaartMomentopname& b,
                                const std::vector<int>& offsets)
{
    const auto& lijnen = b.Lijnen.Vector();
    // The place in the copy of the world where it shows, if it shows.
    QPointF plaats = Projecteer(b, b.LocatieLat, b.LocatieLon);
    bool plaatsInBeeld = false;
    // The first copy with the place inside the map is the one the labels gather around, even if
    // further copies show it as well.
    for (int offset : offsets) {
        const QPointF p = Projecteer(b, b.LocatieLat, b.LocatieLon + offset * 360.0);
        if (b.HeeftLocatie && p.x() >= 0 && p.x() <= b.Breedte && p.y() >= 0 && p.y() <= b.Hoogte) {
            plaats = p;
            plaatsInBeeld = true;
            break;
        }
    }
    std::vector<LabelPlan> plannen;
    std::vector<QRectF> bezet;
    if (plaatsInBeeld) {
        bezet.emplace_back(plaats.x() - 7.0, plaats.y() - 7.0, 14.0, 14.0); // the marker
        std::vector<float> richtingen;
        std::vector<std::size_t> welke;
        // A line's direction is taken towards its nearest point more than 2 pixels from the place,
        // as a point on top of it has no usable direction. Screen y grows downwards, so a point
        // straight below gives 90 degrees. Points up to 20 pixels outside the map still count; a
        // line without any gets no label.
        for (std::size_t i = 0; i < lijnen.size(); ++i) {
            const auto p = NaarDoel(b, lijnen[i], plaats, 20.0, 4.0, offsets);
            if (p.empty()) continue;
            richtingen.push_back(static_cast<float>(std::atan2(p.front().y() - plaats.y(), p.front().x() - plaats.x()) *
                                                    180.0 / 3.141592653589793));
            welke.push_back(i);
        }
        // The spread directions are matched to their lines by position through `welke`, so this
        // relies on the result keeping the order of the input.
        const auto gespreid = SymbolSpreider::Spreid(richtingen, {}, {}, std::nullopt, std::nullopt, 16.0F);
        for (std::size_t k = 0; k < welke.size() && k < gespreid.size(); ++k) {
            const double a = gespreid[k] * 3.141592653589793 / 180.0;
            LabelPlan plan{welke[k], {}};
            // Eleven spots outwards along the direction, at 60, 76 and so on up to 220 pixels.
            for (double straal = 60.0; straal <= 60.0 + 16.0 * 10; straal += 16.0)
                plan.Ankers.emplace_back(plaats.x() + straal * std::cos(a), plaats.y() + straal * std::sin(a));
            plannen.push_back(std::move(plan));
        }
    } else {
        // Without the place in view, only line points inside the map serve as spots, and one
        // exactly in the middle is allowed.
        const QPointF midden(b.Breedte * 0.5, b.Hoogte * 0.5);
        for (std::size_t i = 0; i < lijnen.size(); ++i)
            plannen.push_back({i, NaarDoel(b, lijnen[i], midden, 0.0, -1.0, offsets)});
    }
    // Each label at its first place that stays inside the map and is free of the labels
    // placed before it (and of the place's marker); one without such a place is left out.
    std::vector<QRectF> geplaatst;
    for (const LabelPlan& plan : plannen) {
        const auto& lijn = lijnen[plan.Lijn];
        // The test for a negative index comes first: -1 cast to an unsigned type would differ from
        // every line and fade all labels.
        const bool anderGekozen = b.Geselecteerd >= 0 && static_cast<std::size_t>(b.Geselecteerd) != plan.Lijn;
        const std::uint32_t kleur = anderGekozen ? MetAlpha(LocalSpaceKaartTekening::KiesKleur(lijn.Punt), 0xA0U)
                                                 : LocalSpaceKaartTekening::LabelKleur;
        // Without fonts the label falls back to the first two characters of the point's name, or
        // to "?" if it has no name.
        const std::string glyph = b.Lettertypen ? b.Lettertypen->SymboolVoor(lijn.Punt)
                                                : std::string(NaamVan(lijn.Punt).value_or("?").substr(0, 2));
        const std::string graden =
            " " + (b.HeleGraden ? b.HeleGraden(lijn.Azimut) : FormatteerTekst("{0:F0}°", lijn.Azimut));
        const float w = MeetGlyph(painter, glyph, 12.0F, b.Lettertypen);
        const float wg = MeetTekst(painter, graden, 10.0F);
        for (const QPointF& anker : plan.Ankers) {
            const auto x = static_cast<float>(anker.x()), y = static_cast<float>(anker.y());
            // The glyph is centred on the anchor and the degrees follow it, with 2 pixels spare on
            // both sides. With a glyph 12 wide, degrees 20 wide and the anchor at (100, 100), the
            // plate runs from 92 to 128 across and from 84 to 101 down.
            const QRectF plaat(x - w / 2 - 2.0F, y - 3.0F - 13.0F, w + wg + 4.0F, 17.0F);
            if (plaat.left() < 0 || plaat.top() < 0 || plaat.right() > b.Breedte || plaat.bottom() > b.Hoogte) continue;
            // Plates that merely touch do not count as overlapping.
            if (std::any_of(bezet.begin(), bezet.end(), [&](const QRectF& r) { return r.intersects(plaat); })) continue;
            // On a plate of the map's background, so the lines under it do not cross the text.
            painter.fillRect(plaat, QColor::fromRgba(0xD80A1520U));
            TekenTekst(painter, glyph, x - w / 2, y - 3.0F, 12.0F, kleur, b.Lettertypen, true);
            TekenTekst(painter, graden, x + w / 2, y - 3.0F, 10.0F, kleur, nullptr, false);
            // Recorded twice: `bezet` also holds the marker's box and blocks later labels, while
            // `geplaatst` is what the caller gets.
            bezet.push_back(plaat);
            geplaatst.push_back(plaat);
            break;
        }
    }
    return geplaatst;
}

// Gathers all segments of one line, in every visible world copy, and draws them in one call, since
// they share a pen.
void TekenLijnen(QPainter& painter, const LocalSpaceKaartMomentopname& b, const std::vector<int>& offsets)
{
    QVector<QLineF> buffer;
    buffer.reserve(1024);
    const auto& lijnen = b.Lijnen.Vector();
    for (std::size_t i = 0; i < lijnen.size(); ++i) {
        const auto& lijn = lijnen[i];
        const std::uint32_t kleur = LocalSpaceKaartTekening::KiesKleur(lijn.Punt);
        double breedte = 2.0;
        std::uint32_t verf = kleur;
        // An index past the end of the list matches no line, so all of them would be drawn faded.
        if (b.Geselecteerd >= 0) {
            if (static_cast<std::size_t>(b.Geselecteerd) == i)
                breedte = 3.5;
            else
                verf = MetAlpha(kleur, 0xA0U);
        }
        QPen pen(QColor::fromRgba(verf), breedte);
        pen.setCapStyle(Qt::RoundCap);
        painter.setPen(pen);
        buffer.clear();
        for (const auto& seg : lijn.Segmenten.Vector())
            for (int offset : offsets) {
                const auto& punten = seg.Vector();
                // Starts at 1 because each step joins a point to the one before it; a segment of
                // one point adds nothing.
                for (std::size_t k = 1; k < punten.size(); ++k)
                    buffer.append(
                        QLineF(Projecteer(b, punten[k - 1].Latitude, punten[k - 1].Longitude + offset * 360.0),
                               Projecteer(b, punten[k].Latitude, punten[k].Longitude + offset * 360.0)));
            }
        painter.drawLines(buffer);
    }
}

} // namespace

std::uint32_t LocalSpaceKaartTekening::KiesKleur(AstroPoint punt)
{
    // The planets in the astrocartography map's colours; the asteroids and the rest here.
    switch (punt) {
    case AstroPoint::Ceres:
        return 0xFFA0D0A0U;
    case AstroPoint::Pallas:
        return 0xFFD0A0D0U;
    case AstroPoint::Juno:
        return 0xFFD0D0A0U;
    case AstroPoint::Vesta:
        return 0xFFA0D0D0U;
    default: {
        // A result equal to Terugval is read as "no colour of its own" and replaced by the same
        // near-white as the labels.
        const std::uint32_t kleur = AstrocartoTekening::PlaneetKleur(punt);
        return kleur == AstrocartoTekening::Terugval ? 0xFFF0F0FFU : kleur;
    }
    }
}

int LocalSpaceKaartTekening::ZoekDichtstbijzijnde(const Lijst<LocalSpaceLijn>& lijnen, const KaartToestand& kaart,
                                                  double x, double y, double w, double h)
{
    // Distances are compared squared, so the limit of 8 pixels becomes 64. The later test is
    // strict: a line exactly 8 pixels away gives 64 < 64, which fails, and the answer stays -1.
    double beste = MaxKlikAfstand * MaxKlikAfstand;
    int gevonden = -1;
    const auto offsets = TileProjectie::WereldKopieen(kaart.Zoom, kaart.CenterLon, w);
    for (std::size_t i = 0; i < lijnen.size(); ++i)
        for (const auto& seg : lijnen[i].Segmenten.Vector())
            for (int offset : offsets) {
                const auto& punten = seg.Vector();
                for (std::size_t k = 1; k < punten.size(); ++k) {
                    // Projected with the given width and height, so `x` and `y` must be in the
                    // same view coordinates.
                    const auto a =
                        kaart.NaarScherm(punten[k - 1].Latitude, punten[k - 1].Longitude + offset * 360.0, w, h);
                    const auto c = kaart.NaarScherm(punten[k].Latitude, punten[k].Longitude + offset * 360.0, w, h);
                    const double d = LijnTreffer::AfstandPuntTotSegmentKwadraat(x, y, a.X, a.Y, c.X, c.Y);
                    if (d < beste) {
                        beste = d;
                        gevonden = static_cast<int>(i);
                    }
                }
            }
    return gevonden;
}

void LocalSpaceKaartTekening::Render(QPainter& painter, const LocalSpaceKaartMomentopname& b)
{
    RenderMetLabels(painter, b);
}

std::vector<QRectF> LocalSpaceKaartTekening::RenderMetLabels(QPainter& painter, const LocalSpaceKaartMomentopname& b)
{
    std::vector<QRectF> labels;
    // Below 10 pixels either way nothing is painted, not even the background.
    if (b.Breedte < 10.0F || b.Hoogte < 10.0F) return labels;
    painter.save();
    painter.setClipRect(QRectF(0, 0, b.Breedte, b.Hoogte));
    painter.fillRect(QRectF(0, 0, b.Breedte, b.Hoogte), QColor::fromRgba(Achtergrond));
    painter.setRenderHint(QPainter::Antialiasing, true);
    // Land that cannot be loaded costs only the outline: the error is logged and the frame goes
    // on. The loading happens before WereldkaartData::Teken saves the painter, so the painter's
    // saved states stay balanced. As the load failure is remembered there, it returns on each
    // frame.
    try {
        WereldkaartData::Teken(painter, b.Zoom, b.Projectie == KaartProjectie::WebMercator, b.CenterLat, b.CenterLon,
                               b.Breedte, b.Hoogte);
    } catch (const std::exception&) {
        if (b.Logger) b.Logger->Fout("[LocalSpace] WereldkaartData.Teken", std::current_exception());
    }
    // Tiles go over the land, so the outline stays visible where a tile has not arrived yet.
    if (b.Projectie == KaartProjectie::WebMercator)
        TegelLaag::Teken(painter, b.Zoom, b.CenterLat, b.CenterLon, b.Breedte, b.Hoogte, b.Cache, b.Bron, b.Herteken);
    const auto offsets = TileProjectie::WereldKopieen(b.Zoom, b.CenterLon, b.Breedte);
    if (!b.Lijnen.empty()) {
        TekenLijnen(painter, b, offsets);
        if (!b.Gesleept) labels = TekenLabels(painter, b, offsets);
    }
    if (b.HeeftLocatie) {
        // Unlike the labels, the marker appears in every copy that shows the place. The margin of
        // 10 pixels exceeds its radius of 5, so a marker partly over the edge is still drawn.
        for (int offset : offsets) {
            const QPointF p = Projecteer(b, b.LocatieLat, b.LocatieLon + offset * 360.0);
            if (p.x() >= -10 && p.x() <= b.Breedte + 10 && p.y() >= -10 && p.y() <= b.Hoogte + 10) {
                painter.setBrush(QColor::fromRgba(0xC8FFFFFFU));
                painter.setPen(QPen(QColor::fromRgba(0xB4000000U), 1.0));
                painter.drawEllipse(p, 5.0, 5.0);
            }
        }
    }
    QPainterWielTekenVlak vlak(painter);
    WielFont font;
    font.Grootte = 9.0F;
    // Drawn last so that no line, label or tile hides it, with its right end 4 pixels from the
    // edge.
    vlak.TekenTekst(KaartBron::Voor(b.Projectie), b.Breedte - 4.0F, b.Hoogte - 4.0F, TekstUitlijning::Rechts, font,
                    WielVerf::Vulling(0xC8A0A0A0U));
    painter.restore();
    return labels;
}

} // namespace vdv
