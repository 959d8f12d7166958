/*
 * Runs one write at a time and keeps at most one request waiting behind it. Schrijf fills or
 * replaces that request, Begin takes it out and starts it, and RondAf reports the result and
 * begins the next. The flag loopt_ links them: it is set before bereid runs and cleared before the
 * callbacks.
 */
#include "desktop/kit/SchrijfWachtrij.h"

#include "core/base/Fouten.h"

#include <utility>

namespace vdv {

SchrijfWachtrij::SchrijfWachtrij(ITaakUitvoerder& uitvoerder, achtergrond::Fout fout)
    : fout_(std::move(fout)), stappen_(uitvoerder)
{
    if (!fout_) throw ArgumentNullFout("fout");
}

SchrijfWachtrij::~SchrijfWachtrij() = default;

void SchrijfWachtrij::Schrijf(Bereid bereid, Daarna daarna)
{
    if (!bereid) throw ArgumentNullFout("bereid");
    if (!wachtend_) wachtend_.emplace();
    wachtend_->Werk = std::move(bereid);
    // Callbacks add up while the work is replaced: if B and C arrive during A, only C is written,
    // and then both callbacks run.
    if (daarna) wachtend_->Na.push_back(std::move(daarna));
    if (!loopt_) Begin();
}

void SchrijfWachtrij::Begin()
{
    Verzoek verzoek = std::move(*wachtend_);
    // Emptied before bereid runs, so a Schrijf made from inside it waits as a new request.
    wachtend_.reset();
    loopt_ = true;
    achtergrond::Werk werk;
    try {
        werk = verzoek.Werk();
    } catch (...) {
        const auto fout = std::current_exception();
        fout_(fout);
        RondAf(verzoek.Na, fout);
        return;
    }
    // No write to run counts as success.
    if (!werk) return RondAf(verzoek.Na, nullptr);
    stappen_.Voer<achtergrond::Stap>([werk = std::move(werk)](std::stop_token ct) { return werk(ct); },
                                     [this, daarna = verzoek.Na](achtergrond::Stap stap) {
                                         if (stap) stap();
                                         RondAf(daarna, nullptr);
                                     },
                                     [this, daarna = verzoek.Na](std::exception_ptr fout) {
                                         fout_(fout);
                                         RondAf(daarna, fout);
                                     });
}

void SchrijfWachtrij::RondAf(const std::vector<Daarna>& daarna, std::exception_ptr fout)
{
    loopt_ = false;
    for (const auto& d : daarna) d(fout);
    // A callback may have called Schrijf and started a write already, hence the second look at
    // loopt_.
    if (wachtend_ && !loopt_) Begin();
}

} // namespace vdv
