#include "core/interfaces/NullSternwaldLogger.h"
#include "desktop/controls/ChartWheelControl.h"
#include "desktop/shell/Opstart.h"
#include "desktop/shell/QmlStart.h"
#include "localization/AppStrings.h"
#include "platform/linux/LinuxPlatformService.h"
#include "rendering/GlyphLettertypen.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QtQml/QQmlExtensionPlugin>
#include <iostream>
#include <memory>

Q_IMPORT_QML_PLUGIN(VededuveziPlugin)

namespace {

// The wheel's tooltips in the user's language (point and sign names and the position
// text keep their Dutch forms until the astrological name tables exist).
void ZetWielTeksten(const vdv::IAppStrings& teksten)
{
    auto& wiel = vdv::ChartWheelControl::Teksten();
    wiel.PlaneetTooltip = [&teksten](const std::string& naam, const std::string& positie, const std::string& retro,
                                     const std::string& snelheid) {
        return teksten.PlaneetTooltip(naam, positie, retro, snelheid);
    };
    wiel.OphiuchusNaam = [&teksten] { return std::string(teksten.Slangendrager()); };
    wiel.AntiscionWoord = [&teksten] { return std::string(teksten.Antiscion()); };
    wiel.ContraAntiscionWoord = [&teksten] { return std::string(teksten.ContraAntiscion()); };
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

    vdv::GlyphLettertypen::LaadIngebedde(*logger);
    ZetWielTeksten(vdv::AppStrings::VoorTaal(opstart.Platform->GetUserPreferredUiLanguage()));

    QQmlApplicationEngine engine;
    if (vdv::LaadHoofdvenster(engine) == nullptr) return 1;
    return QGuiApplication::exec();
}
