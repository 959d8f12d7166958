#pragma once

// A backup service for the maintenance windows' tests: it lists what the test puts in
// Lijst, counts and records what it is asked, fails where the test says (a step throws
// the set error), and raises its two events as the real service does, on the calling
// thread, when a backup or a restore succeeds.

#include "core/base/Fouten.h"
#include "core/interfaces/IBackupService.h"

#include <atomic>
#include <exception>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace vdv::testhulp {

class NepBackupService final : public IBackupService {
public:
    std::vector<BackupBestand> Lijst;
    IntegriteitResultaat Integriteit = IntegriteitResultaat::Ok;
    // A failure per step, by name: "lijst", "maak", "herstel", "exporteer", "integriteit".
    std::map<std::string, std::exception_ptr> Fouten;
    // The backup a manual backup reports.
    BackupBestand Nieuw{"/b/vededuvezi_20250314_090000_Handmatig.db", DateTime(2025, 3, 14, 9, 0, 0, DateTimeKind::Utc),
                        4096, BackupReden::Handmatig};

    std::vector<BackupBestand> Hersteld;
    std::vector<std::string> Geexporteerd;
    std::vector<BackupReden> Gemaakt;
    std::atomic<int> Controles{0};

    std::optional<BackupBestand> MaakBackup(BackupReden reden, std::stop_token) override
    {
        Gooi("maak");
        Gemaakt.push_back(reden);
        for (auto& [id, h] : backupAbonnees_) h(*this, Nieuw);
        return Nieuw;
    }
    std::vector<BackupBestand> LijstBackups() override
    {
        Gooi("lijst");
        return Lijst;
    }
    void HerstelUit(const BackupBestand& backup, std::stop_token) override
    {
        Gooi("herstel");
        Hersteld.push_back(backup);
        for (auto& [id, h] : herstelAbonnees_) h(*this);
    }
    void Opruimen(std::stop_token) override {}
    void ExporteerNaar(std::string_view doel, std::stop_token) override
    {
        Gooi("exporteer");
        Geexporteerd.emplace_back(doel);
    }
    IntegriteitResultaat ControleerIntegriteit() override
    {
        ++Controles;
        Gooi("integriteit");
        return Integriteit;
    }
    std::optional<BackupBestand> AdopteerBestaandBestand(std::string_view, BackupReden, std::stop_token) override
    {
        return std::nullopt;
    }

    AbonnementId AbonneerHerstelVoltooid(HerstelVoltooidHandler h) override
    {
        herstelAbonnees_[++volgende_] = std::move(h);
        return volgende_;
    }
    void OpzeggenHerstelVoltooid(AbonnementId id) override { herstelAbonnees_.erase(id); }
    AbonnementId AbonneerBackupGemaakt(BackupGemaaktHandler h) override
    {
        backupAbonnees_[++volgende_] = std::move(h);
        return volgende_;
    }
    void OpzeggenBackupGemaakt(AbonnementId id) override { backupAbonnees_.erase(id); }
    std::size_t Abonnees() const { return herstelAbonnees_.size() + backupAbonnees_.size(); }

private:
    void Gooi(const std::string& stap)
    {
        const auto it = Fouten.find(stap);
        if (it != Fouten.end() && it->second) std::rethrow_exception(it->second);
    }

    AbonnementId volgende_ = 0;
    std::map<AbonnementId, HerstelVoltooidHandler> herstelAbonnees_;
    std::map<AbonnementId, BackupGemaaktHandler> backupAbonnees_;
};

} // namespace vdv::testhulp
