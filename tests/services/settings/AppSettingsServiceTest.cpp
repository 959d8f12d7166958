// The settings service: loading, the write protocol with open changes, failed writes,
// the backup markers, the rulership helpers, and writes from many threads.
#include "services/settings/AppSettingsService.h"

#include "core/base/Fouten.h"
#include "core/serialization/InstellingenBestand.h"
#include "core/serialization/VededuveziJsonContext.h"
#include "core/settings/AangepastPreset.h"
#include "services/settings/InstellingenTeGrootFout.h"
#include "support/TestPlatform.h"
#include "support/TijdelijkeMap.h"
#include "support/VastleggendeLogger.h"

#include <atomic>
#include <condition_variable>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <pthread.h>
#include <sstream>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace vdv {
namespace {

using namespace test;
namespace fs = std::filesystem;

std::string Lees(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string Tekst(const AppSettings& s)
{
    return VededuveziJsonContext::AppSettings().Schrijf(std::optional<AppSettings>(s));
}

class SettingsTest : public ::testing::Test {
protected:
    TijdelijkeMap map;
    std::shared_ptr<TestPlatform> platform = std::make_shared<TestPlatform>(map.Pad());
    std::shared_ptr<VastleggendeLogger> logger = std::make_shared<VastleggendeLogger>();
    fs::path Bestand() { return fs::path(platform->GetUserDataPath()) / "instellingen.json"; }

    // Makes every write fail as a file failure: the temporary file's name is taken by a
    // folder that cannot be removed.
    void BlokkeerSchrijven() { fs::create_directories(Bestand().string() + ".tmp/bezet"); }
    void DeblokkeerSchrijven() { fs::remove_all(Bestand().string() + ".tmp"); }
};

TEST_F(SettingsTest, AMissingFileGivesDefaultsAndIsWrittenOnlyAtTheFirstChange)
{
    AppSettingsService s(platform, logger);
    EXPECT_FALSE(fs::exists(Bestand()));
    EXPECT_TRUE(Tekst(*s.Huidig()) == Tekst(AppSettings::Standaard()));
    int meldingen = 0;
    s.AbonneerGewijzigd([&](AppSettingsService&) { ++meldingen; });

    s.WerkBijAlsNodig([](AppSettings&) { return false; });
    EXPECT_EQ(meldingen, 0);
    EXPECT_FALSE(fs::exists(Bestand()));

    s.WerkBij([](AppSettings& a) { a.StandaardLatitude = 51.5; });
    EXPECT_EQ(meldingen, 1);
    EXPECT_EQ(s.Huidig()->StandaardLatitude, 51.5);
    EXPECT_EQ(s.Opgeslagen().get(), s.Huidig().get());
    EXPECT_TRUE(Lees(Bestand()) == Tekst(*s.Huidig()));
    EXPECT_FALSE(fs::exists(Bestand().string() + ".tmp"));

    // An action that changes nothing still counts as a change.
    fs::remove(Bestand());
    s.WerkBij([](AppSettings&) {});
    EXPECT_EQ(meldingen, 2);
    EXPECT_TRUE(fs::exists(Bestand()));

    // A new service reads what was written.
    AppSettingsService opnieuw(platform, logger);
    EXPECT_EQ(opnieuw.Huidig()->StandaardLatitude, 51.5);
    EXPECT_THROW(s.WerkBij(nullptr), ArgumentNullFout);
}

// A process killed while it wrote the settings leaves the ".tmp" beside the file: the next
// start removes it and reads the file as it was.
TEST_F(SettingsTest, ATemporaryFileLeftByAKilledWriteIsRemovedAtTheNextStart)
{
    {
        AppSettingsService s(platform, logger);
        s.WerkBij([](AppSettings& a) { a.StandaardLatitude = 51.5; });
    }
    const fs::path tmp = Bestand().string() + ".tmp";
    std::ofstream(tmp) << R"({"standaardLatitude": 12.0, "afgebro)";
    AppSettingsService opnieuw(platform, logger);
    EXPECT_FALSE(fs::exists(tmp));
    EXPECT_EQ(opnieuw.Huidig()->StandaardLatitude, 51.5);
    EXPECT_EQ(logger->Met("INFO", "[AppSettings] Achtergebleven tmp-bestand verwijderd").size(), 1u);
}

// An optional setting with a default, cleared by the user (no default place, no colour
// scheme of its own for printing), stays cleared after a restart.
TEST_F(SettingsTest, AClearedOptionalSettingStaysClearedAfterARestart)
{
    {
        AppSettingsService s(platform, logger);
        ASSERT_EQ(s.Huidig()->StandaardPlaatsnaam, std::optional<std::string>("Amsterdam, Nederland"));
        s.WerkBij([](AppSettings& a) {
            a.StandaardPlaatsnaam.reset();
            a.PrintExport->KleurSchemaCode.reset();
        });
        EXPECT_FALSE(s.Huidig()->StandaardPlaatsnaam);
        EXPECT_FALSE(s.Huidig()->PrintExport->KleurSchemaCode);
    }
    AppSettingsService opnieuw(platform, logger);
    EXPECT_FALSE(opnieuw.Huidig()->StandaardPlaatsnaam);
    ASSERT_TRUE(opnieuw.Huidig()->PrintExport.has_value());
    EXPECT_FALSE(opnieuw.Huidig()->PrintExport->KleurSchemaCode);
    // Set again, it is stored as usual.
    opnieuw.WerkBij([](AppSettings& a) { a.StandaardPlaatsnaam = "Utrecht, Nederland"; });
    AppSettingsService derde(platform, logger);
    EXPECT_EQ(derde.Huidig()->StandaardPlaatsnaam, std::optional<std::string>("Utrecht, Nederland"));
}

TEST_F(SettingsTest, ANullFileLoadsAsRepairedDefaultsAndAnUnreadableOneIsKeptAside)
{
    std::ofstream(Bestand()) << "null";
    {
        AppSettingsService s(platform, logger);
        EXPECT_EQ(s.Huidig()->StandaardLatitude, 52.374);
        EXPECT_TRUE(s.Huidig()->TonenInTekeningGemigreerd);
        EXPECT_TRUE(logger->Met("WARN").empty());
    }
    const std::string kapot = "{\"standaardLatitude\": 12, \"heersers\": [kapot";
    std::ofstream(Bestand(), std::ios::trunc) << kapot;
    AppSettingsService s(platform, logger);
    EXPECT_EQ(logger->Met("WARN", "[AppSettings] Laden mislukt: ").size(), 1u);
    ASSERT_EQ(logger->Met("WARN", "[AppSettings] Onleesbaar instellingenbestand bewaard als: ").size(), 1u);
    EXPECT_FALSE(fs::exists(Bestand()));
    s.WerkBij([](AppSettings& a) { a.StandaardLatitude = 1; });
    // The user's file is beside the new one, untouched.
    int gevonden = 0;
    for (const auto& e : fs::directory_iterator(Bestand().parent_path())) {
        if (e.path().filename().string().starts_with("instellingen.json.onleesbaar-")) {
            EXPECT_EQ(Lees(e.path()), kapot);
            ++gevonden;
        }
    }
    EXPECT_EQ(gevonden, 1);
}

// Something else than a settings file at its path: read like an unreadable one (defaults,
// the thing kept aside under its new name), never waited on and never read without end.
TEST_F(SettingsTest, OnlyARegularFileOfBoundedSizeIsRead)
{
    struct Geval {
        const char* Naam;
        void (*Maak)(const fs::path& pad);
    };
    const Geval gevallen[] = {
        {"a FIFO", [](const fs::path& pad) { ASSERT_EQ(::mkfifo(pad.c_str(), 0600), 0); }},
        {"a link to an endless device", [](const fs::path& pad) { fs::create_symlink("/dev/zero", pad); }},
        // Valid JSON, only too big: a settings object padded with blanks.
        {"a file beyond the limit",
         [](const fs::path& pad) {
             std::ofstream uit(pad, std::ios::binary);
             uit << "{\"standaardLatitude\": 12" << std::string(InstellingenBestand::MaxGrootteBytes, ' ') << "}";
         }},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.Naam);
        fs::remove_all(Bestand().parent_path());
        fs::create_directories(Bestand().parent_path());
        logger->Wis();
        g.Maak(Bestand());
        // Whoever opens the FIFO to read it gets a valid settings text from this writer,
        // so a reader that waits on it would load latitude 12 instead of the defaults.
        std::atomic<bool> klaar{false};
        std::jthread schrijver([&] {
            // A write into the FIFO just after the reader closed it raises SIGPIPE, which would
            // end the whole test binary; blocked in this thread the write fails with EPIPE, and
            // the signal left pending goes with the thread.
            sigset_t pijp;
            sigemptyset(&pijp);
            sigaddset(&pijp, SIGPIPE);
            pthread_sigmask(SIG_BLOCK, &pijp, nullptr);
            while (!klaar) {
                const int fd = ::open(Bestand().c_str(), O_WRONLY | O_NONBLOCK);
                if (fd >= 0) {
                    const std::string t = "{\"standaardLatitude\": 12}";
                    [[maybe_unused]] const auto n = ::write(fd, t.data(), t.size());
                    ::close(fd);
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
        });
        {
            AppSettingsService s(platform, logger);
            klaar = true;
            EXPECT_EQ(s.Huidig()->StandaardLatitude, 52.374);
        }
        EXPECT_EQ(logger->Met("WARN", "[AppSettings] Laden mislukt: ").size(), 1u);
        EXPECT_EQ(logger->Met("WARN", "[AppSettings] Onleesbaar instellingenbestand bewaard als: ").size(), 1u);
        EXPECT_FALSE(fs::exists(fs::symlink_status(Bestand())));
    }
}

// What a user types is bounded, and no change is written that the next start would refuse
// to read: the presets, schemes and defaults saved before stay, in memory and on disk.
TEST_F(SettingsTest, NothingIsWrittenThatTheNextStartWouldRefuse)
{
    {
        AppSettingsService s(platform, logger);
        s.BewaarAangepastPreset("Klassiek", HeersersInstellingen{});
        s.WerkBij([](AppSettings& a) { a.StandaardLatitude = 12.5; });
        // 60 characters (three of them two bytes each) are a name; 61 are not.
        const std::string zestig = std::string(57, 'a') + "éèë";
        s.BewaarAangepastPreset(zestig, HeersersInstellingen{});
        EXPECT_THROW(s.BewaarAangepastPreset(zestig + "x", HeersersInstellingen{}), ArgumentFout);
        const std::string voor = Lees(Bestand());
        // A text that would make the file larger than the reader takes.
        const std::string groot(InstellingenBestand::MaxGrootteBytes, 'x');
        EXPECT_THROW(s.WerkBij([&](AppSettings& a) { a.StandaardPlaatsnaam = groot; }), InstellingenTeGrootFout);
        EXPECT_NE(s.Huidig()->StandaardPlaatsnaam, groot);
        EXPECT_EQ(Lees(Bestand()), voor);
        EXPECT_FALSE(fs::exists(Bestand().string() + ".tmp"));
    }
    AppSettingsService volgende(platform, logger);
    EXPECT_EQ(volgende.Huidig()->StandaardLatitude, 12.5);
    ASSERT_EQ(volgende.Huidig()->Heersers->AangepastePresets->size(), 2u);
    EXPECT_EQ((*volgende.Huidig()->Heersers->AangepastePresets)[0].Naam, "Klassiek");
    EXPECT_TRUE(logger->Met("WARN", "[AppSettings] Laden mislukt: ").empty());
}

TEST_F(SettingsTest, ChangesOpenWhileAWriteRunsAreWrittenTogetherOnce)
{
    AppSettingsService s(platform, logger);
    std::mutex m;
    std::condition_variable cv;
    bool losgelaten = false;
    std::atomic<int> schrijfbeurten{0};
    std::atomic<bool> eersteBezig{false};
    s.ZetVoorSchrijfHaak([&](const AppSettings&, std::stop_token) {
        ++schrijfbeurten;
        if (!eersteBezig.exchange(true)) {
            std::unique_lock l(m);
            cv.wait(l, [&] { return losgelaten; });
        }
    });
    std::thread t0([&] { s.WerkBij([](AppSettings& a) { a.StandaardLatitude = 1; }); });
    while (!eersteBezig) std::this_thread::yield();
    std::thread t1([&] { s.WerkBij([](AppSettings& a) { a.StandaardLongitude = 2; }); });
    std::thread t2([&] { s.WerkBij([](AppSettings& a) { a.StandaardPlaatsnaam = "Gent"; }); });
    // Both are visible at once, before anything of theirs is written.
    while (s.Huidig()->StandaardPlaatsnaam != std::optional<std::string>("Gent") ||
           s.Huidig()->StandaardLongitude != 2) {
        std::this_thread::yield();
    }
    EXPECT_EQ(s.Huidig()->StandaardLatitude, 1);
    {
        std::lock_guard l(m);
        losgelaten = true;
    }
    cv.notify_all();
    t0.join();
    t1.join();
    t2.join();
    EXPECT_EQ(schrijfbeurten.load(), 2);
    EXPECT_TRUE(Lees(Bestand()) == Tekst(*s.Huidig()));
    EXPECT_EQ(s.Opgeslagen()->StandaardPlaatsnaam, std::optional<std::string>("Gent"));
}

TEST_F(SettingsTest, AFailedWriteWithdrawsItsChangeAndAQuietMarkerKeepsIt)
{
    AppSettingsService s(platform, logger);
    s.WerkBij([](AppSettings& a) { a.StandaardLatitude = 10; });
    int meldingen = 0;
    s.AbonneerGewijzigd([&](AppSettingsService&) { ++meldingen; });
    BlokkeerSchrijven();
    EXPECT_ANY_THROW(s.WerkBij([](AppSettings& a) { a.StandaardLatitude = 20; }));
    EXPECT_EQ(s.Huidig()->StandaardLatitude, 10);
    EXPECT_EQ(meldingen, 2); // the change, and its withdrawal
    EXPECT_EQ(logger->Met("WARN", "[AppSettings] Opslaan mislukt: ").size(), 1u);

    const DateTime moment(2025, 3, 14, 8, 15, 0, 0, DateTimeKind::Utc);
    s.MarkeerAutomatischeBackupGedaan(moment); // completes normally
    EXPECT_EQ(s.Huidig()->Backup->LaatsteAutomatischeBackupUtc, moment);
    EXPECT_EQ(s.Opgeslagen()->Backup->LaatsteAutomatischeBackupUtc, moment);
    EXPECT_EQ(logger->Met("WARN", "[AppSettings] Opslaan mislukt: ").size(), 2u);
    EXPECT_EQ(logger->Met("WARN", "[AppSettings] Markeren automatische backup mislukt").size(), 1u);

    DeblokkeerSchrijven();
    s.WerkBij([](AppSettings& a) { a.StandaardLongitude = 3; });
    AppSettingsService opnieuw(platform, logger);
    EXPECT_EQ(opnieuw.Huidig()->Backup->LaatsteAutomatischeBackupUtc, moment);
    EXPECT_EQ(opnieuw.Huidig()->StandaardLatitude, 10);
    EXPECT_EQ(opnieuw.Huidig()->StandaardLongitude, 3);
}

TEST_F(SettingsTest, ScreenRulershipAndNamedPresets)
{
    AppSettingsService s(platform, logger);
    int meldingen = 0;
    s.AbonneerGewijzigd([&](AppSettingsService&) { ++meldingen; });
    s.WerkSchermHeersersBij("heerschap", [](HeersersInstellingen h) { return h; });
    EXPECT_EQ(meldingen, 0);
    EXPECT_THROW(s.WerkSchermHeersersBij("Heerschap", nullptr), ArgumentNullFout);

    HeersersInstellingen anders;
    anders.RefranatieStrict = true;
    s.VervangSchermHeersers("Tijdsheren", anders);
    EXPECT_TRUE(s.Huidig()->HeersersTijdsheren->RefranatieStrict);
    EXPECT_EQ(meldingen, 1);

    s.WerkAangepastPresetBij("bestaat niet", anders);
    EXPECT_EQ(meldingen, 1);

    s.BewaarAangepastPreset("A", HeersersInstellingen{});
    s.BewaarAangepastPreset("B", HeersersInstellingen{});
    s.WerkAangepastPresetBij("A", anders);
    auto presets = s.Huidig()->Heersers->AangepastePresets->Vector();
    ASSERT_EQ(presets.size(), 2u);
    EXPECT_TRUE(presets[0].GewijzigdOp.has_value());
    EXPECT_TRUE(presets[0].Instellingen->RefranatieStrict);
    // Saving under an existing name replaces it in its place, as a new preset.
    s.BewaarAangepastPreset("A", HeersersInstellingen{});
    presets = s.Huidig()->Heersers->AangepastePresets->Vector();
    ASSERT_EQ(presets.size(), 2u);
    EXPECT_EQ(presets[0].Naam, std::optional<std::string>("A"));
    EXPECT_FALSE(presets[0].GewijzigdOp.has_value());
    EXPECT_FALSE(presets[0].Instellingen->RefranatieStrict);
    s.VerwijderAangepastPreset("A");
    presets = s.Huidig()->Heersers->AangepastePresets->Vector();
    ASSERT_EQ(presets.size(), 1u);
    EXPECT_EQ(presets[0].Naam, std::optional<std::string>("B"));
}

// A rulership screen loads a preset as its option writes followed by the whole record, and
// relies on the service applying changes in the order they were asked: each one on the
// result of those before it, a later one never under an earlier one, also while an earlier
// write is still held at the disk.
TEST_F(SettingsTest, ScreenRulershipChangesApplyInTheOrderTheyWereAsked)
{
    const auto metTermen = [](TermenSysteem t) {
        return [t](HeersersInstellingen h) {
            EssentieeleInstellingen e = h.Essentieel.value_or(EssentieeleInstellingen{});
            e.Termen = t;
            h.Essentieel = e;
            return h;
        };
    };
    const auto refranatie = [](bool aan) {
        return [aan](HeersersInstellingen h) {
            h.RefranatieStrict = aan;
            return h;
        };
    };
    HeersersInstellingen preset;
    preset.RefranatieStrict = false;
    preset.GebruikDebilities = false;
    preset.AanbevolenWeergaveHuisSysteem = HouseSystem::Campanus;
    preset.Essentieel = EssentieeleInstellingen{.Termen = TermenSysteem::Egyptisch};

    {
        // Field changes, then the whole record: the record is what stays.
        AppSettingsService s(platform, logger);
        s.WerkSchermHeersersBij("Heerschap", metTermen(TermenSysteem::Ptolemaeisch));
        s.WerkSchermHeersersBij("Heerschap", refranatie(true));
        s.VervangSchermHeersers("Heerschap", preset);
        EXPECT_FALSE(s.Huidig()->HeersersHeerschap->RefranatieStrict);
        EXPECT_FALSE(s.Huidig()->HeersersHeerschap->GebruikDebilities);
        EXPECT_EQ(s.Huidig()->HeersersHeerschap->Essentieel->Termen, TermenSysteem::Egyptisch);
        AppSettingsService gelezen(platform, logger);
        EXPECT_FALSE(gelezen.Huidig()->HeersersHeerschap->RefranatieStrict);
        EXPECT_EQ(gelezen.Huidig()->HeersersHeerschap->Essentieel->Termen, TermenSysteem::Egyptisch);
        // The record first, then a field change: the change is made on the record.
        s.VervangSchermHeersers("Heerschap", preset);
        s.WerkSchermHeersersBij("Heerschap", refranatie(true));
        EXPECT_TRUE(s.Huidig()->HeersersHeerschap->RefranatieStrict);
        EXPECT_FALSE(s.Huidig()->HeersersHeerschap->GebruikDebilities);
    }

    // The first write held at the disk; the record asked after it still lands on top of it.
    fs::remove(Bestand());
    AppSettingsService s(platform, logger);
    std::mutex m;
    std::condition_variable cv;
    bool losgelaten = false;
    std::atomic<bool> eersteBezig{false};
    s.ZetVoorSchrijfHaak([&](const AppSettings&, std::stop_token) {
        if (!eersteBezig.exchange(true)) {
            std::unique_lock l(m);
            cv.wait(l, [&] { return losgelaten; });
        }
    });
    std::thread eerste([&] { s.WerkSchermHeersersBij("Heerschap", refranatie(true)); });
    while (!eersteBezig) std::this_thread::yield();
    std::thread tweede([&] { s.VervangSchermHeersers("Heerschap", preset); });
    while (s.Huidig()->HeersersHeerschap->AanbevolenWeergaveHuisSysteem != HouseSystem::Campanus)
        std::this_thread::yield();
    EXPECT_FALSE(s.Huidig()->HeersersHeerschap->RefranatieStrict);
    {
        std::lock_guard l(m);
        losgelaten = true;
    }
    cv.notify_all();
    eerste.join();
    tweede.join();
    AppSettingsService gelezen(platform, logger);
    EXPECT_FALSE(gelezen.Huidig()->HeersersHeerschap->RefranatieStrict);
    EXPECT_EQ(gelezen.Huidig()->HeersersHeerschap->AanbevolenWeergaveHuisSysteem, HouseSystem::Campanus);
}

TEST_F(SettingsTest, APresetIsRenamedOnlyToANameNotTaken)
{
    AppSettingsService s(platform, logger);
    HeersersInstellingen anders;
    anders.RefranatieStrict = true;
    s.BewaarAangepastPreset("A", anders);
    s.BewaarAangepastPreset("B", HeersersInstellingen{});
    const auto namen = [&] {
        std::vector<std::string> uit;
        for (const auto& p : s.Huidig()->Heersers->AangepastePresets->Vector()) uit.push_back(p.Naam.value_or("?"));
        return uit;
    };
    s.HernoemAangepastPreset("A", "B");
    EXPECT_EQ(namen(), (std::vector<std::string>{"A", "B"}));
    s.HernoemAangepastPreset("niet er", "C");
    EXPECT_EQ(namen(), (std::vector<std::string>{"A", "B"}));
    s.HernoemAangepastPreset("A", "C");
    EXPECT_EQ(namen(), (std::vector<std::string>{"C", "B"}));
    const auto presets = s.Huidig()->Heersers->AangepastePresets->Vector();
    EXPECT_TRUE(presets[0].Instellingen->RefranatieStrict);
    EXPECT_TRUE(presets[0].GewijzigdOp.has_value());
    EXPECT_FALSE(presets[1].GewijzigdOp.has_value());
    // A new name is bounded as a new preset's is: 60 characters (three of two bytes) pass,
    // 61 and a very long one are refused and nothing is written.
    const std::string zestig = std::string(57, 'r') + "éèë";
    const std::string voor = Lees(Bestand());
    for (const std::string& teLang : {zestig + "x", std::string(5'000'000, 'x')}) {
        EXPECT_THROW(s.HernoemAangepastPreset("C", teLang), ArgumentFout) << teLang.size();
        EXPECT_EQ(namen(), (std::vector<std::string>{"C", "B"}));
        EXPECT_TRUE(Lees(Bestand()) == voor) << "the settings file changed";
    }
    s.HernoemAangepastPreset("B", zestig);
    EXPECT_EQ(namen(), (std::vector<std::string>{"C", zestig}));
}

TEST_F(SettingsTest, WritesFromManyThreadsLoseNothingAndTheFileHoldsTheLastState)
{
    AppSettingsService s(platform, logger);
    s.WerkBij([](AppSettings& a) { a.ActueleTransitsPunten = std::vector<std::int32_t>{}; });
    constexpr int Draden = 12;
    constexpr int PerDraad = 8;
    std::vector<std::thread> draden;
    for (int d = 0; d < Draden; ++d) {
        draden.emplace_back([&, d] {
            for (int i = 0; i < PerDraad; ++i) {
                const int waarde = 1000 + d * 100 + i;
                s.WerkBij([waarde](AppSettings& a) { a.ActueleTransitsPunten->push_back(waarde); });
            }
        });
    }
    for (auto& t : draden) t.join();
    auto punten = *s.Huidig()->ActueleTransitsPunten;
    std::sort(punten.begin(), punten.end());
    ASSERT_EQ(punten.size(), static_cast<std::size_t>(Draden * PerDraad));
    for (int d = 0; d < Draden; ++d) {
        for (int i = 0; i < PerDraad; ++i) {
            EXPECT_TRUE(std::binary_search(punten.begin(), punten.end(), 1000 + d * 100 + i));
        }
    }
    EXPECT_EQ(s.Opgeslagen().get(), s.Huidig().get());
    EXPECT_TRUE(Lees(Bestand()) == Tekst(*s.Huidig()));
    AppSettingsService opnieuw(platform, logger);
    EXPECT_TRUE(opnieuw.Huidig()->ActueleTransitsPunten == s.Huidig()->ActueleTransitsPunten);
}

} // namespace
} // namespace vdv
