#pragma once

// The main window's view model. This is the frame the main window's screens are built
// into: its title, its status line (resting at "Gereed" in the current language) and its
// start-up step (Initialiseer), which the application object runs behind the splash.

#include "desktop/kit/LocalizedViewModel.h"

#include <QString>
#include <QtQml/qqmlregistration.h>
#include <exception>
#include <functional>

namespace vdv {

class MainWindowViewModel : public LocalizedViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The main window's view model is made at start-up.")
    Q_PROPERTY(QString titel READ titel NOTIFY titelChanged)
    Q_PROPERTY(QString statusTekst READ statusTekst NOTIFY statusTekstChanged)

public:
    explicit MainWindowViewModel(QObject* ouder = nullptr);

    QString titel() const { return titel_; }
    QString statusTekst() const { return statusTekst_; }

    // Prepares the window's content; `klaar` runs on the user-interface thread when that
    // is done, with the error when it failed. The blocking parts run on the worker pool.
    virtual void Initialiseer(std::function<void(std::exception_ptr)> klaar);

signals:
    void titelChanged();
    void statusTekstChanged();

protected:
    void ZetStatus(QString tekst);
    // The resting status ("Gereed") follows the language.
    void OnLanguageChanged() override;

private:
    QString titel_ = QStringLiteral("Sternwald");
    QString statusTekst_;
    bool statusRust_ = true;
};

} // namespace vdv
