/*
 * Ties the PIN service, the session, the repositories and the dialogs together. BeheerMaster reads
 * the stored record and goes to Instellen when there is no master hash, otherwise to Beheren,
 * which refuses during a lock-out, shows the management dialog and carries out the action it
 * reports. Both hand a new password to SlaNieuwOp. When DialoogWachter gives no answer for a
 * password dialog, the result is Geblokkeerd.
 */
#include "desktop/beveiliging/SecurityOrchestrator.h"

#include "core/base/Fouten.h"
#include "core/interfaces/NullSternwaldLogger.h"
#include "core/security/MasterWachtwoordHelper.h"
#include "desktop/beveiliging/FoutePogingen.h"
#include "desktop/beveiliging/MasterInstellenDialogViewModel.h"
#include "desktop/beveiliging/MasterWachtwoordBeherenDialogViewModel.h"
#include "desktop/dialogen/BerichtDialogViewModel.h"
#include "desktop/dialogen/DialoogWachter.h"
#include "desktop/kit/LocalizedViewModel.h"

namespace vdv {

namespace {

// Collects what is needed from the management dialog in one go, as the code after Vraag no longer
// reaches the dialog itself.
struct BeheerUitslag {
    MasterBeheerActie Actie = MasterBeheerActie::Geen;
    std::optional<GeheimeTekst> NieuwWachtwoord;
    int NietVastgelegd = 0;
};

} // namespace

SecurityOrchestrator::SecurityOrchestrator(Diensten diensten, IDialogHost& host, ITaakUitvoerder& uitvoerder,
                                           PogingDialogViewModel::Klok nu)
    : d_(std::move(diensten)), host_(host), uitvoerder_(uitvoerder),
      nu_(nu ? std::move(nu) : PogingDialogViewModel::Klok([] { return DateTime::UtcNow(); }))
{
    // The methods below dereference both without a further test, so a missing one stops the
    // construction.
    if (!d_.Sessie) throw ArgumentNullFout("sessie");
    if (!d_.Pincode) throw ArgumentNullFout("pincode");
    // After this the logger can be called without a null test.
    d_.Logger = NullSternwaldLogger::OfNull(std::move(d_.Logger));
}

std::shared_ptr<const VrijgegevenKaart> SecurityOrchestrator::VraagKaartToegang(const std::shared_ptr<Radix>& kaart,
                                                                                std::stop_token ct)
{
    return VrijgegevenKaart::VraagAan(kaart, d_.Radices, d_.Personen, d_.Mappen, d_.Sessie, *d_.Pincode, d_.Logger,
                                      std::move(ct));
}

bool SecurityOrchestrator::IsNogGeldig(const VrijgegevenKaart& bewijs)
{
    return bewijs.IsNogGeldig(*d_.Sessie);
}

std::function<bool(PersoonMap&)> SecurityOrchestrator::MaakPincodeVerificatie()
{
    // The function holds its own shared pointer to the service, so it stays usable when this
    // orchestrator is gone.
    return [pincode = d_.Pincode](PersoonMap& map) { return pincode->VerifieerPincode(map); };
}

void SecurityOrchestrator::VergrendelSessie()
{
    d_.Sessie->VergrendelAlles();
}

MasterBeheerResultaat SecurityOrchestrator::BeheerMaster(std::stop_token ct)
{
    d_.Logger->Info("[Pincode] MasterWachtwoordBeheren gestart");
    auto instellingen = d_.Beveiliging->Get(ct);
    // A record without a hash counts as no master password, just like no record.
    if (instellingen && instellingen->MasterWachtwoordHash.has_value()) return Beheren(std::move(instellingen), ct);
    return Instellen(ct);
}

MasterBeheerResultaat SecurityOrchestrator::Instellen(std::stop_token ct)
{
    auto uitslag = DialoogWachter::Vraag<MasterInstellenDialogViewModel, std::optional<GeheimeTekst>>(
        host_, [] { return std::make_shared<MasterInstellenDialogViewModel>(); },
        [](MasterInstellenDialogViewModel& d) { return d.NeemNieuwWachtwoord(); }, ct);
    // Not shown: there is no window to show it on.
    if (!uitslag) return MasterBeheerResultaat::Geblokkeerd;
    // There are two levels of optional: an empty outer one means that the dialog was not shown, an
    // empty inner one that it closed without a new password.
    if (!*uitslag) {
        d_.Logger->Info("[Pincode] MasterWachtwoordBeheren geannuleerd (instellen)");
        return MasterBeheerResultaat::Geannuleerd;
    }
    SlaNieuwOp(std::move(**uitslag), ct);
    d_.Logger->Info("[Pincode] Masterwachtwoord ingesteld");
    return MasterBeheerResultaat::Ingesteld;
}

MasterBeheerResultaat SecurityOrchestrator::Beheren(std::shared_ptr<BeveiligingInstellingen> instellingen,
                                                    std::stop_token ct)
{
    // Tested before the dialog is made, so during a lock-out only a message appears. The text
    // below dereferences MasterVergrendeldTot and so relies on a true answer meaning that an end
    // is set.
    if (instellingen->IsMasterVergrendeld(nu_())) {
        d_.Logger->Info("[Pincode] Master-lockout actief; MasterWachtwoordBeheren geblokkeerd");
        const QString tekst = PogingDialogViewModel::VergrendeldTotTekst(
            LocalizedViewModel::Teksten().MasterVergrendeldTotFormaat(), *instellingen->MasterVergrendeldTot);
        DialoogWachter::Vraag<BerichtDialogViewModel, bool>(
            host_, [tekst] { return std::make_shared<BerichtDialogViewModel>(tekst); },
            [](BerichtDialogViewModel&) { return true; }, ct);
        return MasterBeheerResultaat::Geblokkeerd;
    }

    // Each wrong current password is written as it is typed; the record in hand keeps
    // counting when the row is gone meanwhile.
    auto inHand = std::make_shared<BeveiligingInstellingen>(*instellingen);
    auto registreer = FoutePogingen::VoorMaster(d_.Beveiliging, inHand, nu_);
    // The dialog gets a copy of its own, apart from inHand, which the failure recorder shares.
    const BeveiligingInstellingen getoond = *instellingen;
    auto uitslag = DialoogWachter::Vraag<MasterWachtwoordBeherenDialogViewModel, BeheerUitslag>(
        host_,
        [getoond, registreer, nu = nu_, &uitvoerder = uitvoerder_] {
            return std::make_shared<MasterWachtwoordBeherenDialogViewModel>(getoond, uitvoerder, registreer, nu);
        },
        [](MasterWachtwoordBeherenDialogViewModel& d) {
            return BeheerUitslag{d.Actie(), d.NeemNieuwWachtwoord(), d.NietVastgelegd()};
        },
        ct);
    if (!uitslag) return MasterBeheerResultaat::Geblokkeerd;

    // The dialog could not write these itself; they count whatever the user did next.
    if (uitslag->NietVastgelegd > 0)
        FoutePogingen::LegMasterVast(*d_.Beveiliging, *inHand, uitslag->NietVastgelegd, nu_, ct);
    // The unwritten failures are handled before this, because a change replaces the record and a
    // removal deletes it; afterwards they would count against the new password. Wijzigen without a
    // new password ends as Geannuleerd.
    if (uitslag->Actie == MasterBeheerActie::Wijzigen && uitslag->NieuwWachtwoord) {
        SlaNieuwOp(std::move(*uitslag->NieuwWachtwoord), ct);
        d_.Logger->Info("[Pincode] Masterwachtwoord gewijzigd");
        return MasterBeheerResultaat::Gewijzigd;
    }
    if (uitslag->Actie == MasterBeheerActie::Verwijderen) {
        // Folder PINs stay; from now on a forgotten PIN can no longer be removed here.
        d_.Beveiliging->Verwijder(ct);
        d_.Logger->Info("[Pincode] Masterwachtwoord verwijderd");
        return MasterBeheerResultaat::Verwijderd;
    }
    d_.Logger->Info("[Pincode] MasterWachtwoordBeheren geannuleerd (beheren)");
    return MasterBeheerResultaat::Geannuleerd;
}

void SecurityOrchestrator::SlaNieuwOp(GeheimeTekst wachtwoord, std::stop_token ct)
{
    // On this worker thread: 600000 rounds never run on the user-interface thread.
    const auto hash = MasterWachtwoordHelper::Hash(wachtwoord.Tekst);
    // Wiped before the database write, so a failing Upsert does not leave the plain text behind in
    // this copy.
    Cryptografie::WisTekst(wachtwoord.Tekst);
    BeveiligingInstellingen nieuw;
    nieuw.MasterWachtwoordHash = hash.Hash;
    nieuw.MasterWachtwoordSalt = hash.Salt;
    // The salt and the number of rounds go with the hash, because a later check can only reproduce
    // it with the same values.
    nieuw.Iteraties = hash.Iteraties;
    d_.Beveiliging->Upsert(nieuw, ct);
}

} // namespace vdv
