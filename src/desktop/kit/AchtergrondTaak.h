#pragma once

// The runner of a screen's blocking work that is asked for again and again (a list that
// follows a selection, a calculation that follows the inputs): the work runs on the worker
// pool and its result comes back on the user-interface thread. The newest start wins:
// starting again asks the running work to stop and drops its result when it comes.
//
//   taak_.Start<Uitslag>(
//       [radix = radix_, dienst = dienst_](std::stop_token ct) { return dienst->Bereken(radix, ct); },
//       [this](Uitslag u) { ZetRijen(std::move(u)); },
//       [this](std::exception_ptr f) { MeldFout(f); });
//
// The rules a screen would otherwise keep by hand hold here for every run:
// - only the current run publishes: its `klaar` or its `fout` runs, a superseded or
//   cancelled run's result and error are dropped;
// - the runner owns the busy flag (IsBezig): it is set by Start and cleared only when the
//   current run has come back (just before its handler runs) or is cancelled, so a screen
//   reads its busy property from here rather than keeping one of its own;
// - every run has an error handler: Start refuses one without.
//
// Work that reports on its way (a count of bodies done, the events of one phase) starts with
// StartMetMeldingen: its work gets a `meld` that may be called from the worker any number of
// times; each report reaches `melding` on the user-interface thread in the order made, before
// the run's `klaar`, and only while the run is current (a superseded run's reports are dropped
// like its result).
//
// Whoever must go on once the rows are fresh (an opener that shows the screen after its
// load, a command that stays refused until the reload it caused is over) waits with
// NaAfloop rather than on one run: a run may be superseded, and then the newer one ends
// the wait.
//
// A run is also asked to stop when its uitvoerder winds down (ITaakUitvoerder::Einde: the
// program's pool as the program ends), so no search outlives the event loop.
//
// The work runs on another thread: it captures values and shared services, never the view
// model. The handlers run on the user-interface thread, and only while the runner lives: a
// view model holds its AchtergrondTaak as a member, so destroying the view model stops the
// work and drops whatever it still sends.

#include "desktop/kit/AchtergrondWerk.h"
#include "desktop/kit/ITaakUitvoerder.h"

#include <atomic>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <stop_token>
#include <vector>

namespace vdv {

class AchtergrondTaak {
public:
    explicit AchtergrondTaak(ITaakUitvoerder& uitvoerder);
    ~AchtergrondTaak();

    AchtergrondTaak(const AchtergrondTaak&) = delete;
    AchtergrondTaak& operator=(const AchtergrondTaak&) = delete;

    // Starts the work; whatever ran before is asked to stop and its result dropped. `fout`
    // receives what the current run threw (a stop reported by throwing included); it must
    // be given (ArgumentNullFout otherwise), so no failure of a run goes unhandled.
    template <class T>
    void Start(std::function<T(std::stop_token)> werk, std::function<void(T)> klaar,
               std::function<void(std::exception_ptr)> fout)
    {
        StartRuw(achtergrond::MetUitslag<T>(std::move(werk), std::move(klaar)), std::move(fout));
    }

    void Start(std::function<void(std::stop_token)> werk, std::function<void()> klaar,
               std::function<void(std::exception_ptr)> fout);

    template <class T, class M>
    void StartMetMeldingen(std::function<T(std::stop_token, const std::function<void(M)>& meld)> werk,
                           std::function<void(M)> melding, std::function<void(T)> klaar,
                           std::function<void(std::exception_ptr)> fout)
    {
        const std::uint64_t mijn = Volgende(fout);
        auto bezorg = Bezorger(mijn);
        std::function<T(std::stop_token)> metMelder = [werk = std::move(werk), bezorg,
                                                       melding = std::move(melding)](std::stop_token ct) {
            const std::function<void(M)> meld = [bezorg, melding](M m) {
                bezorg([melding, m = std::move(m)]() mutable {
                    if (melding) melding(std::move(m));
                });
            };
            return werk(ct, meld);
        };
        Voer(mijn, achtergrond::MetUitslag<T>(std::move(metMelder), std::move(klaar)), std::move(fout));
    }

    // Asks the running work to stop and drops its result and its error. Whoever waits with
    // NaAfloop hears GeannuleerdFout.
    void Annuleer();

    // `klaar` runs once the runner comes to rest: right after the handler of the current
    // run (with the error it handled, null when it published), unless that handler started
    // the next run, whose end it then waits for; or at Annuleer with GeannuleerdFout. When
    // nothing runs it runs at once, with null. Dropped when the runner goes.
    void NaAfloop(std::function<void(std::exception_ptr)> klaar);
    // From a start until the current run's result or error has been handed back.
    bool IsBezig() const noexcept { return bezig_; }

    // Told on the user-interface thread whenever IsBezig changes.
    void ZetBezigGewijzigd(std::function<void(bool)> melding) { bezigGewijzigd_ = std::move(melding); }

private:
    using Werk = achtergrond::Werk;

    void StartRuw(Werk werk, std::function<void(std::exception_ptr)> fout);
    // Stops what runs and names the next run; refuses a missing error handler.
    std::uint64_t Volgende(const std::function<void(std::exception_ptr)>& fout);
    void Voer(std::uint64_t mijn, Werk werk, std::function<void(std::exception_ptr)> fout);
    // Hands a step to the user-interface thread, where it runs only while run `mijn` is current.
    std::function<void(std::function<void()>)> Bezorger(std::uint64_t mijn) const;
    void ZetBezig(bool bezig);
    void RustUit(std::exception_ptr fout);

    ITaakUitvoerder& uitvoerder_;
    // Shared with the runs on their way: a run delivers only while it is still the current
    // one, and nothing reaches a runner that went (Levend is read on the user-interface thread).
    struct Staat {
        std::atomic<std::uint64_t> Generatie{0};
        bool Levend = true;
    };
    std::shared_ptr<Staat> staat_;
    std::stop_source stop_;
    bool bezig_ = false;
    std::function<void(bool)> bezigGewijzigd_;
    std::vector<std::function<void(std::exception_ptr)>> wachters_;
};

} // namespace vdv
