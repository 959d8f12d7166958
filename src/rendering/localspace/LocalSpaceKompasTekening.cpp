#include "rendering/localspace/LocalSpaceKompasTekening.h"

#include "core/enums/AstroPoint.h"
#include "core/format/Formatteer.h"
#include "core/rendering/SymbolSpreider.h"
#include "rendering/QPainterWielTekenVlak.h"
#include "rendering/WielLettertypen.h"

#include <QPainterPath>
#include <QPen>
#include <algorithm>
#include <cmath>

namespace vdv {

namespace {

constexpr std::uint32_t Buitencirkel = 0xFFA0A0C8U;
constexpr std::uint32_t Richtinglijn = 0x82606088U;
constexpr std::uint32_t Hulpring = 0x6E444468U;
constexpr std::uint32_t Kardinaalas = 0xB4B0B0C8U;
constexpr std::uint32_t Noord = 0xFFFFE060U;
constexpr std::uint32_t Kardinaal = 0xFFD8D8F0U;
constexpr std::uint32_t Puntlijn = 0xDCE0C070U;
constexpr std::uint32_t Leider = 0x78E0C070U;
constexpr std::uint32_t Glyph = 0xFFF0E090U;
constexpr std::uint32_t AzimutTekst = 0xFFC0C0D8U;

QPen Pen(std::uint32_t kleur, double breedte)
{
    QPen pen(QColor::fromRgba(kleur), breedte);
    pen.setCapStyle(Qt::FlatCap);
    return pen;
}

void Tekst(QPainter& painter, std::string_view tekst, float x, float y, float grootte, std::uint32_t kleur,
           const std::shared_ptr<const WielLettertypen>& lettertypen = nullptr)
{
    QPainterWielTekenVlak vlak(painter);
    WielFont font;
    font.Grootte = grootte;
    if (lettertypen) {
        font.Typeface = lettertypen->TypefaceVoor(tekst);
        font.Grootte = grootte * lettertypen->FontSchaalVoor(font.Typeface);
    }
    vlak.TekenTekst(tekst, x, y, TekstUitlijning::Midden, font, WielVerf::Vulling(kleur));
}

std::string GlyphVan(const KompasMomentopname& b, AstroPoint punt)
{
    if (b.Lettertypen) return b.Lettertypen->SymboolVoor(punt);
    return std::string(NaamVan(punt).value_or("?").substr(0, 2));
}

void TekenAchtergrond(QPainter& painter, const KompasMomentopname& b, double cx, double cy, double r)
{
    const QImage& beeld = *b.Achtergrond;
    if (beeld.width() <= 0 || beeld.height() <= 0) return;
    const double s = std::min(2 * r / beeld.width(), 2 * r / beeld.height());
    const double zoom = b.Zoom > 0 ? b.Zoom : 1.0;
    painter.save();
    QPainterPath cirkel;
    cirkel.addEllipse(QPointF(cx, cy), r, r);
    painter.setClipPath(cirkel, Qt::IntersectClip);
    painter.translate(cx + b.OffsetX, cy + b.OffsetY);
    if (std::fmod(b.Rotatie, 360.0) != 0.0) painter.rotate(b.Rotatie);
    if (zoom != 1.0) painter.scale(zoom, zoom);
    painter.setOpacity(std::clamp(b.Transparantie, 0.0, 1.0));
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    const double w = beeld.width() * s, h = beeld.height() * s;
    painter.drawImage(QRectF(-w / 2, -h / 2, w, h), beeld);
    painter.restore();
}

} // namespace

QPointF LocalSpaceKompasTekening::AzimutNaarXY(double cx, double cy, double r, double azimut)
{
    const double theta = (azimut - 90.0) * 3.141592653589793 / 180.0;
    return {cx + r * std::cos(theta), cy + r * std::sin(theta)};
}

double LocalSpaceKompasTekening::WrapNaar180(double x)
{
    return x - std::floor((x + 180.0) / 360.0) * 360.0;
}

std::vector<double> LocalSpaceKompasTekening::RichtingHoeken(int richtingen)
{
    const int n = richtingen < 9 ? 8 : 16;
    std::vector<double> hoeken;
    for (int i = 0; i < n; ++i) {
        const double a = 360.0 / n * i;
        if (std::fabs(std::fmod(a, 90.0)) >= 0.01) hoeken.push_back(a);
    }
    return hoeken;
}

std::vector<KompasAnker> LocalSpaceKompasTekening::Render(QPainter& painter, const KompasMomentopname& b)
{
    std::vector<KompasAnker> ankers;
    if (b.Breedte < 10.0F || b.Hoogte < 10.0F || b.Azimuten.empty()) return ankers;
    const double w = b.Breedte, h = b.Hoogte, cx = w / 2, cy = h / 2;
    // 0.78 of the half side; a small dial a little less, so the letters outside the labels fit
    // (the south's, 32 beyond the label circle, with its 6 below).
    const double r = std::max(1.0, std::min(std::min(w, h) * 0.5 * 0.78, (std::min(w, h) * 0.5 - 40.0) / 1.06));
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(QRectF(0, 0, w, h), QColor::fromRgba(Achtergrond));
    painter.setRenderHint(QPainter::Antialiasing, true);
    if (b.Achtergrond) TekenAchtergrond(painter, b, cx, cy, r);
    painter.setBrush(Qt::NoBrush);
    if (b.ToonHulpringen) {
        painter.setPen(Pen(Hulpring, 0.8));
        painter.drawEllipse(QPointF(cx, cy), r * 0.33, r * 0.33);
        painter.drawEllipse(QPointF(cx, cy), r * 0.66, r * 0.66);
    }
    painter.setPen(Pen(Richtinglijn, 0.6));
    for (double a : RichtingHoeken(b.Richtingen)) painter.drawLine(QPointF(cx, cy), AzimutNaarXY(cx, cy, r, a));
    painter.setPen(Pen(Buitencirkel, 1.5));
    painter.drawEllipse(QPointF(cx, cy), r, r);
    painter.setPen(Pen(Kardinaalas, 1.2));
    for (double a : {0.0, 90.0, 180.0, 270.0}) painter.drawLine(QPointF(cx, cy), AzimutNaarXY(cx, cy, r, a));
    // Outside the point labels also on a small dial. A label stands on 1.06 R, its glyph from
    // 6 above that circle and its degrees down to 21 below it, 13 to either side; a letter
    // reaches 13 above its baseline, which lies 6 below its point, and 7 to either side. So a
    // label in the letter's own direction keeps 4 pixels clear of it: 19 beyond the label
    // circle in the north, 24 in the east and west, and 32 in the south, where the degrees
    // hang towards the letter.
    constexpr double Vrij[] = {19.0, 24.0, 32.0, 24.0};
    for (int i = 0; i < 4; ++i) {
        const double letterStraal = std::max(r * 1.18, r * 1.06 + Vrij[i]);
        const QPointF p = AzimutNaarXY(cx, cy, letterStraal, 90.0 * i);
        Tekst(painter, b.Kardinalen[static_cast<std::size_t>(i)], static_cast<float>(p.x()),
              static_cast<float>(p.y() + 6), i == 0 ? 18.0F : 16.0F, i == 0 ? Noord : Kardinaal);
    }

    const std::vector<PuntAzimut>& azimuten = b.Azimuten;
    std::vector<float> doelen;
    doelen.reserve(azimuten.size());
    for (const auto& a : azimuten) doelen.push_back(static_cast<float>(a.Azimut));
    // Labels are a glyph over its degrees, about 26 px wide: on the label circle they keep that
    // far apart (at least the 5 degrees of a large dial), as long as the circle holds them all.
    const double labelStraal = r * 1.06;
    const float minAfstand = std::min(
        std::max(MinimaleLabelAfstand, static_cast<float>(LabelBreedte / labelStraal * 180.0 / 3.14159265358979)),
        360.0F / static_cast<float>(std::max<std::size_t>(1, doelen.size())));
    const std::vector<float> gespreid = SymbolSpreider::Spreid(doelen, {}, {}, std::nullopt, std::nullopt, minAfstand);
    QPen leider = Pen(Leider, 1.0);
    leider.setDashPattern({2.0, 2.0});
    for (std::size_t i = 0; i < azimuten.size(); ++i) {
        const auto& a = azimuten[i];
        const QPointF eind = AzimutNaarXY(cx, cy, r, a.Azimut);
        painter.setPen(Pen(Puntlijn, 1.5));
        painter.drawLine(QPointF(cx, cy), eind);
        const double richting = i < gespreid.size() ? gespreid[i] : a.Azimut;
        const QPointF anker = AzimutNaarXY(cx, cy, r * 1.06, richting);
        if (std::fabs(WrapNaar180(richting - a.Azimut)) > 3.0) {
            painter.setPen(leider);
            painter.drawLine(eind, anker);
        }
        const auto ax = static_cast<float>(anker.x()), ay = static_cast<float>(anker.y());
        Tekst(painter, GlyphVan(b, a.Punt), ax, ay + 5.0F, 14.0F, Glyph, b.Lettertypen);
        Tekst(painter, b.HeleGraden ? b.HeleGraden(a.Azimut) : FormatteerTekst("{0:F0}°", a.Azimut), ax, ay + 18.0F,
              9.0F, AzimutTekst);
        ankers.push_back({a, ax, ay});
    }
    painter.restore();
    return ankers;
}

QImage LocalSpaceKompasTekening::RenderPaneel(const KompasMomentopname& b)
{
    const int w = std::max(1, static_cast<int>(std::trunc(b.Breedte)));
    const int h = std::max(1, static_cast<int>(std::trunc(b.Hoogte)));
    QImage beeld(w, h, QImage::Format_ARGB32_Premultiplied);
    beeld.fill(Qt::transparent);
    constexpr int dpm96 = 3780; // 96 dots per inch in dots per metre
    beeld.setDotsPerMeterX(dpm96);
    beeld.setDotsPerMeterY(dpm96);
    QPainter painter(&beeld);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgba(PaneelKleur));
    painter.drawRoundedRect(QRectF(0, 0, w, h), PaneelHoek, PaneelHoek);
    KompasMomentopname binnen = b;
    binnen.Breedte = static_cast<float>(w) - 2 * PaneelMarge;
    binnen.Hoogte = static_cast<float>(h) - 2 * PaneelMarge;
    painter.translate(PaneelMarge, PaneelMarge);
    Render(painter, binnen);
    painter.end();
    return beeld;
}

} // namespace vdv
