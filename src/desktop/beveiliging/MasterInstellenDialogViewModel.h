#pragma once

// Asks for a first master password twice, with a strength bar that follows the first box,
// and hands it back (NeemNieuwWachtwoord). A password the rule refuses, or a confirmation
// that differs, is answered under the boxes, which keep their contents. It stores nothing.

#include "core/security/Cryptografie.h"
#include "desktop/beveiliging/DubbeleInvoer.h"
#include "desktop/beveiliging/SterkteIndicator.h"
#include "desktop/dialogen/DialoogViewModel.h"

#include <QtQml/qqmlregistration.h>
#include <optional>
#include <string>

namespace vdv {

class MasterInstellenDialogViewModel : public vdv::DialoogViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Dialog view models are made by their callers.")
    Q_PROPERTY(QString kop READ kop CONSTANT)
    Q_PROPERTY(QString uitleg READ uitleg CONSTANT)
    Q_PROPERTY(QString nieuwLabel READ nieuwLabel CONSTANT)
    Q_PROPERTY(QString bevestigLabel READ bevestigLabel CONSTANT)
    Q_PROPERTY(QString okTekst READ okTekst CONSTANT)
    Q_PROPERTY(QString annuleerTekst READ annuleerTekst CONSTANT)
    Q_PROPERTY(QString nieuw READ nieuw WRITE setNieuw NOTIFY nieuwChanged)
    Q_PROPERTY(QString bevestiging READ bevestiging WRITE setBevestiging NOTIFY bevestigingChanged)
    Q_PROPERTY(int sterkteNiveau READ sterkteNiveau NOTIFY nieuwChanged)
    Q_PROPERTY(QString sterkteTekst READ sterkteTekst NOTIFY nieuwChanged)
    Q_PROPERTY(QString sterkteKleur READ sterkteKleur NOTIFY nieuwChanged)
    Q_PROPERTY(QString foutmelding READ foutmelding NOTIFY foutmeldingChanged)

public:
    explicit MasterInstellenDialogViewModel(QObject* ouder = nullptr);

    QString Layout() const override { return QStringLiteral("beveiliging/MasterInstellenDialog.qml"); }

    QString kop() const { return kop_; }
    QString uitleg() const { return uitleg_; }
    QString nieuwLabel() const { return nieuwLabel_; }
    QString bevestigLabel() const { return bevestigLabel_; }
    QString okTekst() const { return okTekst_; }
    QString annuleerTekst() const { return annuleerTekst_; }
    QString nieuw() const { return invoer_.Nieuw(); }
    void setNieuw(const QString& tekst);
    QString bevestiging() const { return invoer_.Bevestiging(); }
    void setBevestiging(const QString& tekst);
    int sterkteNiveau() const noexcept { return sterkte_.Niveau; }
    QString sterkteTekst() const { return sterkte_.Tekst; }
    QString sterkteKleur() const { return sterkte_.Kleur; }
    QString foutmelding() const { return foutmelding_; }

    bool HeeftNieuwWachtwoord() const noexcept { return bevestigd_; }
    // The accepted password, taken out once (the dialog's own copy is wiped); none when
    // the dialog was cancelled.
    std::optional<GeheimeTekst> NeemNieuwWachtwoord();

    // OK, and Enter in the confirmation box.
    Q_INVOKABLE void ok();
    Q_INVOKABLE void annuleer() { SluitMetAntwoord(); }

signals:
    void nieuwChanged();
    void bevestigingChanged();
    void foutmeldingChanged();

private:
    QString kop_;
    QString uitleg_;
    QString nieuwLabel_;
    QString bevestigLabel_;
    QString okTekst_;
    QString annuleerTekst_;
    DubbeleInvoer invoer_;
    SterkteIndicator sterkte_;
    QString foutmelding_;
    bool bevestigd_ = false;
};

} // namespace vdv
