#pragma once

#include <QPainter>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace vdv {

// One land polygon of the world outline: its bounding box and outer ring as alternating
// longitude, latitude values (degrees).
struct LandPolygoon {
    float MinLon = -180.0F;
    float MinLat = -90.0F;
    float MaxLon = 180.0F;
    float MaxLat = 90.0F;
    std::shared_ptr<const std::vector<float>> Coords;
};

// The world's land outline that the maps draw without a network: the Natural Earth
// 1:110m land polygons compiled into the program as GeoJSON, read once on first use
// (thread-safe) and drawn filled with a thin coast, in either projection, repeated
// horizontally at low zoom. Drawing runs on the render thread.
class WereldkaartData {
public:
    WereldkaartData() = delete;

    static constexpr unsigned LandKleur = 0xFF223822U;
    static constexpr unsigned KustKleur = 0xFF355035U;
    static constexpr float Marge = 5.0F;

    // The program's outline. Loading failures (malformed JSON) throw, then and at every later call.
    static const std::vector<LandPolygoon>& Polygonen();
    // A GeoJSON FeatureCollection as polygons: "Polygon" features give their outer ring
    // with the feature's "bbox" (the whole world without one); "MultiPolygon" features
    // give each outer ring with its own box; rings of fewer than 3 positions are dropped.
    static std::vector<LandPolygoon> Laad(std::span<const unsigned char> geojson);

    static void Teken(QPainter& painter, int zoom, bool webMercator, double cLat, double cLon, float breedte,
                      float hoogte);
    // The world copies that show in a map of this width (TileProjectie::WereldKopieen).
    static std::vector<int> BepaalZichtbareOffsets(int zoom, double cLon, float breedte);
    // Whether the polygon's box, widened by 5 degrees, can touch the view box (a view box
    // with minLon > maxLon crosses the antimeridian).
    static bool Overlapt(const LandPolygoon& p, float minLon, float minLat, float maxLon, float maxLat);
};

} // namespace vdv
