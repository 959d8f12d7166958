// The user's data is for the user alone: on a Linux home as the program lays it out, the
// folders of the database, the backups, the settings and the log are mode 0700 and every
// file the program writes there 0600, whatever the umask; what an older version left open
// is tightened at the next start, with one log line, and only the program's own files.
#include "composition/DatabaseOpstart.h"
#include "core/bestanden/PriveOpslag.h"
#include "core/interfaces/IBackupService.h"
#include "core/interfaces/IPersonRepository.h"
#include "infrastructure/hulp/DbInspectie.h"
#include "platform/linux/LinuxPlatformService.h"
#include "platform/log/SternwaldFileLogger.h"
#include "services/settings/AppSettingsService.h"
#include "support/TijdelijkeMap.h"
#include "support/VastleggendeLogger.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace vdv {
namespace {

using namespace testhulp;
using namespace test;
namespace fs = std::filesystem;

unsigned Modus(const fs::path& pad)
{
    struct stat st {};
    if (::lstat(pad.c_str(), &st) != 0) return 07777 + 1;
    return st.st_mode & 07777;
}

// The umask of a typical desktop session, so that a file made without an explicit mode
// would come out readable for everyone; restored afterwards.
struct GewoneUmask {
    mode_t oud = ::umask(022);
    ~GewoneUmask() { ::umask(oud); }
};

struct Thuis {
    TijdelijkeMap home;
    std::shared_ptr<LinuxPlatformService> platform = std::make_shared<LinuxPlatformService>(
        "vededuvezi", "Sternwald",
        LinuxPlatformService::Systeem{.Omgeving = [](std::string_view) { return std::optional<std::string>(); },
                                      .Home = home.Pad().string(),
                                      .ProgrammaMap = "/opt/vededuvezi"});
    fs::path Data() const { return home.Pad() / "Documents" / "Sternwald"; }
    fs::path Instellingen() const { return home.Pad() / ".config" / "vededuvezi"; }
    fs::path Log() const { return home.Pad() / ".local" / "share" / "Sternwald"; }
};

TEST(PriveGegevensTest, EverythingTheProgramWritesIsForTheUserAlone)
{
    GewoneUmask umask;
    Thuis t;
    SternwaldFileLogger log((t.Log() / "debug.log").string());
    log.Init();
    DatabaseOpstartOpties opties;
    opties.LogMap = t.Log().string();
    auto r = DatabaseOpstart::Start(t.platform, std::make_shared<VastleggendeLogger>(), opties);
    ASSERT_EQ(r.Toestand.Status, DatabaseStatus::Ok);
    auto p = std::make_shared<Persoon>();
    p->Voornaam = "Geheim";
    r.Diensten->Geef<IPersonRepository>()->Add(p);
    r.Diensten->Geef<AppSettingsService>()->WerkBij([](AppSettings& s) { s.TaalCode = "nl"; });
    const auto backup = r.Diensten->Geef<IBackupService>()->MaakBackup(BackupReden::Handmatig);
    ASSERT_TRUE(backup.has_value());
    log.Close();

    for (const auto& map : {t.Data(), t.Data() / "backups", t.Instellingen(), t.Log()}) {
        EXPECT_EQ(Modus(map), 0700u) << map;
    }
    for (const auto& bestand :
         {t.Data() / "vededuvezi.db", t.Data() / "vededuvezi.db-wal", t.Data() / "vededuvezi.db-shm",
          fs::path(backup->Pad), t.Instellingen() / "instellingen.json", t.Log() / "debug.log"}) {
        EXPECT_EQ(Modus(bestand), 0600u) << bestand;
    }
    // The folders above them are the user's own business.
    EXPECT_EQ(Modus(t.home.Pad() / "Documents"), 0755u);
}

TEST(PriveGegevensTest, WhatAnOlderVersionLeftOpenIsTightenedOnceAtStart)
{
    GewoneUmask umask;
    Thuis t;
    ASSERT_EQ(DatabaseOpstart::Start(t.platform, std::make_shared<VastleggendeLogger>()).Toestand.Status,
              DatabaseStatus::Ok);
    // As an older version left them: open folders and files, next to files of the user's own.
    fs::create_directories(t.Log());
    for (const auto& [pad, inhoud] : std::vector<std::pair<fs::path, std::string>>{
             {t.Data() / "backups" / "vededuvezi_20250101_120000_Handmatig.db", "backup"},
             {t.Instellingen() / "instellingen.json", "{}"},
             {t.Log() / "debug.log", "log"},
             {t.Log() / "debug.1.log", "oud log"},
             {t.Data() / "brief aan een klant.pdf", "van de gebruiker"}}) {
        std::ofstream(pad) << inhoud;
    }
    for (const auto& map : {t.Data(), t.Data() / "backups", t.Instellingen(), t.Log()})
        fs::permissions(map, fs::perms(0755));
    for (const auto& bestand :
         {t.Data() / "vededuvezi.db", t.Data() / "backups" / "vededuvezi_20250101_120000_Handmatig.db",
          t.Instellingen() / "instellingen.json", t.Log() / "debug.log", t.Log() / "debug.1.log",
          t.Data() / "brief aan een klant.pdf"}) {
        fs::permissions(bestand, fs::perms(0644));
    }

    DatabaseOpstartOpties opties;
    opties.LogMap = t.Log().string();
    auto logger = std::make_shared<VastleggendeLogger>();
    ASSERT_EQ(DatabaseOpstart::Start(t.platform, logger, opties).Toestand.Status, DatabaseStatus::Ok);
    // Four folders; the database, the backup, the settings and the two logs.
    EXPECT_EQ(logger->Met("INFO", "[DB] Rechten aangescherpt: 4 mappen en 5 bestanden").size(), 1u);
    for (const auto& map : {t.Data(), t.Data() / "backups", t.Instellingen(), t.Log()})
        EXPECT_EQ(Modus(map), 0700u) << map;
    for (const auto& bestand :
         {t.Data() / "vededuvezi.db", t.Data() / "backups" / "vededuvezi_20250101_120000_Handmatig.db",
          t.Instellingen() / "instellingen.json", t.Log() / "debug.log", t.Log() / "debug.1.log"}) {
        EXPECT_EQ(Modus(bestand), 0600u) << bestand;
    }
    EXPECT_EQ(Modus(t.Data() / "brief aan een klant.pdf"), 0644u);

    // The next start finds nothing to do and says nothing.
    auto daarna = std::make_shared<VastleggendeLogger>();
    ASSERT_EQ(DatabaseOpstart::Start(t.platform, daarna, opties).Toestand.Status, DatabaseStatus::Ok);
    EXPECT_TRUE(daarna->Met("", "Rechten aangescherpt").empty());
}

} // namespace
} // namespace vdv
