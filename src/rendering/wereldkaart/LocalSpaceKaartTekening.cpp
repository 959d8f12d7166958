#include "rendering/wereldkaart/LocalSpaceKaartTekening.h"

#include "core/format/Formatteer.h"
#include "core/rendering/SymbolSpreider.h"
#include "core/wereldkaart/LijnTreffer.h"
#include "core/wereldkaart/TileProjectie.h"
#include "rendering/QPainterWielTekenVlak.h"
#include "rendering/WielLettertypen.h"
#include "rendering/wereldkaart/AstrocartoTekening.h"
#include "rendering/wereldkaart/TegelLaag.h"
#include "rendering/wereldkaart/WereldkaartData.h"

#include <QLineF>
#include <QPen>
#include <QVector>
#include <cmath>
#include <exception>
#include <limits>
#include <optional>
#include <vector>

namespace vdv {

namespace {

std::uint32_t MetAlpha(std::uint32_t argb, std::uint32_t alpha)
{
    return (argb & 0x00FFFFFFU) | (alpha << 24);
}

QPointF Projecteer(const LocalSpaceKaartMomentopname& b, double lat, double lon)
{
    const auto p =
        TileProjectie::NaarScherm(b.Zoom, b.Projectie, lat, lon, b.CenterLat, b.CenterLon, b.Breedte, b.Hoogte);
    return {p.X, p.Y};
}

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

// The line's point nearest to `doel` among those drawn within the map widened by `marge`,
// farther than `minimum` pixels from it; none without one.
std::optional<QPointF> Dichtstbij(const LocalSpaceKaartMomentopname& b, const LocalSpaceLijn& lijn, QPointF doel,
                                  double marge, double minimumKwadraat, const std::vector<int>& offsets)
{
    double beste = std::numeric_limits<double>::infinity();
    std::optional<QPointF> plek;
    for (const auto& seg : lijn.Segmenten.Vector())
        for (int offset : offsets)
            for (const auto& p : seg.Vector()) {
                const QPointF q = Projecteer(b, p.Latitude, p.Longitude + offset * 360.0);
                if (q.x() < -marge || q.x() > b.Breedte + marge || q.y() < -marge || q.y() > b.Hoogte + marge) continue;
                const double dx = q.x() - doel.x(), dy = q.y() - doel.y();
                const double d = dx * dx + dy * dy;
                if (d <= minimumKwadraat) continue;
                if (d < beste) {
                    beste = d;
                    plek = q;
                }
            }
    return plek;
}

void TekenLabels(QPainter& painter, const LocalSpaceKaartMomentopname& b, const std::vector<int>& offsets)
{
    const auto& lijnen = b.Lijnen.Vector();
    std::vector<std::optional<QPointF>> ankers(lijnen.size());
    const QPointF plaats = Projecteer(b, b.LocatieLat, b.LocatieLon);
    const bool plaatsInBeeld =
        b.HeeftLocatie && plaats.x() >= 0 && plaats.x() <= b.Breedte && plaats.y() >= 0 && plaats.y() <= b.Hoogte;
    if (plaatsInBeeld) {
        std::vector<float> richtingen;
        std::vector<std::size_t> welke;
        for (std::size_t i = 0; i < lijnen.size(); ++i) {
            const auto p = Dichtstbij(b, lijnen[i], plaats, 20.0, 4.0, offsets);
            if (!p) continue;
            richtingen.push_back(
                static_cast<float>(std::atan2(p->y() - plaats.y(), p->x() - plaats.x()) * 180.0 / 3.141592653589793));
            welke.push_back(i);
        }
        const auto gespreid = SymbolSpreider::Spreid(richtingen, {}, {}, std::nullopt, std::nullopt, 16.0F);
        for (std::size_t k = 0; k < welke.size() && k < gespreid.size(); ++k) {
            const double a = gespreid[k] * 3.141592653589793 / 180.0;
            ankers[welke[k]] = QPointF(plaats.x() + 60.0 * std::cos(a), plaats.y() + 60.0 * std::sin(a));
        }
    } else {
        const QPointF midden(b.Breedte * 0.5, b.Hoogte * 0.5);
        for (std::size_t i = 0; i < lijnen.size(); ++i)
            ankers[i] = Dichtstbij(b, lijnen[i], midden, 0.0, -1.0, offsets);
    }
    for (std::size_t i = 0; i < lijnen.size(); ++i) {
        if (!ankers[i]) continue;
        const auto& lijn = lijnen[i];
        const bool anderGekozen = b.Geselecteerd >= 0 && static_cast<std::size_t>(b.Geselecteerd) != i;
        const std::uint32_t kleur = anderGekozen ? MetAlpha(LocalSpaceKaartTekening::KiesKleur(lijn.Punt), 0xA0U)
                                                 : LocalSpaceKaartTekening::LabelKleur;
        const std::string glyph = b.Lettertypen ? b.Lettertypen->SymboolVoor(lijn.Punt)
                                                : std::string(NaamVan(lijn.Punt).value_or("?").substr(0, 2));
        const float w = MeetGlyph(painter, glyph, 12.0F, b.Lettertypen);
        const auto x = static_cast<float>(ankers[i]->x()), y = static_cast<float>(ankers[i]->y());
        TekenTekst(painter, glyph, x - w / 2, y - 3.0F, 12.0F, kleur, b.Lettertypen, true);
        const std::string graden = b.HeleGraden ? b.HeleGraden(lijn.Azimut) : FormatteerTekst("{0:F0}°", lijn.Azimut);
        TekenTekst(painter, " " + graden, x + w / 2, y - 3.0F, 10.0F, kleur, nullptr, false);
    }
}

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
        const std::uint32_t kleur = AstrocartoTekening::PlaneetKleur(punt);
        return kleur == AstrocartoTekening::Terugval ? 0xFFF0F0FFU : kleur;
    }
    }
}

