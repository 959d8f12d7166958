#pragma once

// The window that owns modal dialogs: the program's current main window (the splash
// while the program starts, the main window afterwards), set by the application object.

#include <QPointer>
#include <QWindow>

namespace vdv {

class DialogOwner {
public:
    DialogOwner() = delete;

    // The owner, or nullptr with the warning "[Dialog] Hoofdvenster niet beschikbaar —
    // dialog kan niet worden getoond."; callers then show nothing.
    static QWindow* Resolve();
    static void ZetHoofdvenster(QWindow* venster);
    static QWindow* Hoofdvenster() { return venster_.data(); }

private:
    static inline QPointer<QWindow> venster_;
};

} // namespace vdv
