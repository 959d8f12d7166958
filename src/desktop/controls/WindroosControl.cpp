#include "desktop/controls/WindroosControl.h"

#include "core/format/Formatteer.h"
#include "core/rendering/IWielTekenVlak.h"
#include "core/rendering/SymbolSpreider.h"
#include "desktop/kit/QtTekst.h"
#include "localization/astro/AstroTeksten.h"
#include "rendering/WielContext.h"

#include <QHoverEvent>
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>

namespace vdv {

namespace {

using K = WindroosKleuren;

constexpr float LabelAfstand = 20.0f;      // pixels: the pointer nearer than this to a label shows it
constexpr float GraadgetalAfstand = 12.0f; // pixels outside the outer circle

std::string Symbool(AstroPoint p)
{
    std::string glyph = AstroTeksten::PuntSymbool(p);
    return glyph.empty() ? std::string("?") : glyph;
}

WielVerf Vul(std::uint32_t kleur)
{
    return WielVerf::Vulling(kleur);
}

WielFont Letter(float grootte)
{
    return WielFont{.Grootte = grootte};
}

// A filled triangle ten pixels wide and six high: pointing up above the horizon (its apex
// five pixels above y), down below it. Drawn as one-pixel rows, the surface having no polygons.
void TekenRichtingDriehoek(IWielTekenVlak& vlak, float x, float y, bool boven, std::uint32_t kleur)
{
    const WielVerf rij = WielVerf::Streek(kleur, 1.0f);
    for (int i = 0; i < 6; ++i) {
        const float diepte = static_cast<float>(i) + 0.5f; // from the apex
        const float half = 5.0f * diepte / 6.0f;
        const float ry = boven ? y - 5.0f + diepte : y + 5.0f - diepte;
        vlak.TekenLijn({x - half, ry}, {x + half, ry}, rij);
    }
}

// Whether the segment a–b meets the rectangle (l, t)–(r, b): an end inside it, or a crossing
// of one of its sides.
bool SnijdtRechthoek(WielPunt a, WielPunt b, float l, float t, float r, float o)
{
    const auto binnen = [&](WielPunt p) { return p.X >= l && p.X <= r && p.Y >= t && p.Y <= o; };
    if (binnen(a) || binnen(b)) return true;
    const auto kruist = [](WielPunt p, WielPunt q, WielPunt u, WielPunt v) {
        const auto kant = [](WielPunt x, WielPunt y, WielPunt z) {
            return (y.X - x.X) * (z.Y - x.Y) - (y.Y - x.Y) * (z.X - x.X);
        };
        const float d1 = kant(u, v, p), d2 = kant(u, v, q), d3 = kant(p, q, u), d4 = kant(p, q, v);
        return ((d1 > 0) != (d2 > 0)) && ((d3 > 0) != (d4 > 0));
    };
    const WielPunt lb{l, t}, rb{r, t}, ro{r, o}, lo{l, o};
    return kruist(a, b, lb, rb) || kruist(a, b, rb, ro) || kruist(a, b, ro, lo) || kruist(a, b, lo, lb);
}

} // namespace

WindroosControl::WindroosControl(QQuickItem* ouder) : DiagramControl(ouder)
{
    setAcceptHoverEvents(true);
}

void WindroosControl::SetRenderData(WindroosRenderDataPtr data)
{
    if (data == renderData_) return;
    renderData_ = std::move(data);
    labels_.clear();
    ZetTooltip(std::nullopt);
    update();
    emit renderDataChanged();
}

float WindroosControl::LabelScheiding(float rl)
{
    // A label is its glyph over its altitude line: 26 pixels high and 30 wide, which its
    // neighbours on the ring keep clear of wherever it stands.
    constexpr float labelMaat = 30.0f;
    return std::max(8.0f, labelMaat / rl * 180.0f / std::numbers::pi_v<float>);
}

WielPunt WindroosControl::AzimutNaarXY(float cx, float cy, float r, double azimut)
{
    const double theta = (azimut - 90.0) * std::numbers::pi / 180.0;
    return {cx + r * static_cast<float>(std::cos(theta)), cy + r * static_cast<float>(std::sin(theta))};
}

float WindroosControl::HoogteNaarStraal(double hoogte, float rh, float r)
{
    if (hoogte >= 0.0) return rh * static_cast<float>(1.0 - hoogte / 90.0);
    return (r - rh) * static_cast<float>(hoogte / -90.0) + rh;
}

std::string WindroosControl::AzimutRichting(double azimut, const IAppStrings& teksten)
{
    const double a = std::fmod(std::fmod(azimut, 360.0) + 360.0, 360.0);
    const int k = static_cast<int>(std::floor((a + 22.5) / 45.0)) % 8;
    const std::vector<std::string> richtingen = teksten.Windrichtingen();
    const auto i = static_cast<std::size_t>(2 * k);
    return i < richtingen.size() ? richtingen[i] : std::string();
}

std::string WindroosControl::FormatTooltip(const PuntAzimut& punt, const IAppStrings& teksten)
{
    std::string tekst = AstroTeksten::PuntWeergaveNaam(punt.Punt, teksten);
    tekst.append("\n").append(teksten.WindroosAzimutLabel()).append(" ");
    tekst.append(FormatteerGetal(punt.Azimut, "F1")).append("\u00B0 (");
    tekst.append(AzimutRichting(punt.Azimut, teksten)).append(")\n");
    tekst.append(teksten.WindroosHoogteLabel()).append(" ");
    if (punt.Hoogte >= 0.0) tekst.append("+");
    tekst.append(FormatteerGetal(punt.Hoogte, "F1")).append("\u00B0");
    return tekst;
}

void WindroosControl::Teken(IWielTekenVlak& vlak, float breedte, float hoogte)
{
    labels_.clear();
    if (!renderData_) return;
    const IAppStrings& t = LocalizationService::Instance().Strings();
    const std::vector<std::string> richtingen = t.Windrichtingen();
    const auto richting = [&](std::size_t i) { return i < richtingen.size() ? richtingen[i] : std::string(); };
    const auto& letters = *Context()->Lettertypen;

    const float cx = breedte / 2.0f;
    const float cy = hoogte / 2.0f;
    const float r = std::min(breedte, hoogte) / 2.0f * 0.88f;
    const float rh = 0.7f * r;
    const float rl = 0.82f * r;

    // 1. The ground, 2. the sky above and below the horizon.
    WielVerf grond = Vul(K::Achtergrond);
    grond.AntiAlias = false;
    vlak.TekenRechthoek({0.0f, 0.0f, breedte, hoogte}, grond);
    vlak.TekenCirkel(cx, cy, rh, Vul(K::Hemel));
    vlak.TekenRingSegment(cx, cy, rh, r, 0.0f, 360.0f, Vul(K::Onderhemel));

    // 3. The compass ring: ticks every ten degrees, the numbers between the winds.
    vlak.TekenCirkel(cx, cy, r, WielVerf::Streek(K::Buitencirkel, 1.5f));
    for (int graad = 0; graad < 360; graad += 10) {
        const bool hoofd = graad % 90 == 0;
        const float lengte = hoofd ? 14.0f : graad % 30 == 0 ? 9.0f : 5.0f;
        const WielVerf verf = hoofd ? WielVerf::Streek(K::HoofdStreep, 1.5f) : WielVerf::Streek(K::Streep, 1.0f);
        vlak.TekenLijn(AzimutNaarXY(cx, cy, r, graad), AzimutNaarXY(cx, cy, r - lengte, graad), verf);
        if (graad % 30 == 0 && !hoofd) {
            // Outside the ring, where no label stands.
            const WielPunt p = AzimutNaarXY(cx, cy, r + GraadgetalAfstand, graad);
            vlak.TekenTekst(FormatteerGetal(static_cast<std::int64_t>(graad)), p.X, p.Y + 4.0f, TekstUitlijning::Midden,
                            Letter(10.0f), Vul(K::Graadgetal));
        }
    }

    // 4. The horizon: the dashed circle, the cross at the zenith, its name east of it.
    static constexpr std::array<float, 2> streepjes = {8.0f, 4.0f};
    vlak.TekenBoog({cx - rh, cy - rh, cx + rh, cy + rh}, 0.0f, 360.0f, WielVerf::Streek(K::Horizon, 1.8f), streepjes);
    const WielVerf kruis = WielVerf::Streek(K::Kruis, 1.2f);
    vlak.TekenLijn({cx - 6.0f, cy}, {cx + 6.0f, cy}, kruis);
    vlak.TekenLijn({cx, cy - 6.0f}, {cx, cy + 6.0f}, kruis);

    // 5. The cardinal axes with the four winds, and the four between them.
    const WielVerf as = WielVerf::Streek(K::Assen, 0.8f);
    for (int i = 0; i < 4; ++i) {
        const double a = 90.0 * i;
        vlak.TekenLijn({cx, cy}, AzimutNaarXY(cx, cy, r, a), as);
        const WielPunt naam = AzimutNaarXY(cx, cy, r * 1.055f, a);
        vlak.TekenTekst(richting(static_cast<std::size_t>(4 * i)), naam.X, naam.Y + 6.0f, TekstUitlijning::Midden,
                        Letter(i == 0 ? 18.0f : 16.0f), Vul(i == 0 ? K::Noord : K::Hoofdwind));
        const WielPunt tussen = AzimutNaarXY(cx, cy, r * 1.045f, a + 45.0);
        vlak.TekenTekst(richting(static_cast<std::size_t>(4 * i + 2)), tussen.X, tussen.Y + 4.0f,
                        TekstUitlijning::Midden, Letter(10.0f), Vul(K::Tussenwind));
    }

    // The horizon's name inside the circle, above its east point, or where no leader crosses
    // it: above its west point, or below either (the labels stand in the ring outside it).
    std::vector<std::pair<WielPunt, WielPunt>> leiders;
    const auto tekenHorizonNaam = [&] {
        const std::string naam(t.WindroosHorizon());
        const float w = vlak.MeetTekst(naam, Letter(8.5f));
        struct Plek {
            float X, Y;
            TekstUitlijning Uitlijning;
        };
        const Plek plekken[] = {{cx + rh - 4.0f, cy - 4.0f, TekstUitlijning::Rechts},
                                {cx - rh + 4.0f, cy - 4.0f, TekstUitlijning::Links},
                                {cx + rh - 4.0f, cy + 12.0f, TekstUitlijning::Rechts},
                                {cx - rh + 4.0f, cy + 12.0f, TekstUitlijning::Links}};
        const Plek* gekozen = &plekken[0];
        for (const Plek& p : plekken) {
            const float l = p.Uitlijning == TekstUitlijning::Rechts ? p.X - w : p.X;
            const bool vrij = std::none_of(leiders.begin(), leiders.end(), [&](const auto& leider) {
                return SnijdtRechthoek(leider.first, leider.second, l - 1.0f, p.Y - 8.0f, l + w + 1.0f, p.Y + 2.0f);
            });
            if (vrij) {
                gekozen = &p;
                break;
            }
        }
        vlak.TekenTekst(naam, gekozen->X, gekozen->Y, gekozen->Uitlijning, Letter(8.5f), Vul(K::HorizonLabel));
    };

    // 6. The points, their labels spread eight degrees apart on their ring.
    const auto& punten = renderData_->Azimuten;
    if (punten.empty()) {
        tekenHorizonNaam();
        return;
    }
    std::vector<float> richtingAzimuten;
    richtingAzimuten.reserve(punten.size());
    for (const PuntAzimut& p : punten) richtingAzimuten.push_back(static_cast<float>(p.Azimut));
    const std::vector<float> gespreid =
        SymbolSpreider::Spreid(richtingAzimuten, {}, {}, std::nullopt, std::nullopt, LabelScheiding(rl));

    std::vector<WielPunt> hemel;
    hemel.reserve(punten.size());
    for (std::size_t i = 0; i < punten.size(); ++i) {
        const PuntAzimut& p = punten[i];
        const bool boven = p.Hoogte >= 0.0;
        const WielPunt plek = AzimutNaarXY(cx, cy, HoogteNaarStraal(p.Hoogte, rh, r), p.Azimut);
        const WielPunt label = AzimutNaarXY(cx, cy, rl, gespreid[i]);
        hemel.push_back(plek);
        vlak.TekenCirkel(plek, 1.5f, Vul(boven ? K::StipBoven : K::StipOnder));
        double verschoven = std::fabs(static_cast<double>(gespreid[i]) - p.Azimut);
        while (verschoven > 180.0) verschoven = 360.0 - verschoven;
        const std::uint8_t alpha = verschoven > 3.0 ? 0x82 : 0x46;
        vlak.TekenLijn(plek, label,
                       WielVerf::Streek(WielVerf::MetAlpha(boven ? K::LeiderBoven : K::LeiderOnder, alpha), 0.7f));
        leiders.emplace_back(plek, label);
        labels_.push_back({p, label});
    }
    tekenHorizonNaam();
    // Each label centred on its place in the ring, on a plate of the ring's colour, so the axes
    // and the other labels' leaders pass under it: the glyph above, the triangle and the
    // altitude below it.
    for (const Label& l : labels_) {
        WielVerf plaat = Vul(K::LabelPlaat);
        plaat.AntiAlias = false;
        vlak.TekenRechthoek({l.Positie.X - 14.0f, l.Positie.Y - 13.0f, l.Positie.X + 18.0f, l.Positie.Y + 12.0f},
                            plaat);
    }
    for (const Label& l : labels_) {
        const bool boven = l.Punt.Hoogte >= 0.0;
        const std::string symbool = Symbool(l.Punt.Punt);
        vlak.TekenTekst(symbool, l.Positie.X, l.Positie.Y - 1.0f, TekstUitlijning::Midden,
                        WielFont{.Typeface = letters.TypefaceVoor(symbool), .Grootte = 14.0f},
                        Vul(boven ? K::SymboolBoven : K::SymboolOnder));
        const std::uint32_t kleur = boven ? K::HoogteBoven : K::HoogteOnder;
        TekenRichtingDriehoek(vlak, l.Positie.X - 8.0f, l.Positie.Y + 5.0f, boven, kleur);
        vlak.TekenTekst(FormatteerGetal(std::fabs(l.Punt.Hoogte), "F0") + "\u00B0", l.Positie.X + 3.0f,
                        l.Positie.Y + 10.0f, TekstUitlijning::Links, Letter(8.0f), Vul(kleur));
    }
}

void WindroosControl::VerwerkBeweging(QPointF positie)
{
    const Label* naast = nullptr;
    float beste = LabelAfstand;
    for (const Label& l : labels_) {
        const float afstand =
            std::hypot(static_cast<float>(positie.x()) - l.Positie.X, static_cast<float>(positie.y()) - l.Positie.Y);
        if (afstand < beste) {
            beste = afstand;
            naast = &l;
        }
    }
    if (!naast) {
        ZetTooltip(std::nullopt);
        return;
    }
    ZetTooltip(QTekst(FormatTooltip(naast->Punt, LocalizationService::Instance().Strings())), positie);
}

void WindroosControl::hoverMoveEvent(QHoverEvent* event)
{
    VerwerkBeweging(event->position());
}

void WindroosControl::hoverLeaveEvent(QHoverEvent* event)
{
    ZetTooltip(std::nullopt);
    DiagramControl::hoverLeaveEvent(event);
}

} // namespace vdv
