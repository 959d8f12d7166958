// The program itself (Program::Main, as main.cpp runs it) on X11, with a hand that asks the
// window manager's way to close its windows while a file picker is open over them: it sends
// WM_DELETE_WINDOW through the X server, as a window manager does for the close control or
// Alt+F4. The test that starts it under a virtual X server (SluitverzoekTest) reads what it
// writes on standard error:
//
//   "sluit: backup: <line>"   the backup window, asked to close under its picker, stayed open
//                             and the picker, in front, shows <line>
//   "sluit: hoofd: <line>"    the same for the main window under the picker
//   "sluit: backup dicht"     with the picker cancelled, the backup window closed when asked
//   "sluit: mislukt: <why>"   a step did not come about in time; the program then ends
//
// and then, with no dialog open, closes the main window the same way: the program ends.
#include "desktop/dialogen/BestandKiesDialogViewModel.h"
#include "desktop/hoofdvenster/MainWindowViewModel.h"
#include "desktop/kit/Command.h"
#include "desktop/shell/Lekcontrole.h"
#include "desktop/shell/Program.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QQuickWindow>
#include <QTimer>
#include <QtGui/qguiapplication_platform.h>
#include <QtQml/QQmlExtensionPlugin>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <xcb/xcb.h>

Q_IMPORT_QML_PLUGIN(VededuveziPlugin)

namespace vdv {
namespace {

using Klok = std::chrono::steady_clock;

void Meld(const std::string& regel)
{
    std::fprintf(stderr, "sluit: %s\n", regel.c_str());
    std::fflush(stderr);
}

std::uint32_t Atoom(xcb_connection_t* c, const char* naam)
{
    xcb_intern_atom_reply_t* a =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(naam)), naam), nullptr);
    if (a == nullptr) return 0;
    const std::uint32_t atoom = a->atom;
    std::free(a);
    return atoom;
}

// What a window manager sends a client window whose close control was pressed.
bool VraagSluiten(QWindow& venster)
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* c = x11 != nullptr ? x11->connection() : nullptr;
    if (c == nullptr) return false;
    xcb_client_message_event_t bericht{};
    bericht.response_type = XCB_CLIENT_MESSAGE;
    bericht.format = 32;
    bericht.window = static_cast<xcb_window_t>(venster.winId());
    bericht.type = Atoom(c, "WM_PROTOCOLS");
    bericht.data.data32[0] = Atoom(c, "WM_DELETE_WINDOW");
    bericht.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(c, 0, bericht.window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&bericht));
    xcb_flush(c);
    return true;
}

QObject* VmVan(QWindow* w)
{
    return w != nullptr ? w->property("vm").value<QObject*>() : nullptr;
}

// The visible window whose view model is of class `klasse`.
QQuickWindow* VensterMet(const char* klasse)
{
    for (QWindow* w : QGuiApplication::topLevelWindows()) {
        auto* q = qobject_cast<QQuickWindow*>(w);
        if (q != nullptr && q->isVisible() && q->isExposed() && VmVan(q) != nullptr && VmVan(q)->inherits(klasse))
            return q;
    }
    return nullptr;
}

void Voer(QObject* o, const char* commando)
{
    if (auto* c = o != nullptr ? o->property(commando).value<Command*>() : nullptr) c->execute({});
}

// Steps taken on a timer of the event loop, each once its condition holds.
class Hand final : public QObject {
public:
    Hand() : QObject(QCoreApplication::instance())
    {
        klok_.setInterval(20);
        connect(&klok_, &QTimer::timeout, this, [this] { Stap(); });
        klok_.start();
        begin_ = Klok::now();
    }

private:
    void Mislukt(const std::string& waarom)
    {
        klok_.stop();
        Meld("mislukt: " + waarom);
        QCoreApplication::exit(3);
    }

    // The picker open now, in front and shown.
    BestandKiesDialogViewModel* Kiezer()
    {
        auto* w = qobject_cast<QQuickWindow*>(QGuiApplication::modalWindow());
        if (w == nullptr || !w->isExposed()) return nullptr;
        return qobject_cast<BestandKiesDialogViewModel*>(VmVan(w));
    }

