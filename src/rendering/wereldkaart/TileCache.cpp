/*
 * Keeps images and request markers in one map, where a null image is a marker, with a queue for
 * the order of eviction. Where both locks are needed, `tekenSlot_` is taken before `dataSlot_`;
 * the reverse order could deadlock.
 */
#include "rendering/wereldkaart/TileCache.h"

namespace vdv {

std::shared_ptr<const QImage> TileCache::Probeer(int z, int x, int y) const
{
    std::lock_guard slot(dataSlot_);
    const auto it = tegels_.find({z, x, y});
    return it == tegels_.end() ? nullptr : it->second;
}

bool TileCache::IsAangevraagd(int z, int x, int y) const
{
    if (IsDisposed()) return true;
    std::lock_guard slot(dataSlot_);
    return tegels_.contains({z, x, y});
}

void TileCache::Markeer(int z, int x, int y)
{
    if (IsDisposed()) return;
    std::lock_guard slot(dataSlot_);
    // An existing image or marker is left alone and not queued again.
    if (tegels_.emplace(Sleutel{z, x, y}, nullptr).second) volgorde_.emplace_back(z, x, y);
}

void TileCache::Sla(int z, int x, int y, QImage beeld)
{
    std::lock_guard teken(tekenSlot_);
    // Tested under the drawing lock, which Leeg also needs, so no image can slip in after Dispose
    // has emptied the cache.
    if (IsDisposed()) return; // the image is freed here
    {
        std::lock_guard slot(dataSlot_);
        auto [it, nieuw] = tegels_.insert_or_assign(Sleutel{z, x, y}, std::make_shared<const QImage>(std::move(beeld)));
        // An image that replaces its marker keeps the marker's place in the queue.
        if (nieuw) volgorde_.emplace_back(z, x, y);
    }
    // Called after `dataSlot_` is released, because it takes that non-recursive lock itself.
    EvicteerIndienNodig();
}

void TileCache::VerwijderMarkering(int z, int x, int y)
{
    std::lock_guard slot(dataSlot_);
    tegels_.erase({z, x, y});
}

void TileCache::TekenBinnenVergrendeling(const std::function<void()>& teken)
{
    std::lock_guard slot(tekenSlot_);
    teken();
}

void TileCache::EvicteerIndienNodig()
{
    std::lock_guard slot(dataSlot_);
    while (tegels_.size() > Capaciteit && !volgorde_.empty()) {
        tegels_.erase(volgorde_.front());
        volgorde_.pop_front();
    }
}

void TileCache::Leeg()
{
    std::lock_guard teken(tekenSlot_);
    std::lock_guard slot(dataSlot_);
    tegels_.clear();
    volgorde_.clear();
}

void TileCache::Dispose()
{
    // The exchange lets only the first call empty the cache.
    if (!disposed_.exchange(true, std::memory_order_acq_rel)) Leeg();
}

std::size_t TileCache::Aantal() const
{
    std::lock_guard slot(dataSlot_);
    return tegels_.size();
}

} // namespace vdv
