#pragma once

// The pool of Swiss Ephemeris instances from which every computation of the ephemeris
// service borrows one (see SwissEphInstantie for what an instance is in this build).
//
// Rent never waits: without an idle entry it creates a new one, so the number of
// entries on loan is unbounded and only the number kept idle is capped (by default at
// the processor count). An entry is bound to the thread that rents it until it is
// returned on that thread; Lening does both around a scope, also when the scope ends by
// an exception or cancellation.
//
// The library state an entry uses is that of the thread it is active on. An entry that
// is dropped (beyond the idle limit, or after Dispose) closes that state on its thread
// when nothing else is active there, so a thread that computed once does not keep its
// files open for nothing. The pool's search workers (Werkers) are the exception: they
// keep their files open for every search they run, until the pool ends.
//
// Thread safety: Rent, Return and Dispose may be called from any thread at the same time.

#include "services/ephemeris/SwissEphInstantie.h"
#include "services/ephemeris/ZoekWerkers.h"

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

namespace vdv {

class EphemerisSessionPool {
public:
    using Fabriek = std::function<std::unique_ptr<SwissEphInstantie>()>;

    // One borrowed instance with its own six-number result buffer (the output array of
    // swe_calc_ut), both reused across loans.
    class Entry {
    public:
        explicit Entry(std::unique_ptr<SwissEphInstantie> instantie) : instantie_(std::move(instantie)) {}

        SwissEphInstantie& Instantie() noexcept { return *instantie_; }
        std::span<double, 6> Buffer() noexcept { return buffer_; }

    private:
        std::unique_ptr<SwissEphInstantie> instantie_;
        std::array<double, 6> buffer_{};
    };

    // Rents on construction and returns on destruction, on the same thread.
    class Lening {
    public:
        explicit Lening(EphemerisSessionPool& pool) : pool_(pool), entry_(pool.Rent()) {}
        ~Lening() { pool_.Return(std::move(entry_)); }
        Lening(const Lening&) = delete;
        Lening& operator=(const Lening&) = delete;

        Entry& operator*() noexcept { return *entry_; }
        Entry* operator->() noexcept { return entry_.get(); }

    private:
        EphemerisSessionPool& pool_;
        std::unique_ptr<Entry> entry_;
    };

    // `maxIdle` below 1 counts as 1.
    explicit EphemerisSessionPool(Fabriek fabriek, int maxIdle = ProcessorAantal());
    ~EphemerisSessionPool();

    EphemerisSessionPool(const EphemerisSessionPool&) = delete;
    EphemerisSessionPool& operator=(const EphemerisSessionPool&) = delete;

    // An idle entry or a new one, active on the calling thread. Works after Dispose too
    // (the entry is then closed on return).
    std::unique_ptr<Entry> Rent();
    // Takes an entry back on the thread that rented it: kept idle while the pool is not
    // disposed and below its idle limit, closed otherwise (see above). A null entry is
    // ignored. On another thread it throws OngeldigeBewerkingFout and the caller keeps
    // the entry.
    void Return(std::unique_ptr<Entry>&& entry);
    // Closes the idle entries; entries on loan are closed when they come back.
    void Dispose();

    int MaxIdle() const noexcept { return maxIdle_; }
    int AantalIdle() const;

    // The long-lived worker threads of the period searches, one per processor at most,
    // started on first use and ended with the pool.
    ZoekWerkers& Werkers();

    static int ProcessorAantal() noexcept;

private:
    Fabriek fabriek_;
    const int maxIdle_;
    mutable std::mutex slot_;
    std::vector<std::unique_ptr<Entry>> idle_;
    bool disposed_ = false;
    std::once_flag werkersGemaakt_;
    // Last, so it ends first: its workers may still return entries to this pool.
    std::unique_ptr<ZoekWerkers> werkers_;
};

} // namespace vdv