    void Volgende()
    {
        ++stap_;
        sinds_ = Klok::now();
    }

    void Stap()
    {
        if (Klok::now() - begin_ > std::chrono::seconds(90))
            return Mislukt("niet op tijd, in stap " + std::to_string(stap_));
        auto* hoofd = VensterMet("vdv::MainWindowViewModel");
        if (stap_ == 0) {
            auto* vm = qobject_cast<MainWindowViewModel*>(VmVan(hoofd));
            if (vm == nullptr || vm->isBezig()) return;
            hoofd_ = hoofd;
            vm->Commando("openBackupDialogCommand")->execute({});
            return Volgende();
        }
        if (!hoofd_) return Mislukt("het hoofdvenster is weg, in stap " + std::to_string(stap_));
        const bool lang = Klok::now() - sinds_ > std::chrono::seconds(20);
        switch (stap_) {
        case 1: // the backup window, then its export's picker over it
            if (!backup_) backup_ = VensterMet("vdv::BackupEnHerstelDialogViewModel");
            if (!backup_) return lang ? Mislukt("geen backupvenster") : void();
            Voer(VmVan(backup_), "exporteerCommand");
            return Volgende();
        case 2:
        case 5:
            if (Kiezer() == nullptr) return lang ? Mislukt("geen bestandsvenster") : void();
            kiezer_ = Kiezer();
            if (!VraagSluiten(stap_ == 2 ? *backup_ : *hoofd_)) return Mislukt("geen X11-verbinding");
            return Volgende();
        case 3:
        case 6: {
            // The window asked stays, the picker stays in front and says why.
            if (!kiezer_) return Mislukt("het bestandsvenster ging dicht");
            if (kiezer_->sluitMelding().isEmpty()) return lang ? Mislukt("het bestandsvenster zegt niets") : void();
            const bool backupVraag = stap_ == 3;
            QWindow* gevraagd = backupVraag ? backup_.data() : hoofd_.data();
            if (gevraagd == nullptr || !gevraagd->isVisible()) return Mislukt("het gevraagde venster ging dicht");
            if (QGuiApplication::modalWindow() == nullptr || VmVan(QGuiApplication::modalWindow()) != kiezer_.data())
                return Mislukt("het bestandsvenster staat niet vooraan");
            Meld(std::string(backupVraag ? "backup: " : "hoofd: ") + kiezer_->sluitMelding().toStdString());
            // Cancelled as the user cancels it.
            kiezer_->sluit();
            return Volgende();
        }
        case 4:
            // The backup window again, once the cancelled export is over: its picker anew.
            if (VmVan(backup_) == nullptr || VmVan(backup_)->property("isBezig").toBool()) return;
            Voer(VmVan(backup_), "exporteerCommand");
            return Volgende();
        case 7:
            if (QGuiApplication::modalWindow() != backup_.data() || VmVan(backup_)->property("isBezig").toBool())
                return lang ? Mislukt("het backupvenster komt niet terug") : void();
            if (!VraagSluiten(*backup_)) return Mislukt("geen X11-verbinding");
            return Volgende();
        case 8:
            if (backup_ && backup_->isVisible()) return lang ? Mislukt("het backupvenster sluit niet") : void();
            Meld("backup dicht");
            klok_.stop();
            // Nothing open over it: the main window closes and the program ends.
            VraagSluiten(*hoofd_);
            return;
        default:
            return;
        }
    }

    QTimer klok_;
    QPointer<QQuickWindow> hoofd_;
    QPointer<QQuickWindow> backup_;
    QPointer<BestandKiesDialogViewModel> kiezer_;
    int stap_ = 0;
    Klok::time_point begin_;
    Klok::time_point sinds_;
};

void BijStart()
{
    new Hand;
}

// Once the program has made its application object.
Q_COREAPP_STARTUP_FUNCTION(BijStart)

} // namespace
} // namespace vdv

int main(int argc, char* argv[])
{
    qAddPostRoutine(vdv::HoudStuurprogrammasGeladen);
    return vdv::Program::Main(argc, argv);
}
