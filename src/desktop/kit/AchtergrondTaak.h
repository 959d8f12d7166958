#pragma once

// Runs a screen's blocking work on the worker pool and hands its result back on the
// user-interface thread. The newest start wins: starting again asks the running work to
// stop and drops its result when it comes, so a screen that recalculates after every
// change only ever shows the latest answer.
//
//   taak_.Start<Uitslag>(
//       [radix = radix_, dienst = dienst_](std::stop_token ct) { return dienst->Bereken(radix, ct); },
//       [this](Uitslag u) { ZetRijen(std::move(u)); },
//       [this](std::exception_ptr f) { ZetStatus(f); });
//
// The work runs on another thread: it captures values and shared services, never the view
// model. The result and error handlers run on the user-interface thread, and only while
// the task lives: a view model holds its AchtergrondTaak as a member, so destroying the
// view model stops the work and drops whatever it still sends.

#include "desktop/kit/AchtergrondWerk.h"
#include "desktop/kit/ITaakUitvoerder.h"

#include <atomic>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <stop_token>

namespace vdv {

class AchtergrondTaak {
public:
    explicit AchtergrondTaak(ITaakUitvoerder& uitvoerder);
    ~AchtergrondTaak();

    AchtergrondTaak(const AchtergrondTaak&) = delete;
    AchtergrondTaak& operator=(const AchtergrondTaak&) = delete;

    // Starts the work; whatever ran before is asked to stop and its result dropped. `fout`
    // receives what the work threw (a stop reported by throwing included); without it the
    // error is logged as "UnobservedTaskException".
    template <class T>
    void Start(std::function<T(std::stop_token)> werk, std::function<void(T)> klaar,
               std::function<void(std::exception_ptr)> fout = {})
    {
        StartRuw(achtergrond::MetUitslag<T>(std::move(werk), std::move(klaar)), std::move(fout));
    }

    void Start(std::function<void(std::stop_token)> werk, std::function<void()> klaar,
               std::function<void(std::exception_ptr)> fout = {});

    // Asks the running work to stop and drops its result.
    void Annuleer();
    // From a start until its result or error has been handed back.
    bool IsBezig() const noexcept { return bezig_; }

    // Told on the user-interface thread whenever IsBezig changes.
    void ZetBezigGewijzigd(std::function<void(bool)> melding) { bezigGewijzigd_ = std::move(melding); }

private:
    using Werk = achtergrond::Werk;

    void StartRuw(Werk werk, std::function<void(std::exception_ptr)> fout);
    void ZetBezig(bool bezig);

    ITaakUitvoerder& uitvoerder_;
    // Shared with the runs on their way: a run delivers only while it is still the current one.
    std::shared_ptr<std::atomic<std::uint64_t>> generatie_;
    std::stop_source stop_;
    bool bezig_ = false;
    std::function<void(bool)> bezigGewijzigd_;
};

} // namespace vdv
