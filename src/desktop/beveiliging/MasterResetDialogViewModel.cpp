/*
 * Checks a typed master password against the hash, salt and iteration count taken from the
 * settings at construction. bevestig hands the password to Controleer of the base class, with a
 * callback for each ending: right, wrong, or failed with an exception. Only the right one sets
 * gelukt_ and closes the dialog; the other two set an error text.
 */
#include "desktop/beveiliging/MasterResetDialogViewModel.h"

#include "core/security/MasterWachtwoordHelper.h"
#include "desktop/beveiliging/GeheimeInvoer.h"
#include "desktop/kit/LocalizedViewModel.h"
#include "desktop/kit/QtTekst.h"
#include "platform/log/SternwaldLog.h"

namespace vdv {

// The stored failure count and lock-out time are passed to the base class, so the dialog starts
// from the recorded state and not from zero.
MasterResetDialogViewModel::MasterResetDialogViewModel(const BeveiligingInstellingen& instellingen,
                                                       ITaakUitvoerder& uitvoerder, RegistreerFout registreer, Klok nu,
                                                       QObject* ouder)
    : PogingDialogViewModel(std::string(LocalizedViewModel::Teksten().MasterVergrendeldTotFormaat()),
                            {instellingen.MasterMislukt, instellingen.MasterVergrendeldTot}, uitvoerder,
                            std::move(registreer), std::move(nu), ouder),
      hash_(instellingen.MasterWachtwoordHash), salt_(instellingen.MasterWachtwoordSalt),
      iteraties_(instellingen.Iteraties), kop_(QTekst(LocalizedViewModel::Teksten().PincodeVergetenTitel())),
      instructie_(QTekst(LocalizedViewModel::Teksten().MasterResetUitleg())),
      okTekst_(QTekst(LocalizedViewModel::Teksten().Ok())),
      annuleerTekst_(QTekst(LocalizedViewModel::Teksten().Annuleren()))
{
}

MasterResetDialogViewModel::~MasterResetDialogViewModel()
{
    // Text typed before a cancel never passes through bevestig, so whatever is left is wiped here.
    WisInvoer(wachtwoord_);
}

void MasterResetDialogViewModel::setWachtwoord(const QString& tekst)
{
    if (tekst == wachtwoord_) return;
    // Wiped before the assignment, which by itself would let go of the old buffer with its
    // characters still in it.
    WisInvoer(wachtwoord_);
    wachtwoord_ = tekst;
    emit wachtwoordChanged();
}

void MasterResetDialogViewModel::bevestig()
{
    const auto& t = LocalizedViewModel::Teksten();
    // Verifying needs both values; when either is absent or empty no check starts and the box
    // keeps its text.
    if (!hash_ || !salt_ || hash_->empty() || salt_->empty()) {
        ZetFout(QTekst(t.FoutMasterWachtwoordNietIngesteld()));
        return;
    }
    const bool gestart = Controleer(
        AlsGeheim(wachtwoord_),
        [hash = *hash_, salt = *salt_, iteraties = iteraties_](const std::string& wachtwoord) {
            // Runs on the worker with its own copies of hash, salt and iteration count, so it
            // reads no member of the dialog.
            return Controle{MasterWachtwoordHelper::Verifieer(wachtwoord, hash, salt, iteraties), std::nullopt};
        },
        [this](Controle) {
            gelukt_ = true;
            SluitMetAntwoord();
        },
        [this] { ZetFout(QTekst(LocalizedViewModel::Teksten().FoutMasterWachtwoordOnjuist())); },
        [this](std::exception_ptr fout) {
            // The user sees the same text as for a wrong password; the log entry is what tells the
            // two apart.
            ZetFout(QTekst(LocalizedViewModel::Teksten().FoutMasterWachtwoordOnjuist()));
            SternwaldLog::Error("OnOkClick mislukt", fout);
        });
    // The box empties as the check starts, so the password does not stay in it.
    if (gestart) {
        WisInvoer(wachtwoord_);
        emit wachtwoordChanged();
    }
}

} // namespace vdv
