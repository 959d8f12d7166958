/*
 * Holds the title and the closed state that dialogs share.
 */
#include "desktop/dialogen/DialoogViewModel.h"

#include "desktop/kit/QtTekst.h"
#include "localization/LocalizationService.h"

namespace vdv {

DialoogViewModel::DialoogViewModel(QString titel, QObject* ouder) : QObject(ouder), titel_(std::move(titel)) {}

QString DialoogViewModel::NietGeopendMelding() const
{
    return QTekst(LocalizationService::Instance().Strings().FoutZieLogboek());
}

void DialoogViewModel::sluit()
{
    SluitMetAntwoord();
}

void DialoogViewModel::SluitMetAntwoord()
{
    if (gesloten_) return;
    // Set before the signal, so a slot that calls back finds the dialog closed and cannot raise it
    // again.
    gesloten_ = true;
    emit gesloten();
}

} // namespace vdv
