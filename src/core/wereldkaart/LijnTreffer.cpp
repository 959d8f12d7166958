/*
 * Finds the line nearest to a screen point by projecting every segment with the map's own
 * NaarScherm, once for each visible world copy, and measuring in pixels. Distances stay squared
 * throughout, which gives the same order without square roots.
 */
#include "core/wereldkaart/LijnTreffer.h"

#include <algorithm>

namespace vdv {

double LijnTreffer::AfstandPuntTotSegmentKwadraat(double px, double py, double ax, double ay, double bx, double by)
{
    const double dx = bx - ax, dy = by - ay;
    const double lengte2 = dx * dx + dy * dy;
    // A segment of almost no length counts as its first point; this also avoids dividing by zero
    // below.
    if (lengte2 < 1e-9) return (px - ax) * (px - ax) + (py - ay) * (py - ay);
    // t is the place of the perpendicular foot along the segment, held between its ends. From
    // (0,0) to (10,0), the point (13,4) gives 1.3, clamped to 1, and a squared distance of 9 + 16
    // = 25.
    const double t = std::clamp(((px - ax) * dx + (py - ay) * dy) / lengte2, 0.0, 1.0);
    const double qx = ax + t * dx - px, qy = ay + t * dy - py;
    return qx * qx + qy * qy;
}

int LijnTreffer::ZoekDichtstbijzijndeLijn(std::span<const AstrocartografieLijn> lijnen, const KaartToestand& kaart,
                                          double x, double y, double w, double h)
{
    // The limit is the starting best and the comparison is strict, so a line at exactly MaxAfstand
    // is no hit.
    double beste = MaxAfstand * MaxAfstand;
    int resultaat = -1;
    const auto offsets = TileProjectie::WereldKopieen(kaart.Zoom, kaart.CenterLon, w);
    for (std::size_t i = 0; i < lijnen.size(); ++i) {
        for (const auto& seg : lijnen[i].Segmenten) {
            for (std::size_t k = 1; k < seg.size(); ++k) {
                for (int offset : offsets) {
                    const auto a = kaart.NaarScherm(seg[k - 1].Latitude, seg[k - 1].Longitude + offset * 360.0, w, h);
                    const auto b = kaart.NaarScherm(seg[k].Latitude, seg[k].Longitude + offset * 360.0, w, h);
                    const double d = AfstandPuntTotSegmentKwadraat(x, y, a.X, a.Y, b.X, b.Y);
                    if (d < beste) {
                        beste = d;
                        resultaat = static_cast<int>(i);
                    }
                }
            }
        }
    }
    return resultaat;
}

} // namespace vdv
