#pragma once

// The tile layer of a world map in the Web Mercator projection: every tile that covers the
// view is drawn from the map's cache inside the cache's drawing lock; a missing one that is
// not yet asked for is requested from the source, which redraws the map once it came.
// Tiles more than 256 pixels beyond the left or right edge are neither drawn nor asked for.
// Runs on the thread that paints.

#include <QPainter>
#include <functional>
#include <memory>

namespace vdv {

class ITegelBron;
class TileCache;

class TegelLaag {
public:
    TegelLaag() = delete;

    static void Teken(QPainter& painter, int zoom, double cLat, double cLon, float breedte, float hoogte,
                      const std::shared_ptr<TileCache>& cache, ITegelBron* bron, const std::function<void()>& herteken);
};

} // namespace vdv
