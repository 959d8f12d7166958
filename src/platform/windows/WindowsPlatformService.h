#pragma once

// The platform service of Windows, with every operating-system answer injected so its
// rules run and are tested on any host:
//   user data      roaming application data + application folder name
//   local data     local application data + application folder name
//   data folder    documents + data folder name; when the documents folder is on
//                  OneDrive: profile + "Documents" + data folder name
//   database       data folder + "vededuvezi.db"; backups: data folder + "backups"
//   resources      folder of the program file (else of the main module, else the base
//                  folder) + "resources"
//   language       from the user's default locale name ("nl-NL" -> "nl")
// Every folder it returns is created when missing; nothing is cached.

#include "platform/paden/GeenKiezers.h"
#include "platform/paden/PadRegels.h"
#include "platform/windows/WindowsMapSoort.h"

#include <functional>
#include <optional>
#include <string>

namespace vdv {

class WindowsPlatformService final : public GeenKiezers {
public:
    using MapBron = std::function<std::string(WindowsMapSoort)>;
    // Fills the locale name (without its terminating zero) and returns the count that
    // GetUserDefaultLocaleName reports (with it); may throw.
    using LocaleBron = std::function<int(std::string& naam)>;

    struct Systeem {
        PadRegels::Omgeving Omgeving;
        std::function<std::optional<std::string>()> ProgrammaPad;
        std::function<std::optional<std::string>()> HoofdModule;
        std::string BasisMap;
        LocaleBron Locale;
    };

    // A missing folder source is an ArgumentNullFout "mapBron"; a blank name an
    // ArgumentFout "appNaam" or "dataNaam".
    WindowsPlatformService(MapBron mapBron, std::string appNaam, std::string dataNaam, Systeem systeem = {});

    std::string GetUserDataPath() override;
    std::string GetLokaleDataPath() override;
    std::string GetUserDocumentsPath() override;
    std::string GetDatabasePath() override;
    std::string GetBackupsPath() override;
    bool IsPathOnCloudSync(std::string_view path) override;
    std::string GetResourcesPath() override;
    std::string GetUserPreferredUiLanguage() override;

private:
    MapBron mapBron_;
    std::string appNaam_;
    std::string dataNaam_;
    Systeem systeem_;
};

} // namespace vdv
