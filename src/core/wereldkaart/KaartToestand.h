#pragma once

#include "core/wereldkaart/KaartProjectie.h"
#include "core/wereldkaart/TileProjectie.h"

namespace vdv {

// The part of the world a map shows: zoom level, centre and projection. One per map
// control, used on the user-interface thread only; a frame gets copies of the values.
// The operations keep zoom within 1..18, the centre latitude within -85..85 and its
// longitude within -180..180; the plain setters do not.
class KaartToestand {
public:
    static constexpr int MinZoom = 1;
    static constexpr int MaxZoom = 18;
    static constexpr double MaxLat = 85.0;

    int Zoom = 2;
    double CenterLat = 20.0;
    double CenterLon = 10.0;
    KaartProjectie Projectie = KaartProjectie::Equirectangular;

    void ZoomIn();
    void ZoomUit();
    void ZoomNaarLocatie(double lat, double lon, int zoom);
    // To the place at zoom 6 from an overview (below zoom 3), else at the current zoom.
    void CentreerOpLocatie(double lat, double lon);
    // One level in or out, keeping the place under (x, y) where it is.
    void ZoomRondSchermpunt(bool zoomIn, double x, double y, double w, double h);
    // Moves the map content by (dx, dy) pixels.
    void PanPixels(double dx, double dy, double w, double h);
    // Keeps the world over the whole height of a w × h view: the zoom at least the one at
    // which the world is as tall as the view, and the centre's latitude where the world's
    // top and bottom edges stay outside it (the longitude wraps, so the width needs nothing).
    void Begrens(double w, double h);
    // The height of the whole world in pixels at zoom `z`.
    static double WereldHoogte(int z, KaartProjectie projectie);

    SchermPunt NaarScherm(double lat, double lon, double w, double h) const;
    LatLon SchermNaarLatLon(double x, double y, double w, double h) const;

    // Into -180..180 by whole turns; 180 and -180 stay as they are.
    static double NormaliseerLon(double lon);
};

} // namespace vdv
