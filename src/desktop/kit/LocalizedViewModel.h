#pragma once

// The base of every screen view model: the texts of the current language, a notice when
// the language or the time display (local or universal time) changes, and disposal.
//
// Layouts bind `vm.Strings.<member>` (or the singleton `Strings.<member>`; both are the one
// StringsObject and follow a switch by themselves). A view model that composes texts of its
// own (titles, row labels, status lines) rebuilds them in OnLanguageChanged, which runs after
// StringsChanged, on every switch and on no other change of the language service. A time
// display change calls OnTijdWeergaveChanged, which by default does the same.
//
// The subscriptions end at Dispose or, for a view model dropped without it, when it is
// destroyed; a notification that is under way when that happens no longer reaches it.
// Everything here runs on the user-interface thread.

#include "localization/IAppStrings.h"
#include "localization/LocalizationService.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <memory>

namespace vdv {

class LocalizedViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A view model is made by the screen that shows it.")
    Q_PROPERTY(QObject* Strings READ Strings NOTIFY StringsChanged)

public:
    explicit LocalizedViewModel(QObject* ouder = nullptr);
    ~LocalizedViewModel() override;

    LocalizedViewModel(const LocalizedViewModel&) = delete;
    LocalizedViewModel& operator=(const LocalizedViewModel&) = delete;

    // The QML object of the current texts.
    QObject* Strings() const;
    // The same texts for C++: read anew at every use, never kept.
    static const IAppStrings& Teksten() { return LocalizationService::Instance().Strings(); }

    // Ends the subscriptions and frees what the view model holds; runs once.
    void Dispose();
    bool IsDisposed() const noexcept { return disposed_; }

signals:
    void StringsChanged();

protected:
    virtual void OnLanguageChanged() {}
    virtual void OnTijdWeergaveChanged() { OnLanguageChanged(); }
    // A derived class frees its own subscriptions, then calls the base with the same flag.
    virtual void Dispose(bool disposing);

private:
    struct Anker {
        LocalizedViewModel* ViewModel;
    };
    void Opzeggen();

    std::shared_ptr<Anker> anker_;
    LocalizationService::AbonnementId taalAbonnement_ = 0;
    QMetaObject::Connection tijdVerbinding_;
    bool disposed_ = false;
};

} // namespace vdv
