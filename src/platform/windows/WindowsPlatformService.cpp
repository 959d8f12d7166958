/*
 * Composes the program's folders and files on Windows from injected answers about special folders,
 * environment, program location and locale. The database and backup paths both build on
 * GetUserDocumentsPath, so its detour around OneDrive moves all three together.
 */
#include "platform/windows/WindowsPlatformService.h"

#include "core/base/Fouten.h"
#include "platform/paden/TaalRegels.h"

#include <exception>
#include <filesystem>

namespace vdv {

namespace fs = std::filesystem;

WindowsPlatformService::WindowsPlatformService(MapBron mapBron, std::string appNaam, std::string dataNaam,
                                               Systeem systeem)
    : mapBron_(std::move(mapBron)), appNaam_(std::move(appNaam)), dataNaam_(std::move(dataNaam)),
      systeem_(std::move(systeem))
{
    // Calling an empty std::function would otherwise throw bad_function_call at the first path
    // request, far from the cause.
    if (!mapBron_) throw ArgumentNullFout("mapBron");
    if (PadRegels::IsLeeg(appNaam_)) throw ArgumentFout("Leeg pad.", "appNaam");
    if (PadRegels::IsLeeg(dataNaam_)) throw ArgumentFout("Leeg pad.", "dataNaam");
}

std::string WindowsPlatformService::GetUserDataPath()
{
    return PadRegels::Gemaakt(PadRegels::Voeg(mapBron_(WindowsMapSoort::RoamingAppData), appNaam_));
}

std::string WindowsPlatformService::GetLokaleDataPath()
{
    return PadRegels::Gemaakt(PadRegels::Voeg(mapBron_(WindowsMapSoort::LokaleAppData), appNaam_));
}

std::string WindowsPlatformService::GetUserDocumentsPath()
{
    const auto documenten = mapBron_(WindowsMapSoort::Documenten);
    // The test looks at the bare documents folder, before the data name is added.
    if (IsPathOnCloudSync(documenten)) {
        return PadRegels::Gemaakt(
            PadRegels::Voeg(PadRegels::Voeg(mapBron_(WindowsMapSoort::Profiel), "Documents"), dataNaam_));
    }
    return PadRegels::Gemaakt(PadRegels::Voeg(documenten, dataNaam_));
}

std::string WindowsPlatformService::GetDatabasePath()
{
    // The folder goes through Gemaakt, but the file name is merely appended, so no database file
    // is created here.
    return PadRegels::Voeg(GetUserDocumentsPath(), "vededuvezi.db");
}

std::string WindowsPlatformService::GetBackupsPath()
{
    return PadRegels::Gemaakt(PadRegels::Voeg(GetUserDocumentsPath(), "backups"));
}

bool WindowsPlatformService::IsPathOnCloudSync(std::string_view path)
{
    return PadRegels::IsOpOneDrive(path, systeem_.Omgeving);
}

std::string WindowsPlatformService::GetResourcesPath()
{
    // An unset source counts as no answer, so a default Systeem falls through to BasisMap. An
    // empty answer from ProgrammaPad also passes the question on to HoofdModule.
    std::optional<std::string> programma = systeem_.ProgrammaPad ? systeem_.ProgrammaPad() : std::nullopt;
    if (!programma || programma->empty()) programma = systeem_.HoofdModule ? systeem_.HoofdModule() : std::nullopt;
    std::string map = systeem_.BasisMap;
    if (programma && !programma->empty()) {
        const auto ouder = fs::path(*programma).parent_path();
        // A bare name such as "app.exe" has no parent folder, and BasisMap then stays in force.
        if (!ouder.empty()) map = ouder.string();
    }
    return PadRegels::Voeg(map, "resources");
}

std::string WindowsPlatformService::GetUserPreferredUiLanguage()
{
    if (!systeem_.Locale) return {};
    try {
        std::string naam;
        const int aantal = systeem_.Locale(naam);
        return TaalRegels::UitWindowsLocale(aantal, naam);
    } catch (const std::exception&) {
        return {};
    }
}

} // namespace vdv
