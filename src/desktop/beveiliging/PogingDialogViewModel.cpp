/*
 * Runs one check of a secret at a time through the background task and turns the outcome into
 * dialog state. Controleer sets busy, its work part checks, wipes and registers a failure, and its
 * answer part updates the counters, the error or the lock-out and only then clears busy.
 * NaControle then closes the dialog if that was asked meanwhile, or gives the focus back.
 * ZetVergrendeld and WachtOpEindeVergrendeling drive a single-shot timer that lifts the lock-out.
 */
#include "desktop/beveiliging/PogingDialogViewModel.h"

#include "core/format/Formatteer.h"
#include "core/security/PincodeHelper.h"
#include "desktop/kit/VensterTitel.h"
#include "platform/log/SternwaldLog.h"

#include <algorithm>
#include <memory>

namespace vdv {

PogingDialogViewModel::PogingDialogViewModel(std::string vergrendeldPatroon, FoutStand begin,
                                             ITaakUitvoerder& uitvoerder, RegistreerFout registreer, Klok nu,
                                             QObject* ouder)
    : DialoogViewModel(VensterTitel(), ouder), vergrendeldPatroon_(std::move(vergrendeldPatroon)), begin_(begin),
      registreer_(std::move(registreer)), nu_(nu ? std::move(nu) : Klok([] { return DateTime::UtcNow(); })),
      taak_(uitvoerder)
{
    ontgrendel_.setSingleShot(true);
    connect(&ontgrendel_, &QTimer::timeout, this, [this] { WachtOpEindeVergrendeling(); });
    // A stored end that has already passed is ignored, so the dialog then opens unlocked.
    if (begin_.VergrendeldTot.has_value() && nu_() < *begin_.VergrendeldTot) {
        vergrendeldTot_ = begin_.VergrendeldTot;
        WachtOpEindeVergrendeling();
    }
}

void PogingDialogViewModel::WachtOpEindeVergrendeling()
{
    if (!vergrendeldTot_ || IsGesloten()) return;
    const double over = (*vergrendeldTot_ - nu_()).TotalMilliseconds();
    // The wait is capped at an hour before the cast, as a distant end would not fit in an int; the
    // extra 1 makes up for the dropped fraction. With 90 minutes left the timer first runs
    // 3,600,001 ms and then about 1,800,000 ms.
    if (over > 0) {
        // Checked again at the end (and at least hourly), against the dialog's own clock.
        ontgrendel_.start(static_cast<int>(std::min(over, 3'600'000.0)) + 1);
        return;
    }
    ZetVergrendeld(std::nullopt);
    if (invoerActief()) emit invoerFocus();
}

QString PogingDialogViewModel::VergrendeldTotTekst(std::string_view patroon, DateTime tot)
{
    const std::string tijd = FormatteerDatum(tot.ToLocalTime(), "HH:mm:ss");
    return QString::fromStdString(FormatteerTekst(patroon, tijd));
}

QString PogingDialogViewModel::vergrendeldTekst() const
{
    return vergrendeldTot_ ? VergrendeldTotTekst(vergrendeldPatroon_, *vergrendeldTot_) : QString();
}

void PogingDialogViewModel::annuleer()
{
    // During a check the wish to close is only remembered and NaControle acts on it, so a wrong
    // attempt is still counted.
    if (bezig_) {
        sluitVerzoek_ = true;
        return;
    }
    SluitMetAntwoord();
}

void PogingDialogViewModel::ZetFout(const QString& tekst)
{
    if (tekst == foutmelding_) return;
    foutmelding_ = tekst;
    emit foutmeldingChanged();
}

void PogingDialogViewModel::ZetBezig(bool bezig)
{
    if (bezig == bezig_) return;
    bezig_ = bezig;
    emit isBezigChanged();
    emit invoerActiefChanged();
}

void PogingDialogViewModel::ZetVergrendeld(std::optional<DateTime> tot)
{
    vergrendeldTot_ = tot;
    emit vergrendeldChanged();
    emit invoerActiefChanged();
    // An end that has passed meanwhile comes back here as nullopt through
    // WachtOpEindeVergrendeling, which stops the timer and ends the mutual calls.
    if (tot)
        WachtOpEindeVergrendeling();
    else
        ontgrendel_.stop();
}

void PogingDialogViewModel::NaControle()
{
    if (IsGesloten()) return;
    if (sluitVerzoek_) {
        SluitMetAntwoord();
        return;
    }
    if (invoerActief()) emit invoerFocus();
}

bool PogingDialogViewModel::Controleer(GeheimeTekst geheim, Controleerder controleer,
                                       std::function<void(Controle)> juist, std::function<void()> onjuist,
                                       std::function<void(std::exception_ptr)> mislukt)
{
    // On false none of the three callbacks will run.
    if (bezig_ || vergrendeld() || IsGesloten()) return false;
    ZetBezig(true);
    // Shared with the work only; wiped there, or when the work is dropped unrun.
    auto invoer = std::make_shared<GeheimeTekst>(std::move(geheim));
    // The work gets its own copy of registreer_ and does not touch the dialog from the worker
    // thread.
    taak_.Start<Uitkomst>(
        [invoer, controleer = std::move(controleer), registreer = registreer_](std::stop_token ct) {
            Uitkomst u;
            u.Resultaat = controleer(invoer->Tekst);
            Cryptografie::WisTekst(invoer->Tekst);
            if (!u.Resultaat.Juist && registreer) {
                try {
                    u.Stand = registreer(ct);
                } catch (...) {
                    // A failed write must not hide that the secret was wrong, so it is logged and
                    // flagged instead of thrown on.
                    SternwaldLog::Error("[Pincode] Foute poging vastleggen mislukt", std::current_exception());
                    u.NietVastgelegd = true;
                }
            }
            return u;
        },
        [this, juist = std::move(juist), onjuist = std::move(onjuist)](Uitkomst u) {
            // The dialog stays busy until the answer is handled, so whoever waits for the
            // end of a check sees its outcome.
            if (u.Resultaat.Juist) {
                if (juist) juist(std::move(u.Resultaat));
                ZetBezig(false);
                NaControle();
                return;
            }
            ++foutePogingen_;
            if (u.NietVastgelegd) ++nietVastgelegd_;
            // What was written decides; when writing failed, the count known here does.
            FoutStand stand;
            if (u.Stand) {
                stand = *u.Stand;
            } else {
                // begin_ stays as it was at opening: 2 stored failures and a first wrong entry
                // here give 3.
                stand.Mislukt = begin_.Mislukt + foutePogingen_;
                stand.VergrendeldTot = PincodeHelper::BerekenVergrendelingTot(stand.Mislukt, nu_);
            }
            if (stand.VergrendeldTot.has_value() && nu_() < *stand.VergrendeldTot) {
                ZetFout({});
                ZetVergrendeld(stand.VergrendeldTot);
            } else if (onjuist) {
                onjuist();
            }
            // Busy ends after the lock-out is set, so the box does not become active in between.
            ZetBezig(false);
            NaControle();
        },
        [this, mislukt = std::move(mislukt)](std::exception_ptr fout) {
            if (mislukt) mislukt(fout);
            ZetBezig(false);
            NaControle();
        });
    return true;
}

} // namespace vdv
