/*
 * Asks a yes/no question through a host and reports the outcome to a callback; the answer stays no
 * unless ja() runs before the dialog closes.
 */
#include "desktop/dialogen/BevestigDialogViewModel.h"

#include "desktop/kit/LocalizedViewModel.h"
#include "desktop/kit/QtTekst.h"
#include "desktop/kit/VensterTitel.h"

namespace vdv {

BevestigDialogViewModel::BevestigDialogViewModel(QString vraag, QObject* ouder)
    : DialoogViewModel(VensterTitel(), ouder), vraag_(std::move(vraag)),
      jaTekst_(QTekst(LocalizedViewModel::Teksten().Ja())), neeTekst_(QTekst(LocalizedViewModel::Teksten().Nee()))
{
}

void BevestigDialogViewModel::Vraag(IDialogHost& host, QString vraag, const QObject* context,
                                    std::function<void(bool ja, bool gevraagd)> antwoord)
{
    auto dialoog = std::make_shared<BevestigDialogViewModel>(std::move(vraag));
    // The callback shares ownership of the dialog, so the answer can be read whenever it runs. A
    // context that is null or destroyed drops the answer.
    host.Toon(dialoog, [levend = QPointer<const QObject>(context), dialoog, antwoord = std::move(antwoord)] {
        if (levend.isNull() || !antwoord) return;
        antwoord(dialoog->Bevestigd(), dialoog->IsGesloten());
    });
}

void BevestigDialogViewModel::ja()
{
    if (IsGesloten()) return;
    bevestigd_ = true;
    SluitMetAntwoord();
}

} // namespace vdv
