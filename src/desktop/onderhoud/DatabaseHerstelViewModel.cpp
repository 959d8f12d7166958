#include "desktop/onderhoud/DatabaseHerstelViewModel.h"

#include "core/base/FoutBericht.h"
#include "desktop/diensten/BestandOpener.h"

namespace vdv {

DatabaseHerstelViewModel::DatabaseHerstelViewModel(DatabaseToestand toestand, std::string logPad, QObject* ouder)
    : QObject(ouder), toestand_(std::move(toestand)), logPad_(std::move(logPad))
{
    kop_ = QStringLiteral("Sternwald");
    if (toestand_.LaatsteFout) oorzaak_ = QString::fromStdString(FoutBericht(toestand_.LaatsteFout));
}

void DatabaseHerstelViewModel::logOpenen()
{
    BestandOpener::OpenBestand(logPad_);
}

void DatabaseHerstelViewModel::afsluiten()
{
    Kies(HerstelResultaat::Afsluiten);
}

void DatabaseHerstelViewModel::Kies(HerstelResultaat resultaat)
{
    if (resultaat_ != HerstelResultaat::Geen) return;
    resultaat_ = resultaat;
    emit klaar();
}

} // namespace vdv
