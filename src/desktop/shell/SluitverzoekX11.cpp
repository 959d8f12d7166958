/*
 * Listens to the raw xcb events of the application and turns a WM_DELETE_WINDOW message for a held
 * window into a queued call of the callback. The constructor looks up both atoms and installs the
 * filter only when it has them, so the filter can compare plain numbers. The filter returns false
 * on every path, so Qt still handles each message itself.
 */
#include "desktop/shell/SluitverzoekX11.h"

#include "desktop/shell/GeblokkeerdVenster.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <xcb/xcb.h>

namespace vdv {

namespace {

std::uint32_t Atoom(xcb_connection_t* verbinding, const char* naam)
{
    const xcb_intern_atom_cookie_t vraag =
        xcb_intern_atom(verbinding, 0, static_cast<std::uint16_t>(std::strlen(naam)), naam);
    // Waits for the X server's answer; 0 can stand for failure because no valid atom has that
    // number.
    xcb_intern_atom_reply_t* antwoord = xcb_intern_atom_reply(verbinding, vraag, nullptr);
    if (antwoord == nullptr) return 0;
    const std::uint32_t atoom = antwoord->atom;
    // xcb allocates the reply with malloc and leaves it to the caller to free.
    std::free(antwoord);
    return atoom;
}

} // namespace

SluitverzoekX11::SluitverzoekX11(std::function<void(QWindow&)> verzoek) : verzoek_(std::move(verzoek))
{
    auto* x11 = qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* verbinding = x11 != nullptr ? x11->connection() : nullptr;
    if (verbinding == nullptr || !verzoek_) return;
    protocollen_ = Atoom(verbinding, "WM_PROTOCOLS");
    sluiten_ = Atoom(verbinding, "WM_DELETE_WINDOW");
    if (protocollen_ == 0 || sluiten_ == 0) return;
    QCoreApplication::instance()->installNativeEventFilter(this);
    geinstalleerd_ = true;
}

SluitverzoekX11::~SluitverzoekX11()
{
    if (geinstalleerd_ && QCoreApplication::instance() != nullptr)
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool SluitverzoekX11::nativeEventFilter(const QByteArray& soort, void* bericht, qintptr*)
{
    if (soort != "xcb_generic_event_t" || bericht == nullptr) return false;
    const auto* gebeurtenis = static_cast<const xcb_generic_event_t*>(bericht);
    // The top bit marks an event sent by another client, as a window manager's message is: 0xA1 &
    // 0x7f gives 0x21, the client message type.
    if ((gebeurtenis->response_type & 0x7f) != XCB_CLIENT_MESSAGE) return false;
    const auto* b = static_cast<const xcb_client_message_event_t*>(bericht);
    if (b->format != 32 || b->type != protocollen_ || b->data.data32[0] != sluiten_) return false;
    for (QWindow* venster : QGuiApplication::topLevelWindows()) {
        // The handle is tested first because winId() would create a native window for one that has
        // none yet.
        if (venster->handle() == nullptr || venster->winId() != b->window) continue;
        if (GeblokkeerdVenster::Door(*venster) == nullptr) return false; // Qt delivers it itself
        // Once Qt has dropped it, and only while the window is still held.
        QMetaObject::invokeMethod(
            venster,
            [verzoek = verzoek_, bewaakt = QPointer<QWindow>(venster)] {
                // The hold may end or the window may go between queueing and this call, so
                // everything is tested again. The lambda has its own copy of the callback and does
                // not need the filter to be alive.
                if (bewaakt && bewaakt->isVisible() && GeblokkeerdVenster::Door(*bewaakt) != nullptr) verzoek(*bewaakt);
            },
            Qt::QueuedConnection);
        return false;
    }
    return false;
}

} // namespace vdv
