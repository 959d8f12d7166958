#pragma once

// Asks for the current master password and then either a new one (twice, with the
// strength bar) or its removal. The current password is checked first, on the worker pool;
// only when it is right is the new one judged (too weak, or a confirmation that differs,
// keeps the dialog open with the right current password still in its box). Wrong current
// passwords count towards the master lock-out, each written at once; once locked, the
// dialog shows until when and only Cancel is left. It stores nothing else: the security
// orchestrator reads Actie and the new password when it closed.

#include "core/models/entiteiten/BeveiligingInstellingen.h"
#include "core/security/Cryptografie.h"
#include "desktop/beveiliging/DubbeleInvoer.h"
#include "desktop/beveiliging/MasterBeheerResultaat.h"
#include "desktop/beveiliging/PogingDialogViewModel.h"
#include "desktop/beveiliging/SterkteIndicator.h"

#include <QtQml/qqmlregistration.h>
#include <optional>

namespace vdv {

class MasterWachtwoordBeherenDialogViewModel : public vdv::PogingDialogViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Dialog view models are made by their callers.")
    Q_PROPERTY(QString kop READ kop CONSTANT)
    Q_PROPERTY(QString statusTekst READ statusTekst CONSTANT)
    Q_PROPERTY(QString huidigLabel READ huidigLabel CONSTANT)
    Q_PROPERTY(QString nieuwLabel READ nieuwLabel CONSTANT)
    // The confirmation box has no label of its own; this is its accessible name.
    Q_PROPERTY(QString bevestigLabel READ bevestigLabel CONSTANT)
    Q_PROPERTY(QString wijzigenTekst READ wijzigenTekst CONSTANT)
    Q_PROPERTY(QString verwijderenTekst READ verwijderenTekst CONSTANT)
    Q_PROPERTY(QString annuleerTekst READ annuleerTekst CONSTANT)
    Q_PROPERTY(QString huidig READ huidig WRITE setHuidig NOTIFY huidigChanged)
    Q_PROPERTY(QString nieuw READ nieuw WRITE setNieuw NOTIFY nieuwChanged)
    Q_PROPERTY(QString bevestiging READ bevestiging WRITE setBevestiging NOTIFY bevestigingChanged)
    Q_PROPERTY(int sterkteNiveau READ sterkteNiveau NOTIFY nieuwChanged)
    Q_PROPERTY(QString sterkteTekst READ sterkteTekst NOTIFY nieuwChanged)
    Q_PROPERTY(QString sterkteKleur READ sterkteKleur NOTIFY nieuwChanged)

public:
    MasterWachtwoordBeherenDialogViewModel(const BeveiligingInstellingen& instellingen, ITaakUitvoerder& uitvoerder,
                                           RegistreerFout registreer, Klok nu = {}, QObject* ouder = nullptr);
    ~MasterWachtwoordBeherenDialogViewModel() override;

    QString Layout() const override { return QStringLiteral("beveiliging/MasterWachtwoordBeherenDialog.qml"); }

    QString kop() const { return kop_; }
    QString statusTekst() const { return statusTekst_; }
    QString huidigLabel() const { return huidigLabel_; }
    QString nieuwLabel() const { return nieuwLabel_; }
    QString bevestigLabel() const { return bevestigLabel_; }
    QString wijzigenTekst() const { return wijzigenTekst_; }
    QString verwijderenTekst() const { return verwijderenTekst_; }
    QString annuleerTekst() const { return annuleerTekst_; }
    QString huidig() const { return huidig_; }
    void setHuidig(const QString& tekst);
    QString nieuw() const { return invoer_.Nieuw(); }
    void setNieuw(const QString& tekst);
    QString bevestiging() const { return invoer_.Bevestiging(); }
    void setBevestiging(const QString& tekst);
    int sterkteNiveau() const noexcept { return sterkte_.Niveau; }
    QString sterkteTekst() const { return sterkte_.Tekst; }
    QString sterkteKleur() const { return sterkte_.Kleur; }

    MasterBeheerActie Actie() const noexcept { return actie_; }
    // The accepted new password when Actie is Wijzigen, taken out once.
    std::optional<GeheimeTekst> NeemNieuwWachtwoord();

    Q_INVOKABLE void wijzigen();
    Q_INVOKABLE void verwijderen();

signals:
    void huidigChanged();
    void nieuwChanged();
    void bevestigingChanged();

private:
    // Checks the current password; `verder` runs when it is right.
    void VerifieerHuidig(std::function<void()> verder, const char* handeling);

    std::optional<std::string> hash_;
    std::optional<std::string> salt_;
    int iteraties_;
    QString kop_;
    QString statusTekst_;
    QString huidigLabel_;
    QString nieuwLabel_;
    QString bevestigLabel_;
    QString wijzigenTekst_;
    QString verwijderenTekst_;
    QString annuleerTekst_;
    QString huidig_;
    DubbeleInvoer invoer_;
    SterkteIndicator sterkte_;
    MasterBeheerActie actie_ = MasterBeheerActie::Geen;
    std::optional<GeheimeTekst> nieuwWachtwoord_;
};

} // namespace vdv
