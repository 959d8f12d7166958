#pragma once

// The base of the dialogs that check a secret against what is stored (the folder PIN, the
// master password) and count the wrong ones. A check runs on the worker pool; while it
// runs the dialog is busy and starts no second check. Each wrong attempt is written at once
// (RegistreerFout, on the worker, in the same step as the check), so a program that is
// ended while the dialog is open keeps the count, and the lock-out rule is applied inside
// the dialog: once it gives a lock-out end, the dialog shows until when and accepts no
// further attempt. A dialog opened while a lock-out runs starts in that state. When the
// lock-out ends the dialog takes attempts again by itself, with the focus in its box.
//
// Escape (annuleer) closes the dialog, but only after a running check is done.

#include "core/security/Cryptografie.h"
#include "core/time/DateTime.h"
#include "desktop/dialogen/DialoogViewModel.h"
#include "desktop/kit/AchtergrondTaak.h"
#include "desktop/kit/ITaakUitvoerder.h"

#include <QString>
#include <QTimer>
#include <exception>
#include <functional>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>

namespace vdv {

class PogingDialogViewModel : public vdv::DialoogViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Dialog view models are made by their callers.")
    Q_PROPERTY(bool isBezig READ isBezig NOTIFY isBezigChanged)
    Q_PROPERTY(bool vergrendeld READ vergrendeld NOTIFY vergrendeldChanged)
    Q_PROPERTY(bool invoerActief READ invoerActief NOTIFY invoerActiefChanged)
    Q_PROPERTY(QString foutmelding READ foutmelding NOTIFY foutmeldingChanged)
    Q_PROPERTY(QString vergrendeldTekst READ vergrendeldTekst NOTIFY vergrendeldChanged)

public:
    using Klok = std::function<DateTime()>;

    // The failure count and lock-out end as stored.
    struct FoutStand {
        int Mislukt = 0;
        std::optional<DateTime> VergrendeldTot;
    };
    // Writes one more failed attempt and answers what is stored now. Runs on the worker.
    using RegistreerFout = std::function<FoutStand(std::stop_token)>;

    bool isBezig() const noexcept { return bezig_; }
    bool vergrendeld() const noexcept { return vergrendeldTot_.has_value(); }
    bool invoerActief() const noexcept { return !bezig_ && !vergrendeld(); }
    QString foutmelding() const { return foutmelding_; }
    QString vergrendeldTekst() const;

    // A lock-out line: {0} of the pattern is the end in local time as HH:mm:ss.
    static QString VergrendeldTotTekst(std::string_view patroon, DateTime tot);

    // Wrong attempts in this dialog, and how many of them could not be written (the caller
    // writes those after the dialog closed).
    int FoutePogingen() const noexcept { return foutePogingen_; }
    int NietVastgelegd() const noexcept { return nietVastgelegd_; }

    Q_INVOKABLE void annuleer();

signals:
    void isBezigChanged();
    void vergrendeldChanged();
    void invoerActiefChanged();
    void foutmeldingChanged();
    // The layout puts the keyboard focus back in the box that is checked.
    void invoerFocus();

protected:
    // `vergrendeldPatroon`: the lock-out line with {0} for the end as local HH:mm:ss.
    PogingDialogViewModel(std::string vergrendeldPatroon, FoutStand begin, ITaakUitvoerder& uitvoerder,
                          RegistreerFout registreer, Klok nu, QObject* ouder);

    struct Controle {
        bool Juist = false;
        std::optional<std::string> Extra; // what the check made besides (a new hash)
    };
    using Controleerder = std::function<Controle(const std::string& geheim)>;

    // Checks the secret on the worker (wiped there afterwards). Right: `juist` with what the
    // check made. Wrong: counted, written, and either the lock-out shown or `onjuist`.
    // Failed (the check threw): `mislukt`, not counted. A locked or busy dialog checks
    // nothing; the answer tells whether a check started.
    bool Controleer(GeheimeTekst geheim, Controleerder controleer, std::function<void(Controle)> juist,
                    std::function<void()> onjuist, std::function<void(std::exception_ptr)> mislukt);

    void ZetFout(const QString& tekst);
    DateTime Nu() const { return nu_(); }

private:
    struct Uitkomst {
        Controle Resultaat;
        std::optional<FoutStand> Stand;
        bool NietVastgelegd = false;
    };
    void ZetBezig(bool bezig);
    void ZetVergrendeld(std::optional<DateTime> tot);
    // Sets the timer to the end of the lock-out, or ends a lock-out that has passed.
    void WachtOpEindeVergrendeling();
    void NaControle();

    std::string vergrendeldPatroon_;
    FoutStand begin_;
    RegistreerFout registreer_;
    Klok nu_;
    AchtergrondTaak taak_;
    QTimer ontgrendel_;
    bool bezig_ = false;
    bool sluitVerzoek_ = false;
    std::optional<DateTime> vergrendeldTot_;
    QString foutmelding_;
    int foutePogingen_ = 0;
    int nietVastgelegd_ = 0;
};

} // namespace vdv
