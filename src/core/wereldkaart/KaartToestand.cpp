/*
 * Holds the map's view and changes it through zooming, panning and centring, with TileProjectie
 * doing the conversions between pixels and degrees. Operations that move the centre finish by
 * clamping the latitude, and all but Begrens also wrap the longitude. Begrens depends on the
 * view's height, which is not stored here, so it has to be called again after the height, zoom,
 * centre or projection changes.
 */
#include "core/wereldkaart/KaartToestand.h"

#include <algorithm>
#include <cmath>

namespace vdv {

void KaartToestand::ZoomIn()
{
    Zoom = std::min(Zoom + 1, MaxZoom);
}

void KaartToestand::ZoomUit()
{
    Zoom = std::max(Zoom - 1, MinZoom);
}

void KaartToestand::ZoomNaarLocatie(double lat, double lon, int zoom)
{
    CenterLat = std::clamp(lat, -MaxLat, MaxLat);
    CenterLon = NormaliseerLon(lon);
    Zoom = std::clamp(zoom, MinZoom, MaxZoom);
}

void KaartToestand::CentreerOpLocatie(double lat, double lon)
{
    ZoomNaarLocatie(lat, lon, Zoom < 3 ? 6 : Zoom);
}

void KaartToestand::ZoomRondSchermpunt(bool zoomIn, double x, double y, double w, double h)
{
    // The place must be read before the zoom changes, because the conversion uses the current
    // zoom. Afterwards it appears at nieuw, and panning by the difference brings it back under (x,
    // y), except where PanPixels clamps the latitude.
    const auto plek = SchermNaarLatLon(x, y, w, h);
    if (zoomIn) {
        ZoomIn();
    } else {
        ZoomUit();
    }
    const auto nieuw = NaarScherm(plek.Lat, plek.Lon, w, h);
    PanPixels(-(nieuw.X - x), -(nieuw.Y - y), w, h);
}

void KaartToestand::PanPixels(double dx, double dy, double w, double h)
{
    const auto d = TileProjectie::PixelsDeltaNaarLatLon(Zoom, Projectie, dx, dy, CenterLat, CenterLon, w, h);
    CenterLat = std::clamp(CenterLat + d.Lat, -MaxLat, MaxLat);
    CenterLon = NormaliseerLon(CenterLon + d.Lon);
}

double KaartToestand::WereldHoogte(int z, KaartProjectie projectie)
{
    // Web Mercator: n tiles from 85.05° N to 85.05° S; flat: n/2 tiles from pole to pole.
    return std::ldexp(1.0, z) * (projectie == KaartProjectie::WebMercator ? 256.0 : 128.0);
}

void KaartToestand::Begrens(double w, double h)
{
    (void)w;
    if (!(h > 0.0) || !std::isfinite(h)) return;
    while (Zoom < MaxZoom && WereldHoogte(Zoom, Projectie) < h) ++Zoom;
    const double n = std::ldexp(1.0, Zoom);
    const bool mercator = Projectie == KaartProjectie::WebMercator;
    const double yMax = mercator ? n : n * 0.5;
    const double half = h * 0.5 / TileProjectie::TegelGrootte;
    double y = mercator ? TileProjectie::NaarTegelF(Zoom, CenterLat, CenterLon).Y : (90.0 - CenterLat) / 360.0 * n;
    // Here y is the centre's row in tiles and half is half the view. On the flat map at zoom 2
    // with a view one tile high, y stays within 0.5..1.5, so the latitude stays within 45 to -45.
    // A world no taller than the view is centred instead, which also keeps std::clamp from getting
    // a lower bound above its upper one.
    y = yMax <= 2.0 * half ? yMax * 0.5 : std::clamp(y, half, yMax - half);
    const double lat = mercator
                           ? std::atan(std::sinh(3.141592653589793 * (1.0 - 2.0 * y / n))) * 180.0 / 3.141592653589793
                           : 90.0 - y * 360.0 / n;
    CenterLat = std::clamp(lat, -MaxLat, MaxLat);
}

SchermPunt KaartToestand::NaarScherm(double lat, double lon, double w, double h) const
{
    return TileProjectie::NaarScherm(Zoom, Projectie, lat, lon, CenterLat, CenterLon, w, h);
}

LatLon KaartToestand::SchermNaarLatLon(double x, double y, double w, double h) const
{
    return TileProjectie::SchermNaarLatLon(Zoom, Projectie, x, y, CenterLat, CenterLon, w, h);
}

double KaartToestand::NormaliseerLon(double lon)
{
    if (!std::isfinite(lon)) return lon;
    if (lon > 180.0 || lon < -180.0) {
        // Whole turns at once, so a huge value does not loop for long.
        const double turns = std::trunc(lon / 360.0);
        // 725 loses two turns and becomes 5; 190 loses none here and becomes -170 in the loop
        // below.
        lon -= turns * 360.0;
    }
    while (lon > 180.0) lon -= 360.0;
    while (lon < -180.0) lon += 360.0;
    return lon;
}

} // namespace vdv
