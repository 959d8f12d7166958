#pragma once

// The fixed set of long-lived worker threads on which the period searches run.
//
// The library keeps its working state (ephemeris path, open files, caches) per thread.
// A search that started threads of its own paid for setting the path and opening the
// ephemeris files again on every one of them; these workers stay, so each opens its
// files once and keeps them for every later search. Their library state is closed when
// the workers end (with the set, at the end of the session pool that owns it).
//
// Threads are started on demand, never more than the set's size; a search that asks
// for fewer tasks than there are workers starts no more threads than it needs.
//
// Thread safety: VoerUit may be called from any number of threads at once; their tasks
// share the workers in the order they came in. Called from one of this set's own
// workers (a search inside a search), the tasks run on that thread one after another,
// so a worker never waits for the set it belongs to.

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace vdv {

class ZoekWerkers {
public:
    // `maxAantal` below 1 counts as 1; by default one worker per hardware thread.
    explicit ZoekWerkers(std::size_t maxAantal = StandaardAantal());
    // Waits for the tasks that run, then ends the workers.
    ~ZoekWerkers();

    ZoekWerkers(const ZoekWerkers&) = delete;
    ZoekWerkers& operator=(const ZoekWerkers&) = delete;

    // Runs taak(0) ... taak(aantal - 1), each on one worker, and returns when all have
    // returned. The first exception of a task is rethrown after all have ended. When no
    // worker thread can be started at all, the thread's error is thrown and no task
    // runs.
    void VoerUit(std::size_t aantal, const std::function<void(std::size_t)>& taak);

    std::size_t MaxAantal() const noexcept { return maxAantal_; }
    // The worker threads started so far.
    std::size_t AantalGestart() const;

    // True on a worker thread of any set.
    static bool IsWerkerDraad() noexcept;

    static std::size_t StandaardAantal() noexcept;

private:
    struct Opdracht;
    struct Taak {
        Opdracht* opdracht;
        std::size_t index;
    };

    void Werk();

    const std::size_t maxAantal_;
    mutable std::mutex slot_;
    std::condition_variable werkAanwezig_;
    std::deque<Taak> wachtrij_;
    std::vector<std::thread> draden_;
    std::size_t bezig_ = 0;
    bool stoppen_ = false;
};

} // namespace vdv
