#include "rendering/wereldkaart/AstrocartoTekening.h"

#include "core/wereldkaart/TileProjectie.h"
#include "rendering/QPainterWielTekenVlak.h"
#include "rendering/WielLettertypen.h"
#include "rendering/wereldkaart/ITegelBron.h"
#include "rendering/wereldkaart/TileCache.h"
#include "rendering/wereldkaart/WereldkaartData.h"

#include <QLineF>
#include <QPen>
#include <QVector>
#include <cmath>
#include <exception>
#include <limits>

namespace vdv {

namespace {

QColor Kleur(std::uint32_t argb)
{
    return QColor::fromRgba(argb);
}

std::uint32_t MetAlpha(std::uint32_t argb, std::uint32_t alpha)
{
    return (argb & 0x00FFFFFFU) | (alpha << 24);
}

// A pen of `breedte` pixels with a dash of (aan, uit) pixels (QPen counts in pen widths).
QPen Pen(std::uint32_t kleur, double breedte, double aan = 0, double uit = 0)
{
    QPen pen(Kleur(kleur), breedte);
    pen.setCapStyle(Qt::FlatCap);
    if (aan > 0) pen.setDashPattern({aan / breedte, uit / breedte});
    return pen;
}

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
            y = (90.0 - lat) / 360.0 * n_;
        }
        const double x = (lon + 180.0) / 360.0 * n_;
        return {(x - cx_) * 256.0 + halfW_, (y - cy_) * 256.0 + halfH_};
    }

private:
    bool mercator_;
    double n_, halfW_, halfH_, cx_ = 0, cy_ = 0;
};

void Tekst(QPainter& painter, const std::shared_ptr<const WielLettertypen>& lettertypen, const std::string& tekst,
           float x, float y, float grootte, std::uint32_t kleur, TekstUitlijning uitlijning = TekstUitlijning::Links,
           bool glyphs = false)
{
    QPainterWielTekenVlak vlak(painter);
    WielFont font;
    font.Grootte = grootte;
    if (glyphs && lettertypen) {
        font.Typeface = lettertypen->TypefaceVoor(tekst);
        font.Grootte = grootte * lettertypen->FontSchaalVoor(font.Typeface);
    }
    vlak.TekenTekst(tekst, x, y, uitlijning, font, WielVerf::Vulling(kleur));
}

std::string Glyph(const AstrocartoMomentopname& b, AstroPoint punt)
{
    if (b.Lettertypen) return b.Lettertypen->SymboolVoor(punt);
    return std::string(NaamVan(punt).value_or("?").substr(0, 2));
}

