#include "desktop/shell/QtVertalingen.h"

#include "platform/log/SternwaldLog.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace vdv {

namespace {

QString Tekst(std::string_view t)
{
    return QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size()));
}

// The labels of Qt's own file dialog that Qt's translation files lack, from the catalogue in
// the current language.
class BestandsDialoogLabels final : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* bron, const char* /*onderscheid*/ = nullptr,
                      int /*n*/ = -1) const override
    {
        if (qstrcmp(context, "FileDialog") != 0) return {};
        const auto& s = LocalizationService::Instance().Strings();
        if (qstrcmp(bron, "File name") == 0) return Tekst(s.BestandsDialoogBestandsnaam());
        if (qstrcmp(bron, "Filter") == 0) return Tekst(s.BestandsDialoogFilter());
        return {};
    }
};

} // namespace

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
    // Installing it again tells the windows that the texts changed, in English too.
    actief_.push_back(std::make_unique<BestandsDialoogLabels>());
    QCoreApplication::installTranslator(actief_.back().get());
    if (code != "nl" && code != "de" && code != "fr") return false;
    // "qt_<code>" names the files of Qt's modules (qtbase, qtdeclarative, …) and loads them.
    auto vertaling = std::make_unique<QTranslator>();
    const QString naam = QStringLiteral("qt_") + Tekst(code);
    if (!vertaling->load(naam, Map())) {
        SternwaldLog::Warn("[Taal] Qt-vertaling niet gevonden: " + naam.toStdString() + " in " + Map().toStdString());
        return false;
    }
    QCoreApplication::installTranslator(vertaling.get());
    actief_.push_back(std::move(vertaling));
    return true;
}

} // namespace vdv
