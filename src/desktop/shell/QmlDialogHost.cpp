#include "desktop/shell/QmlDialogHost.h"

#include "desktop/dialogen/BerichtDialogViewModel.h"
#include "desktop/diensten/DialogOwner.h"
#include "desktop/shell/GeblokkeerdVenster.h"
#include "desktop/shell/VensterFabriek.h"
#include "platform/log/SternwaldLog.h"

#include <QGuiApplication>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <algorithm>
#include <functional>
#include <vector>

namespace vdv {

QmlDialogHost::QmlDialogHost(QQmlEngine& engine, QObject* ouder)
    : QObject(ouder), engine_(engine), sluitverzoeken_([zelf = QPointer<QmlDialogHost>(this)](QWindow& venster) {
          if (zelf) zelf->Sluitverzoek(venster);
      })
{
}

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

// A dialog's layouts place their texts when they are polished, and its height follows from
// them (a wrapping text is as tall as its lines at the width it is given): done here, before
// the window shows, it maps at the size its content needs and centred at that size. Left to
// the first frame, the window would grow after it mapped, and a window manager keeps a window
// that asks to grow past the maximum it gave at first (a dialog of a fixed size gives its
// height as maximum) at its first size, with its text running under its buttons.
void LegUit(QQuickWindow& venster)
{
    std::vector<QQuickItem*> vakken;
    const std::function<void(QQuickItem*)> verzamel = [&](QQuickItem* item) {
        if (item->inherits("QQuickLayout") || item->inherits("QQuickBasePositioner")) vakken.push_back(item);
        for (QQuickItem* kind : item->childItems()) verzamel(kind);
    };
    verzamel(venster.contentItem());
    // A nested layout's new size reaches the one around it at the next round.
    for (int ronde = 0; ronde < 4; ++ronde) {
        const QSize was = venster.size();
        for (QQuickItem* vak : vakken) vak->ensurePolished();
        if (venster.size() == was && ronde > 0) break;
    }
}

void ToonVenster(QQuickWindow& venster, QWindow& eigenaar)
{
    LegUit(venster);
    venster.setTransientParent(&eigenaar);
    // Over the start's splash, which is kept above other windows, a dialog is kept there too:
    // a window manager would otherwise leave the splash over it.
    if (eigenaar.flags().testFlag(Qt::WindowStaysOnTopHint)) venster.setFlag(Qt::WindowStaysOnTopHint);
    venster.setModality(Qt::ApplicationModal);
    const QRect kader = eigenaar.frameGeometry();
    venster.setPosition(kader.center() - QPoint(venster.width() / 2, venster.height() / 2));
    venster.show();
    venster.requestActivate();
}

} // namespace

void QmlDialogHost::Toon(std::shared_ptr<DialoogViewModel> dialoog, std::function<void()> gesloten)
{
    const auto onbeantwoord = [&gesloten] {
        if (gesloten) gesloten();
    };
    QWindow* eigenaar = sluitend_ ? nullptr : Eigenaar();
    if (eigenaar == nullptr) return onbeantwoord();
    QObject* object = VensterFabriek::MaakObject(engine_, dialoog->Layout(), dialoog.get());
    if (object == nullptr) {
        MeldNietGeopend(eigenaar, *dialoog);
        return onbeantwoord();
    }
    QPointer<QObject> bewaakt(object);
    // The view model lives until the dialog is gone and the caller has read the answer.
    QObject::connect(dialoog.get(), &DialoogViewModel::gesloten, object, [dialoog, bewaakt, gesloten] {
        if (auto* venster = qobject_cast<QWindow*>(bewaakt.data())) venster->hide();
        if (bewaakt) bewaakt->deleteLater();
        if (gesloten) gesloten();
    });
    if (auto* venster = qobject_cast<QQuickWindow*>(object)) {
        ToonVenster(*venster, *eigenaar);
        Onthoud(dialoog, venster);
        return;
    }
    // An item that opens itself over the window (a dialog of Qt Quick Dialogs); its open()
    // says whether it opened (Qt only logs a dialog implementation that does not load).
    object->setProperty("parentWindow", QVariant::fromValue(eigenaar));
    QVariant geopend;
    if (QMetaObject::invokeMethod(object, "open", Q_RETURN_ARG(QVariant, geopend)) && geopend.toBool()) {
        Onthoud(dialoog, nullptr);
        return;
    }
    delete object;
    MeldNietGeopend(eigenaar, *dialoog);
    onbeantwoord();
}

void QmlDialogHost::MeldNietGeopend(QWindow* eigenaar, const DialoogViewModel& dialoog)
{
    const QString layout = dialoog.Layout();
    SternwaldLog::Error(("[Dialog] " + layout + " kon niet worden geopend").toStdString());
    // The message itself is a dialog: when even it does not load, the log is all there is.
    if (layout == QStringLiteral("dialogen/BerichtDialog.qml")) return;
    auto melding = std::make_shared<BerichtDialogViewModel>(dialoog.NietGeopendMelding());
    QObject* object = VensterFabriek::MaakObject(engine_, melding->Layout(), melding.get());
    auto* venster = qobject_cast<QQuickWindow*>(object);
    if (venster == nullptr) {
        delete object;
        return;
    }
    Onthoud(melding, venster);
    QObject::connect(melding.get(), &DialoogViewModel::gesloten, venster, [melding, venster] {
        venster->hide();
        venster->deleteLater();
    });
    ToonVenster(*venster, *eigenaar);
}

void QmlDialogHost::Onthoud(const std::shared_ptr<DialoogViewModel>& dialoog, QWindow* venster)
{
    std::erase_if(open_, [](const Open& d) { return d.Dialoog.expired(); });
    open_.push_back({dialoog, venster});
}

void QmlDialogHost::Sluitverzoek(QWindow& venster)
{
    QWindow* boven = GeblokkeerdVenster::Door(venster);
    if (boven == nullptr) return;
    SternwaldLog::Info(("[Dialog] Venster '" + venster.title() + "' blijft open: het dialoogvenster '" +
                        boven->title() + "' staat erboven")
                           .toStdString());
    boven->raise();
    boven->requestActivate();
    for (const Open& d : open_) {
        if (d.Venster != boven) continue;
        if (const auto dialoog = d.Dialoog.lock(); dialoog && !dialoog->IsGesloten()) dialoog->SluitenOnderGeweigerd();
    }
}

void QmlDialogHost::Sluit()
{
    if (sluitend_) return;
    // No new dialog from here (an answer may ask for one); the open ones close without an
    // answer, newest first, and only then is the end reported to the waiting threads, so
    // none of them is let go while its answer is still being written.
    sluitend_ = true;
    const auto open = std::move(open_);
    open_.clear();
    for (auto d = open.rbegin(); d != open.rend(); ++d) {
        if (const auto dialoog = d->Dialoog.lock(); dialoog && !dialoog->IsGesloten()) dialoog->sluit();
    }
    einde_.request_stop();
}

} // namespace vdv
