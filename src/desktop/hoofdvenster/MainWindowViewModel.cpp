#include "desktop/hoofdvenster/MainWindowViewModel.h"

#include "desktop/kit/QtTekst.h"

namespace vdv {

MainWindowViewModel::MainWindowViewModel(QObject* ouder)
    : LocalizedViewModel(ouder), statusTekst_(QTekst(Teksten().StatusGereed()))
{
}

void MainWindowViewModel::Initialiseer(std::function<void(std::exception_ptr)> klaar)
{
    if (klaar) klaar(nullptr);
}

void MainWindowViewModel::ZetStatus(QString tekst)
{
    statusRust_ = false;
    if (tekst == statusTekst_) return;
    statusTekst_ = std::move(tekst);
    emit statusTekstChanged();
}

void MainWindowViewModel::OnLanguageChanged()
{
    if (!statusRust_) return;
    statusTekst_ = QTekst(Teksten().StatusGereed());
    emit statusTekstChanged();
}

} // namespace vdv
