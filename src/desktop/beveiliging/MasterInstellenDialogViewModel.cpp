/*
 * Text from the two boxes goes through setNieuw and setBevestiging into invoer_, and ok judges the
 * pair with WeigeringNieuwMasterWachtwoord. An accepted pair sets bevestigd_ and closes the
 * dialog, after which the caller collects the password with NeemNieuwWachtwoord. Cancelling closes
 * it the same way but leaves bevestigd_ false, so that flag alone tells the two endings apart.
 */
#include "desktop/beveiliging/MasterInstellenDialogViewModel.h"

#include "desktop/beveiliging/GeheimeInvoer.h"
#include "desktop/beveiliging/NieuwMasterWachtwoord.h"
#include "desktop/kit/LocalizedViewModel.h"
#include "desktop/kit/QtTekst.h"
#include "desktop/kit/VensterTitel.h"

namespace vdv {

MasterInstellenDialogViewModel::MasterInstellenDialogViewModel(QObject* ouder)
    : DialoogViewModel(VensterTitel(), ouder),
      kop_(QTekst(LocalizedViewModel::Teksten().MasterWachtwoordInstellenTitel())),
      uitleg_(QTekst(LocalizedViewModel::Teksten().MasterWachtwoordInstellenUitleg())),
      nieuwLabel_(QTekst(LocalizedViewModel::Teksten().MasterWachtwoordLabel())),
      bevestigLabel_(QTekst(LocalizedViewModel::Teksten().MasterWachtwoordBevestigLabel())),
      okTekst_(QTekst(LocalizedViewModel::Teksten().Opslaan())),
      annuleerTekst_(QTekst(LocalizedViewModel::Teksten().Annuleren()))
{
}

void MasterInstellenDialogViewModel::setNieuw(const QString& tekst)
{
    if (!invoer_.ZetNieuw(tekst)) return;
    // Set before the signal, because the three strength properties are also read again on
    // nieuwChanged.
    sterkte_ = SterkteIndicator::Bepaal(AlsGeheim(invoer_.Nieuw()).Tekst);
    emit nieuwChanged();
}

void MasterInstellenDialogViewModel::setBevestiging(const QString& tekst)
{
    if (!invoer_.ZetBevestiging(tekst)) return;
    emit bevestigingChanged();
}

void MasterInstellenDialogViewModel::ok()
{
    if (IsGesloten()) return;
    if (const auto weigering = WeigeringNieuwMasterWachtwoord(invoer_.Nieuw(), invoer_.Bevestiging())) {
        foutmelding_ = *weigering;
        emit foutmeldingChanged();
        return;
    }
    bevestigd_ = true;
    // Only the confirmation goes now; the password itself must stay in invoer_ until
    // NeemNieuwWachtwoord takes it.
    invoer_.WisBevestiging();
    SluitMetAntwoord();
}

std::optional<GeheimeTekst> MasterInstellenDialogViewModel::NeemNieuwWachtwoord()
{
    if (!bevestigd_) return std::nullopt;
    std::optional<GeheimeTekst> geheim(AlsGeheim(invoer_.Nieuw()));
    invoer_.WisNieuw();
    // With the flag down, a second call returns none instead of the wiped text.
    bevestigd_ = false;
    return geheim;
}

} // namespace vdv
