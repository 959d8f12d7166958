/*
 * Paints one frame of the map from a snapshot, back to front: strokes and tiles go straight to the
 * painter, while labels are only collected and are painted at the end, over all layers. The layers
 * share one LabelPlaatser, so the order in which they are called is also the priority of their
 * labels: whatever is placed earlier keeps its spot and later text must move or drop out.
 * RenderMetLabels drives this order, works out the offsets of the visible world copies once and
 * hands them to the layers that repeat per copy. Both projection helpers read the same snapshot,
 * which must outlive the call.
 */
#include "rendering/wereldkaart/AstrocartoTekening.h"

#include "core/wereldkaart/TileProjectie.h"
#include "rendering/QPainterWielTekenVlak.h"
#include "rendering/WielLettertypen.h"
#include "rendering/wereldkaart/ITegelBron.h"
#include "rendering/wereldkaart/KaartBron.h"
#include "rendering/wereldkaart/TileCache.h"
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

namespace vdv {

namespace {

QColor Kleur(std::uint32_t argb)
{
    // fromRgba keeps the alpha byte; constructing a QColor directly from the number would ignore
    // it and turn the semi-transparent colours opaque.
    return QColor::fromRgba(argb);
}

// Replaces the alpha byte and keeps the hue: 0xFFE04040 with alpha 0x99 becomes 0x99E04040. The
// alpha must lie in 0 to 255, as higher bits are lost in the shift.
std::uint32_t MetAlpha(std::uint32_t argb, std::uint32_t alpha)
{
    return (argb & 0x00FFFFFFU) | (alpha << 24);
}

// A pen of `breedte` pixels with a dash of (aan, uit) pixels (QPen counts in pen widths).
QPen Pen(std::uint32_t kleur, double breedte, double aan = 0, double uit = 0)
{
    QPen pen(Kleur(kleur), breedte);
    // Flat caps end a dash at its exact length; Qt's default square cap would lengthen each dash
    // by a pen width and eat into the gap.
    pen.setCapStyle(Qt::FlatCap);
    // Dividing turns pixels into pen widths: 5 on and 4 off at width 0.8 becomes 6.25 and 5. A
    // dashed pen therefore needs a width above zero.
    if (aan > 0) pen.setDashPattern({aan / breedte, uit / breedte});
    return pen;
}

// For the odd single point (a latitude, the birth place); the long point lists go through
// SnelleProjectie. It holds only a reference to the snapshot.
struct Projector {
    const AstrocartoMomentopname& b;
    SchermPunt operator()(double lat, double lon) const
    {
        return TileProjectie::NaarScherm(b.Zoom, b.Projectie, lat, lon, b.CenterLat, b.CenterLon, b.Breedte, b.Hoogte);
    }
};

// The map projects every point relative to the centre: compute the centre once and
// the rest in tile units, as TileProjectie does.
class SnelleProjectie {
public:
    // n_ is the number of tiles around the world, 2 to the power of the zoom: 4 at zoom 2. The
    // centre is taken in the same projection as the points, since operator() subtracts one from
    // the other.
    explicit SnelleProjectie(const AstrocartoMomentopname& b)
        : mercator_(b.Projectie == KaartProjectie::WebMercator), n_(std::ldexp(1.0, b.Zoom)), halfW_(b.Breedte * 0.5),
          halfH_(b.Hoogte * 0.5)
    {
        const auto c = mercator_ ? TileProjectie::NaarTegelF(b.Zoom, b.CenterLat, b.CenterLon)
                                 : TileProjectie::NaarTegelFEqui(b.Zoom, b.CenterLat, b.CenterLon);
        cx_ = c.X;
        cy_ = c.Y;
    }
    QPointF operator()(double lat, double lon) const
    {
        double y;
        if (mercator_) {
            const double phi = lat * 0.017453292519943295;
            y = (1.0 - std::log(std::tan(phi) + 1.0 / std::cos(phi)) / 3.141592653589793) * 0.5 * n_;
        } else {
            // Divided by 360, not 180, so that a degree of latitude is as many pixels as a degree
            // of longitude; the world is then half as high as it is wide.
            y = (90.0 - lat) / 360.0 * n_;
        }
        const double x = (lon + 180.0) / 360.0 * n_;
        // A tile is 256 pixels. At zoom 2, a point 90° east of the centre is 90 / 360 * 4 = 1 tile
        // away, so 256 pixels right of the middle. Longitudes beyond ±180 are not wrapped, which
        // is what lets callers add 360° per world copy.
        return {(x - cx_) * 256.0 + halfW_, (y - cy_) * 256.0 + halfH_};
    }

private:
    bool mercator_;
    double n_, halfW_, halfH_, cx_ = 0, cy_ = 0;
};

// With `glyphs` the typeface is chosen for the text and the size scaled to that typeface;
// otherwise, or without fonts in the snapshot, the default typeface at the plain size is used.
// Callers keep passing the unscaled size to Plaat and Zet, so the plate's height does not follow
// the scaling.
WielFont LabelFont(const std::shared_ptr<const WielLettertypen>& lettertypen, const std::string& tekst, float grootte,
                   bool glyphs)
{
    WielFont font;
    font.Grootte = grootte;
    if (glyphs && lettertypen) {
        font.Typeface = lettertypen->TypefaceVoor(tekst);
        // Reads the typeface set on the line before, so the two steps cannot be swapped.
        font.Grootte = grootte * lettertypen->FontSchaalVoor(font.Typeface);
    }
    return font;
}

// A label waiting to be drawn: its text at (x, baseline) in its font, on its plate.
struct Label {
    // The part that Teken hands back to the caller; the position and font below serve the painting
    // only.
    AstrocartoLabel Uit;
    float X = 0, Basis = 0;
    WielFont Font;
};

// Places labels without overlap inside the view and draws them, plates first.
class LabelPlaatser {
public:
    // The text surface and the direct fills work on the same painter, so both share its clip and
    // transformation. The snapshot is kept by reference.
    LabelPlaatser(QPainter& painter, const AstrocartoMomentopname& b) : vlak_(painter), painter_(painter), b_(b) {}

