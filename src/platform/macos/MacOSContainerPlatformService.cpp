#include "platform/macos/MacOSContainerPlatformService.h"

#include "core/base/Fouten.h"
#include "platform/paden/TaalRegels.h"

namespace vdv {

MacOSContainerPlatformService::MacOSContainerPlatformService(std::string basisMap, std::string appNaam, Systeem systeem)
    : basisMap_(std::move(basisMap)), appNaam_(std::move(appNaam)), systeem_(std::move(systeem))
{
    if (PadRegels::IsLeeg(basisMap_)) throw ArgumentFout("Leeg pad.", "basisMap");
    if (PadRegels::IsLeeg(appNaam_)) throw ArgumentFout("Leeg pad.", "appNaam");
}

MacOSContainerPlatformService MacOSContainerPlatformService::Maak(const std::string& home, const std::string& appNaam,
                                                                  Systeem systeem)
{
    return MacOSContainerPlatformService(
        PadRegels::Voeg(PadRegels::Voeg(PadRegels::Voeg(home, "Library"), "Application Support"), appNaam), appNaam,
        std::move(systeem));
}

std::string MacOSContainerPlatformService::GetUserDataPath()
{
    return PadRegels::Gemaakt(basisMap_);
}

std::string MacOSContainerPlatformService::GetLokaleDataPath()
{
    return PadRegels::Gemaakt(basisMap_);
}

std::string MacOSContainerPlatformService::GetUserDocumentsPath()
{
    return PadRegels::Gemaakt(basisMap_);
}

std::string MacOSContainerPlatformService::GetDatabasePath()
{
    return PadRegels::Voeg(PadRegels::Gemaakt(basisMap_), "vededuvezi.db");
}

std::string MacOSContainerPlatformService::GetBackupsPath()
{
    return PadRegels::Gemaakt(PadRegels::Voeg(basisMap_, "backups"));
}

bool MacOSContainerPlatformService::IsPathOnCloudSync(std::string_view path)
{
    if (!systeem_.ProcesHome) return false;
    return PadRegels::IsInCloudMap(path, systeem_.ProcesHome());
}

std::string MacOSContainerPlatformService::GetResourcesPath()
{
    return MacOSPlatformService::ResourcesMapVanaf(systeem_.BasisMap);
}

std::string MacOSContainerPlatformService::GetUserPreferredUiLanguage()
{
    return TaalRegels::MacOS(systeem_.Voorkeurstaal, systeem_.Omgeving);
}

} // namespace vdv
