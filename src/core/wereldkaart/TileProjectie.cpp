/*
 * Converts between geographic degrees, fractional tile coordinates and screen pixels, for Web
 * Mercator and for a flat projection. Degrees first become tile coordinates on a grid 2^z wide;
 * the difference from the centre, times the tile size, then gives pixels around the middle of the
 * view. The inverse functions take the same steps backwards, so each pair must change together.
 * The tile functions serve the Mercator grid only. Longitudes are not wrapped, which lets repeated
 * copies of the world lie side by side.
 */
#include "core/wereldkaart/TileProjectie.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vdv {

namespace {

constexpr double Rad = std::numbers::pi / 180.0;

double Breedte(int z)
{
    return std::ldexp(1.0, z);
}

SchermPunt Scherm(TegelPunt p, TegelPunt c, double w, double h)
{
    // The subtraction is done in double and only the result narrowed to float: at high zoom the
    // absolute coordinates are too large for a float to hold single pixels.
    return {static_cast<float>((p.X - c.X) * TileProjectie::TegelGrootte + w * 0.5),
            static_cast<float>((p.Y - c.Y) * TileProjectie::TegelGrootte + h * 0.5)};
}

int Wikkel(int x, int n)
{
    // The remainder of a negative number is negative in C++, so n is added: column -1 of 4 gives
    // -1, then 3.
    return ((x % n) + n) % n;
}

} // namespace

TegelPunt TileProjectie::NaarTegelF(int z, double lat, double lon)
{
    const double n = Breedte(z);
    const double phi = lat * Rad;
    // Rows count southward from the top edge. At zoom 2 the point (0, 0) lands at (2, 2), since
    // the logarithm is zero on the equator. Near the poles the value runs far outside 0..n.
    return {(lon + 180.0) / 360.0 * n,
            (1.0 - std::log(std::tan(phi) + 1.0 / std::cos(phi)) / std::numbers::pi) * 0.5 * n};
}

TegelIndex TileProjectie::NaarTegelXY(int z, double lat, double lon)
{
    const auto p = NaarTegelF(z, lat, lon);
    const int n = 1 << z;
    const double y = std::floor(p.Y);
    // The row is clamped while still a double, because converting a value outside the int range is
    // undefined. Columns wrap instead: longitude 190 at zoom 2 gives column 4, which becomes 0.
    const int rij = y < 0.0 ? 0 : (y > n - 1 ? n - 1 : static_cast<int>(y));
    return {Wikkel(static_cast<int>(std::floor(p.X)), n), rij};
}

SchermPunt TileProjectie::NaarScherm(int z, double lat, double lon, double cLat, double cLon, double w, double h)
{
    return Scherm(NaarTegelF(z, lat, lon), NaarTegelF(z, cLat, cLon), w, h);
}

LatLon TileProjectie::SchermNaarLatLon(int z, double x, double y, double cLat, double cLon, double w, double h)
{
    const double n = Breedte(z);
    const auto c = NaarTegelF(z, cLat, cLon);
    const double tx = (x - w * 0.5) / TegelGrootte + c.X;
    const double ty = (y - h * 0.5) / TegelGrootte + c.Y;
    // The longitude is left unwrapped, so a point in the next world copy gives more than 180.
    // PixelsDeltaNaarLatLon needs this to get a small difference when panning across the date
    // line.
    return {std::atan(std::sinh((1.0 - 2.0 * ty / n) * std::numbers::pi)) / Rad, tx / n * 360.0 - 180.0};
}

TegelPunt TileProjectie::NaarTegelFEqui(int z, double lat, double lon)
{
    const double n = Breedte(z);
    // Both axes use the same scale, so the world is n tiles wide and n/2 high; at zoom 2 the
    // equator lies at row 1.
    return {(lon + 180.0) / 360.0 * n, (90.0 - lat) / 360.0 * n};
}

SchermPunt TileProjectie::NaarSchermEqui(int z, double lat, double lon, double cLat, double cLon, double w, double h)
{
    return Scherm(NaarTegelFEqui(z, lat, lon), NaarTegelFEqui(z, cLat, cLon), w, h);
}

LatLon TileProjectie::SchermNaarLatLonEqui(int z, double x, double y, double cLat, double cLon, double w, double h)
{
    const double n = Breedte(z);
    const auto c = NaarTegelFEqui(z, cLat, cLon);
    const double tx = (x - w * 0.5) / TegelGrootte + c.X;
    const double ty = (y - h * 0.5) / TegelGrootte + c.Y;
    return {90.0 - ty / n * 360.0, tx / n * 360.0 - 180.0};
}

SchermPunt TileProjectie::NaarScherm(int z, KaartProjectie projectie, double lat, double lon, double cLat, double cLon,
                                     double w, double h)
{
    return projectie == KaartProjectie::WebMercator ? NaarScherm(z, lat, lon, cLat, cLon, w, h)
                                                    : NaarSchermEqui(z, lat, lon, cLat, cLon, w, h);
}

LatLon TileProjectie::SchermNaarLatLon(int z, KaartProjectie projectie, double x, double y, double cLat, double cLon,
                                       double w, double h)
{
    return projectie == KaartProjectie::WebMercator ? SchermNaarLatLon(z, x, y, cLat, cLon, w, h)
                                                    : SchermNaarLatLonEqui(z, x, y, cLat, cLon, w, h);
}

