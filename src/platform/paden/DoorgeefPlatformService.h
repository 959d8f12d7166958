#pragma once

// A platform service that passes every call on to another one; services that change a
// few answers (another database path, another backup folder) derive from it and
// override just those.

#include "core/base/Fouten.h"
#include "core/interfaces/IPlatformService.h"

#include <memory>
#include <string>

namespace vdv {

class DoorgeefPlatformService : public IPlatformService {
public:
    // A missing `binnen` is an ArgumentNullFout "binnen".
    explicit DoorgeefPlatformService(std::shared_ptr<IPlatformService> binnen) : binnen_(std::move(binnen))
    {
        if (!binnen_) throw ArgumentNullFout("binnen");
    }

    std::string GetUserDataPath() override { return binnen_->GetUserDataPath(); }
    std::string GetLokaleDataPath() override { return binnen_->GetLokaleDataPath(); }
    std::string GetUserDocumentsPath() override { return binnen_->GetUserDocumentsPath(); }
    std::string GetDatabasePath() override { return binnen_->GetDatabasePath(); }
    std::string GetBackupsPath() override { return binnen_->GetBackupsPath(); }
    bool IsPathOnCloudSync(std::string_view path) override { return binnen_->IsPathOnCloudSync(path); }
    std::string GetResourcesPath() override { return binnen_->GetResourcesPath(); }
    std::optional<std::string> PickFile(std::string_view title, const std::vector<std::string>& extensions) override
    {
        return binnen_->PickFile(title, extensions);
    }
    std::optional<std::string> PickFolder(std::string_view title) override { return binnen_->PickFolder(title); }
    std::optional<std::string> PickSaveFile(std::string_view title, std::string_view defaultName,
                                            const std::vector<std::string>& extensions) override
    {
        return binnen_->PickSaveFile(title, defaultName, extensions);
    }
    std::string GetUserPreferredUiLanguage() override { return binnen_->GetUserPreferredUiLanguage(); }
    std::optional<std::string> GetHerstelVangnetPath() override { return binnen_->GetHerstelVangnetPath(); }

protected:
    IPlatformService& Binnen() const { return *binnen_; }

private:
    std::shared_ptr<IPlatformService> binnen_;
};

} // namespace vdv
