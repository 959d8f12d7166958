#include "services/locatiezoeker/PlaatsVerdeler.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <utility>

namespace vdv {

namespace {

// What the threads of one run share. A helper may start after the run has ended: it holds
// this state, and it touches the run's work only after registering under the lock while
// the run is still open.
struct Staat {
    std::size_t Aantal = 0;
    const std::function<void(std::size_t)>* Werk = nullptr;
    std::stop_token Stop;
    std::atomic<std::size_t> Volgende{0};
    std::atomic<std::size_t> Klaar{0};
    std::atomic<bool> Mislukt{false};

    std::mutex Slot;
    std::condition_variable Gestopt;
    int Actief = 0;
    bool Gesloten = false;
    std::exception_ptr Fout;

    bool Doorgaan() const { return !Stop.stop_requested() && !Mislukt.load(std::memory_order_relaxed); }

    // One place, or false when there is none left or the run stops.
    bool Een()
    {
        if (!Doorgaan()) return false;
        const std::size_t i = Volgende.fetch_add(1, std::memory_order_relaxed);
        if (i >= Aantal) return false;
        try {
            (*Werk)(i);
        } catch (...) {
            const std::lock_guard slot(Slot);
            if (!Fout) Fout = std::current_exception();
            Mislukt = true;
            return false;
        }
        Klaar.fetch_add(1, std::memory_order_acq_rel);
        return true;
    }

    void Help()
    {
        {
            const std::lock_guard slot(Slot);
            if (Gesloten) return;
            ++Actief;
        }
        while (Een()) {
        }
        const std::lock_guard slot(Slot);
        if (--Actief == 0) Gestopt.notify_all();
    }
};

} // namespace

PlaatsVerdeler::PlaatsVerdeler(Voerder voer, int werkers) : voer_(std::move(voer)), werkers_(std::max(1, werkers)) {}

void PlaatsVerdeler::Voer(std::size_t aantal, const std::function<void(std::size_t)>& werk,
                          const std::function<void(std::size_t)>& tussendoor, std::stop_token ct) const
{
    auto staat = std::make_shared<Staat>();
    staat->Aantal = aantal;
    staat->Werk = &werk;
    staat->Stop = std::move(ct);
    if (voer_ && werkers_ > 1 && aantal > 1) {
        const auto helpers = std::min<std::size_t>(static_cast<std::size_t>(werkers_ - 1), aantal - 1);
        for (std::size_t h = 0; h < helpers; ++h) voer_([staat] { staat->Help(); });
    }
    // The helpers are waited for however the caller's part ends (its own progress may throw).
    const auto sluit = [&staat] {
        std::unique_lock slot(staat->Slot);
        staat->Gesloten = true;
        staat->Gestopt.wait(slot, [&] { return staat->Actief == 0; });
    };
    try {
        while (staat->Een())
            if (tussendoor) tussendoor(staat->Klaar.load(std::memory_order_acquire));
    } catch (...) {
        staat->Mislukt = true;
        sluit();
        throw;
    }
    sluit();
    if (tussendoor) tussendoor(staat->Klaar.load(std::memory_order_acquire));
    if (staat->Fout) std::rethrow_exception(staat->Fout);
}

} // namespace vdv
