#pragma once

// Shows the modal dialogs of the program, over the window that owns dialogs at that
// moment (the main window; during start-up the splash). No nested event loop: Toon
// returns at once and `gesloten` runs on the user-interface thread when the dialog has
// closed; the caller then reads the answer from the view model. When there is no owner
// window nothing is shown and `gesloten` runs at once, with the question unanswered.
//
// A dialog whose layout does not load, or that does not open, is reported to the user in
// their language and logged; `gesloten` then runs with the question unanswered, so the
// screen that asked carries on as after a cancel.
//
// When the program ends the host closes every open dialog without an answer (each
// `gesloten` runs) and shows none from then on; Einde() is stopped at that moment, so a
// thread that waits for an answer is let go whatever the dialog does.
//
// Services that wait for an answer take the host through their constructor; their tests
// pass a scripted fake that answers as the test says.

#include "desktop/dialogen/DialoogViewModel.h"

#include <functional>
#include <memory>
#include <stop_token>

namespace vdv {

class IDialogHost {
public:
    virtual ~IDialogHost() = default;

    virtual void Toon(std::shared_ptr<DialoogViewModel> dialoog, std::function<void()> gesloten) = 0;

    // On the user-interface thread, as the program ends: closes the open dialogs without an
    // answer and shows no more.
    virtual void Sluit() {}
    // Stopped once Sluit has run; a host that never closes never stops it.
    virtual std::stop_token Einde() const { return {}; }
};

} // namespace vdv
