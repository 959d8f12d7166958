#pragma once

// One-shot blocking steps of a view model whose operations go on after the step: each
// Voer runs its work on the worker pool and hands the result (or the error) back on the
// user-interface thread, where the operation continues. Unlike AchtergrondTaak a new step
// does not stop the ones still running: a screen opener, a save in the background and a
// chart that is being computed may all be under way at once.
//
//   stappen_.Voer<Lijst<Radix>>(
//       [repo = radices_, id](std::stop_token ct) { return repo->GetByPerson(id, ct); },
//       [this](Lijst<Radix> kaarten) { GaVerderMet(kaarten); },
//       [this](std::exception_ptr fout) { MeldFout(fout); });
//
// The work captures values and shared services, never the view model. The handlers run
// only while the AchtergrondStappen lives: a view model holds it as a member, so whatever
// arrives after the view model went is dropped (and the work is asked to stop).

#include "desktop/kit/AchtergrondWerk.h"
#include "desktop/kit/ITaakUitvoerder.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <stop_token>

namespace vdv {

class AchtergrondStappen {
public:
    explicit AchtergrondStappen(ITaakUitvoerder& uitvoerder);
    ~AchtergrondStappen();

    AchtergrondStappen(const AchtergrondStappen&) = delete;
    AchtergrondStappen& operator=(const AchtergrondStappen&) = delete;

    // `fout` receives what the work threw; without it the error is logged as
    // "UnobservedTaskException".
    template <class T>
    void Voer(std::function<T(std::stop_token)> werk, std::function<void(T)> klaar,
              std::function<void(std::exception_ptr)> fout = {})
    {
        VoerRuw(achtergrond::MetUitslag<T>(std::move(werk), std::move(klaar)), std::move(fout));
    }

    void Voer(std::function<void(std::stop_token)> werk, std::function<void()> klaar,
              std::function<void(std::exception_ptr)> fout = {});

    // Steps started and not yet handed back (work that was dropped included until it ends).
    std::size_t Lopend() const noexcept { return toestand_->Lopend.load(); }

    // Asks every running step to stop and drops their results; later steps run normally.
    void AnnuleerAlles();

private:
    using Werk = achtergrond::Werk;
    struct Toestand {
        std::atomic<std::size_t> Lopend{0};
        // Raised by AnnuleerAlles and the destructor: a step delivers only in its own era.
        std::atomic<std::uint64_t> Tijdperk{0};
        std::atomic<bool> Levend{true};
    };

    void VoerRuw(Werk werk, std::function<void(std::exception_ptr)> fout);

    ITaakUitvoerder& uitvoerder_;
    std::shared_ptr<Toestand> toestand_;
    std::stop_source stop_;
};

} // namespace vdv
