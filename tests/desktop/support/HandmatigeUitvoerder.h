#pragma once

// A worker pool for tests: work waits until the test runs it, on a thread of its own so
// the test still sees the hand-over to the user-interface thread; Lever() then delivers
// the results that were posted back.

#include "desktop/kit/ITaakUitvoerder.h"

#include <QCoreApplication>
#include <deque>
#include <functional>
#include <thread>

namespace vdv::testhulp {

class HandmatigeUitvoerder final : public ITaakUitvoerder {
public:
    void Voer(std::function<void()> werk) override { wachtrij_.push_back(std::move(werk)); }

    std::size_t Wachtend() const noexcept { return wachtrij_.size(); }

    // The first waiting piece of work, for a test that runs it itself.
    std::function<void()> Neem()
    {
        auto werk = std::move(wachtrij_.front());
        wachtrij_.pop_front();
        return werk;
    }

    // Runs every waiting piece of work, each on a fresh thread, one after the other.
    void VoerUit()
    {
        while (!wachtrij_.empty()) {
            auto werk = std::move(wachtrij_.front());
            wachtrij_.pop_front();
            std::thread(std::move(werk)).join();
        }
    }

    static void Lever() { QCoreApplication::sendPostedEvents(); }

    void VoerUitEnLever()
    {
        VoerUit();
        Lever();
    }

    // Also the work that a delivered result started, until nothing waits any more.
    void VoerUitTotRust()
    {
        do VoerUitEnLever();
        while (!wachtrij_.empty());
    }

private:
    std::deque<std::function<void()>> wachtrij_;
};

} // namespace vdv::testhulp
