#pragma once

// The close that the window manager asks for a window held under a modal dialog (its close
// control, Alt+F4, the task bar's Close): Qt drops such a request without a word, so on X11 it
// is read from the window system's messages (WM_DELETE_WINDOW) and handed, on the event loop,
// to `verzoek` with the window. A close of a window that nothing holds is Qt's to deliver and
// is left alone. On another platform nothing is installed.

#include <QAbstractNativeEventFilter>
#include <cstdint>
#include <functional>

class QWindow;

namespace vdv {

class SluitverzoekX11 final : public QAbstractNativeEventFilter {
public:
    // Installs itself on the application when it runs on X11; removed when it goes.
    explicit SluitverzoekX11(std::function<void(QWindow&)> verzoek);
    ~SluitverzoekX11() override;
    SluitverzoekX11(const SluitverzoekX11&) = delete;
    SluitverzoekX11& operator=(const SluitverzoekX11&) = delete;

    bool nativeEventFilter(const QByteArray& soort, void* bericht, qintptr* uitkomst) override;

private:
    std::function<void(QWindow&)> verzoek_;
    std::uint32_t protocollen_ = 0; // WM_PROTOCOLS
    std::uint32_t sluiten_ = 0;     // WM_DELETE_WINDOW
    bool geinstalleerd_ = false;
};

} // namespace vdv
