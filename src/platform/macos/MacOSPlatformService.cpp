#include "platform/macos/MacOSPlatformService.h"

#include "core/base/Fouten.h"
#include "platform/paden/TaalRegels.h"

#include <filesystem>

namespace vdv {

namespace fs = std::filesystem;

MacOSPlatformService::MacOSPlatformService(HomeBron homeBron, std::string appNaam, std::string dataNaam,
                                           Systeem systeem)
    : homeBron_(std::move(homeBron)), appNaam_(std::move(appNaam)), dataNaam_(std::move(dataNaam)),
      systeem_(std::move(systeem))
{
    if (!homeBron_) throw ArgumentNullFout("homeBron");
    if (PadRegels::IsLeeg(appNaam_)) throw ArgumentFout("Leeg pad.", "appNaam");
    if (PadRegels::IsLeeg(dataNaam_)) throw ArgumentFout("Leeg pad.", "dataNaam");
}

std::string MacOSPlatformService::GetUserDataPath()
{
    return PadRegels::Gemaakt(
        PadRegels::Voeg(PadRegels::Voeg(PadRegels::Voeg(homeBron_(), "Library"), "Application Support"), appNaam_));
}

std::string MacOSPlatformService::GetLokaleDataPath()
{
    return GetUserDataPath();
}

std::string MacOSPlatformService::GetUserDocumentsPath()
{
    const auto home = homeBron_();
    const auto documenten = PadRegels::Voeg(home, "Documents");
    if (IsPathOnCloudSync(documenten)) {
        return PadRegels::Gemaakt(
            PadRegels::Voeg(PadRegels::Voeg(PadRegels::Voeg(home, "Library"), "Application Support"), dataNaam_));
    }
    return PadRegels::Gemaakt(PadRegels::Voeg(documenten, dataNaam_));
}

std::string MacOSPlatformService::GetDatabasePath()
{
    return PadRegels::Voeg(GetUserDocumentsPath(), "vededuvezi.db");
}

std::string MacOSPlatformService::GetBackupsPath()
{
    return PadRegels::Gemaakt(PadRegels::Voeg(GetUserDocumentsPath(), "backups"));
}

bool MacOSPlatformService::IsPathOnCloudSync(std::string_view path)
{
    return PadRegels::IsInCloudMap(path, homeBron_());
}

std::string MacOSPlatformService::GetResourcesPath()
{
    return ResourcesMapVanaf(systeem_.BasisMap);
}

std::string MacOSPlatformService::GetUserPreferredUiLanguage()
{
    return TaalRegels::MacOS(systeem_.Voorkeurstaal, systeem_.Omgeving);
}

std::string MacOSPlatformService::ResourcesMapVanaf(const std::string& basisMap)
{
    const auto p = PadRegels::Voeg(PadRegels::Voeg(basisMap, ".."), "Resources");
    std::error_code ec;
    if (!fs::is_directory(p, ec)) return PadRegels::Voeg(basisMap, "resources");
    const auto binnen = PadRegels::Voeg(p, "resources");
    const auto vol = [](const std::string& x) { return fs::absolute(x).lexically_normal().string(); };
    if (fs::is_directory(binnen, ec)) return vol(binnen);
    return vol(p);
}

} // namespace vdv
