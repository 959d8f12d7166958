#include "desktop/dialogen/BevestigDialogViewModel.h"

#include "desktop/kit/LocalizedViewModel.h"
#include "desktop/kit/QtTekst.h"

namespace vdv {

BevestigDialogViewModel::BevestigDialogViewModel(QString vraag, QObject* ouder)
    : DialoogViewModel(QStringLiteral("Sternwald"), ouder), vraag_(std::move(vraag)),
      jaTekst_(QTekst(LocalizedViewModel::Teksten().Ja())), neeTekst_(QTekst(LocalizedViewModel::Teksten().Nee()))
{
}

void BevestigDialogViewModel::ja()
{
    if (IsGesloten()) return;
    bevestigd_ = true;
    SluitMetAntwoord();
}

} // namespace vdv
