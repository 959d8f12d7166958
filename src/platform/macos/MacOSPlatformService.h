#pragma once

// The platform service of macOS outside the App Sandbox, with the operating system's
// answers injected:
//   user data, local data  home/Library/Application Support/<application folder name>
//   data folder            home/Documents/<data folder name>; when home/Documents lies in
//                          or links into iCloud Drive or a cloud-storage folder:
//                          home/Library/Application Support/<data folder name>
//   database, backups      data folder + "vededuvezi.db", + "backups"
//   resources              the bundle rule of ResourcesMapVanaf
//   language               the first preferred language, else LC_ALL/LC_MESSAGES/LANG
// Every folder it returns is created when missing; nothing is cached.

#include "platform/paden/GeenKiezers.h"
#include "platform/paden/PadRegels.h"

#include <functional>
#include <optional>
#include <string>

namespace vdv {

class MacOSPlatformService final : public GeenKiezers {
public:
    using HomeBron = std::function<std::string()>;

    struct Systeem {
        std::function<std::optional<std::string>()> Voorkeurstaal; // may throw
        PadRegels::Omgeving Omgeving;
        std::string BasisMap; // the folder of the program
    };

    // A missing home source is an ArgumentNullFout "homeBron"; a blank name an
    // ArgumentFout "appNaam" or "dataNaam".
    MacOSPlatformService(HomeBron homeBron, std::string appNaam, std::string dataNaam, Systeem systeem = {});

    std::string GetUserDataPath() override;
    std::string GetLokaleDataPath() override;
    std::string GetUserDocumentsPath() override;
    std::string GetDatabasePath() override;
    std::string GetBackupsPath() override;
    bool IsPathOnCloudSync(std::string_view path) override;
    std::string GetResourcesPath() override;
    std::string GetUserPreferredUiLanguage() override;

    // The resources folder of a program whose own folder is `basisMap`:
    //   p = basisMap/../Resources (an application bundle's Resources folder);
    //   p not a folder            -> basisMap/resources, not made absolute;
    //   p/resources is a folder   -> its full path;
    //   else                      -> the full path of p.
    static std::string ResourcesMapVanaf(const std::string& basisMap);

private:
    HomeBron homeBron_;
    std::string appNaam_;
    std::string dataNaam_;
    Systeem systeem_;
};

} // namespace vdv
