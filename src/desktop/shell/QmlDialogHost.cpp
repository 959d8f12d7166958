#include "desktop/shell/QmlDialogHost.h"

#include "desktop/diensten/DialogOwner.h"
#include "desktop/shell/VensterFabriek.h"

#include <QGuiApplication>
#include <QPointer>
#include <QQuickWindow>

namespace vdv {

QmlDialogHost::QmlDialogHost(QQmlEngine& engine, QObject* ouder) : QObject(ouder), engine_(engine) {}

namespace {

// A dialog asked from a dialog (a question of the backup dialog) opens over that dialog,
// centred on it and closing back to it, not over the main window behind it.
QWindow* Eigenaar()
{
    QWindow* hoofd = DialogOwner::Resolve();
    if (hoofd == nullptr) return nullptr;
    QWindow* boven = QGuiApplication::modalWindow();
    return boven != nullptr && boven != hoofd && boven->isVisible() ? boven : hoofd;
}

} // namespace

void QmlDialogHost::Toon(std::shared_ptr<DialoogViewModel> dialoog, std::function<void()> gesloten)
{
    QWindow* eigenaar = Eigenaar();
    QObject* object =
        eigenaar != nullptr ? VensterFabriek::MaakObject(engine_, dialoog->Layout(), dialoog.get()) : nullptr;
    if (object == nullptr) {
        if (gesloten) gesloten();
        return;
    }
    QPointer<QObject> bewaakt(object);
    // The view model lives until the dialog is gone and the caller has read the answer.
    QObject::connect(dialoog.get(), &DialoogViewModel::gesloten, object, [dialoog, bewaakt, gesloten] {
        if (auto* venster = qobject_cast<QWindow*>(bewaakt.data())) venster->hide();
        if (bewaakt) bewaakt->deleteLater();
        if (gesloten) gesloten();
    });
    if (auto* venster = qobject_cast<QQuickWindow*>(object)) {
        venster->setTransientParent(eigenaar);
        venster->setModality(Qt::ApplicationModal);
        const QRect kader = eigenaar->frameGeometry();
        venster->setPosition(kader.center() - QPoint(venster->width() / 2, venster->height() / 2));
        venster->show();
        venster->requestActivate();
        return;
    }
    // A dialog of Qt Quick Dialogs: owned by the window, opened by itself.
    object->setProperty("parentWindow", QVariant::fromValue(eigenaar));
    QMetaObject::invokeMethod(object, "open");
}

} // namespace vdv
