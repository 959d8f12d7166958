/*
 * Paints the ring from the inside of its data outwards: first the wedges with their rulers'
 * glyphs, then the sign glyphs, and last the radial lines and both circles, which cover the edges
 * of the fills. Zodiac degrees become screen angles by subtracting 90, and OpCirkel turns those
 * into points. The setters compare first and then go through Gewijzigd, which asks for a redraw
 * and emits the shared signal.
 */
#include "desktop/controls/GezichtenRingCanvas.h"

#include "core/palettes/ToegankelijkheidsPalet.h"
#include "core/rendering/IWielTekenVlak.h"
#include "core/settings/ToegankelijkheidsInstellingen.h"
#include "desktop/controls/KlassiekePlaneetKleuren.h"
#include "localization/astro/AstroTeksten.h"
#include "rendering/ChartRenderer.h"
#include "rendering/WielContext.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vdv {

namespace {

constexpr float graad = std::numbers::pi_v<float> / 180.0f;

// The angle is in degrees from the right-hand side, and grows clockwise because y runs downwards.
// At -90 the point is (cx, cy - straal), the top of the circle.
WielPunt OpCirkel(float cx, float cy, float straal, float schermHoek)
{
    return {cx + straal * std::cos(schermHoek * graad), cy + straal * std::sin(schermHoek * graad)};
}

// Relies on the planets having consecutive numbers from Zon to Pluto. A ruler outside that range
// is drawn as a question mark.
bool IsPlaneet(AstroPoint punt)
{
    const int n = AlsGetal(punt);
    return n >= AlsGetal(AstroPoint::Zon) && n <= AlsGetal(AstroPoint::Pluto);
}

// The glyph centred on x with its baseline at y.
void TekenSymbool(IWielTekenVlak& vlak, const WielLettertypen& letters, const std::string& tekst, float x, float y,
                  float grootte, std::uint32_t kleur)
{
    vlak.TekenTekst(tekst, x, y, TekstUitlijning::Midden,
                    WielFont{.Typeface = letters.TypefaceVoor(tekst), .Grootte = grootte}, WielVerf::Vulling(kleur));
}

} // namespace

GezichtenRingCanvas::GezichtenRingCanvas(QQuickItem* ouder) : DiagramControl(ouder) {}

void GezichtenRingCanvas::Gewijzigd()
{
    update();
    emit gewijzigd();
}

void GezichtenRingCanvas::SetSegmenten(GezichtSegmentenPtr segmenten)
{
    // Compares the pointers, so a new table with equal faces still redraws.
    if (segmenten == segmenten_) return;
    segmenten_ = std::move(segmenten);
    Gewijzigd();
}

void GezichtenRingCanvas::SetSysteem(int systeem)
{
    if (systeem == systeem_) return;
    systeem_ = systeem;
    Gewijzigd();
}

void GezichtenRingCanvas::SetKleurenblindModus(int modus)
{
    if (modus == kleurenblind_) return;
    kleurenblind_ = modus;
    Gewijzigd();
}

void GezichtenRingCanvas::SetHoogContrast(bool aan)
{
    if (aan == hoogContrast_) return;
    hoogContrast_ = aan;
    Gewijzigd();
}

void GezichtenRingCanvas::SetVoorgrond(const QColor& kleur)
{
    if (kleur == voorgrond_) return;
    voorgrond_ = kleur;
    Gewijzigd();
}

void GezichtenRingCanvas::Teken(IWielTekenVlak& vlak, float breedte, float hoogte)
{
    if (!segmenten_ || segmenten_->empty()) return;
    const float cx = breedte / 2.0f;
    const float cy = hoogte / 2.0f;
    // The smaller side decides, less a margin of 8. At 400 by 300 the radius is 142 and the band
    // runs from 92.3 to 134.9; a smaller side under 76 draws nothing.
    const float r = std::min(breedte, hoogte) / 2.0f - 8.0f;
    if (r < 30.0f) return;
    const float binnen = 0.65f * r;
    const float buiten = 0.95f * r;
    const float tekenStraal = 0.99f * r;
    const auto& letters = *Context()->Lettertypen;
    const ToegankelijkheidsInstellingen palet = Palet(kleurenblind_, hoogContrast_);
    const std::uint32_t voorgrond = voorgrond_.rgba();

    // The wedges, each labelled with its ruler in the middle of the band.
    for (const GezichtSegment& s : *segmenten_) {
        // A face that starts at 40 degrees begins at screen angle -50 and has its glyph five
        // degrees on, at -45.
        const float a = static_cast<float>(s.StartGraad) - 90.0f;
        const std::uint32_t kleur = WielVerf::MetAlpha(
            ChartRenderer::ParseKleur(ToegankelijkheidsPalet::PlaneetKleur(s.Heerser, palet)), VulAlpha);
        vlak.TekenRingSegment(cx, cy, binnen, buiten, a, 10.0f, WielVerf::Vulling(kleur));
        const WielPunt p = OpCirkel(cx, cy, (binnen + buiten) / 2.0f, a + 5.0f);
        // The added 4 pixels lower the baseline, so the glyph looks centred in the band rather
        // than standing on its middle.
        TekenSymbool(vlak, letters, IsPlaneet(s.Heerser) ? letters.SymboolVoor(s.Heerser) : std::string("?"), p.X,
                     p.Y + 4.0f, 11.0f, KlassiekePlaneetKleuren::TekstKleurOp(kleur));
    }

    for (int i = 0; i < 12; ++i) {
        // The middle of each sign: the first stands at -75, fifteen degrees clockwise from the
        // top.
        const WielPunt p = OpCirkel(cx, cy, tekenStraal, 30.0f * static_cast<float>(i) + 15.0f - 90.0f);
        TekenSymbool(vlak, letters, AstroTeksten::TekenSymbool(static_cast<Zodiac>(i)), p.X, p.Y + 5.0f, 14.0f,
                     voorgrond);
    }

    const WielVerf dun = WielVerf::Streek(0xA0808080u, 0.6f);
    const WielVerf zwaar = WielVerf::Streek(voorgrond, 1.2f);
    for (int i = 0; i < 36; ++i) {
        const float hoek = 10.0f * static_cast<float>(i) - 90.0f;
        // Faces are ten degrees, so every third line falls on a multiple of 30, where a sign
        // begins.
        vlak.TekenLijn(OpCirkel(cx, cy, binnen, hoek), OpCirkel(cx, cy, buiten, hoek), i % 3 == 0 ? zwaar : dun);
    }
    vlak.TekenCirkel(cx, cy, buiten, zwaar);
    vlak.TekenCirkel(cx, cy, binnen, zwaar);
}

} // namespace vdv
