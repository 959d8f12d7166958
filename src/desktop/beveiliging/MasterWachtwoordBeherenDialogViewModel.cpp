/*
 * Changing and removing both go through VerifieerHuidig, which runs the given continuation only
 * when the current password is right. For a change, the continuation then judges the new pair and
 * puts an accepted password in nieuwWachtwoord_; a removal needs nothing more. Each sets actie_
 * just before closing, so it is still Geen when the dialog was cancelled or the input was refused.
 */
#include "desktop/beveiliging/MasterWachtwoordBeherenDialogViewModel.h"

#include "core/security/MasterWachtwoordHelper.h"
#include "desktop/beveiliging/GeheimeInvoer.h"
#include "desktop/beveiliging/NieuwMasterWachtwoord.h"
#include "desktop/kit/LocalizedViewModel.h"
#include "desktop/kit/QtTekst.h"
#include "platform/log/SternwaldLog.h"

#include <string>

namespace vdv {

MasterWachtwoordBeherenDialogViewModel::MasterWachtwoordBeherenDialogViewModel(
    const BeveiligingInstellingen& instellingen, ITaakUitvoerder& uitvoerder, RegistreerFout registreer, Klok nu,
    QObject* ouder)
    : PogingDialogViewModel(std::string(LocalizedViewModel::Teksten().MasterVergrendeldTotFormaat()),
                            {instellingen.MasterMislukt, instellingen.MasterVergrendeldTot}, uitvoerder,
                            std::move(registreer), std::move(nu), ouder),
      hash_(instellingen.MasterWachtwoordHash), salt_(instellingen.MasterWachtwoordSalt),
      iteraties_(instellingen.Iteraties), kop_(QTekst(LocalizedViewModel::Teksten().MasterWachtwoordBeherenTitel())),
      statusTekst_(QTekst(LocalizedViewModel::Teksten().MeldingMasterWachtwoordIngesteld())),
      huidigLabel_(QTekst(LocalizedViewModel::Teksten().MasterWachtwoordHuidigLabel())),
      nieuwLabel_(QTekst(LocalizedViewModel::Teksten().MasterWachtwoordNieuwLabel())),
      bevestigLabel_(QTekst(LocalizedViewModel::Teksten().MasterWachtwoordBevestigLabel())),
      wijzigenTekst_(QTekst(LocalizedViewModel::Teksten().MasterWachtwoordWijzigenKnop())),
      verwijderenTekst_(QTekst(LocalizedViewModel::Teksten().MasterWachtwoordVerwijderenKnop())),
      annuleerTekst_(QTekst(LocalizedViewModel::Teksten().Annuleren()))
{
    // Once locked, the wrong password that locked it does not stay in the box.
    connect(this, &PogingDialogViewModel::vergrendeldChanged, this, [this] {
        // The wrong-password callback in VerifieerHuidig empties the same box, so there may be
        // nothing left to wipe or announce.
        if (huidig_.isEmpty()) return;
        WisInvoer(huidig_);
        emit huidigChanged();
    });
}

MasterWachtwoordBeherenDialogViewModel::~MasterWachtwoordBeherenDialogViewModel()
{
    // A right current password is still in huidig_ when the dialog closes, so this is where it is
    // finally wiped.
    WisInvoer(huidig_);
}

void MasterWachtwoordBeherenDialogViewModel::setHuidig(const QString& tekst)
{
    if (tekst == huidig_) return;
    // Assigning alone would release the old buffer without overwriting it.
    WisInvoer(huidig_);
    huidig_ = tekst;
    emit huidigChanged();
}

void MasterWachtwoordBeherenDialogViewModel::setNieuw(const QString& tekst)
{
    if (!invoer_.ZetNieuw(tekst)) return;
    // The level, text and colour of the bar share the nieuwChanged signal, so they must be up to
    // date before it is sent.
    sterkte_ = SterkteIndicator::Bepaal(AlsGeheim(invoer_.Nieuw()).Tekst);
    emit nieuwChanged();
}

void MasterWachtwoordBeherenDialogViewModel::setBevestiging(const QString& tekst)
{
    if (!invoer_.ZetBevestiging(tekst)) return;
    emit bevestigingChanged();
}

// The outcome arrives only through the callbacks, so code placed after a call to this method
// cannot rely on it. `handeling` is kept as a bare pointer until the failure callback runs and
// must stay valid that long; both callers pass a string literal. For example, "OnWijzigenClick" is
// logged as "OnWijzigenClick mislukt".
void MasterWachtwoordBeherenDialogViewModel::VerifieerHuidig(std::function<void()> verder, const char* handeling)
{
    const auto& t = LocalizedViewModel::Teksten();
    if (!hash_ || !salt_ || hash_->empty() || salt_->empty()) {
        ZetFout(QTekst(t.FoutMasterWachtwoordNietIngesteld()));
        return;
    }
    // The return value is not needed, because the box is not emptied when the check starts. That
    // lets the user correct a refused new password without typing the current one again.
    Controleer(
        AlsGeheim(huidig_),
        [hash = *hash_, salt = *salt_, iteraties = iteraties_](const std::string& wachtwoord) {
            // Works on captured copies, not on members, because it runs away from the
            // user-interface thread.
            return Controle{MasterWachtwoordHelper::Verifieer(wachtwoord, hash, salt, iteraties), std::nullopt};
        },
        [verder = std::move(verder)](Controle) { verder(); },
        [this] {
            ZetFout(QTekst(LocalizedViewModel::Teksten().FoutHuidigMasterWachtwoordOnjuist()));
            WisInvoer(huidig_);
            emit huidigChanged();
        },
        [this, handeling](std::exception_ptr fout) {
            // Here the box keeps its text, unlike after a wrong password, so the check can be
            // repeated without retyping.
            ZetFout(QTekst(LocalizedViewModel::Teksten().FoutHuidigMasterWachtwoordOnjuist()));
            SternwaldLog::Error(std::string(handeling) + " mislukt", fout);
        });
}

void MasterWachtwoordBeherenDialogViewModel::wijzigen()
{
    VerifieerHuidig(
        [this] {
            // Reads the boxes when the check has finished, so it judges what they hold then and
            // not what they held when the button was pressed.
            if (const auto weigering = WeigeringNieuwMasterWachtwoord(invoer_.Nieuw(), invoer_.Bevestiging())) {
                ZetFout(*weigering);
                return;
            }
            // Filled before closing, so that the password is ready when the caller sees Wijzigen.
            nieuwWachtwoord_.emplace(AlsGeheim(invoer_.Nieuw()));
            actie_ = MasterBeheerActie::Wijzigen;
            SluitMetAntwoord();
        },
        "OnWijzigenClick");
}

void MasterWachtwoordBeherenDialogViewModel::verwijderen()
{
    // Anything typed in the boxes for a new password is ignored here.
    VerifieerHuidig(
        [this] {
            actie_ = MasterBeheerActie::Verwijderen;
            SluitMetAntwoord();
        },
        "OnVerwijderenClick");
}

std::optional<GeheimeTekst> MasterWachtwoordBeherenDialogViewModel::NeemNieuwWachtwoord()
{
    // Moving from the optional would leave it engaged with a moved-from value; the exchange resets
    // it, so a second call gives none.
    return std::exchange(nieuwWachtwoord_, std::nullopt);
}

} // namespace vdv
