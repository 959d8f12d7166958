#pragma once

// Spreads the places of one search over several threads: the caller's own and up to
// `werkers - 1` helpers that `voer` hands to a pool. The places are taken one after the
// other from a shared counter, so a thread that is done with one takes the next; the work
// of a place may run on any of the threads, everything else (the progress, the handing on
// of results) runs on the caller's thread between its own places.
//
// The places come in while the run goes: the caller's thread first supplies them, and the
// helpers judge those supplied so far meanwhile; then the caller judges beside them.
//
// A helper the pool starts late, after the caller has seen every place done, does nothing;
// the caller waits only for the helpers that are working, so a pool that is busy elsewhere
// (or that runs its work only when a test says so) never blocks the search: the caller then
// does every place itself. A stop, or a failure that escapes the work of a place, makes
// every thread stop before its next place; Voer returns or throws only when none of them
// works any more. Without `voer`, or with one worker, every place runs on the caller's
// thread in order.

#include <cstddef>
#include <functional>
#include <stop_token>

namespace vdv {

class PlaatsVerdeler {
public:
    using Voerder = std::function<void(std::function<void()>)>;
    // Says that the places below the number may be judged (the number grows from call to
    // call); false once the run stops (a stop of its token, a place whose work failed).
    using Beschikbaar = std::function<bool(std::size_t)>;
    // The work of one place: its number and the number of the thread that does it (0 the
    // caller's, the helpers' from 1 on, below Werkers()), so that the work can keep what
    // belongs to its thread.
    using Werk = std::function<void(std::size_t plek, int draad)>;

    // One worker: the caller's thread.
    PlaatsVerdeler() = default;
    // `werkers` below 1 count as 1.
    PlaatsVerdeler(Voerder voer, int werkers);

    int Werkers() const noexcept { return werkers_; }

    // `aanvoer(beschikbaar)` runs first on the caller's thread and says with beschikbaar(k)
    // how many places there are so far; the number it said last when it returns is the
    // run's. Then werk for every place below it, each once, and only after the place was
    // said to be there; `tussendoor(klaar)` on the caller's thread after each place it did
    // itself and once at the end, with the number of places done so far on all threads. A
    // place's work that throws, or a failure that escapes `aanvoer`, stops the run and is
    // rethrown; a stop of `ct` ends the run quietly (the caller looks at its token): no place
    // starts after it. `ct` is not handed to the work: it reads the caller's token.
    void Voer(const std::function<void(const Beschikbaar&)>& aanvoer, const Werk& werk,
              const std::function<void(std::size_t klaar)>& tussendoor, std::stop_token ct) const;

private:
    Voerder voer_;
    int werkers_ = 1;
};

} // namespace vdv
