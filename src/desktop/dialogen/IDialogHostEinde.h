#pragma once

// What a dialog host that ends with the program offers beside showing dialogs. When the
// program ends the host closes every open dialog without an answer (each `gesloten` runs),
// shows none from then on (a dialog asked after that is unanswered at once), and stops
// Einde(), so that a thread waiting for an answer (DialoogWachter) is let go whatever the
// dialog does. The program's host (QmlDialogHost) is one; a host without it never ends.

#include <stop_token>

namespace vdv {

class IDialogHostEinde {
public:
    virtual ~IDialogHostEinde() = default;

    // On the user-interface thread, as the program ends.
    virtual void Sluit() = 0;
    // Stopped once Sluit has closed the open dialogs.
    virtual std::stop_token Einde() const = 0;
};

} // namespace vdv
