#include "core/interfaces/NullSternwaldLogger.h"
#include "desktop/controls/WielOmgeving.h"
#include "desktop/localization/StringsObject.h"
#include "desktop/localization/WielOmgevingPerTaal.h"
#include "desktop/shell/Opstart.h"
#include "desktop/shell/QmlStart.h"
#include "localization/LocalizationService.h"
#include "localization/astro/AstroTeksten.h"
#include "platform/linux/LinuxPlatformService.h"
#include "rendering/GlyphLettertypen.h"
#include "services/settings/AppSettingsService.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickStyle>
#include <QtQml/QQmlExtensionPlugin>
#include <iostream>
#include <memory>
#include <string>

Q_IMPORT_QML_PLUGIN(VededuveziPlugin)

namespace {

// The stored choice, else the system's language when it is one of ours, else English.
void KiesStartTaal(const vdv::OpstartResultaat& opstart)
{
    std::string opgeslagen;
    if (opstart.Diensten && opstart.Diensten->IsGeregistreerd<vdv::AppSettingsService>()) {
        opgeslagen = opstart.Diensten->Geef<vdv::AppSettingsService>()->Huidig()->TaalCode.value_or("");
    }
    vdv::LocalizationService::Instance().SetLanguage(
        vdv::LocalizationService::KiesStartTaal(opgeslagen, opstart.Platform->GetUserPreferredUiLanguage()));
}

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Vededuvezi"));
    QGuiApplication::setOrganizationName(QStringLiteral("Vededuvezi"));
    QQuickStyle::setStyle(QStringLiteral("Fusion"));

    // The file logger comes with the desktop services; until then nothing is logged.
    std::shared_ptr<vdv::ISternwaldLogger> logger(&vdv::NullSternwaldLogger::Instance(), [](vdv::ISternwaldLogger*) {});
    const auto opstart = vdv::Opstart::Start(std::make_shared<vdv::LinuxPlatformService>("Vededuvezi"), logger);
    if (opstart.Database.Status != vdv::DatabaseStatus::Ok) {
        std::cerr << "Vededuvezi: de gebruikersdatabase is niet bruikbaar: " << opstart.Platform->GetDatabasePath()
                  << '\n';
    }

    KiesStartTaal(opstart);
    vdv::StringsObject::RegistreerVoorQml();

    // What every wheel of the windows is drawn and explained with, in the current language;
    // layouts pass it on as `omgeving: wielOmgeving`, which a language switch replaces.
    auto wiel = std::make_shared<vdv::WielContext>();
    wiel->Lettertypen = vdv::GlyphLettertypen::LaadIngebedde(*logger);
    wiel->Logger = logger;
    // Tables show the program font's own glyphs only when the wheel has that font too.
    vdv::AstroTeksten::ZetEigenLettertypeGeladen(wiel->Lettertypen->SternwaldAstroTypeface() != nullptr);
    auto* wielOmgeving = new vdv::WielOmgevingPerTaal(std::move(wiel), &app);

    QQmlApplicationEngine engine;
    engine.rootContext()->setContextProperty(QStringLiteral("wielOmgeving"), wielOmgeving->Huidig());
    QObject::connect(wielOmgeving, &vdv::WielOmgevingPerTaal::gewijzigd, &engine, [&engine](vdv::WielOmgeving* huidig) {
        engine.rootContext()->setContextProperty(QStringLiteral("wielOmgeving"), huidig);
    });
    if (vdv::LaadHoofdvenster(engine) == nullptr) return 1;
    return QGuiApplication::exec();
}
