/*
 * Lends out ephemeris entries, taking the most recently returned idle one first. The mutex guards
 * only the idle list and the disposed flag; creating, activating and closing entries happen
 * outside it, so slow file work does not hold up other threads. Return deactivates an entry before
 * other threads can see it in the idle list.
 */
#include "services/ephemeris/EphemerisSessionPool.h"

#include <algorithm>
#include <thread>

namespace vdv {

EphemerisSessionPool::EphemerisSessionPool(Fabriek fabriek, int maxIdle)
    : fabriek_(std::move(fabriek)), maxIdle_(std::max(1, maxIdle))
{
}

EphemerisSessionPool::~EphemerisSessionPool()
{
    Dispose();
}

int EphemerisSessionPool::ProcessorAantal() noexcept
{
    const unsigned n = std::thread::hardware_concurrency();
    return n == 0 ? 1 : static_cast<int>(n);
}

std::unique_ptr<EphemerisSessionPool::Entry> EphemerisSessionPool::Rent()
{
    std::unique_ptr<Entry> entry;
    {
        std::lock_guard slot(slot_);
        if (!idle_.empty()) {
            entry = std::move(idle_.back());
            idle_.pop_back();
        }
    }
    // A new instance is made outside the lock; the factory may report missing files.
    if (!entry) entry = std::make_unique<Entry>(fabriek_());
    entry->Instantie().Activeer();
    return entry;
}

void EphemerisSessionPool::Return(std::unique_ptr<Entry>&& entry)
{
    if (!entry) return;
    entry->Instantie().Deactiveer(); // throws on another thread, before the entry moves
    std::unique_ptr<Entry> sluiten = std::move(entry);
    {
        std::lock_guard slot(slot_);
        if (!disposed_ && static_cast<int>(idle_.size()) < maxIdle_) idle_.push_back(std::move(sluiten));
    }
    // Still non-null only if the entry was not kept, as moving it into the list empties the
    // pointer.
    if (sluiten && !ZoekWerkers::IsWerkerDraad()) SwissEphInstantie::SluitVrijeDraadToestand();
}

void EphemerisSessionPool::Dispose()
{
    std::vector<std::unique_ptr<Entry>> sluiten;
    {
        std::lock_guard slot(slot_);
        disposed_ = true;
        // The swapped-out entries are destroyed at the end of the function, after the lock is
        // released.
        sluiten.swap(idle_);
    }
}

ZoekWerkers& EphemerisSessionPool::Werkers()
{
    // Concurrent first callers get the same workers.
    std::call_once(werkersGemaakt_, [this] { werkers_ = std::make_unique<ZoekWerkers>(); });
    return *werkers_;
}

int EphemerisSessionPool::AantalIdle() const
{
    std::lock_guard slot(slot_);
    return static_cast<int>(idle_.size());
}

} // namespace vdv
