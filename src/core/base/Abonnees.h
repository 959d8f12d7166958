#pragma once

// The subscribers of one event of a service. Subscribing and cancelling may happen on
// any thread; the event is raised on a snapshot, outside the lock, so a handler may
// subscribe or cancel without deadlocking.

#include <cstdint>
#include <map>
#include <mutex>
#include <utility>
#include <vector>

namespace vdv {

template <class Handler> class Abonnees {
public:
    using Id = std::int64_t;

    Id Voeg(Handler handler)
    {
        std::lock_guard slot(slot_);
        const Id id = volgende_++;
        handlers_.emplace(id, std::move(handler));
        return id;
    }

    void Verwijder(Id id)
    {
        std::lock_guard slot(slot_);
        handlers_.erase(id);
    }

    // The handlers in the order they subscribed.
    std::vector<Handler> Momentopname() const
    {
        std::lock_guard slot(slot_);
        std::vector<Handler> kopie;
        kopie.reserve(handlers_.size());
        for (const auto& [id, h] : handlers_) kopie.push_back(h);
        return kopie;
    }

private:
    mutable std::mutex slot_;
    Id volgende_ = 1;
    std::map<Id, Handler> handlers_;
};

} // namespace vdv
