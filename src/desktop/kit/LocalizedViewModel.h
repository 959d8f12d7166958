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
// A screen's failures reach the user and the log the same way everywhere: MeldFout logs the
// line at error level with the error (its own message, for the log only) and shows what went
// wrong as a text of the user's language (FoutTekst: the failure's kind, or the screen's own
// sentence) as the screen's error line (`foutmelding`, empty when nothing went wrong;
// `heeftFoutmelding` while one is shown). The error line is written out again in the new
// language after a switch. A view model whose failures show elsewhere (the main window's
// status line) overrides ToonFout.
//
// The subscriptions end at Dispose or, for a view model dropped without it, when it is
// destroyed; a notification that is under way when that happens no longer reaches it.
// Everything here runs on the user-interface thread.

#include "core/interfaces/ISternwaldLogger.h"
#include "desktop/kit/FoutTekst.h"
#include "localization/IAppStrings.h"
#include "localization/LocalizationService.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <exception>
#include <memory>
#include <optional>
#include <string_view>

namespace vdv {

class StringsObject;

class LocalizedViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A view model is made by the screen that shows it.")
    Q_MOC_INCLUDE("desktop/kit/StringsObject.h")
    Q_PROPERTY(vdv::StringsObject* Strings READ Strings NOTIFY StringsChanged)
    Q_PROPERTY(QString foutmelding READ foutmelding NOTIFY foutmeldingChanged)
    Q_PROPERTY(bool heeftFoutmelding READ heeftFoutmelding NOTIFY foutmeldingChanged)

public:
    explicit LocalizedViewModel(QObject* ouder = nullptr);
    ~LocalizedViewModel() override;

    LocalizedViewModel(const LocalizedViewModel&) = delete;
    LocalizedViewModel& operator=(const LocalizedViewModel&) = delete;

    // The QML object of the current texts.
    StringsObject* Strings() const;
    // The same texts for C++: read anew at every use, never kept.
    static const IAppStrings& Teksten() { return LocalizationService::Instance().Strings(); }

    // Ends the subscriptions and frees what the view model holds; runs once.
    void Dispose();
    bool IsDisposed() const noexcept { return disposed_; }

    // Whether the screen is on show in the main window's content area. The navigation
    // service says so when a screen it keeps (in a cache slot, for the way back) leaves the
    // content area or comes back; a screen never put there counts as shown. A screen that
    // is not on show starts no background work of its own and catches up once shown again
    // (OnGetoondChanged).
    bool IsGetoond() const noexcept { return getoond_; }
    void ZetGetoond(bool getoond);

    QString foutmelding() const { return foutmelding_.value_or(QString()); }
    bool heeftFoutmelding() const { return foutmelding_.has_value(); }

signals:
    void StringsChanged();
    void foutmeldingChanged();

protected:
    virtual void OnLanguageChanged() {}
    virtual void OnTijdWeergaveChanged() { OnLanguageChanged(); }
    // After IsGetoond changed; not after disposal.
    virtual void OnGetoondChanged() {}
    // A derived class frees its own subscriptions, then calls the base with the same flag.
    virtual void Dispose(bool disposing);

    // A failure of the screen's work: `regel` ("[Notities] Toevoegen mislukt") is logged at
    // error level with the error, and the failure's kind is shown (ToonFout) or, for a
    // failure without one, `anders` (by default FoutTekst::Algemeen).
    void MeldFout(ISternwaldLogger& log, std::string_view regel, std::exception_ptr fout);
    void MeldFout(ISternwaldLogger& log, std::string_view regel, std::exception_ptr fout, FoutTekst anders);
    // Sets the error line; none clears it. A FoutTekst is written out again after a
    // language switch; a QString stands as it is.
    void ZetFoutmelding(std::optional<QString> tekst);
    void ZetFoutmelding(FoutTekst tekst);
    // Shows a failure's text; the error line unless the view model shows it elsewhere.
    virtual void ToonFout(const FoutTekst& tekst) { ZetFoutmelding(tekst); }

private:
    struct Anker {
        LocalizedViewModel* ViewModel;
    };
    void Opzeggen();
    void VernieuwFoutmelding();

    std::shared_ptr<Anker> anker_;
    LocalizationService::AbonnementId taalAbonnement_ = 0;
    QMetaObject::Connection tijdVerbinding_;
    bool disposed_ = false;
    bool getoond_ = true;
    std::optional<QString> foutmelding_;
    std::optional<FoutTekst> foutBron_;
};

} // namespace vdv
