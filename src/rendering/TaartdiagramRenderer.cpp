/*
 * Sums the values in a first pass, then walks the list again and gives each positive value a sweep
 * that starts where the previous one ended.
 */
#include "rendering/TaartdiagramRenderer.h"

#include "core/rendering/WielVerf.h"

#include <algorithm>
#include <cmath>

namespace vdv {

WielPunt TaartdiagramRenderer::ArcPunt(WielPunt centrum, float straal, float hoekGraden) noexcept
{
    const double theta = static_cast<double>(hoekGraden) * 3.14159265358979323846 / 180.0;
    return WielPunt{centrum.X + straal * static_cast<float>(std::cos(theta)),
                    centrum.Y + straal * static_cast<float>(std::sin(theta))};
}

void TaartdiagramRenderer::Teken(IWielTekenVlak& vlak, float breedte, float hoogte, std::span<const Segment> segmenten)
{
    if (breedte < 10.0f || hoogte < 10.0f) return;
    const float cx = breedte / 2, cy = hoogte / 2;
    // The 4 pixels keep the disc off the edge; with both sides at least 10, r is at least 1.
    const float r = std::min(cx, cy) - 4.0f;
    double totaal = 0;
    for (const Segment& s : segmenten) totaal += s.Waarde;
    if (totaal <= 0) {
        vlak.TekenCirkel(cx, cy, r, WielVerf::Vulling(LeegKleur));
        return;
    }
    // A negative value takes no angle but still counts in the total.
    double hoek = -90.0;
    for (const Segment& s : segmenten) {
        if (s.Waarde <= 0) continue;
        const double A = s.Waarde / totaal * 360.0;
        vlak.TekenRingSegment(cx, cy, 0.0f, r, static_cast<float>(hoek), static_cast<float>(A),
                              WielVerf::Vulling(WielVerf::MetAlpha(s.Kleur, 255)));
        hoek += A;
    }
}

} // namespace vdv
