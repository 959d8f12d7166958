#include "desktop/dialogen/DialoogViewModel.h"

namespace vdv {

DialoogViewModel::DialoogViewModel(QString titel, QObject* ouder) : QObject(ouder), titel_(std::move(titel)) {}

void DialoogViewModel::sluit()
{
    SluitMetAntwoord();
}

void DialoogViewModel::SluitMetAntwoord()
{
    if (gesloten_) return;
    gesloten_ = true;
    emit gesloten();
}

} // namespace vdv