SchermRechthoek TileProjectie::TegelRect(int tegelX, int tegelY, int z, int wereldOffset, double cLat, double cLon,
                                         double w, double h)
{
    const double n = Breedte(z);
    const auto c = NaarTegelF(z, cLat, cLon);
    // Each world copy lies n tiles further east, so offset -1 draws the same tile one world width
    // to the left.
    const double links = (wereldOffset * n + tegelX - c.X) * TegelGrootte + w * 0.5;
    const double boven = (tegelY - c.Y) * TegelGrootte + h * 0.5;
    return {static_cast<float>(links), static_cast<float>(boven), static_cast<float>(links + TegelGrootte),
            static_cast<float>(boven + TegelGrootte)};
}

ZichtbareTegelReeks TileProjectie::ZichtbareTegels(int z, double cLat, double cLon, double w, double h)
{
    return {z, cLat, cLon, w, h};
}

ZichtbareTegelReeks::ZichtbareTegelReeks(int z, double cLat, double cLon, double w, double h) : n_(1 << z)
{
    const auto c = TileProjectie::NaarTegelF(z, cLat, cLon);
    // Half the view in whole tiles, rounded up, plus one tile as a margin. A view four tiles wide
    // gives 2 + 1 = 3, so seven columns around the centre.
    const int hx = static_cast<int>(std::ceil(w * 0.5 / TileProjectie::TegelGrootte)) + 1;
    const int hy = static_cast<int>(std::ceil(h * 0.5 / TileProjectie::TegelGrootte)) + 1;
    // The centre row of a latitude near a pole lies far outside the grid; clamp it
    // before the arithmetic so it cannot overflow.
    const double cy = std::clamp(std::floor(c.Y), -1.0e6, 1.0e6);
    const int cx = static_cast<int>(std::floor(c.X));
    // Columns may run below 0 or past n; the iterator wraps them. Rows are cut to the grid, as the
    // world does not repeat vertically.
    kolomVan_ = cx - hx;
    kolomTot_ = cx + hx;
    rijVan_ = std::max(static_cast<int>(cy) - hy, 0);
    rijTot_ = std::min(static_cast<int>(cy) + hy, n_ - 1);
}

ZichtbareTegelReeks::Iterator ZichtbareTegelReeks::begin() const
{
    // When no row is visible, begin equals end and a loop takes no step. The iterators point back
    // to this range, so it must outlive them.
    if (rijVan_ > rijTot_) return end();
    return {this, kolomVan_, rijVan_};
}

ZichtbareTegelReeks::Iterator ZichtbareTegelReeks::end() const
{
    return {this, kolomVan_, rijTot_ < rijVan_ ? rijVan_ : rijTot_ + 1};
}

ZichtbareTegel ZichtbareTegelReeks::Iterator::operator*() const
{
    const int tegel = Wikkel(kolom_, reeks_->n_);
    // Column -1 at n = 4 is tile 3 in world copy (-1 - 3) / 4 = -1. The division is exact, as
    // wrapping only moves a column by multiples of n.
    return {tegel, rij_, (kolom_ - tegel) / reeks_->n_};
}

ZichtbareTegelReeks::Iterator& ZichtbareTegelReeks::Iterator::operator++()
{
    // Goes row by row from west to east. After the last tile it stands at the first column of the
    // row past the last, which is where end() points.
    if (++kolom_ > reeks_->kolomTot_) {
        kolom_ = reeks_->kolomVan_;
        ++rij_;
    }
    return *this;
}

std::vector<int> TileProjectie::WereldKopieen(int z, double cLon, double w)
{
    // Copy k spans [x0 + k·W, x0 + (k + 1)·W] on the screen, x0 the west edge of copy 0.
    const double wereld = std::ldexp(1.0, z) * TegelGrootte;
    const double x0 = w * 0.5 - (cLon + 180.0) / 360.0 * wereld;
    // Without a finite edge the conversions to int below would be undefined; such a view, or one
    // without width, gets copy 0 alone.
    if (!std::isfinite(x0) || !(w > 0.0)) return {0};
    const auto van = static_cast<int>(std::floor(-x0 / wereld));
    // For a view two worlds wide centred on longitude 0, x0 is half a world, so van is -1 and tot
    // is ceil(1.5) - 1 = 1. The ceil minus 1 leaves out a copy that would start exactly at the
    // right edge.
    const auto tot = static_cast<int>(std::ceil((w - x0) / wereld)) - 1;
    std::vector<int> uit;
    for (int k = van; k <= tot; ++k) uit.push_back(k);
    return uit;
}

LatLon TileProjectie::PixelsDeltaNaarLatLon(int z, KaartProjectie projectie, double dx, double dy, double cLat,
                                            double cLon, double w, double h)
{
    // Moving the content right by dx brings to the centre what was dx to the left of it, hence the
    // minus signs.
    const auto p = SchermNaarLatLon(z, projectie, w * 0.5 - dx, h * 0.5 - dy, cLat, cLon, w, h);
    return {p.Lat - cLat, p.Lon - cLon};
}

} // namespace vdv
