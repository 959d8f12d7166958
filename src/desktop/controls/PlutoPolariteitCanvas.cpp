/*
 * Draws a zodiac circle with Pluto, its polarity point, the axis between them and lines from Pluto
 * to the nodes. Every position goes through PuntOpRand, which turns a longitude into a point at a
 * given radius, and the setters report through Gewijzigd. Teken works from back to front: circle
 * and signs, axis, the two markers, then the aspect lines. The longitudes are used as given: the
 * polarity point is not computed from Pluto's.
 */
#include "desktop/controls/PlutoPolariteitCanvas.h"

#include "core/enums/AspectType.h"
#include "core/palettes/ToegankelijkheidsPalet.h"
#include "core/rendering/IWielTekenVlak.h"
#include "desktop/controls/AspectKleurPalette.h"
#include "localization/astro/AstroTeksten.h"
#include "rendering/ChartRenderer.h"
#include "rendering/WielContext.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace vdv {

namespace {

// 0° Aries at the top, the longitudes clockwise.
WielPunt PuntOpRand(float cx, float cy, float r, double lengte)
{
    // Screen y grows downward, so subtracting 90 puts 0° at the top and larger longitudes run
    // clockwise: 0° gives (cx, cy - r) and 90° gives (cx + r, cy).
    const double a = (lengte - 90.0) * std::numbers::pi / 180.0;
    return {cx + r * static_cast<float>(std::cos(a)), cy + r * static_cast<float>(std::sin(a))};
}

void TekenSym(IWielTekenVlak& vlak, const WielLettertypen& letters, const std::string& tekst, float x, float y,
              float grootte, std::uint32_t kleur)
{
    // The typeface is looked up for each text, since the signs, Pluto and the polarity mark may
    // need different fonts.
    vlak.TekenTekst(tekst, x, y, TekstUitlijning::Midden,
                    WielFont{.Typeface = letters.TypefaceVoor(tekst), .Grootte = grootte}, WielVerf::Vulling(kleur));
}

} // namespace

PlutoPolariteitCanvas::PlutoPolariteitCanvas(QQuickItem* ouder) : DiagramControl(ouder) {}

void PlutoPolariteitCanvas::Gewijzigd()
{
    // The single path for a changed property: it requests the repaint and sends the signal that
    // they share.
    update();
    emit gewijzigd();
}

void PlutoPolariteitCanvas::SetHeeftPolariteit(bool heeft)
{
    if (heeft == heeft_) return;
    heeft_ = heeft;
    Gewijzigd();
}

void PlutoPolariteitCanvas::SetPlutoLengte(double lengte)
{
    if (lengte == pluto_) return;
    pluto_ = lengte;
    Gewijzigd();
}

void PlutoPolariteitCanvas::SetPolariteitLengte(double lengte)
{
    if (lengte == polariteit_) return;
    polariteit_ = lengte;
    Gewijzigd();
}

void PlutoPolariteitCanvas::SetKnoopLengtes(const QList<double>& lengtes)
{
    // Unlike the other setters this one has no equality check, so every assignment repaints.
    knoopLengtes_ = lengtes;
    Gewijzigd();
}

void PlutoPolariteitCanvas::SetKnoopAspecten(const QList<int>& aspecten)
{
    if (aspecten == knoopAspecten_) return;
    knoopAspecten_ = aspecten;
    Gewijzigd();
}

void PlutoPolariteitCanvas::SetKleurenblindModus(int modus)
{
    if (modus == kleurenblind_) return;
    kleurenblind_ = modus;
    Gewijzigd();
}

void PlutoPolariteitCanvas::SetHoogContrast(bool aan)
{
    if (aan == hoogContrast_) return;
    hoogContrast_ = aan;
    Gewijzigd();
}

void PlutoPolariteitCanvas::SetVoorgrond(const QColor& kleur)
{
    if (kleur == voorgrond_) return;
    voorgrond_ = kleur;
    Gewijzigd();
}