int LocalSpaceKaartTekening::ZoekDichtstbijzijnde(const Lijst<LocalSpaceLijn>& lijnen, const KaartToestand& kaart,
                                                  double x, double y, double w, double h)
{
    double beste = MaxKlikAfstand * MaxKlikAfstand;
    int gevonden = -1;
    const auto& offsets = TileProjectie::WrapOffsets(kaart.Zoom);
    for (std::size_t i = 0; i < lijnen.size(); ++i)
        for (const auto& seg : lijnen[i].Segmenten.Vector())
            for (int offset : offsets) {
                const auto& punten = seg.Vector();
                for (std::size_t k = 1; k < punten.size(); ++k) {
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
    if (b.Breedte < 10.0F || b.Hoogte < 10.0F) return;
    painter.save();
    painter.setClipRect(QRectF(0, 0, b.Breedte, b.Hoogte));
    painter.fillRect(QRectF(0, 0, b.Breedte, b.Hoogte), QColor::fromRgba(Achtergrond));
    painter.setRenderHint(QPainter::Antialiasing, true);
    try {
        WereldkaartData::Teken(painter, b.Zoom, b.Projectie == KaartProjectie::WebMercator, b.CenterLat, b.CenterLon,
                               b.Breedte, b.Hoogte);
    } catch (const std::exception&) {
        if (b.Logger) b.Logger->Fout("[LocalSpace] WereldkaartData.Teken", std::current_exception());
    }
    if (b.Projectie == KaartProjectie::WebMercator)
        TegelLaag::Teken(painter, b.Zoom, b.CenterLat, b.CenterLon, b.Breedte, b.Hoogte, b.Cache, b.Bron, b.Herteken);
    const auto& offsets = TileProjectie::WrapOffsets(b.Zoom);
    if (!b.Lijnen.empty()) {
        TekenLijnen(painter, b, offsets);
        if (!b.Gesleept) TekenLabels(painter, b, offsets);
    }
    if (b.HeeftLocatie) {
        const QPointF p = Projecteer(b, b.LocatieLat, b.LocatieLon);
        if (p.x() >= -10 && p.x() <= b.Breedte + 10 && p.y() >= -10 && p.y() <= b.Hoogte + 10) {
            painter.setBrush(QColor::fromRgba(0xC8FFFFFFU));
            painter.setPen(QPen(QColor::fromRgba(0xB4000000U), 1.0));
            painter.drawEllipse(p, 5.0, 5.0);
        }
    }
    QPainterWielTekenVlak vlak(painter);
    WielFont font;
    font.Grootte = 9.0F;
    vlak.TekenTekst(Attributie, b.Breedte - 4.0F, b.Hoogte - 4.0F, TekstUitlijning::Rechts, font,
                    WielVerf::Vulling(0xC8A0A0A0U));
    painter.restore();
}

} // namespace vdv
