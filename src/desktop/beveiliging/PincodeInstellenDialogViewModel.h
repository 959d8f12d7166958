#pragma once

// Asks for a new four-digit folder PIN twice and hands back its hash (NieuweHash), made on
// the worker pool for that folder. A PIN that is not exactly four digits, or a confirmation
// that differs, is answered under the boxes, which are emptied; the dialog stays open.
// Without a master password it warns that a forgotten PIN cannot be reset. It stores
// nothing.

#include "desktop/beveiliging/DubbeleInvoer.h"
#include "desktop/dialogen/DialoogViewModel.h"
#include "desktop/kit/AchtergrondTaak.h"
#include "desktop/kit/ITaakUitvoerder.h"

#include <QtQml/qqmlregistration.h>
#include <optional>
#include <string>

namespace vdv {

class PincodeInstellenDialogViewModel : public vdv::DialoogViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Dialog view models are made by their callers.")
    Q_PROPERTY(QString kop READ kop CONSTANT)
    Q_PROPERTY(QString nieuwLabel READ nieuwLabel CONSTANT)
    Q_PROPERTY(QString bevestigLabel READ bevestigLabel CONSTANT)
    Q_PROPERTY(QString okTekst READ okTekst CONSTANT)
    Q_PROPERTY(QString annuleerTekst READ annuleerTekst CONSTANT)
    Q_PROPERTY(QString waarschuwingTekst READ waarschuwingTekst CONSTANT)
    Q_PROPERTY(QString nieuw READ nieuw WRITE setNieuw NOTIFY nieuwChanged)
    Q_PROPERTY(QString bevestiging READ bevestiging WRITE setBevestiging NOTIFY bevestigingChanged)
    Q_PROPERTY(QString foutmelding READ foutmelding NOTIFY foutmeldingChanged)
    Q_PROPERTY(bool isBezig READ isBezig NOTIFY isBezigChanged)

public:
    PincodeInstellenDialogViewModel(int mapId, bool waarschuwZonderMaster, ITaakUitvoerder& uitvoerder,
                                    QObject* ouder = nullptr);

    QString Layout() const override { return QStringLiteral("beveiliging/PincodeInstellenDialog.qml"); }

    QString kop() const { return kop_; }
    QString nieuwLabel() const { return nieuwLabel_; }
    QString bevestigLabel() const { return bevestigLabel_; }
    QString okTekst() const { return okTekst_; }
    QString annuleerTekst() const { return annuleerTekst_; }
    // Empty when no warning is shown.
    QString waarschuwingTekst() const { return waarschuwingTekst_; }
    QString nieuw() const { return invoer_.Nieuw(); }
    void setNieuw(const QString& tekst);
    QString bevestiging() const { return invoer_.Bevestiging(); }
    void setBevestiging(const QString& tekst);
    QString foutmelding() const { return foutmelding_; }
    bool isBezig() const noexcept { return taak_.IsBezig(); }

    // The hash of the confirmed PIN; none when cancelled.
    const std::optional<std::string>& NieuweHash() const noexcept { return nieuweHash_; }

    // OK and Enter.
    Q_INVOKABLE void ok();
    // Cancel and Escape: closes without a PIN, also while the hash is being made.
    Q_INVOKABLE void annuleer() { SluitMetAntwoord(); }

signals:
    void nieuwChanged();
    void bevestigingChanged();
    void foutmeldingChanged();
    void isBezigChanged();
    void invoerFocus();

private:
    void ToonFout(const QString& tekst);

    int mapId_;
    QString kop_;
    QString nieuwLabel_;
    QString bevestigLabel_;
    QString okTekst_;
    QString annuleerTekst_;
    QString waarschuwingTekst_;
    DubbeleInvoer invoer_;
    QString foutmelding_;
    std::optional<std::string> nieuweHash_;
    AchtergrondTaak taak_;
};

} // namespace vdv
