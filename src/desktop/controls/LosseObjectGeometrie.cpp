/*
 * Does the arithmetic between a panel's layout in canvas fractions and its place in pixels. Plaats
 * goes from layout to pixels, BepaalHoek turns a press point into a corner, and Sleep and Schaal
 * turn a pointer offset into a new layout. No state is kept, so the offset must be measured from
 * the same moment as the layout passed with it.
 */
#include "desktop/controls/LosseObjectGeometrie.h"

#include <algorithm>

namespace vdv {

double LosseObjectGeometrie::Klem(double v, double lo, double hi) noexcept
{
    // std::clamp is undefined when lo is above hi, so the bounds are put in order first.
    if (hi < lo) std::swap(lo, hi);
    return std::clamp(v, lo, hi);
}

std::optional<PaneelRechthoek> LosseObjectGeometrie::Plaats(const LosseObjectLayout& layout, double W, double H,
                                                            double minBreedte, double minHoogte)
{
    if (W <= 0 || H <= 0) return std::nullopt;
    const LosseObjectLayout l = layout.Normaliseer();
    PaneelRechthoek r;
    r.Breedte = std::max(l.Breedte * W, minBreedte);
    r.Hoogte = std::max(l.Hoogte * H, minHoogte);
    r.X = l.X * W;
    // On a canvas 300 wide, a width of 0.2 gives 60 and a minimum of 160 raises it to 160. With X
    // at 0.6 the panel would run from 180 to 340, so it moves back to 140.
    if (r.X + r.Breedte > W) r.X = std::max(W - r.Breedte, 0.0);
    r.Y = l.Y * H;
    if (r.Y + r.Hoogte > H) r.Y = std::max(H - r.Hoogte, 0.0);
    return r;
}

ResizeRichting LosseObjectGeometrie::BepaalHoek(double x, double y, double breedte, double hoogte)
{
    const double k = HoekGrootte;
    // In a panel under 28 pixels the zones overlap and the first match wins: (10, 10) in a 20 × 20
    // panel is NW.
    if (x <= k && y <= k) return ResizeRichting::NW;
    if (x >= breedte - k && y <= k) return ResizeRichting::NE;
    if (x <= k && y >= hoogte - k) return ResizeRichting::SW;
    if (x >= breedte - k && y >= hoogte - k) return ResizeRichting::SE;
    return ResizeRichting::Geen;
}

LosseObjectLayout LosseObjectGeometrie::Sleep(const LosseObjectLayout& L, double dx, double dy, double W, double H)
{
    LosseObjectLayout n = L;
    if (W <= 0 || H <= 0) return n;
    n.X = Klem(L.X + dx / W, 0.0, 1.0 - L.Breedte);
    n.Y = Klem(L.Y + dy / H, 0.0, 1.0 - L.Hoogte);
    return n;
}

LosseObjectLayout LosseObjectGeometrie::Schaal(const LosseObjectLayout& L, ResizeRichting hoek, double dxPixels,
                                               double dyPixels, double W, double H, double minBreedte, double minHoogte,
                                               std::optional<double> verhouding)
{
    if (W <= 0 || H <= 0 || hoek == ResizeRichting::Geen) return L;
    const double dx = dxPixels / W, dy = dyPixels / H;
    const double mw = minBreedte / W, mh = minHoogte / H;
    const bool links = hoek == ResizeRichting::NW || hoek == ResizeRichting::SW;
    const bool boven = hoek == ResizeRichting::NW || hoek == ResizeRichting::NE;
    double x = L.X, y = L.Y, w = L.Breedte, h = L.Hoogte;
    if (links) {
        // The left edge moves and the right edge stays, because x gains what w loses. With X 0.2,
        // width 0.3 and a minimum of 0.1, d runs from -0.2 to 0.2.
        const double d = Klem(dx, -L.X, L.Breedte - mw);
        x = L.X + d;
        w = L.Breedte - d;
    } else {
        w = Klem(L.Breedte + dx, mw, 1.0 - L.X);
    }
    if (boven) {
        const double d = Klem(dy, -L.Y, L.Hoogte - mh);
        y = L.Y + d;
        h = L.Hoogte - d;
    } else {
        h = Klem(L.Hoogte + dy, mh, 1.0 - L.Y);
    }
    if (verhouding && *verhouding > 0) {
        const double r = *verhouding;
        // The height that fits the width: 400 pixels at ratio 2 is 200 pixels, or 0.4 of a canvas
        // 500 high. The side that is too long for the ratio shrinks and neither side grows, so the
        // canvas edges still hold.
        const double hr = (w * W) / (r * H);
        if (hr <= h) {
            h = hr;
        } else {
            w = h * r * H / W;
        }
        // The ratio may have shortened a side, so the moving edge is derived again from the fixed
        // one.
        if (links) x = L.X + L.Breedte - w;
        if (boven) y = L.Y + L.Hoogte - h;
    }
    LosseObjectLayout n = L;
    n.X = std::max(x, 0.0);
    n.Y = std::max(y, 0.0);
    n.Breedte = w;
    n.Hoogte = h;
    return n;
}

} // namespace vdv
