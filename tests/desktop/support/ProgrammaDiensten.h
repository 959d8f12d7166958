#pragma once

// The program's own services, as it configures and initialises them at start, over the
// data folder under `home` (a temporary folder of the test) and the build's program folder,
// for its ephemeris files and its place database. Nothing is logged.

#include "core/interfaces/NullSternwaldLogger.h"
#include "desktop/shell/Program.h"
#include "platform/linux/LinuxPlatformService.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace vdv::testhulp {

inline DatabaseOpstartResultaat StartProgrammaDiensten(const std::filesystem::path& home)
{
    namespace fs = std::filesystem;
    LinuxPlatformService::Systeem systeem;
    systeem.Home = home.string();
    systeem.Omgeving = [](std::string_view) -> std::optional<std::string> { return std::nullopt; };
    systeem.ProgrammaMap = (fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "bin").string();
    std::shared_ptr<ISternwaldLogger> logger(&NullSternwaldLogger::Instance(), [](ISternwaldLogger*) {});
    auto opstart =
        Program::ConfigureServices(std::make_shared<LinuxPlatformService>("Vededuvezi", "Sternwald", systeem), logger);
    Program::Initialiseren(*opstart.Diensten, false);
    return opstart;
}

} // namespace vdv::testhulp
