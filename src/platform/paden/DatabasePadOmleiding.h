#pragma once

// A platform service that answers another database path and passes everything else on
// unchanged: the start-up wraps the platform service in it when this run must work on
// the database at the old place (its relocation could not be made).

#include "core/base/Fouten.h"
#include "core/interfaces/IPlatformService.h"

#include <memory>
#include <string>

namespace vdv {

class DatabasePadOmleiding final : public IPlatformService {
public:
    DatabasePadOmleiding(std::shared_ptr<IPlatformService> binnen, std::string databasePad)
        : binnen_(std::move(binnen)), databasePad_(std::move(databasePad))
    {
        if (!binnen_) throw ArgumentNullFout("binnen");
        if (databasePad_.empty()) throw ArgumentFout("Leeg pad.", "databasePad");
    }

    std::string GetDatabasePath() override { return databasePad_; }

    std::string GetUserDataPath() override { return binnen_->GetUserDataPath(); }
    std::string GetLokaleDataPath() override { return binnen_->GetLokaleDataPath(); }
    std::string GetUserDocumentsPath() override { return binnen_->GetUserDocumentsPath(); }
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

private:
    std::shared_ptr<IPlatformService> binnen_;
    std::string databasePad_;
};

} // namespace vdv
