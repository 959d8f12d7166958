#pragma once

// Asks a question through a dialog for a thread that must wait for the answer: a worker
// that runs a flow with questions in it (the PIN requests of a chart, the master-password
// management). The dialog is made and shown on the user-interface thread through the
// dialog host; `lees` reads the answer there when it has closed, and the waiting thread
// gets it. The view model never leaves the user-interface thread.
//
//   auto antwoord = DialoogWachter::Vraag<PincodeInvoerDialogViewModel, Uitslag>(
//       host, [=] { return std::make_shared<PincodeInvoerDialogViewModel>(...); },
//       [](PincodeInvoerDialogViewModel& d) { return d.Resultaat(); }, ct);
//
// None when no dialog could be shown (no owner window, a dialog that did not open) and when
// the host closes as the program ends (IDialogHostEinde): the wait ends then whatever the
// dialog does. A stop request closes the open dialog without an answer and ends the wait
// with GeannuleerdFout.
// Waiting on the user-interface thread itself would freeze it: that is refused
// (OngeldigeBewerkingFout). While it waits, the thread is given back to the worker pool's
// count, so the work the dialog starts (its checks) can always run.

#include "core/base/Fouten.h"
#include "desktop/dialogen/IDialogHost.h"

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>

namespace vdv {

class DialoogWachter {
public:
    DialoogWachter() = delete;

    template <class VM, class R>
    static std::optional<R> Vraag(IDialogHost& host, std::function<std::shared_ptr<VM>()> maak,
                                  std::function<R(VM&)> lees, std::stop_token ct = {})
    {
        auto staat = std::make_shared<Staat<R>>();
        Basis::Vraag(
            host,
            [maak = std::move(maak), lees = std::move(lees), staat]() -> Vraagstuk {
                auto dialoog = maak();
                std::weak_ptr<VM> zwak = dialoog;
                return {dialoog, [zwak, lees, staat] {
                            if (auto d = zwak.lock()) staat->Uitslag = lees(*d);
                        }};
            },
            staat, std::move(ct));
        // Once the wait is over nothing writes the answer any more.
        return std::move(staat->Uitslag);
    }

    // Whether the calling thread is the user-interface thread.
    static bool OpUiDraad();

private:
    struct StaatBasis {
        std::mutex Slot;
        std::condition_variable_any Wacht;
        bool Klaar = false;
        // The host closed before the question was over: the answer is none.
        bool Beeindigd = false;
    };
    template <class R> struct Staat : StaatBasis {
        std::optional<R> Uitslag;
    };
    // The dialog and what reads its answer (on the user-interface thread, once it closed).
    struct Vraagstuk {
        std::shared_ptr<DialoogViewModel> Dialoog;
        std::function<void()> LeesAntwoord;
    };
    struct Basis {
        static void Vraag(IDialogHost& host, std::function<Vraagstuk()> maak, std::shared_ptr<StaatBasis> staat,
                          std::stop_token ct);
    };
};

} // namespace vdv
