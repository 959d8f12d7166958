/*
 * Draws three small circles with counts taken from the sizes of the result's lists. Meet alone
 * decides the layout, and Teken derives its font size and offsets from the radius it returns, so
 * the figure scales as a whole. The index of a circle fixes its meaning in both methods.
 */
#include "rendering/PlaneetverdelingMiniRenderer.h"

#include "core/rendering/KleurTekst.h"
#include "core/rendering/WielVerf.h"

#include <algorithm>
#include <string>

namespace vdv {

PlaneetverdelingMiniRenderer::Cellen PlaneetverdelingMiniRenderer::Meet(float breedte, float hoogte) noexcept
{
    Cellen c;
    // A square panel is laid out side by side.
    c.Gestapeld = hoogte > breedte;
    for (int i = 0; i < 3; ++i) {
        const float f = static_cast<float>(i);
        c.Centra[static_cast<std::size_t>(i)] = c.Gestapeld ? WielPunt{breedte / 2, f * hoogte / 3 + hoogte / 6}
                                                            : WielPunt{f * breedte / 3 + breedte / 6, hoogte / 2};
    }
    // Half a cell less a margin of 6. A panel of 300 × 100 gives centres at x 50, 150 and 250 and
    // a radius of 44.
    c.Straal = c.Gestapeld ? std::min(hoogte / 6, breedte / 2) - 6 : std::min(breedte / 6, hoogte / 2) - 6;
    return c;
}

std::uint32_t PlaneetverdelingMiniRenderer::ParseColor(std::string_view hex) noexcept
{
    return KleurTekst::Parse(hex).value_or(0xFF808080u);
}

void PlaneetverdelingMiniRenderer::Teken(IWielTekenVlak& vlak, float breedte, float hoogte,
                                         const PlaneetverdelingResultaat& resultaat,
                                         const ChartDisplaySettings& settings)
{
    const Cellen cellen = Meet(breedte, hoogte);
    const float r = cellen.Straal;
    // The margin can make the radius negative: a height of 10 gives at most -1.
    if (r < 4.0f) return;
    const WielVerf pen = WielVerf::Streek(ParseColor(settings.Colors->RingStroke), 1.0f);
    const WielVerf tekst = WielVerf::Vulling(ParseColor(settings.Colors->TextPrimary));
    const float t = 0.48f * r;
    // The minimum of 8 takes over below a radius of about 17.8.
    const WielFont font{nullptr, std::max(0.45f * r, 8.0f), 1.0f, 0.0f};
    auto getal = [&](std::size_t n, float x, float y) {
        vlak.TekenTekst(std::to_string(n), x, y + 0.35f * font.Grootte, TekstUitlijning::Midden, font, tekst);
    };
    for (std::size_t i = 0; i < 3; ++i) {
        const WielPunt m = cellen.Centra[i];
        vlak.TekenCirkel(m, r, pen);
        // Circle 0 gets both lines, circle 1 the vertical and circle 2 the horizontal one.
        const bool verticaal = i == 0 || i == 1;
        const bool horizontaal = i == 0 || i == 2;
        if (verticaal) vlak.TekenLijn({m.X, m.Y - r}, {m.X, m.Y + r}, pen);
        if (horizontaal) vlak.TekenLijn({m.X - r, m.Y}, {m.X + r, m.Y}, pen);
        if (i == 0) {
            const KwadrantTelling& k = resultaat.Kwadranten;
            // Y grows downwards, so the quadrants run counter-clockwise from the lower left.
            getal(k.Eerste.size(), m.X - t, m.Y + t);
            getal(k.Tweede.size(), m.X + t, m.Y + t);
            getal(k.Derde.size(), m.X + t, m.Y - t);
            getal(k.Vierde.size(), m.X - t, m.Y - t);
        } else if (i == 1) {
            getal(resultaat.Hemisferen.Oost.size(), m.X - t, m.Y);
            getal(resultaat.Hemisferen.West.size(), m.X + t, m.Y);
        } else {
            getal(resultaat.Hoogtes.Boven.size(), m.X, m.Y - t);
            getal(resultaat.Hoogtes.Onder.size(), m.X, m.Y + t);
        }
    }
}

} // namespace vdv
