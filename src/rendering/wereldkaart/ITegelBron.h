#pragma once

#include <functional>
#include <memory>

namespace vdv {

class TileCache;

// Where a map's missing tiles come from (the tile fetcher of the program). Called from
// the render thread for a tile the cache reports as neither present nor requested; it
// marks the tile, fetches it elsewhere and calls `herteken` (posted to the user-interface
// thread) once it has arrived.
class ITegelBron {
public:
    virtual ~ITegelBron() = default;
    virtual void HaalOp(int z, int x, int y, const std::shared_ptr<TileCache>& cache,
                        std::function<void()> herteken) = 0;
};

} // namespace vdv
