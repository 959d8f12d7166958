#include "desktop/shell/QtVertalingen.h"

#include "platform/log/SternwaldLog.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace vdv {

QtVertalingen::QtVertalingen()
{
    auto& taal = LocalizationService::Instance();
    abonnement_ = taal.AbonneerGewijzigd([this](std::string_view eigenschap) {
        if (eigenschap == "LanguageCode") Kies(LocalizationService::Instance().LanguageCode());
    });
    Kies(taal.LanguageCode());
}

QtVertalingen::~QtVertalingen()
{
    LocalizationService::Instance().ZegGewijzigdOp(abonnement_);
    for (auto& t : actief_) QCoreApplication::removeTranslator(t.get());
}

QString QtVertalingen::Map()
{
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

bool QtVertalingen::Kies(std::string_view code)
{
    for (auto& t : actief_) QCoreApplication::removeTranslator(t.get());
    actief_.clear();
    if (code != "nl" && code != "de" && code != "fr") return false;
    // "qt_<code>" names the files of Qt's modules (qtbase, qtdeclarative, …) and loads them.
    auto vertaling = std::make_unique<QTranslator>();
    const QString naam = QStringLiteral("qt_") + QString::fromUtf8(code.data(), static_cast<qsizetype>(code.size()));
    if (!vertaling->load(naam, Map())) {
        SternwaldLog::Warn("[Taal] Qt-vertaling niet gevonden: " + naam.toStdString() + " in " + Map().toStdString());
        return false;
    }
    QCoreApplication::installTranslator(vertaling.get());
    actief_.push_back(std::move(vertaling));
    return true;
}

} // namespace vdv