    // Blocks an area without putting a label there. An empty rectangle, meaning nothing to keep
    // free, is not stored.
    void Reserveer(const QRectF& r)
    {
        if (!r.isEmpty()) bezet_.push_back(r);
    }

    float Breedte(const std::string& tekst, const WielFont& font) { return vlak_.MeetTekst(tekst, font); }

    // The rectangle to test and the one to paint both come from here, so they agree. For size 8
    // the plate runs from 8.6 above the baseline to 3.4 below it, and 2 pixels past the text on
    // either side.
    static QRectF Plaat(float x, float basis, float breedte, float grootte)
    {
        return {x - 2.0, basis - grootte * 0.95 - 1.0, breedte + 4.0, grootte * 1.25 + 2.0};
    }

    // Free means wholly inside the view and not overlapping a taken rectangle; plates that merely
    // touch at an edge do not count as overlapping. When this is false, Botsing tells the two
    // causes apart: it gives null if only the view's edge is in the way.
    bool IsVrij(const QRectF& r) const
    {
        if (r.left() < 0 || r.top() < 0 || r.right() > b_.Breedte || r.bottom() > b_.Hoogte) return false;
        for (const auto& q : bezet_)
            if (q.intersects(r)) return false;
        return true;
    }
    // The first of the rectangles taken that `r` meets, or null.
    const QRectF* Botsing(const QRectF& r) const
    {
        for (const auto& q : bezet_)
            if (q.intersects(r)) return &q;
        return nullptr;
    }

    // Does not test the place itself: a caller that may collide asks IsVrij first, with the same
    // values. The plate counts as taken from here on, although nothing is painted until Teken.
    void Zet(AstrocartoLabel::Soort wat, std::string tekst, float x, float basis, const WielFont& font, float grootte,
             float breedte, std::uint32_t kleur)
    {
        Label l;
        l.Uit.Wat = wat;
        l.Uit.Plaat = Plaat(x, basis, breedte, grootte);
        l.Uit.Kleur = kleur;
        l.Uit.Tekst = std::move(tekst);
        l.X = x;
        l.Basis = basis;
        l.Font = font;
        bezet_.push_back(l.Uit.Plaat);
        labels_.push_back(std::move(l));
    }

