#pragma once

// The platform service of macOS inside the App Sandbox: user data, local data and the
// data folder are one base folder, home/Library/Application Support/<application name>
// of the sandbox container. The cloud test uses the home folder the operating system
// reports to the sandboxed process; resources and language follow the macOS rules.

#include "platform/macos/MacOSPlatformService.h"
#include "platform/paden/GeenKiezers.h"

#include <functional>
#include <string>

namespace vdv {

class MacOSContainerPlatformService final : public GeenKiezers {
public:
    struct Systeem {
        std::function<std::string()> ProcesHome; // the user profile folder of the process
        std::function<std::optional<std::string>()> Voorkeurstaal;
        PadRegels::Omgeving Omgeving;
        std::string BasisMap;
    };

    // A blank base folder is an ArgumentFout "basisMap", a blank name one for "appNaam".
    MacOSContainerPlatformService(std::string basisMap, std::string appNaam, Systeem systeem = {});

    // The service whose base folder is home/Library/Application Support/<appNaam>.
    static MacOSContainerPlatformService Maak(const std::string& home, const std::string& appNaam,
                                              Systeem systeem = {});

    std::string GetUserDataPath() override;
    std::string GetLokaleDataPath() override;
    std::string GetUserDocumentsPath() override;
    std::string GetDatabasePath() override;
    std::string GetBackupsPath() override;
    bool IsPathOnCloudSync(std::string_view path) override;
    std::string GetResourcesPath() override;
    std::string GetUserPreferredUiLanguage() override;

    const std::string& BasisMap() const noexcept { return basisMap_; }

private:
    std::string basisMap_;
    std::string appNaam_;
    Systeem systeem_;
};

} // namespace vdv
