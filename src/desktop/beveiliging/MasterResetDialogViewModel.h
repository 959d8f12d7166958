#pragma once

// Asks for the master password to remove the PIN of a folder whose PIN was forgotten. OK
// and Enter check it on the worker pool (one check at a time). Wrong passwords count
// towards the master lock-out, each written at once; once locked, the dialog shows until
// when and accepts no password. The PIN dialog service removes the PIN when Gelukt.

#include "core/models/entiteiten/BeveiligingInstellingen.h"
#include "desktop/beveiliging/PogingDialogViewModel.h"

#include <QtQml/qqmlregistration.h>
#include <optional>
#include <string>

namespace vdv {

class MasterResetDialogViewModel : public vdv::PogingDialogViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Dialog view models are made by their callers.")
    Q_PROPERTY(QString kop READ kop CONSTANT)
    Q_PROPERTY(QString instructie READ instructie CONSTANT)
    Q_PROPERTY(QString okTekst READ okTekst CONSTANT)
    Q_PROPERTY(QString annuleerTekst READ annuleerTekst CONSTANT)
    Q_PROPERTY(QString wachtwoord READ wachtwoord WRITE setWachtwoord NOTIFY wachtwoordChanged)

public:
    MasterResetDialogViewModel(const BeveiligingInstellingen& instellingen, ITaakUitvoerder& uitvoerder,
                               RegistreerFout registreer, Klok nu = {}, QObject* ouder = nullptr);
    ~MasterResetDialogViewModel() override;

    QString Layout() const override { return QStringLiteral("beveiliging/MasterResetDialog.qml"); }

    QString kop() const { return kop_; }
    QString instructie() const { return instructie_; }
    QString okTekst() const { return okTekst_; }
    QString annuleerTekst() const { return annuleerTekst_; }
    QString wachtwoord() const { return wachtwoord_; }
    void setWachtwoord(const QString& tekst);

    bool Gelukt() const noexcept { return gelukt_; }

    // OK and Enter.
    Q_INVOKABLE void bevestig();

signals:
    void wachtwoordChanged();

private:
    std::optional<std::string> hash_;
    std::optional<std::string> salt_;
    int iteraties_;
    QString kop_;
    QString instructie_;
    QString okTekst_;
    QString annuleerTekst_;
    QString wachtwoord_;
    bool gelukt_ = false;
};

} // namespace vdv
