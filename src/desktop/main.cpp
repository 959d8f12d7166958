#include "core/interfaces/NullSternwaldLogger.h"
#include "desktop/controls/WielOmgeving.h"
#include "desktop/localization/StringsObject.h"
#include "desktop/shell/Opstart.h"
#include "desktop/shell/QmlStart.h"
#include "localization/LocalizationService.h"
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

// The wheel's tooltips in the current language (point and sign names and the position
// text keep their Dutch forms until the astrological name tables exist).
std::shared_ptr<const vdv::WielTeksten> WielTekstenVanDeTaal()
{
    auto wiel = vdv::WielTeksten::Nederlands();
    const auto nederlands = vdv::WielTeksten::Nederlands();
    wiel.PlaneetTooltip = [nederlands](const std::string& naam, const std::string& positie, const std::string& retro,
                                       const std::string& snelheid) {
        std::string tekst =
            vdv::LocalizationService::Instance().Strings().TooltipWielPunt(naam, positie, retro, snelheid);
        return tekst.empty() ? nederlands.PlaneetTooltip(naam, positie, retro, snelheid) : tekst;
    };
    wiel.OphiuchusNaam = [] {
        return std::string(vdv::LocalizationService::Instance().Strings().TekenSlangendrager());
    };
    wiel.AntiscionWoord = [] {
        return std::string(vdv::LocalizationService::Instance().Strings().TooltipAntisciaSpiegelpunt());
    };
    wiel.ContraAntiscionWoord = [] {
        return std::string(vdv::LocalizationService::Instance().Strings().TooltipContraAntisciaSpiegelpunt());
    };
    return std::make_shared<const vdv::WielTeksten>(std::move(wiel));
}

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

    // What every wheel of the windows is drawn and explained with; layouts pass it on as
    // `omgeving: wielOmgeving`.
    auto wiel = std::make_shared<vdv::WielContext>();
    wiel->Lettertypen = vdv::GlyphLettertypen::LaadIngebedde(*logger);
    wiel->Logger = logger;
    wiel->Teksten = WielTekstenVanDeTaal();
    wiel->Getallen = &vdv::Cultuur::Huidig();
    auto* wielOmgeving = new vdv::WielOmgeving(std::move(wiel), &app);

    QQmlApplicationEngine engine;
    engine.rootContext()->setContextProperty(QStringLiteral("wielOmgeving"), wielOmgeving);
    if (vdv::LaadHoofdvenster(engine) == nullptr) return 1;
    return QGuiApplication::exec();
}
