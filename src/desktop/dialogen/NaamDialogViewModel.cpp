/*
 * Holds the typed name and runs the caller's check when the user confirms. ok() hands the trimmed
 * name to the check and closes the dialog only when no error text comes back, and Resultaat()
 * gives a name only after such a confirmation.
 */
#include "desktop/dialogen/NaamDialogViewModel.h"

#include "desktop/kit/LocalizedViewModel.h"
#include "desktop/kit/QtTekst.h"

namespace vdv {

NaamDialogViewModel::NaamDialogViewModel(QString beginNaam, Valideer valideer, QObject* ouder)
    : DialoogViewModel(QTekst(LocalizedViewModel::Teksten().SchemaNaamTitel()), ouder),
      prompt_(QTekst(LocalizedViewModel::Teksten().SchemaNaamVraag())), naam_(std::move(beginNaam)),
      okTekst_(QTekst(LocalizedViewModel::Teksten().Ok())),
      annuleerTekst_(QTekst(LocalizedViewModel::Teksten().Annuleren())), valideer_(std::move(valideer))
{
}

void NaamDialogViewModel::setNaam(const QString& naam)
{
    // As long as the field lets a user type (MaxTekens), whatever reaches it.
    const QString begrensd = naam.left(MaxTekens);
    if (begrensd == naam_) return;
    naam_ = begrensd;
    emit naamChanged();
}

std::optional<QString> NaamDialogViewModel::Resultaat() const
{
    if (!bevestigd_) return std::nullopt;
    return naam_.trimmed();
}

void NaamDialogViewModel::ok()
{
    if (IsGesloten()) return;
    if (valideer_) {
        // The check sees the same trimmed text that Resultaat returns. Without a check every name
        // passes, an empty one included.
        if (auto fout = valideer_(naam_.trimmed())) {
            foutmelding_ = *fout;
            emit foutmeldingChanged();
            return;
        }
    }
    // Set before closing, so that whatever reads Resultaat on closing finds the name.
    bevestigd_ = true;
    SluitMetAntwoord();
}

} // namespace vdv
