#pragma once

// The dialog host of the program: each dialog is a window of its own, made from its
// layout, modal and centred over the window it is asked from: the dialog open at that moment
// when there is one, else the owner window that DialogOwner gives.

#include "desktop/dialogen/IDialogHost.h"

#include <QObject>

class QQmlEngine;

namespace vdv {

class QmlDialogHost final : public QObject, public IDialogHost {
    Q_OBJECT
public:
    explicit QmlDialogHost(QQmlEngine& engine, QObject* ouder = nullptr);

    void Toon(std::shared_ptr<DialoogViewModel> dialoog, std::function<void()> gesloten) override;

private:
    QQmlEngine& engine_;
};

} // namespace vdv
