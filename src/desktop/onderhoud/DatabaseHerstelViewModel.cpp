#include "desktop/onderhoud/DatabaseHerstelViewModel.h"

#include "core/base/FoutBericht.h"
#include "desktop/diensten/BestandOpener.h"
#include "desktop/kit/QtTekst.h"

namespace vdv {

DatabaseHerstelViewModel::DatabaseHerstelViewModel(DatabaseToestand toestand, std::string logPad, QObject* ouder)
    : LocalizedViewModel(ouder), toestand_(std::move(toestand)), logPad_(std::move(logPad))
{
    if (toestand_.LaatsteFout) oorzaak_ = QTekst(FoutBericht(toestand_.LaatsteFout));
    OnLanguageChanged();
}

void DatabaseHerstelViewModel::OnLanguageChanged()
{
    const IAppStrings& t = Teksten();
    switch (toestand_.Status) {
    case DatabaseStatus::NietGevonden:
        kop_ = QTekst(t.HerstelKopNietGevonden());
        uitleg_ = QTekst(t.HerstelUitlegNietGevonden());
        break;
    case DatabaseStatus::Corrupt:
        kop_ = QTekst(t.HerstelKopBeschadigd());
        uitleg_ = QTekst(t.HerstelUitlegBeschadigd());
        break;
    case DatabaseStatus::Vergrendeld:
        kop_ = QTekst(t.HerstelKopVergrendeld());
        uitleg_ = QTekst(t.HerstelUitlegVergrendeld());
        break;
    case DatabaseStatus::GeenToegang:
        kop_ = QTekst(t.HerstelKopGeenToegang());
        uitleg_ = QTekst(t.HerstelUitlegGeenToegang());
        break;
    default:
        kop_ = QTekst(t.HerstelKopStandaard());
        uitleg_.clear();
        break;
    }
    logOpenenTekst_ = QTekst(t.HerstelKnopLogOpenen());
    afsluitenTekst_ = QTekst(t.HerstelKnopAfsluiten());
    emit tekstenChanged();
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
