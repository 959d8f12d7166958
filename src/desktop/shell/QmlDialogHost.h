#pragma once

// The dialog host of the program: each dialog is a window of its own, made from its
// layout, modal and centred over the window it is asked from: the dialog open at that moment
// when there is one, else the owner window that DialogOwner gives. A dialog whose layout
// does not load, or a picker of Qt Quick Dialogs that does not open (its implementation
// missing), is logged and named in a message over the same window; the caller hears that the
// dialog closed unanswered.

#include "desktop/dialogen/IDialogHost.h"
#include "desktop/dialogen/IDialogHostEinde.h"

#include <QObject>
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

private:
    // The message that `dialoog` could not be opened (its own text), over `eigenaar`.
    void MeldNietGeopend(QWindow* eigenaar, const DialoogViewModel& dialoog);
    // The dialogs shown, so that Sluit can close those still open.
    void Onthoud(const std::shared_ptr<DialoogViewModel>& dialoog);

    QQmlEngine& engine_;
    std::vector<std::weak_ptr<DialoogViewModel>> open_;
    std::stop_source einde_;
    bool sluitend_ = false;
};

} // namespace vdv
