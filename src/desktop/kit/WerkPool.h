#pragma once

// The worker threads of the screens: a thread pool of their own, apart from Qt's global pool.
// Qt's raster engine spreads large fills over the global pool and waits for them, so long
// blocking work there (searches, a flow waiting for a dialog's answer) would stall painting.
//
// Once closed (the program winds down) a pool starts nothing more: work handed to it then is
// dropped, so nothing that a late notification asks for (a language switch while the screens
// are torn down) runs into the services and statics that are going. Closing also stops its
// Einde token: every search and computation running on it (AchtergrondTaak) is asked to stop,
// so the pool is drained within moments, before anything it uses goes.

#include "desktop/kit/ITaakUitvoerder.h"

#include <memory>
#include <mutex>
#include <stop_token>

class QThreadPool;

namespace vdv {

class WerkPool final : public ITaakUitvoerder {
public:
    WerkPool();
    ~WerkPool() override;

    WerkPool(const WerkPool&) = delete;
    WerkPool& operator=(const WerkPool&) = delete;

    // Runs the work on one of the pool's threads; after Sluit it is dropped.
    void Voer(std::function<void()> werk) override;

    // Stopped by Sluit.
    std::stop_token Einde() const noexcept override { return einde_.get_token(); }

    // Lets nothing start any more, drops the work that has not started, asks the running work
    // to stop (Einde) and waits, at most `maxMs`, for it. Returns false when work was still
    // running after that time; when it returns true no thread of the pool is left.
    bool Sluit(int maxMs = 10000);
    bool IsGesloten() const;

    // The threads behind it, for work that must give its place back while it waits.
    QThreadPool& Threads() noexcept { return *draden_; }

    // The one pool of the program.
    static WerkPool& Gedeeld();
    static QThreadPool& Draden() { return Gedeeld().Threads(); }

    // At the end of the program's event loop, before anything the workers use goes: closes the
    // program's pool (its searches stopped), so no worker outlives the objects it uses and the
    // pool's static has nothing left to wait for.
    static bool RondAf(int maxMs = 10000) { return Gedeeld().Sluit(maxMs); }

private:
    // As many threads as the global pool would have; its destructor waits for running work.
    std::unique_ptr<QThreadPool> draden_;
    mutable std::mutex slot_;
    bool gesloten_ = false;
    std::stop_source einde_;
};

} // namespace vdv
