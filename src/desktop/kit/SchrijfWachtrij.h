#pragma once

// Writes one piece of a screen's state (the wheel settings, the language) one write at a
// time, and the last state wins. A request that comes while a write runs waits; a later
// request takes the place of the one waiting, so a burst of changes becomes at most one
// more write, of the newest state. Writes never overtake each other, so an older state
// can never land after a newer one.
//
//   opslag_.Schrijf([this] {
//       auto pas = MaakPas(); // read on the user-interface thread when the write begins
//       return achtergrond::ZonderUitslag([dienst = dienst_, pas](std::stop_token) { dienst->WerkBij(pas); },
//                                         [this, pas] { Bevestig(pas); });
//   });
//
// `bereid` runs on the user-interface thread when the write begins and returns the write:
// what it reads is the state of that moment. The write runs on the worker pool; the step it
// returns and every `daarna` run on the user-interface thread. A failure goes to the error
// handler the queue was made with, and the queue goes on with the request that waited.
// What the queue still has to hand back when it is destroyed is dropped, and a waiting
// request is not written; a running write finishes on its worker.

#include "desktop/kit/AchtergrondStappen.h"
#include "desktop/kit/AchtergrondWerk.h"
#include "desktop/kit/ITaakUitvoerder.h"

#include <exception>
#include <functional>
#include <optional>
#include <vector>

namespace vdv {

class SchrijfWachtrij {
public:
    using Bereid = std::function<achtergrond::Werk()>;
    // Null when the write that carried the request succeeded, else what it threw.
    using Daarna = std::function<void(std::exception_ptr fout)>;

    // `fout` receives every failed write; it must be given (ArgumentNullFout otherwise).
    SchrijfWachtrij(ITaakUitvoerder& uitvoerder, achtergrond::Fout fout);
    ~SchrijfWachtrij();

    SchrijfWachtrij(const SchrijfWachtrij&) = delete;
    SchrijfWachtrij& operator=(const SchrijfWachtrij&) = delete;

    // Asks for a write. `daarna` runs after the write that carried this request: this one's
    // own, or the newer one's that took its place.
    void Schrijf(Bereid bereid, Daarna daarna = {});

    // A write runs or waits.
    bool IsBezig() const noexcept { return loopt_ || wachtend_.has_value(); }

private:
    struct Verzoek {
        Bereid Werk;
        std::vector<Daarna> Na;
    };

    void Begin();
    void RondAf(const std::vector<Daarna>& daarna, std::exception_ptr fout);

    achtergrond::Fout fout_;
    bool loopt_ = false;
    std::optional<Verzoek> wachtend_;
    // Last, so it goes first: nothing it still delivers reaches the members above.
    AchtergrondStappen stappen_;
};

} // namespace vdv
