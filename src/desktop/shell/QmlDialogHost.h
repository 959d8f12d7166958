#pragma once

// The dialog host of the program: each dialog is a window of its own, made from its
// layout, modal and centred over the window it is asked from: the dialog open at that moment
// when there is one, else the owner window that DialogOwner gives. A dialog whose layout
// does not load, or a picker of Qt Quick Dialogs that does not open (its implementation
// missing), is logged and named in a message over the same window; the caller hears that the
// dialog closed unanswered.
//
// A window beneath an open dialog does not close when the user asks it to (its close control,
// Alt+F4): the dialog on top comes to the front and, where it has a line for it (the file
// picker), says that the window behind stays open while it is open. Qt itself drops such a
// request without a word; on X11 the host reads it from the window system (SluitverzoekX11).

#include "desktop/dialogen/IDialogHost.h"
#include "desktop/dialogen/IDialogHostEinde.h"
#include "desktop/shell/SluitverzoekX11.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>
#include <stop_token>
#include <vector>

class QQmlEngine;
class QWindow;

namespace vdv {

class QmlDialogHost final : public QObject, public IDialogHost, public IDialogHostEinde {
    Q_OBJECT
public:
    explicit QmlDialogHost(QQmlEngine& engine, QObject* ouder = nullptr);

    void Toon(std::shared_ptr<DialoogViewModel> dialoog, std::function<void()> gesloten) override;
    void Sluit() override;
    std::stop_token Einde() const override { return einde_.get_token(); }

    // The user asked to close `venster` while a modal window holds it: it stays open, and the
    // window on top comes to the front; a dialog of this host is told (SluitenOnderGeweigerd).
    void Sluitverzoek(QWindow& venster);

private:
    // The message that `dialoog` could not be opened (its own text), over `eigenaar`.
    void MeldNietGeopend(QWindow* eigenaar, const DialoogViewModel& dialoog);
    // The dialogs shown and their windows, so that Sluit can close those still open.
    void Onthoud(const std::shared_ptr<DialoogViewModel>& dialoog, QWindow* venster);

    struct Open {
        std::weak_ptr<DialoogViewModel> Dialoog;
        QPointer<QWindow> Venster;
    };

    QQmlEngine& engine_;
    std::vector<Open> open_;
    SluitverzoekX11 sluitverzoeken_;
    std::stop_source einde_;
    bool sluitend_ = false;
};

} // namespace vdv
