/*
 * Keeps the ids of the unlocked folders and a generation counter behind one mutex. Unlocking
 * changes only the set and leaves the counter alone, so proofs already issued stay valid; both
 * ways of locking shrink the set and raise the counter inside the same critical section.
 */
#include "services/beveiliging/BeveiligingSessie.h"

#include "core/interfaces/NullSternwaldLogger.h"

#include <string>

namespace vdv {

BeveiligingSessie::BeveiligingSessie(std::shared_ptr<ISternwaldLogger> logger)
    : logger_(NullSternwaldLogger::OfNull(std::move(logger)))
{
}

std::int64_t BeveiligingSessie::Generatie()
{
    std::lock_guard slot(slot_);
    return generatie_;
}

bool BeveiligingSessie::IsOntgrendeld(int mapId)
{
    std::lock_guard slot(slot_);
    return ontgrendeld_.contains(mapId);
}

void BeveiligingSessie::Ontgrendel(int mapId)
{
    {
        std::lock_guard slot(slot_);
        ontgrendeld_.insert(mapId);
    }
    logger_->Info("[Pincode] Sessie-ontgrendeld, mapId=" + std::to_string(mapId));
}

void BeveiligingSessie::Vergrendel(int mapId)
{
    // Carried out of the locked block for the log line: locking a folder twice raises the
    // generation twice but logs once.
    bool was = false;
    {
        std::lock_guard slot(slot_);
        was = ontgrendeld_.erase(mapId) > 0;
        // Also for a folder that was not unlocked: whatever a proof was issued under, a
        // lock means it must be asked for again.
        ++generatie_;
    }
    if (was) logger_->Info("[Pincode] Sessie-vergrendeld, mapId=" + std::to_string(mapId));
}

void BeveiligingSessie::VergrendelAlles()
{
    std::size_t aantal = 0;
    {
        std::lock_guard slot(slot_);
        aantal = ontgrendeld_.size();
        ontgrendeld_.clear();
        // Raised for an empty set too, as in Vergrendel.
        ++generatie_;
    }
    logger_->Info("[Pincode] Sessie volledig vergrendeld (was: " + std::to_string(aantal) + " ontgrendeld)");
}

} // namespace vdv
