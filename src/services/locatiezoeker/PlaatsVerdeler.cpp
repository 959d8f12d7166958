#include "services/locatiezoeker/PlaatsVerdeler.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

namespace vdv {

namespace {

// What the threads of one run share. A helper may start after the run has ended: it holds
// this state, and it touches the run's work only after registering under the lock while
// the run is still open.
struct Staat {
    // The places there so far: fixed from the start, or growing while the caller supplies.
    std::atomic<std::size_t> Aantal{0};
    const PlaatsVerdeler::Werk* Werk = nullptr;
    std::stop_token Stop;
    std::atomic<std::size_t> Volgende{0};
    std::atomic<std::size_t> Klaar{0};
    std::atomic<bool> Mislukt{false};

    std::mutex Slot;
    std::condition_variable Gestopt;
    // A place more, the end of the supply, a failure (a stop wakes it through its token).
    std::condition_variable_any Meer;
    int Actief = 0;
    int Helpers = 0; // the helpers that took part, each numbered from 1
    // The threads waiting for a place; read without the lock by the supply.
    std::atomic<int> Wachtend{0};
    // The number of places there when the supply last woke the waiting threads (its own).
    std::size_t Gewekt = 0;
    bool Aangevoerd = true;
    bool Gesloten = false;
    std::exception_ptr Fout;

    bool Doorgaan() const { return !Stop.stop_requested() && !Mislukt.load(std::memory_order_relaxed); }

    // The next place, once it is there; none when the supply ended without one more or
    // the run stops. A place is taken only once it is there, so any thread that waits can
    // take the next one to come. The supply wakes the waiting a few places at a time; a
    // waiting thread also looks again after `Herkijk`, so a place that comes alone (a supply
    // that stalls) is judged all the same instead of waiting for the next ones.
    static constexpr std::chrono::milliseconds Herkijk{1};
    std::optional<std::size_t> Neem()
    {
        std::size_t i = Volgende.load(std::memory_order_relaxed);
        for (;;) {
            if (!Doorgaan()) return std::nullopt;
            if (i < Aantal.load(std::memory_order_acquire)) {
                if (Volgende.compare_exchange_weak(i, i + 1, std::memory_order_relaxed)) return i;
                continue;
            }
            std::unique_lock slot(Slot);
            Wachtend.fetch_add(1, std::memory_order_seq_cst);
            const bool verder = Meer.wait_for(slot, Stop, Herkijk, [&] {
                i = Volgende.load(std::memory_order_relaxed);
                return i < Aantal.load(std::memory_order_seq_cst) || Aangevoerd ||
                       Mislukt.load(std::memory_order_relaxed);
            });
            Wachtend.fetch_sub(1, std::memory_order_relaxed);
            if (!verder) continue; // no place yet, or the run stops: looked at from the top
            if (i >= Aantal.load(std::memory_order_relaxed)) return std::nullopt;
        }
    }

    // One place on thread `draad`, or false when there is none left or the run stops.
    bool Een(int draad)
    {
        const std::optional<std::size_t> i = Neem();
        if (!i) return false;
        try {
            (*Werk)(*i, draad);
        } catch (...) {
            const std::lock_guard slot(Slot);
            if (!Fout) Fout = std::current_exception();
            Mislukt = true;
            Meer.notify_all();
            return false;
        }
        Klaar.fetch_add(1, std::memory_order_acq_rel);
        return true;
    }

    void Help()
    {
        int draad = 0;
        {
            const std::lock_guard slot(Slot);
            if (Gesloten) return;
            ++Actief;
            draad = ++Helpers;
        }
        while (Een(draad)) {
        }
        const std::lock_guard slot(Slot);
        if (--Actief == 0) Gestopt.notify_all();
    }

    // The caller's supply: the places below `k` are there. The threads that work take them
    // without a lock; those that wait are woken a few places at a time (each wake costs
    // the supply a lock), and all of them at the end of the supply. The store and the count
    // of the waiting are ordered against a waiting thread's count and its look at the places
    // (sequentially consistent): either it sees the places or the supply sees it wait.
    bool Meld(std::size_t k)
    {
        Aantal.store(k, std::memory_order_seq_cst);
        if (const int wachtend = Wachtend.load(std::memory_order_seq_cst);
            wachtend > 0 && k - Gewekt >= static_cast<std::size_t>(std::min(wachtend, 8))) {
            Gewekt = k;
            const std::lock_guard slot(Slot);
            Meer.notify_all();
        }
        return Doorgaan();
    }

    void EindeAanvoer()
    {
        const std::lock_guard slot(Slot);
        Aangevoerd = true;
        Meer.notify_all();
    }

    // Waits for the helpers that are working; no helper starts after it.
    void Sluit()
    {
        std::unique_lock slot(Slot);
        Gesloten = true;
        Gestopt.wait(slot, [&] { return Actief == 0; });
    }

    // The caller's own places, after the supply.
    void VoerZelf(const std::function<void(std::size_t)>& tussendoor)
    {
        try {
            while (Een(0))
                if (tussendoor) tussendoor(Klaar.load(std::memory_order_acquire));
        } catch (...) {
            Mislukt = true;
            Sluit();
            throw;
        }
        Sluit();
        if (tussendoor) tussendoor(Klaar.load(std::memory_order_acquire));
        if (Fout) std::rethrow_exception(Fout);
    }
};

} // namespace

PlaatsVerdeler::PlaatsVerdeler(Voerder voer, int werkers) : voer_(std::move(voer)), werkers_(std::max(1, werkers)) {}

void PlaatsVerdeler::Voer(const std::function<void(const Beschikbaar&)>& aanvoer, const Werk& werk,
                          const std::function<void(std::size_t)>& tussendoor, std::stop_token ct) const
{
    auto staat = std::make_shared<Staat>();
    staat->Werk = &werk;
    staat->Stop = std::move(ct);
    staat->Aangevoerd = false;
    if (voer_ && werkers_ > 1)
        for (int h = 1; h < werkers_; ++h) voer_([staat] { staat->Help(); });
    // The helpers are waited for however the caller's part ends.
    try {
        aanvoer([&staat](std::size_t k) { return staat->Meld(k); });
    } catch (...) {
        staat->Mislukt = true;
        staat->EindeAanvoer();
        staat->Sluit();
        throw;
    }
    staat->EindeAanvoer();
    staat->VoerZelf(tussendoor);
}

} // namespace vdv