void PlutoPolariteitCanvas::Teken(IWielTekenVlak& vlak, float breedte, float hoogte)
{
    if (!heeft_) return;
    // Centred, the circle as large as leaves room for the sign glyphs around it (centred 6
    // outside it, 12 high) and a margin.
    const float cx = breedte / 2.0f;
    const float cy = hoogte / 2.0f;
    const float r = std::min(cx, cy) - RandRuimte;
    // Below a radius of 40 nothing is drawn at all; this also catches a negative radius in a very
    // small control.
    if (r < 40.0f) return;
    const auto& letters = *Context()->Lettertypen;
    const std::uint32_t voorgrond = voorgrond_.rgba();

    // The zodiac.
    vlak.TekenCirkel(cx, cy, r, WielVerf::Streek(voorgrond, 1.4f));
    for (int i = 0; i < 12; ++i) {
        // Each sign spans 30°, so its glyph sits at the middle: 15° for the first, 345° for the
        // last. The cast below relies on Zodiac numbering the signs 0 to 11 in that order.
        const WielPunt p = PuntOpRand(cx, cy, r + 6.0f, 30.0 * i + 15.0);
        TekenSym(vlak, letters, AstroTeksten::TekenSymbool(static_cast<Zodiac>(i)), p.X, p.Y + 4.0f, 12.0f, voorgrond);
    }

    // The axis, Pluto and its polarity point.
    const std::array<float, 2> streep = {6.0f, 4.0f};
    // Drawn before the markers, so Pluto's filled disc covers the part of the axis beneath it. The
    // line passes through the centre only when the two longitudes are 180° apart.
    vlak.TekenLijn(PuntOpRand(cx, cy, r, pluto_), PuntOpRand(cx, cy, r, polariteit_), WielVerf::Streek(AsArgb, 2.5f),
                   streep);
    // Markers sit inside the circle at 0.85 of its radius, so 85 from the centre when r is 100;
    // the node lines end at the same distance.
    const WielPunt p = PuntOpRand(cx, cy, 0.85f * r, pluto_);
    const std::uint32_t plutoKleur = ChartRenderer::ParseKleur(
        ToegankelijkheidsPalet::PlaneetKleur(AstroPoint::Pluto, Palet(kleurenblind_, hoogContrast_)));
    vlak.TekenCirkel(p, 14.0f, WielVerf::Vulling(plutoKleur));
    TekenSym(vlak, letters, letters.SymboolVoor(AstroPoint::Pluto), p.X, p.Y + 6.0f, 16.0f, 0xFFFFFFFFu);
    const WielPunt q = PuntOpRand(cx, cy, 0.85f * r, polariteit_);
    vlak.TekenCirkel(q, 12.0f, WielVerf::Streek(PolariteitArgb, 2.0f));
    TekenSym(vlak, letters, "\u2295", q.X, q.Y + 5.0f, 14.0f, PolariteitArgb);

    // The aspects to the nodes, over the markers.
    const auto aantal = std::min(knoopLengtes_.size(), knoopAspecten_.size());
    for (qsizetype i = 0; i < aantal; ++i) {
        const double lengte = knoopLengtes_[i];
        // A longitude that is NaN or infinite has no place on the circle, so its line runs from
        // Pluto to the centre instead.
        const WielPunt eind = std::isfinite(lengte) ? PuntOpRand(cx, cy, 0.85f * r, lengte) : WielPunt{cx, cy};
        const auto type = static_cast<AspectType>(knoopAspecten_[i]);
        // Conjunctions and oppositions get the thicker line.
        const float dikte = type == AspectType::Conjunctie || type == AspectType::Oppositie ? 2.0f : 1.5f;
        vlak.TekenLijn(p, eind, WielVerf::Streek(AspectKleurPalette::VoorType(type).rgba(), dikte));
    }
}

} // namespace vdv
