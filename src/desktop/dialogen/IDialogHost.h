#pragma once

// Shows the modal dialogs of the program, over the window that owns dialogs at that
// moment (the main window; during start-up the splash). No nested event loop: Toon
// returns at once and `gesloten` runs on the user-interface thread when the dialog has
// closed; the caller then reads the answer from the view model. When there is no owner
// window nothing is shown and `gesloten` runs at once, with the question unanswered.
//
// Services that wait for an answer take the host through their constructor; their tests
// pass a scripted fake that answers as the test says.

#include "desktop/dialogen/DialoogViewModel.h"

#include <functional>
#include <memory>

namespace vdv {

class IDialogHost {
public:
    virtual ~IDialogHost() = default;

    virtual void Toon(std::shared_ptr<DialoogViewModel> dialoog, std::function<void()> gesloten) = 0;
};

} // namespace vdv
