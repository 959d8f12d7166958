/*
 * Holds one line of input and lets OK close the dialog only when it has something other than white
 * space. Bevestigd() tells a confirmed close from a cancelled one.
 */
#include "desktop/dialogen/TextInvoerDialogViewModel.h"

#include "desktop/kit/LocalizedViewModel.h"
#include "desktop/kit/QtTekst.h"
#include "desktop/kit/VensterTitel.h"

namespace vdv {

TextInvoerDialogViewModel::TextInvoerDialogViewModel(QString vraag, QString beginTekst, QObject* ouder)
    : DialoogViewModel(VensterTitel(), ouder), vraag_(std::move(vraag)), invoer_(std::move(beginTekst)),
      okTekst_(QTekst(LocalizedViewModel::Teksten().Ok())),
      annuleerTekst_(QTekst(LocalizedViewModel::Teksten().Annuleer()))
{
}

void TextInvoerDialogViewModel::setInvoer(const QString& invoer)
{
    // As long as the field lets a user type (MaxTekens), whatever reaches it.
    const QString begrensd = invoer.left(MaxTekens);
    if (begrensd == invoer_) return;
    invoer_ = begrensd;
    emit invoerChanged();
}

void TextInvoerDialogViewModel::ok()
{
    // Only the test trims here; invoer_ keeps its spaces. " a " passes, and Invoer() then gives
    // "a".
    if (IsGesloten() || invoer_.trimmed().isEmpty()) return;
    bevestigd_ = true;
    SluitMetAntwoord();
}

} // namespace vdv
