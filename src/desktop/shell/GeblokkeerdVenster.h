#pragma once

// Which window holds another under it, by Qt's own rule for modal windows: a window is held
// by the modal window on top unless it is that window or lies above it (a dialog asked from
// it); an application-modal window holds every other, a window-modal one only the windows it
// was asked from. Qt gives a held window no input and drops a close that the window manager
// asks for it (its close control, Alt+F4) without a word.

class QWindow;

namespace vdv {

struct GeblokkeerdVenster {
    // The modal window that holds `venster`, or none.
    static QWindow* Door(const QWindow& venster);
};

} // namespace vdv
