/*
 * Runs numbered tasks on threads that are started on demand and kept until destruction. A call
 * queues one entry per index, all pointing to a task list on the caller's stack, and sleeps until
 * its count of unfinished tasks is zero. One mutex guards the queue, the counters and the task
 * lists, and is released while a task runs.
 */
#include "services/ephemeris/ZoekWerkers.h"

#include <algorithm>
#include <exception>

namespace vdv {

namespace {
thread_local bool isWerker = false;
}

struct ZoekWerkers::Opdracht {
    const std::function<void(std::size_t)>* taak;
    std::size_t open;
    std::exception_ptr fout;
    std::condition_variable klaar;
};

std::size_t ZoekWerkers::StandaardAantal() noexcept
{
    // hardware_concurrency may return 0 when the number is unknown.
    return std::max(1U, std::thread::hardware_concurrency());
}

bool ZoekWerkers::IsWerkerDraad() noexcept
{
    return isWerker;
}

ZoekWerkers::ZoekWerkers(std::size_t maxAantal) : maxAantal_(std::max<std::size_t>(1, maxAantal)) {}

ZoekWerkers::~ZoekWerkers()
{
    {
        std::lock_guard lock(slot_);
        stoppen_ = true;
    }
    werkAanwezig_.notify_all();
    // Joined without the lock, which the workers need to finish.
    for (std::thread& d : draden_) d.join();
}

std::size_t ZoekWerkers::AantalGestart() const
{
    std::lock_guard lock(slot_);
    return draden_.size();
}

void ZoekWerkers::VoerUit(std::size_t aantal, const std::function<void(std::size_t)>& taak)
{
    if (aantal == 0) return;
    // Waiting here could block for good if every worker did so; as on the queue, a throwing task
    // doesn't stop the later ones.
    if (isWerker) {
        std::exception_ptr fout;
        for (std::size_t i = 0; i < aantal; ++i) {
            try {
                taak(i);
            } catch (...) {
                if (!fout) fout = std::current_exception();
            }
        }
        if (fout) std::rethrow_exception(fout);
        return;
    }

    Opdracht opdracht{&taak, aantal, nullptr, {}};
    std::unique_lock lock(slot_);
    for (std::size_t i = 0; i < aantal; ++i) wachtrij_.push_back(Taak{&opdracht, i});
    // With a maximum of 8, 2 busy and 3 queued tasks need 5 threads.
    const std::size_t nodig = std::min(maxAantal_, bezig_ + wachtrij_.size());
    while (draden_.size() < nodig) {
        try {
            draden_.emplace_back([this] { Werk(); });
        } catch (...) {
            if (!draden_.empty()) break; // the running workers take these tasks too
            // These entries point into this stack frame, so they must go before the throw.
            std::erase_if(wachtrij_, [&opdracht](const Taak& t) { return t.opdracht == &opdracht; });
            throw;
        }
    }
    lock.unlock();
    werkAanwezig_.notify_all();
    lock.lock();
    opdracht.klaar.wait(lock, [&opdracht] { return opdracht.open == 0; });
    if (opdracht.fout) std::rethrow_exception(opdracht.fout);
}

void ZoekWerkers::Werk()
{
    isWerker = true;
    std::unique_lock lock(slot_);
    for (;;) {
        werkAanwezig_.wait(lock, [this] { return stoppen_ || !wachtrij_.empty(); });
        // Tasks still queued at stopping are run first.
        if (wachtrij_.empty()) return; // stopping, and nothing left to do
        const Taak t = wachtrij_.front();
        wachtrij_.pop_front();
        ++bezig_;
        lock.unlock();
        std::exception_ptr fout;
        try {
            (*t.opdracht->taak)(t.index);
        } catch (...) {
            fout = std::current_exception();
        }
        lock.lock();
        --bezig_;
        if (fout && !t.opdracht->fout) t.opdracht->fout = fout;
        // Notified under the lock: the caller can only see the count reach zero, and
        // end the task list's life, after this thread has let go of it.
        if (--t.opdracht->open == 0) t.opdracht->klaar.notify_all();
    }
}

} // namespace vdv
