/*
 * Draws receptions between points as lines on a ring, with a disc and glyph per point, through an
 * abstract drawing surface. The setters store a value and emit gewijzigd, which the constructor
 * ties to update(), so one signal serves both the bindings and the redraw. Teken looks each point
 * up in the ring positions, which lie in a unit square, and turns them into pixels with NaarPixel.
 * Lines go first and discs last, because the lines run from centre to centre and the discs cover
 * their ends.
 */
#include "desktop/controls/ReceptieNetwerkCanvas.h"

#include "core/palettes/ToegankelijkheidsPalet.h"
#include "core/rendering/IWielTekenVlak.h"
#include "core/settings/ToegankelijkheidsInstellingen.h"
#include "rendering/ChartRenderer.h"
#include "rendering/WielContext.h"
#include "services/klassiek/ReceptieRingLayoutBerekenaar.h"

#include <algorithm>
#include <cmath>

namespace vdv {

ReceptieNetwerkCanvas::ReceptieNetwerkCanvas(QQuickItem* ouder) : DiagramControl(ouder)
{
    connect(this, &ReceptieNetwerkCanvas::gewijzigd, this, [this] { update(); });
}

void ReceptieNetwerkCanvas::SetData(ReceptieNetwerkPtr data)
{
    // There is no comparison here, unlike in the other setters, so handing over the same pointer
    // again also asks for a redraw.
    data_ = std::move(data);
    emit gewijzigd();
}

void ReceptieNetwerkCanvas::SetKleurenblindModus(int modus)
{
    if (modus == kleurenblind_) return;
    kleurenblind_ = modus;
    emit gewijzigd();
}

void ReceptieNetwerkCanvas::SetHoogContrast(bool aan)
{
    if (aan == hoogContrast_) return;
    hoogContrast_ = aan;
    emit gewijzigd();
}

std::pair<float, float> ReceptieNetwerkCanvas::NaarPixel(double x, double y, float breedte, float hoogte)
{
    // The shorter side sets the scale and the spare room is split over both sides: in 200 by 100
    // pixels, (0.5, 0) becomes (100, 0).
    const float e = std::min(breedte, hoogte);
    return {(breedte - e) / 2.0f + e * static_cast<float>(x), (hoogte - e) / 2.0f + e * static_cast<float>(y)};
}

void ReceptieNetwerkCanvas::Teken(IWielTekenVlak& vlak, float breedte, float hoogte)
{
    if (!data_ || data_->Knopen.empty() || breedte < 60.0f || hoogte < 60.0f) return;
    const auto ring = ReceptieRingLayoutBerekenaar::BerekenPosities(*data_);
    const ToegankelijkheidsInstellingen palet = Palet(kleurenblind_, hoogContrast_);
    constexpr float streepjes[] = {4.0f, 3.0f};

    for (const ReceptieEdge& e : data_->Edges) {
        const auto van = ring.find(e.Van);
        const auto naar = ring.find(e.Naar);
        if (van == ring.end() || naar == ring.end()) continue;
        const auto [ax, ay] = NaarPixel(van->second.first, van->second.second, breedte, hoogte);
        const auto [bx, by] = NaarPixel(naar->second.first, naar->second.second, breedte, hoogte);
        // These lines are finished in this branch: a fixed colour outside the palette, dashed, and
        // no arrowhead.
        if (e.IsAntiscion) {
            WielVerf verf = WielVerf::Streek(ChartRenderer::ParseKleur("#9B59B6"), 1.4f);
            verf.Einde = LijnEinde::Rond;
            vlak.TekenLijn({ax, ay}, {bx, by}, verf, streepjes);
            continue;
        }
        const std::uint32_t kleur = ChartRenderer::ParseKleur(ToegankelijkheidsPalet::ReceptieKleur(e.Type, palet));
        WielVerf verf = WielVerf::Streek(e.IsWederzijds ? kleur : WielVerf::MetAlpha(kleur, 0xC0),
                                         static_cast<float>(e.Sterkte) + 0.8f);
        verf.Einde = LijnEinde::Rond;
        vlak.TekenLijn({ax, ay}, {bx, by}, verf);
        // The arrowhead, filled as a fan of lines from the tip.
        const float tx = ax + 0.8f * (bx - ax);
        const float ty = ay + 0.8f * (by - ay);
        const float hoek = std::atan2(by - ay, bx - ax);
        // The head grows with the line: at strength 2 its sides are 6 pixels long, each 0.4
        // radians (about 23°) off the line.
        const float t = static_cast<float>(e.Sterkte) + 4.0f;
        const WielPunt l{tx - t * std::cos(hoek - 0.4f), ty - t * std::sin(hoek - 0.4f)};
        const WielPunt r{tx - t * std::cos(hoek + 0.4f), ty - t * std::sin(hoek + 0.4f)};
        const WielVerf punt = WielVerf::Streek(kleur, 1.2f);
        // Nine strokes 1.2 wide; at strength 2 their ends lie about 0.6 pixel apart, so they
        // overlap into a solid shape.
        for (int i = 0; i <= 8; ++i) {
            const float f = static_cast<float>(i) / 8.0f;
            vlak.TekenLijn({tx, ty}, {l.X + f * (r.X - l.X), l.Y + f * (r.Y - l.Y)}, punt);
        }
    }

    const auto& letters = *Context()->Lettertypen;
    for (const ReceptieKnoop& k : data_->Knopen) {
        const auto plek = ring.find(k.Punt);
        if (plek == ring.end()) continue;
        const auto [x, y] = NaarPixel(plek->second.first, plek->second.second, breedte, hoogte);
        // The root damps the growth: 0, 1 and 4 receptions give 12, 16 and 20 pixels. The floor at
        // 0 keeps a negative count from making the radius NaN.
        const float straal = 4.0f * std::sqrt(static_cast<float>(std::max(k.OntvangenRecepties, 0))) + 12.0f;
        vlak.TekenCirkel(x, y, straal, WielVerf::Vulling(0xFFFFFFFFu));
        vlak.TekenCirkel(x, y, straal, WielVerf::Streek(0xFF37474Fu, 1.5f));
        const std::string glyph = letters.SymboolVoor(k.Punt);
        vlak.TekenTekst(glyph, x, y + 4.5f, TekstUitlijning::Midden,
                        WielFont{.Typeface = letters.TypefaceVoor(glyph), .Grootte = 13.0f},
                        WielVerf::Vulling(0xFF212121u));
    }
}

} // namespace vdv
