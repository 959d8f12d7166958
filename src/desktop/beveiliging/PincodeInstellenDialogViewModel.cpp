/*
 * Validates a PIN typed twice and hashes it in a background task. ok makes the checks and starts
 * taak_, whose success callback stores nieuweHash_ and closes the dialog; no other path sets a
 * hash. Refused input goes through ToonFout, which leaves the dialog ready for a fresh attempt.
 */
#include "desktop/beveiliging/PincodeInstellenDialogViewModel.h"

#include "core/security/PincodeHelper.h"
#include "desktop/beveiliging/GeheimeInvoer.h"
#include "desktop/kit/LocalizedViewModel.h"
#include "desktop/kit/QtTekst.h"
#include "desktop/kit/VensterTitel.h"
#include "platform/log/SternwaldLog.h"

#include <memory>

namespace vdv {

PincodeInstellenDialogViewModel::PincodeInstellenDialogViewModel(int mapId, bool waarschuwZonderMaster,
                                                                 ITaakUitvoerder& uitvoerder, QObject* ouder)
    : DialoogViewModel(VensterTitel(), ouder), mapId_(mapId),
      kop_(QTekst(LocalizedViewModel::Teksten().PincodeInstellenTitel())),
      nieuwLabel_(QTekst(LocalizedViewModel::Teksten().PincodeNieuwLabel())),
      bevestigLabel_(QTekst(LocalizedViewModel::Teksten().PincodeBevestigLabel())),
      okTekst_(QTekst(LocalizedViewModel::Teksten().ButtonPincodeInstellen())),
      annuleerTekst_(QTekst(LocalizedViewModel::Teksten().Annuleren())),
      waarschuwingTekst_(waarschuwZonderMaster
                             ? QTekst(LocalizedViewModel::Teksten().PincodeZonderMasterWachtwoordWaarschuwing())
                             : QString()),
      taak_(uitvoerder)
{
    // The callbacks of taak_ use this object. It is declared as the last member, so it is
    // destroyed before the members they write to.
    taak_.ZetBezigGewijzigd([this](bool) { emit isBezigChanged(); });
}

void PincodeInstellenDialogViewModel::setNieuw(const QString& tekst)
{
    // Longer input is cut before it is stored: "12345" becomes "1234".
    if (!invoer_.ZetNieuw(tekst.left(4))) return;
    emit nieuwChanged();
}

void PincodeInstellenDialogViewModel::setBevestiging(const QString& tekst)
{
    if (!invoer_.ZetBevestiging(tekst.left(4))) return;
    emit bevestigingChanged();
}

void PincodeInstellenDialogViewModel::ToonFout(const QString& tekst)
{
    foutmelding_ = tekst;
    emit foutmeldingChanged();
    // Both boxes are emptied and announced before invoerFocus, so the focus arrives at boxes that
    // are already blank.
    invoer_.Wis();
    emit nieuwChanged();
    emit bevestigingChanged();
    emit invoerFocus();
}

void PincodeInstellenDialogViewModel::ok()
{
    // Without the busy check, a second press would start another hash while the first is still
    // being made.
    if (IsGesloten() || taak_.IsBezig()) return;
    const auto& teksten = LocalizedViewModel::Teksten();
    // Shared so that copies of the task lambda refer to one PIN text, and so that the lambda can
    // wipe it although its captures are const.
    auto pin = std::make_shared<GeheimeTekst>(AlsGeheim(invoer_.Nieuw()));
    // The format is checked before the match, because two empty boxes are equal and would pass a
    // comparison alone.
    if (!PincodeHelper::IsGeldigFormaat(pin->Tekst)) {
        ToonFout(QTekst(teksten.FoutPincodeVierCijfers()));
        return;
    }
    if (invoer_.Bevestiging() != invoer_.Nieuw()) {
        ToonFout(QTekst(teksten.FoutPincodesVerschillen()));
        return;
    }
    taak_.Start<std::string>(
        [pin, mapId = mapId_](std::stop_token) {
            auto hash = PincodeHelper::Hash(mapId, pin->Tekst);
            // The task needs the plain PIN only for the hash, so its copy is wiped on the worker
            // as soon as that is made.
            Cryptografie::WisTekst(pin->Tekst);
            return hash;
        },
        [this](std::string hash) {
            // Stored before closing, so NieuweHash is filled by the time the caller learns that
            // the dialog has closed.
            nieuweHash_ = std::move(hash);
            invoer_.Wis();
            SluitMetAntwoord();
        },
        [this](std::exception_ptr fout) {
            // The PIN stays in the boxes, so OK can simply be pressed again.
            SternwaldLog::Error("[Pincode] Nieuwe pincode hashen mislukt", fout);
            foutmelding_ = QTekst(LocalizedViewModel::Teksten().FoutBijOpslaan());
            emit foutmeldingChanged();
        });
}

} // namespace vdv
