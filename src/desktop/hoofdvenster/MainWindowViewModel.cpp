#include "desktop/hoofdvenster/MainWindowViewModel.h"

namespace vdv {

MainWindowViewModel::MainWindowViewModel(QObject* ouder) : QObject(ouder) {}

void MainWindowViewModel::Initialiseer(std::function<void(std::exception_ptr)> klaar)
{
    if (klaar) klaar(nullptr);
}

void MainWindowViewModel::Dispose()
{
    disposed_ = true;
}

void MainWindowViewModel::ZetStatus(QString tekst)
{
    if (tekst == statusTekst_) return;
    statusTekst_ = std::move(tekst);
    emit statusTekstChanged();
}

} // namespace vdv
