#pragma once

#include <QImage>
#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <tuple>

namespace vdv {

// The decoded tiles of one map, at most 400 entries (a tile asked for but not yet
// arrived counts as one: its request marker), evicted first in, first out. The marker
// keeps a tile from being fetched twice at once; a failed fetch removes it, so the next
// frame asks again. Drawing, storing and emptying hold one lock, so no tile leaves the
// cache while a frame paints it. Safe for concurrent use. After Dispose it takes nothing
// in and reports every tile as requested.
class TileCache {
public:
    static constexpr std::size_t Capaciteit = 400;
    using Sleutel = std::tuple<int, int, int>; // zoom, column, row

    std::shared_ptr<const QImage> Probeer(int z, int x, int y) const;
    bool IsAangevraagd(int z, int x, int y) const;
    void Markeer(int z, int x, int y);
    void Sla(int z, int x, int y, QImage beeld);
    void VerwijderMarkering(int z, int x, int y);
    void TekenBinnenVergrendeling(const std::function<void()>& teken);
    void Leeg();
    void Dispose();
    bool IsDisposed() const { return disposed_.load(std::memory_order_acquire); }
    std::size_t Aantal() const;

private:
    void EvicteerIndienNodig();

    mutable std::recursive_mutex tekenSlot_;
    mutable std::mutex dataSlot_;
    std::map<Sleutel, std::shared_ptr<const QImage>> tegels_;
    std::deque<Sleutel> volgorde_;
    std::atomic<bool> disposed_{false};
};

} // namespace vdv