    // Paints all plates before the first text, so that no plate can cover a neighbour's letters.
    // The result follows the order of placing. The texts are moved out of labels_, so this is to
    // be called once, after the last Zet.
    std::vector<AstrocartoLabel> Teken()
    {
        std::vector<AstrocartoLabel> uit;
        uit.reserve(labels_.size());
        painter_.setPen(Qt::NoPen);
        for (const auto& l : labels_) painter_.fillRect(l.Uit.Plaat, Kleur(AstrocartoTekening::LabelPlaat));
        for (auto& l : labels_) {
            vlak_.TekenTekst(l.Uit.Tekst, l.X, l.Basis, TekstUitlijning::Links, l.Font, WielVerf::Vulling(l.Uit.Kleur));
            uit.push_back(std::move(l.Uit));
        }
        return uit;
    }

private:
    QPainterWielTekenVlak vlak_;
    QPainter& painter_;
    const AstrocartoMomentopname& b_;
    std::vector<QRectF> bezet_;
    std::vector<Label> labels_;
};

// The enum's value is the index, so the snapshot's array must follow the order of LijnType. An
// empty entry or a value outside the array falls back to the fixed abbreviation.
std::string Afk(const AstrocartoMomentopname& b, LijnType type)
{
    const auto i = static_cast<std::size_t>(type);
    if (i < b.LijntypeAfkortingen.size() && !b.LijntypeAfkortingen[i].empty()) return b.LijntypeAfkortingen[i];
    return AstrocartoTekening::LijntypeAfk(type);
}

// Without fonts the symbol is replaced by the first two characters of the point's name, or by "?"
// for a point without one.
std::string Glyph(const AstrocartoMomentopname& b, AstroPoint punt)
{
    if (b.Lettertypen) return b.Lettertypen->SymboolVoor(punt);
    return std::string(NaamVan(punt).value_or("?").substr(0, 2));
}

// Gathers the strokes of one line over all world copies and draws them in a single call, with the
// pen the caller has set. The buffer belongs to the caller so that its memory serves the next line
// too.
void TekenLijnSegmenten(QPainter& painter, const AstrocartografieLijn& lijn, const SnelleProjectie& proj,
                        const std::vector<int>& offsets, QVector<QLineF>& buffer)
{
    buffer.clear();
    for (const auto& seg : lijn.Segmenten) {
        for (int offset : offsets) {
            const double verschuiving = offset * 360.0;
            QPointF vorige;
            // Starting afresh for each segment and copy keeps them from being joined by a stroke.
            // A segment of n points gives n - 1 strokes, and a single point none. Within a segment
            // the longitudes must run on without a jump at ±180°, or a stroke would cross the
            // whole map.
            bool eerste = true;
            for (const auto& p : seg) {
                const QPointF q = proj(p.Latitude, p.Longitude + verschuiving);
                if (!eerste) buffer.append(QLineF(vorige, q));
                vorige = q;
                eerste = false;
            }
        }
    }
    painter.drawLines(buffer);
}

void TekenOsmTegels(QPainter& painter, const AstrocartoMomentopname& b)
{
    if (!b.Cache) return;
    // Lookup, drawing and requests all run inside this one call of the cache, so a tile is drawn
    // in the same call that finds it.
    b.Cache->TekenBinnenVergrendeling([&] {
        for (const auto t : TileProjectie::ZichtbareTegels(b.Zoom, b.CenterLat, b.CenterLon, b.Breedte, b.Hoogte)) {
            // The world offset goes only into the rectangle. The cache is asked by zoom, X and Y,
            // so a tile seen in two copies of the world shares one entry.
            const auto r = TileProjectie::TegelRect(t.X, t.Y, b.Zoom, t.WereldOffset, b.CenterLat, b.CenterLon,
                                                    b.Breedte, b.Hoogte);
            if (r.Rechts < -256.0F || r.Links > b.Breedte + 256.0F) continue;
            // A tile in the cache is drawn; one that is missing and not yet asked for is
            // requested; one already under way is left alone, so that repeated frames do not ask
            // for it again.
            if (const auto beeld = b.Cache->Probeer(b.Zoom, t.X, t.Y)) {
                painter.drawImage(QRectF(r.Links, r.Boven, r.Rechts - r.Links, r.Onder - r.Boven), *beeld);
            } else if (b.Bron != nullptr && !b.Cache->IsDisposed() && !b.Cache->IsAangevraagd(b.Zoom, t.X, t.Y)) {
                // Passes the cache along with the snapshot's redraw callback.
                b.Bron->HaalOp(b.Zoom, t.X, t.Y, b.Cache, b.Herteken);
            }
        }
    });
}

// The birth place in every copy of the world: a light ring with a dark rim around a light
// dot, over the lines, so that it reads on land, sea and tiles alike.
void TekenGeboorteplaats(QPainter& painter, const AstrocartoMomentopname& b, const std::vector<int>& offsets)
{
    // The birth place must be present: it is dereferenced below without a test, and the caller
    // checks it.
    const Projector proj{b};
    painter.save();
    for (int offset : offsets) {
        const auto p = proj(b.Geboorteplaats->first, b.Geboorteplaats->second + offset * 360.0);
        const QPointF midden(p.X, p.Y);
        // The ring with its rim reaches 7 + 4.5 / 2 = 9.25 pixels from the middle, so a margin of
        // 10 keeps a mark that is partly in view.
        if (midden.x() < -10.0 || midden.x() > b.Breedte + 10.0 || midden.y() < -10.0 || midden.y() > b.Hoogte + 10.0)
            continue;
        painter.setBrush(Qt::NoBrush);
        // Two strokes on the same circle: the dark one covers radii 4.75 to 9.25, the light one
        // over it 6 to 8, which leaves a dark rim of 1.25 pixels on both sides.
        painter.setPen(QPen(Kleur(AstrocartoTekening::GeboorteplaatsRand), 4.5));
        painter.drawEllipse(midden, 7.0, 7.0);
        painter.setPen(QPen(Kleur(AstrocartoTekening::GeboorteplaatsKleur), 2.0));
        painter.drawEllipse(midden, 7.0, 7.0);
        painter.setPen(QPen(Kleur(AstrocartoTekening::GeboorteplaatsRand), 1.0));
        painter.setBrush(Kleur(AstrocartoTekening::GeboorteplaatsKleur));
        painter.drawEllipse(midden, 2.5, 2.5);
    }
    painter.restore();
}

void TekenReferentielijnen(QPainter& painter, const AstrocartoMomentopname& b, LabelPlaatser& labels)
{
    const Projector proj{b};
    // One index runs through the latitudes, line colours, label colours and names, so these four
    // arrays must keep the same order.
    for (std::size_t i = 0; i < 5; ++i) {
        const double lat = AstrocartoTekening::ReferentieBreedtes()[i];
        // Only Y is used, and it does not depend on the longitude, so 0 will do.
        const auto links = proj(lat, 0.0);
        if (links.Y < -10.0F || links.Y > b.Hoogte + 10.0F) continue;
        painter.setPen(Pen(AstrocartoTekening::ReferentieLijnKleuren()[i], 0.8, 5, 4));
        // A latitude runs across the whole map, world copies included.
        painter.drawLine(QPointF(0.0, links.Y), QPointF(b.Breedte, links.Y));
        // The margin above is for the line alone; a name is given only to a line that is itself in
        // view.
        if (links.Y < 0.0F || links.Y > b.Hoogte) continue;
        const std::string& naam = b.ReferentieNamen[i];
        if (naam.empty()) continue;
        const WielFont font = LabelFont(b.Lettertypen, naam, 8.0F, false);
        const float breedte = labels.Breedte(naam, font);
        // Above its line, or below it where the top of the view leaves no room.
        for (const float basis : {links.Y - 3.0F, links.Y + 11.0F}) {
            // With the line at Y = 5 the first plate would start at 5 - 3 - 8.6 = -6.6, above the
            // view, so the second is tried, from 7.4 to 19.4. If neither is free, the line stays
            // without its name.
            if (labels.IsVrij(LabelPlaatser::Plaat(4.0F, basis, breedte, 8.0F))) {
                labels.Zet(AstrocartoLabel::Soort::Referentie, naam, 4.0F, basis, font, 8.0F, breedte,
                           AstrocartoTekening::ReferentieLabelKleuren()[i]);
                break;
            }
        }
    }
}

// Half the length of a paran's stroke across a line, in pixels.
constexpr double ParanStreepje = 7.0;

// The per-channel mean of the two planets' colours, at alpha 0xB4.
std::uint32_t ParanKleur(const Paran& paran)
{
    const auto a = AstrocartoTekening::PlaneetKleur(paran.PuntA), c = AstrocartoTekening::PlaneetKleur(paran.PuntB);
    // Each channel is brought down to 0 to 255 before adding, so no carry spills into its
    // neighbour. Sun 0xFFC040 and Mars 0xE04040 give 0xEF8040.
    const auto kanaal = [&](int shift) { return ((((a >> shift) & 0xFFU) + ((c >> shift) & 0xFFU)) / 2U) << shift; };
    return 0xB4000000U | kanaal(16) | kanaal(8) | kanaal(0);
}

// Null without lines, without a selection or with an index past the end. The sign is tested before
// the cast, which would turn -1 into a huge number. The pointer refers into the snapshot's list
// and is valid as long as that list.
const AstrocartografieLijn* GekozenLijn(const AstrocartoMomentopname& b)
{
    return b.Geselecteerd >= 0 && b.Lijnen && static_cast<std::size_t>(b.Geselecteerd) < b.Lijnen->size()
               ? &(*b.Lijnen)[static_cast<std::size_t>(b.Geselecteerd)]
               : nullptr;
}

// The longitude at which the line meets the latitude, interpolated between the points of
// a segment that enclose it; none where the line does not reach it.
std::optional<double> LengteOpBreedte(const AstrocartografieLijn& lijn, double lat)
{
    for (const auto& seg : lijn.Segmenten)
        for (std::size_t k = 1; k < seg.size(); ++k) {
            const GeoPunt& a = seg[k - 1];
            const GeoPunt& c = seg[k];
            // Skips a pair only if both ends lie on the same side; an end exactly on the latitude
            // counts as meeting it. The first pair that fits decides.
            if ((lat < a.Latitude && lat < c.Latitude) || (lat > a.Latitude && lat > c.Latitude)) continue;
            const double d = c.Latitude - a.Latitude;
            // On a stretch of constant latitude the division would be by zero, so its first point
            // is taken. Otherwise, from 10° N 20° E to 20° N 30° E, latitude 15 gives t = 0.5 and
            // longitude 25.
            const double t = std::abs(d) < 1e-12 ? 0.0 : (lat - a.Latitude) / d;
            return a.Longitude + t * (c.Longitude - a.Longitude);
        }
    return std::nullopt;
}

// Without a selected line every paran is a short stroke across each of its two lines at its
// latitude, where the two planets are angular together: the latitudes read along the lines,
// and the map keeps its land and lines instead of a grid of some hundred full-width rules.
void TekenParanStreepjes(QPainter& painter, const AstrocartoMomentopname& b, const std::vector<int>& offsets)
{
    const SnelleProjectie proj(b);
    // Dereferences the list of lines, so it is called only after b.Lijnen has been tested. Null if
    // the list holds no line of that planet and angle.
    const auto lijnVan = [&](AstroPoint punt, LijnType type) -> const AstrocartografieLijn* {
        for (const auto& l : *b.Lijnen)
            if (l.Punt == punt && l.Type == type) return &l;
        return nullptr;
    };
    QVector<QLineF> streepjes;
    for (const auto& paran : *b.Parans) {
        streepjes.clear();
        for (const auto& [punt, type] : {std::pair{paran.PuntA, paran.TypeA}, std::pair{paran.PuntB, paran.TypeB}}) {
            const AstrocartografieLijn* lijn = b.Lijnen ? lijnVan(punt, type) : nullptr;
            // The two halves of a paran stand alone: if one line is missing or does not reach the
            // latitude, the other still gets its stroke.
            if (lijn == nullptr) continue;
            const auto lon = LengteOpBreedte(*lijn, paran.Latitude);
            if (!lon) continue;
            for (int offset : offsets) {
                const QPointF q = proj(paran.Latitude, *lon + offset * 360.0);
                // The side margin is half a stroke, so one whose middle lies just outside still
                // shows its end.
                if (q.x() < -ParanStreepje || q.x() > b.Breedte + ParanStreepje || q.y() < 0 || q.y() > b.Hoogte)
                    continue;
                streepjes.append(QLineF(q.x() - ParanStreepje, q.y(), q.x() + ParanStreepje, q.y()));
            }
        }
        if (streepjes.isEmpty()) continue;
        painter.setPen(Pen(ParanKleur(paran), 1.4));
        painter.drawLines(streepjes);
    }
}

// With a selected line this draws the dashed latitudes at once, keeps their texts in `wachtend`
// and looks for places afterwards. The caller guarantees that b.Parans is set.
void TekenParans(QPainter& painter, const AstrocartoMomentopname& b, LabelPlaatser& labels,
                 const std::vector<int>& offsets)
{
    const AstrocartografieLijn* gekozen = GekozenLijn(b);
    if (gekozen == nullptr) {
        TekenParanStreepjes(painter, b, offsets);
        return;
    }
    const Projector proj{b};
    struct Wachtend {
        std::string Tekst;
        float Basis;
    };
    std::vector<Wachtend> wachtend;
    for (const auto& paran : *b.Parans) {
        // The selected line's planet decides, not its angle: a paran stays if that planet is
        // either of its two.
        if (paran.PuntA != gekozen->Punt && paran.PuntB != gekozen->Punt) continue;
        const std::uint32_t kleur = ParanKleur(paran);
        const auto links = proj(paran.Latitude, 0.0);
        if (links.Y < -5.0F || links.Y > b.Hoogte + 5.0F) continue;
        painter.setPen(Pen(kleur, 1.2, 3, 5));
        painter.drawLine(QPointF(0.0, links.Y), QPointF(b.Breedte, links.Y));
        if (!b.Gesleept && links.Y >= 0.0F && links.Y <= b.Hoogte)
            wachtend.push_back(
                {Glyph(b, paran.PuntA) + Afk(b, paran.TypeA) + " " + Glyph(b, paran.PuntB) + Afk(b, paran.TypeB),
                 links.Y - 3.0F});
    }
    // Each label on its latitude, moved right past the reference names and the labels
    // already there; one that reaches the right edge is left out.
    for (auto& w : wachtend) {
        const WielFont font = LabelFont(b.Lettertypen, w.Tekst, 9.5F, true);
        const float breedte = labels.Breedte(w.Tekst, font);
        float x = 4.0F;
        // The plate ends 2 pixels past the text, hence the 2 in the test. The baseline stays
        // fixed, so the search is along the latitude only.
        while (x + breedte + 2.0F <= b.Breedte) {
            const QRectF plaat = LabelPlaatser::Plaat(x, w.Basis, breedte, 9.5F);
            if (labels.IsVrij(plaat)) {
                // The text is moved away here, so the loop must end straight after.
                labels.Zet(AstrocartoLabel::Soort::Paran, std::move(w.Tekst), x, w.Basis, font, 9.5F, breedte,
                           AstrocartoTekening::Terugval);
                break;
            }
            const QRectF* botsing = labels.Botsing(plaat);
            // Outside the view at the top or bottom: no place on this latitude.
            if (botsing == nullptr) break;
            // The rectangle that was hit ends to the right of the plate's left edge at x - 2, so x
            // grows by more than 2 each time and the loop ends. The new plate leaves a gap of 2
            // pixels.
            x = static_cast<float>(botsing->right()) + 4.0F;
        }
    }
}

// Lines are drawn in list order, the selected one in its own turn, so later lines may cross over
// it.
void TekenLijnen(QPainter& painter, const AstrocartoMomentopname& b, const std::vector<int>& offsets)
{
    const SnelleProjectie proj(b);
    QVector<QLineF> buffer;
    buffer.reserve(2048);
    for (std::size_t i = 0; i < b.Lijnen->size(); ++i) {
        const auto& lijn = (*b.Lijnen)[i];
        const bool gekozen = static_cast<int>(i) == b.Geselecteerd;
        painter.setPen(gekozen ? Pen(AstrocartoTekening::Markering, 3.5)
                               : Pen(AstrocartoTekening::KiesKleur(lijn, b.Kleurmodus), 1.8));
        TekenLijnSegmenten(painter, lijn, proj, offsets, buffer);
    }
}

// Each line's label at the point of the line nearest to the middle of the map where the
// label is free of the others and inside the view (beside the point, on its right or its
// left); the selected line's first. A line without such a point goes without a label.
void ZetLijnLabels(const AstrocartoMomentopname& b, const std::vector<int>& offsets, LabelPlaatser& labels)
{
    const SnelleProjectie proj(b);
    std::vector<std::size_t> volgorde;
    volgorde.reserve(b.Lijnen->size());
    // The selected line chooses its place before the others: with four lines and index 2 selected
    // the order is 2, 0, 1, 3.
    if (b.Geselecteerd >= 0 && static_cast<std::size_t>(b.Geselecteerd) < b.Lijnen->size())
        volgorde.push_back(static_cast<std::size_t>(b.Geselecteerd));
    for (std::size_t i = 0; i < b.Lijnen->size(); ++i)
        if (static_cast<int>(i) != b.Geselecteerd) volgorde.push_back(i);
    std::vector<std::pair<double, QPointF>> punten;
    for (const std::size_t i : volgorde) {
        const auto& lijn = (*b.Lijnen)[i];
        punten.clear();
        for (const auto& seg : lijn.Segmenten)
            for (int offset : offsets)
                for (const auto& p : seg) {
                    const QPointF q = proj(p.Latitude, p.Longitude + offset * 360.0);
                    if (q.x() < 0 || q.x() > b.Breedte || q.y() < 0 || q.y() > b.Hoogte) continue;
                    // The squared distance sorts the same as the distance itself, so no root is
                    // taken.
                    const double dx = q.x() - b.Breedte * 0.5, dy = q.y() - b.Hoogte * 0.5;
                    punten.emplace_back(dx * dx + dy * dy, q);
                }
        if (punten.empty()) continue;
        // Stable, so points equally far from the middle keep their order along the line and the
        // choice is the same for the same input.
        std::stable_sort(punten.begin(), punten.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
        std::string tekst = Glyph(b, lijn.Punt) + " " + Afk(b, lijn.Type);
        const WielFont font = LabelFont(b.Lettertypen, tekst, 11.0F, true);
        const float breedte = labels.Breedte(tekst, font);
        for (const auto& [afstand, q] : punten) {
            const auto basis = static_cast<float>(q.y() - 4.0);
            // Either way the plate stays 2 pixels clear of the point: on the right it starts at
            // q.x + 2, on the left it ends at q.x - 2.
            const float rechts = static_cast<float>(q.x() + 4.0), links = static_cast<float>(q.x() - 4.0) - breedte;
            const float x = labels.IsVrij(LabelPlaatser::Plaat(rechts, basis, breedte, 11.0F))  ? rechts
                            : labels.IsVrij(LabelPlaatser::Plaat(links, basis, breedte, 11.0F)) ? links
                                                                                                : -1.0F;
            // A negative x can only mean that neither side was free: a free plate starts at 0 or
            // more, which puts its text at 2 or more.
            if (x < 0.0F) continue;
            // Moving the text is sound only because the loop stops here; the next point would find
            // it empty.
            labels.Zet(AstrocartoLabel::Soort::Lijn, std::move(tekst), x, basis, font, 11.0F, breedte,
                       AstrocartoTekening::Terugval);
            break;
        }
    }
}

// Draws a secondary set of lines in the colours of the current mode, set apart from the main ones
// by alpha, width and dashes. It takes no account of the selection and places no labels.
void TekenBijlijnen(QPainter& painter, const AstrocartoMomentopname& b, const std::vector<AstrocartografieLijn>& lijnen,
                    std::uint32_t alpha, double breedte, double aan, double uit, const std::vector<int>& offsets)
{
    const SnelleProjectie proj(b);
    QVector<QLineF> buffer;
    for (const auto& lijn : lijnen) {
        painter.setPen(Pen(MetAlpha(AstrocartoTekening::KiesKleur(lijn, b.Kleurmodus), alpha), breedte, aan, uit));
        TekenLijnSegmenten(painter, lijn, proj, offsets, buffer);
    }
}

} // namespace

const std::array<std::uint32_t, 5>& AstrocartoTekening::ReferentieLijnKleuren()
{
    // The equator has its own colour, then the two tropics share one and the two polar circles
    // another.
    static constexpr std::array<std::uint32_t, 5> kleuren{0xA0A0A0A0U, 0x8CFFCC66U, 0x8CFFCC66U, 0x8280C0FFU,
                                                          0x8280C0FFU};
    return kleuren;
}

const std::array<std::uint32_t, 5>& AstrocartoTekening::ReferentieLabelKleuren()
{
    // The lines' hues, opaque: on the label plate each reads at 4.5:1 or more.
    static constexpr std::array<std::uint32_t, 5> kleuren{0xFFA0A0A0U, 0xFFFFCC66U, 0xFFFFCC66U, 0xFF80C0FFU,
                                                          0xFF80C0FFU};
    return kleuren;
}

const std::array<double, 5>& AstrocartoTekening::ReferentieBreedtes()
{
    // The polar circles follow from the tropics: 90 - 23.44 = 66.56. In each pair the northern
    // latitude comes first.
    static constexpr std::array<double, 5> breedtes{0.0, 23.44, -23.44, 66.56, -66.56};
    return breedtes;
}

std::uint32_t AstrocartoTekening::PlaneetKleur(AstroPoint punt)
{
    switch (punt) {
    case AstroPoint::Zon:
        return 0xFFFFC040U;
    case AstroPoint::Maan:
        return 0xFFC0C0E0U;
    case AstroPoint::Mercurius:
        return 0xFF80E0E0U;
    case AstroPoint::Venus:
        return 0xFFFF80C0U;
    case AstroPoint::Mars:
        return 0xFFE04040U;
    case AstroPoint::Jupiter:
        return 0xFFFFA060U;
    case AstroPoint::Saturnus:
        return 0xFFA08040U;
    case AstroPoint::Uranus:
        return 0xFF80C0FFU;
    case AstroPoint::Neptunus:
        return 0xFF6080FFU;
    case AstroPoint::Pluto:
        return 0xFFA04080U;
    case AstroPoint::Chiron:
        return 0xFFC0A0FFU;
    default:
        return Terugval;
    }
}

std::uint32_t AstrocartoTekening::KiesKleur(const AstrocartografieLijn& lijn, AstrocartografieKleurmodus modus)
{
    if (modus == AstrocartografieKleurmodus::PerPlaneet) return PlaneetKleur(lijn.Punt);
    if (modus == AstrocartografieKleurmodus::PerLijntype) {
        switch (lijn.Type) {
        case LijnType::AC:
            return 0xFF40E080U;
        case LijnType::DC:
            return 0xFFE08040U;
        case LijnType::MC:
            return 0xFFFFC040U;
        case LijnType::IC:
            return 0xFF6080E0U;
        }
    }
    // Reached for a mode other than the two above, or for a line type the switch does not name.
    return Terugval;
}

const char* AstrocartoTekening::LijntypeAfk(LijnType type)
{
    switch (type) {
    case LijnType::AC:
        return "AC";
    case LijnType::DC:
        return "DC";
    case LijnType::MC:
        return "MC";
    case LijnType::IC:
        return "IC";
    }
    return "?";
}

void AstrocartoTekening::Render(QPainter& painter, const AstrocartoMomentopname& b)
{
    RenderMetLabels(painter, b);
}

std::vector<AstrocartoLabel> AstrocartoTekening::RenderMetLabels(QPainter& painter, const AstrocartoMomentopname& b)
{
    // Returns before the painter is touched, so a view that is too small leaves the picture as it
    // was.
    if (b.Breedte < 10.0F || b.Hoogte < 10.0F) return {};
    painter.save();
    // Layers draw past the edges (the marks, the lines of neighbouring world copies); the clip
    // holds them inside the view until the restore.
    painter.setClipRect(QRectF(0, 0, b.Breedte, b.Hoogte));
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.fillRect(QRectF(0, 0, b.Breedte, b.Hoogte), Kleur(Achtergrond));
    try {
        // A standard exception from the land outline costs only the outline: it is logged if there
        // is a logger, and the remaining layers are still drawn.
        WereldkaartData::Teken(painter, b.Zoom, b.Projectie == KaartProjectie::WebMercator, b.CenterLat, b.CenterLon,
                               b.Breedte, b.Hoogte);
    } catch (const std::exception&) {
        if (b.Logger) b.Logger->Fout("WereldkaartData.Teken", std::current_exception());
    }
    if (b.Projectie == KaartProjectie::WebMercator) {
        // Tiles are drawn into rectangles with fractional edges and are therefore resampled;
        // smoothing applies to that.
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        TekenOsmTegels(painter, b);
    }
    LabelPlaatser labels(painter, b);
    // The attribution's corner and the buttons over the map are taken first.
    const char* attributie = KaartBron::Voor(b.Projectie);
    const WielFont attributieFont = LabelFont(b.Lettertypen, attributie, 9.0F, false);
    const float attributieBreedte = labels.Breedte(attributie, attributieFont);
    const float attributieX = b.Breedte - 4.0F - attributieBreedte;
    // Placed without asking whether it is free, which works because nothing has been placed yet.
    // The plate ends 2 pixels from the right edge and, at size 9, 0.3 pixels above the bottom.
    labels.Zet(AstrocartoLabel::Soort::Attributie, attributie, attributieX, b.Hoogte - 4.0F, attributieFont, 9.0F,
               attributieBreedte, AttributieKleur);
    labels.Reserveer(b.LabelVrij);
    if (b.ReferentieLijnenZichtbaar) TekenReferentielijnen(painter, b, labels);
    // One offset in whole turns for each world copy; the layers multiply it by 360° and add it to
    // their longitudes.
    const auto offsets = TileProjectie::WereldKopieen(b.Zoom, b.CenterLon, b.Breedte);
    if (b.ParansZichtbaar && b.Parans && !b.Parans->empty()) TekenParans(painter, b, labels, offsets);
    if (b.Lijnen) TekenLijnen(painter, b, offsets);
    if (b.OverlayLijnen && !b.OverlayLijnen->empty())
        TekenBijlijnen(painter, b, *b.OverlayLijnen, 0x99U, 1.5, 6, 4, offsets);
    if (b.CcgLijnen && !b.CcgLijnen->empty()) TekenBijlijnen(painter, b, *b.CcgLijnen, 0xB2U, 1.2, 4, 3, offsets);
    if (b.Geboorteplaats) TekenGeboorteplaats(painter, b, offsets);
    // Line labels come last, so they yield to the attribution, the reserved area, the reference
    // names and the paran labels. They are skipped while the map is being dragged, as the paran
    // labels are.
    if (b.Lijnen && !b.Gesleept) ZetLijnLabels(b, offsets, labels);
    // Has to follow every layer, as the plates would otherwise be painted over, and precede the
    // restore, so that the clip still applies.
    auto uit = labels.Teken();
    painter.restore();
    return uit;
}

} // namespace vdv
