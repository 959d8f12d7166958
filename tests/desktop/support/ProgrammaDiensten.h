#pragma once

// The program's own services, as it configures and initialises them at start, over the
// data folder under `home` (a temporary folder of the test) and the build's program folder,
// for its ephemeris files and its place database. Nothing is logged.
//
// Or only the services the program's screens compute and draw with, over stores of the
// caller's (the fakes of HoofdvensterOmgeving, or none): what the look-at programs and the
// desktop benchmarks take, from the same functions the program registers them with.

#include "composition/SternwaldKernRegistratie.h"
#include "core/interfaces/NullSternwaldLogger.h"
#include "desktop/localization/WielOmgevingPerTaal.h"
#include "desktop/shell/Program.h"
#include "desktop/support/GescriptePrintDialoog.h"
#include "infrastructure/places/GeoServiceRegistratie.h"
#include "platform/linux/LinuxPlatformService.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace vdv::testhulp {

// The program folder the build puts beside the look-at programs and the benchmarks
// (build/<preset>/bin): its resources hold the ephemeris files and the place database.
inline std::filesystem::path ProgrammaMap()
{
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "bin";
}

// The calculation services of the program (SternwaldKernRegistratie::AddRekendiensten) over
// the build's resources folder, the place search over the places database the build puts
// there (as the program registers it; none there: a service without places, as the program
// has then), and its screen services (Program::RegistreerSchermDiensten: the wheel context of
// each language) with a scripted print dialog in place of the system's. Services registered
// afterwards replace these, and a place search `c` already has stays. Without a logger in
// `c` they log nowhere.
inline ServiceContainer& VoegProgrammaDienstenToe(ServiceContainer& c)
{
    std::shared_ptr<ISternwaldLogger> geen(&NullSternwaldLogger::Instance(), [](ISternwaldLogger*) {});
    if (!c.IsGeregistreerd<ISternwaldLogger>()) c.RegistreerInstantie<ISternwaldLogger>(geen);
    const auto resources = ProgrammaMap() / "resources";
    SternwaldKernRegistratie::AddRekendiensten(c, resources.string());
    if (!c.IsGeregistreerd<IGeoService>())
        c.RegistreerInstantie<IGeoService>(
            GeoServiceRegistratie::Maak(resources, GeoServiceRegistratie::VerwachteSha256(), geen));
    Program::RegistreerSchermDiensten(c, geen, false, std::make_shared<GescriptePrintDialoog>());
    return c;
}

inline DatabaseOpstartResultaat StartProgrammaDiensten(const std::filesystem::path& home)
{
    namespace fs = std::filesystem;
    LinuxPlatformService::Systeem systeem;
    systeem.Home = home.string();
    systeem.Omgeving = [](std::string_view) -> std::optional<std::string> { return std::nullopt; };
    systeem.ProgrammaMap = ProgrammaMap().string();
    std::shared_ptr<ISternwaldLogger> logger(&NullSternwaldLogger::Instance(), [](ISternwaldLogger*) {});
    auto opstart =
        Program::ConfigureServices(std::make_shared<LinuxPlatformService>("Vededuvezi", "Sternwald", systeem), logger);
    Program::Initialiseren(*opstart.Diensten, false);
    return opstart;
}

} // namespace vdv::testhulp
