#pragma once

// Folders, file pickers and the user's language of the operating system. Paths are
// UTF-8 strings. The pickers block until the user has chosen and answer none when the
// user cancels. Opening files and URLs is not part of this contract.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vdv {

class IPlatformService {
public:
    virtual ~IPlatformService() = default;

    virtual std::string GetUserDataPath() = 0;      // database, settings, backups
    virtual std::string GetLokaleDataPath() = 0;    // machine-local, not synchronised
    virtual std::string GetUserDocumentsPath() = 0; // default place for exports
    virtual std::string GetDatabasePath() = 0;      // full path of the user database file
    virtual std::string GetBackupsPath() = 0;
    virtual bool IsPathOnCloudSync(std::string_view path) = 0;
    virtual std::string GetResourcesPath() = 0; // shipped read-only resources

    // `extensions` without the dot ("db", "json"); "*" among them lets the user choose any file.
    virtual std::optional<std::string> PickFile(std::string_view title, const std::vector<std::string>& extensions) = 0;
    virtual std::optional<std::string> PickFolder(std::string_view title) = 0;
    virtual std::optional<std::string> PickSaveFile(std::string_view title, std::string_view defaultName,
                                                    const std::vector<std::string>& extensions) = 0;

    // The preferred user-interface language code of the operating system ("nl", "en-GB").
    virtual std::string GetUserPreferredUiLanguage() = 0;

    // Where a restore keeps its safety copy; none when the platform has no such place.
    virtual std::optional<std::string> GetHerstelVangnetPath() { return std::nullopt; }
};

} // namespace vdv
