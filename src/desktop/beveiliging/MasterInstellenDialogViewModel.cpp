#include "desktop/beveiliging/MasterInstellenDialogViewModel.h"

#include "desktop/beveiliging/GeheimeInvoer.h"
#include "desktop/beveiliging/NieuwMasterWachtwoord.h"
#include "desktop/kit/LocalizedViewModel.h"
#include "desktop/kit/QtTekst.h"

namespace vdv {

MasterInstellenDialogViewModel::MasterInstellenDialogViewModel(QObject* ouder)
    : DialoogViewModel(QStringLiteral("Sternwald"), ouder),
      kop_(QTekst(LocalizedViewModel::Teksten().MasterWachtwoordInstellenTitel())),
      uitleg_(QTekst(LocalizedViewModel::Teksten().MasterWachtwoordInstellenUitleg())),
      nieuwLabel_(QTekst(LocalizedViewModel::Teksten().MasterWachtwoordLabel())),
      bevestigLabel_(QTekst(LocalizedViewModel::Teksten().MasterWachtwoordBevestigLabel())),
      okTekst_(QTekst(LocalizedViewModel::Teksten().Opslaan())),
      annuleerTekst_(QTekst(LocalizedViewModel::Teksten().Annuleren()))
{
}

MasterInstellenDialogViewModel::~MasterInstellenDialogViewModel()
{
    WisInvoer(nieuw_);
    WisInvoer(bevestiging_);
}

void MasterInstellenDialogViewModel::setNieuw(const QString& tekst)
{
    if (tekst == nieuw_) return;
    WisInvoer(nieuw_);
    nieuw_ = tekst;
    sterkte_ = SterkteIndicator::Bepaal(AlsGeheim(nieuw_).Tekst);
    emit nieuwChanged();
}

void MasterInstellenDialogViewModel::setBevestiging(const QString& tekst)
{
    if (tekst == bevestiging_) return;
    WisInvoer(bevestiging_);
    bevestiging_ = tekst;
    emit bevestigingChanged();
}

void MasterInstellenDialogViewModel::ok()
{
    if (IsGesloten()) return;
    if (const auto weigering = WeigeringNieuwMasterWachtwoord(nieuw_, bevestiging_)) {
        foutTekst_ = *weigering;
        emit foutTekstChanged();
        return;
    }
    bevestigd_ = true;
    WisInvoer(bevestiging_);
    SluitMetAntwoord();
}

std::optional<GeheimeTekst> MasterInstellenDialogViewModel::NeemNieuwWachtwoord()
{
    if (!bevestigd_) return std::nullopt;
    std::optional<GeheimeTekst> geheim(AlsGeheim(nieuw_));
    WisInvoer(nieuw_);
    bevestigd_ = false;
    return geheim;
}

} // namespace vdv