void TekenLijnSegmenten(QPainter& painter, const AstrocartografieLijn& lijn, const SnelleProjectie& proj,
                        const std::vector<int>& offsets, QVector<QLineF>& buffer)
{
    buffer.clear();
    for (const auto& seg : lijn.Segmenten) {
        for (int offset : offsets) {
            const double verschuiving = offset * 360.0;
            QPointF vorige;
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
    b.Cache->TekenBinnenVergrendeling([&] {
        for (const auto t : TileProjectie::ZichtbareTegels(b.Zoom, b.CenterLat, b.CenterLon, b.Breedte, b.Hoogte)) {
            const auto r = TileProjectie::TegelRect(t.X, t.Y, b.Zoom, t.WereldOffset, b.CenterLat, b.CenterLon,
                                                    b.Breedte, b.Hoogte);
            if (r.Rechts < -256.0F || r.Links > b.Breedte + 256.0F) continue;
            if (const auto beeld = b.Cache->Probeer(b.Zoom, t.X, t.Y)) {
                painter.drawImage(QRectF(r.Links, r.Boven, r.Rechts - r.Links, r.Onder - r.Boven), *beeld);
            } else if (b.Bron != nullptr && !b.Cache->IsDisposed() && !b.Cache->IsAangevraagd(b.Zoom, t.X, t.Y)) {
                b.Bron->HaalOp(b.Zoom, t.X, t.Y, b.Cache, b.Herteken);
            }
        }
    });
}

void TekenReferentielijnen(QPainter& painter, const AstrocartoMomentopname& b)
{
    static constexpr std::array<std::uint32_t, 5> kleuren{0xA0A0A0A0U, 0x8CFFCC66U, 0x8CFFCC66U, 0x8280C0FFU,
                                                          0x8280C0FFU};
    const Projector proj{b};
    for (std::size_t i = 0; i < 5; ++i) {
        const double lat = AstrocartoTekening::ReferentieBreedtes()[i];
        const auto links = proj(lat, 0.0);
        if (links.Y < -10.0F || links.Y > b.Hoogte + 10.0F) continue;
        painter.setPen(Pen(kleuren[i], 0.8, 5, 4));
        // A latitude runs across the whole map, world copies included.
        painter.drawLine(QPointF(0.0, links.Y), QPointF(b.Breedte, links.Y));
        if (links.Y >= 0.0F && links.Y <= b.Hoogte)
            Tekst(painter, b.Lettertypen, b.ReferentieNamen[i], 4.0F, links.Y - 3.0F, 8.0F, kleuren[i]);
    }
}

void TekenParans(QPainter& painter, const AstrocartoMomentopname& b)
{
    const AstrocartografieLijn* gekozen =
        b.Geselecteerd >= 0 && b.Lijnen && static_cast<std::size_t>(b.Geselecteerd) < b.Lijnen->size()
            ? &(*b.Lijnen)[static_cast<std::size_t>(b.Geselecteerd)]
            : nullptr;
    const Projector proj{b};
    for (const auto& paran : *b.Parans) {
        if (gekozen && paran.PuntA != gekozen->Punt && paran.PuntB != gekozen->Punt) continue;
        const auto a = AstrocartoTekening::PlaneetKleur(paran.PuntA), c = AstrocartoTekening::PlaneetKleur(paran.PuntB);
        const auto kanaal = [&](int shift) {
            return ((((a >> shift) & 0xFFU) + ((c >> shift) & 0xFFU)) / 2U) << shift;
        };
        const std::uint32_t kleur = 0xB4000000U | kanaal(16) | kanaal(8) | kanaal(0);
        const auto links = proj(paran.Latitude, 0.0);
        if (links.Y < -5.0F || links.Y > b.Hoogte + 5.0F) continue;
        painter.setPen(Pen(kleur, 1.2, 3, 5));
        painter.drawLine(QPointF(0.0, links.Y), QPointF(b.Breedte, links.Y));
        if (gekozen && !b.Gesleept && links.Y >= 0.0F && links.Y <= b.Hoogte) {
            const std::string label = Glyph(b, paran.PuntA) + AstrocartoTekening::LijntypeAfk(paran.TypeA) + " " +
                                      Glyph(b, paran.PuntB) + AstrocartoTekening::LijntypeAfk(paran.TypeB);
            Tekst(painter, b.Lettertypen, label, 4.0F, links.Y - 3.0F, 9.5F, AstrocartoTekening::Terugval,
                  TekstUitlijning::Links, true);
        }
    }
}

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
        if (b.Gesleept) continue;
        // The label goes to the point of the line nearest to the middle of the map.
        double beste = std::numeric_limits<double>::infinity();
        QPointF plek;
        for (const auto& seg : lijn.Segmenten)
            for (int offset : offsets)
                for (const auto& p : seg) {
                    const QPointF q = proj(p.Latitude, p.Longitude + offset * 360.0);
                    if (q.x() < 0 || q.x() > b.Breedte || q.y() < 0 || q.y() > b.Hoogte) continue;
                    const double dx = q.x() - b.Breedte * 0.5, dy = q.y() - b.Hoogte * 0.5;
                    const double d = dx * dx + dy * dy;
                    if (d < beste) {
                        beste = d;
                        plek = q;
                    }
                }
        if (std::isfinite(beste)) {
            const std::string label = Glyph(b, lijn.Punt) + " " + AstrocartoTekening::LijntypeAfk(lijn.Type);
            Tekst(painter, b.Lettertypen, label, static_cast<float>(plek.x() + 4), static_cast<float>(plek.y() - 4),
                  11.0F, AstrocartoTekening::Terugval, TekstUitlijning::Links, true);
        }
    }
}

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

const std::array<double, 5>& AstrocartoTekening::ReferentieBreedtes()
{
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
    if (b.Breedte < 10.0F || b.Hoogte < 10.0F) return;
    painter.save();
    painter.setClipRect(QRectF(0, 0, b.Breedte, b.Hoogte));
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.fillRect(QRectF(0, 0, b.Breedte, b.Hoogte), Kleur(Achtergrond));
    try {
        WereldkaartData::Teken(painter, b.Zoom, b.Projectie == KaartProjectie::WebMercator, b.CenterLat, b.CenterLon,
                               b.Breedte, b.Hoogte);
    } catch (const std::exception&) {
        if (b.Logger) b.Logger->Fout("WereldkaartData.Teken", std::current_exception());
    }
    if (b.Projectie == KaartProjectie::WebMercator) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        TekenOsmTegels(painter, b);
    }
    if (b.ReferentieLijnenZichtbaar) TekenReferentielijnen(painter, b);
    if (b.ParansZichtbaar && b.Parans && !b.Parans->empty()) TekenParans(painter, b);
    const auto& offsets = TileProjectie::WrapOffsets(b.Zoom);
    if (b.Lijnen) TekenLijnen(painter, b, offsets);
    if (b.OverlayLijnen && !b.OverlayLijnen->empty())
        TekenBijlijnen(painter, b, *b.OverlayLijnen, 0x99U, 1.5, 6, 4, offsets);
    if (b.CcgLijnen && !b.CcgLijnen->empty()) TekenBijlijnen(painter, b, *b.CcgLijnen, 0xB2U, 1.2, 4, 3, offsets);
    Tekst(painter, b.Lettertypen, Attributie, b.Breedte - 4.0F, b.Hoogte - 4.0F, 9.0F, 0xC8A0A0A0U,
          TekstUitlijning::Rechts);
    painter.restore();
}

} // namespace vdv
