#pragma once

// A platform service whose folders all lie under one test folder:
//   <root>/gebruiker        user data (settings, the old database place)
//   <root>/lokaal           local data
//   <root>/documenten       the data folder: vededuvezi.db and backups/
//   <root>/resources        resources
// The database path and the safety folder of a restore can be set by the test.

#include "core/interfaces/IPlatformService.h"

#include <filesystem>
#include <mutex>
#include <optional>
#include <string>

namespace vdv::test {

class TestPlatform final : public IPlatformService {
public:
    explicit TestPlatform(std::filesystem::path root) : root_(std::move(root))
    {
        std::filesystem::create_directories(root_ / "documenten");
        databasePad_ = (root_ / "documenten" / "vededuvezi.db").string();
    }

    std::string GetUserDataPath() override { return Map("gebruiker"); }
    std::string GetLokaleDataPath() override { return Map("lokaal"); }
    std::string GetUserDocumentsPath() override { return Map("documenten"); }
    std::string GetDatabasePath() override
    {
        std::lock_guard slot(slot_);
        return databasePad_;
    }
    std::string GetBackupsPath() override
    {
        const auto p = root_ / "documenten" / "backups";
        std::filesystem::create_directories(p);
        return p.string();
    }
    bool IsPathOnCloudSync(std::string_view) override { return false; }
    std::string GetResourcesPath() override { return (root_ / "resources").string(); }
    // What the open dialog answers: none (cancelled) until a test sets a path.
    std::optional<std::string> PickFile(std::string_view, const std::vector<std::string>&) override
    {
        std::lock_guard slot(slot_);
        return openPad_;
    }
    void ZetOpenPad(std::optional<std::string> pad)
    {
        std::lock_guard slot(slot_);
        openPad_ = std::move(pad);
    }
    std::optional<std::string> PickFolder(std::string_view) override { return {}; }
    // What the save dialog answers: none (cancelled) until a test sets a path.
    std::optional<std::string> PickSaveFile(std::string_view, std::string_view,
                                            const std::vector<std::string>&) override
    {
        std::lock_guard slot(slot_);
        return opslaanPad_;
    }
    void ZetOpslaanPad(std::optional<std::string> pad)
    {
        std::lock_guard slot(slot_);
        opslaanPad_ = std::move(pad);
    }
    std::string GetUserPreferredUiLanguage() override { return "nl"; }
    std::optional<std::string> GetHerstelVangnetPath() override
    {
        std::lock_guard slot(slot_);
        return vangnet_;
    }

    void ZetDatabasePad(std::string pad)
    {
        std::lock_guard slot(slot_);
        databasePad_ = std::move(pad);
    }
    void ZetVangnet(std::optional<std::string> pad)
    {
        std::lock_guard slot(slot_);
        vangnet_ = std::move(pad);
    }
    const std::filesystem::path& Root() const noexcept { return root_; }

private:
    std::string Map(const char* naam)
    {
        const auto p = root_ / naam;
        std::filesystem::create_directories(p);
        return p.string();
    }

    std::filesystem::path root_;
    std::mutex slot_;
    std::string databasePad_;
    std::optional<std::string> vangnet_;
    std::optional<std::string> opslaanPad_;
    std::optional<std::string> openPad_;
};

} // namespace vdv::test
