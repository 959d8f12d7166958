// The log file: session header and closing line, the line format, levels, rotation by
// size and the low-space warning, on files in a temporary folder with a fixed clock.
#include "platform/log/SternwaldFileLogger.h"

#include "platform/log/SternwaldLog.h"
#include "support/TijdelijkeMap.h"

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <stdexcept>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <vector>

namespace vdv {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono;
using test::TijdelijkeMap;

// 2024-03-05 07:08:09.045 UTC: 1709622489 s since the epoch (19787 days × 86400 +
// 7 h 8 min 9 s; 19787 days from 1970-01-01 to 2024-03-05).
const system_clock::time_point Moment = system_clock::time_point(seconds(1709622489) + milliseconds(45));

// Reads the file in binary, so sizes and newlines compare byte for byte. A file that cannot be
// opened gives an empty string.
std::string Lees(const fs::path& pad)
{
    std::ifstream in(pad, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Empty lines inside the text are kept, but the newline at the end adds no empty element, so
// back() is the last line written.
std::vector<std::string> Regels(const std::string& tekst)
{
    std::vector<std::string> uit;
    std::stringstream s(tekst);
    for (std::string r; std::getline(s, r);) uit.push_back(r);
    return uit;
}

// Replaces the whole content of the file. The parent folder must exist already, as the stream does
// not make one.
void SchrijfBestand(const fs::path& pad, std::size_t grootte, char teken = 'x')
{
    std::ofstream(pad, std::ios::binary) << std::string(grootte, teken);
}

// A logger on its own temporary folder with a clock the test can move. The order of the members
// counts: pad is built from map and log from pad, and on destruction log goes before the folder it
// writes in.
struct Logger {
    TijdelijkeMap map;
    // The Sternwald folder is not there yet, so Init has to make it unless a test does so first.
    fs::path pad = map.Pad() / "Sternwald" / "debug.log";
    system_clock::time_point nu = Moment;
    SternwaldFileLogger log{pad.string()};

    Logger()
    {
        // The clock reads nu at each call, so a test moves time by assigning to nu. The function
        // holds this, so a Logger has to stay where it was built.
        log.ZetKlok([this] { return nu; });
        // An unknown amount of free space gives no warning line. That keeps the header at seven
        // lines, whatever the disk of the test machine holds.
        log.ZetSchijfRuimteFunctie([](const std::string&) { return std::optional<std::int64_t>(); });
    }
};

TEST(SternwaldFileLoggerTest, FirstSessionStartsWithTheHeaderAndASecondOneBelowTwoEmptyLines)
{
    Logger t;
    t.log.Init();
    t.log.Close();
    auto regels = Regels(Lees(t.pad));
    // Seven header lines and the closing line.
    ASSERT_GE(regels.size(), 8u);
    EXPECT_EQ(regels[0], "=== Nieuwe sessie gestart: 2024-03-05 07:08:09Z ===");
    EXPECT_EQ(regels[1], "LogPad:       " + t.pad.string());
    // rfind with position 0 can match only at the start, so it tests for a prefix. The slash in
    // the prefix asks for an absolute path, whose remainder differs per machine.
    EXPECT_EQ(regels[2].rfind("ProcessPath:  /", 0), 0u) << regels[2];
    EXPECT_EQ(regels[3].rfind("BaseDir:      /", 0), 0u) << regels[3];
    EXPECT_EQ(regels[4].rfind("OS:           Linux ", 0), 0u) << regels[4];
    // The labels are padded to 14 columns: "LogPad:" is 7 characters and gets 7 spaces. For this
    // line only the padding is checked, so columns 8 to 13 must be blank.
    EXPECT_EQ(regels[5].substr(0, 14).find_first_not_of(' ', 8), std::string::npos) << regels[5];
    EXPECT_EQ(regels[6], std::string(60, '-'));

    const auto eerste = Lees(t.pad);
    // The same object can start again after Close. The new session is appended and leaves the
    // earlier bytes as they were.
    t.log.Init();
    t.log.Close();
    const auto beide = Lees(t.pad);
    ASSERT_EQ(beide.substr(0, eerste.size()), eerste);
    // The 2 is for the two newlines, the 27 for the length of the heading up to the date.
    EXPECT_EQ(beide.substr(eerste.size(), 2 + 27), "\n\n=== Nieuwe sessie gestart: ");
}

TEST(SternwaldFileLoggerTest, LinesCarryUtcTimeLevelSourceFileMemberAndText)
{
    Logger t;
    t.log.Init();
    // The path is cut down to the file name without folder or extension, here Program. With an
    // empty path, as in the next call, nothing is left before the dot.
    t.log.Write(SternwaldLogNiveau::Waarschuwing, "InitialiseerDatabaseAsync", "/src/desktop/Program.cs", "[DB] x");
    t.log.Write(SternwaldLogNiveau::Info, "Resolve", "", "[Dialog] y");
    // Without an explicit member and path the line names the calling function. A gtest body is
    // compiled as a method called TestBody, so renaming this file would change the expected text.
    t.log.Info("[Geo] z");
    // The exception gets a line of its own below the message, with its type and its what() text.
    t.log.Fout("[DB] kapot", std::make_exception_ptr(std::runtime_error("schijf vol")));
    // The file is read while the log is still open, so a line has to reach the file during the
    // call that writes it.
    const auto regels = Regels(Lees(t.pad));
    ASSERT_GE(regels.size(), 11u);
    // The header takes indexes 0 to 6, so the first message is at 7.
    EXPECT_EQ(regels[7], "07:08:09.045Z [WARN] Program.InitialiseerDatabaseAsync: [DB] x");
    EXPECT_EQ(regels[8], "07:08:09.045Z [INFO] .Resolve: [Dialog] y");
    EXPECT_EQ(regels[9], "07:08:09.045Z [INFO] SternwaldFileLoggerTest.TestBody: [Geo] z");
    EXPECT_EQ(regels[10], "07:08:09.045Z [ERROR] SternwaldFileLoggerTest.TestBody: [DB] kapot");
    EXPECT_EQ(regels[11], "07:08:09.045Z [ERROR] SternwaldFileLoggerTest.TestBody: std::runtime_error: schijf vol");
}

TEST(SternwaldFileLoggerTest, MessagesBelowTheMinimumBeforeInitAndAfterCloseAreDropped)
{
    Logger t;
    t.log.Info("voor init");
    t.log.Init();
    // A new minimum works at once on a log that is already open. Levels at or above it still pass,
    // as the error below shows.
    t.log.ZetMinimumNiveau(SternwaldLogNiveau::Waarschuwing);
    t.log.Info("te laag");
    t.log.Fout("fout met oorzaak", std::make_exception_ptr(std::logic_error("oorzaak")));
    t.log.Close();
    t.log.Waarschuwing("na close");
    const auto tekst = Lees(t.pad);
    EXPECT_EQ(tekst.find("voor init"), std::string::npos);
    EXPECT_EQ(tekst.find("te laag"), std::string::npos);
    EXPECT_EQ(tekst.find("na close"), std::string::npos);
    // The message is looked up with its member prefix, the exception separately, since they are on
    // different lines.
    EXPECT_NE(tekst.find("] SternwaldFileLoggerTest.TestBody: fout met oorzaak"), std::string::npos);
    EXPECT_NE(tekst.find("std::logic_error: oorzaak"), std::string::npos);
}

TEST(SternwaldFileLoggerTest, ClosingLineGivesTheSessionLengthInHoursBeyondADayAndIsWrittenOnce)
{
    Logger t;
    t.log.Init();
    // Hours are not wrapped into days: 25 hours, 3 minutes and 4 seconds must read 25:03:04 and
    // not 01:03:04.
    t.nu = Moment + hours(25) + minutes(3) + seconds(4);
    t.log.Close();
    // The log is closed already, so this call adds no line and its reason is lost. The closing
    // line keeps the default reason Normaal from the first call.
    t.log.Close("tweede");
    const auto regels = Regels(Lees(t.pad));
    // 07:08:09 + 25:03:04 is 08:11:13 on the next day.
    EXPECT_EQ(regels.back(),
              "=== Sternwald afgesloten: 2024-03-06 08:11:13Z, sessieduur: 25:03:04, reden: Normaal ===");
    int afgesloten = 0;
    for (const auto& r : regels) afgesloten += r.rfind("=== Sternwald afgesloten", 0) == 0;
    EXPECT_EQ(afgesloten, 1);
}

// The limit is 100 × 1,048,576 = 104,857,600 bytes and is itself included: one byte more gives no
// warning. The amount is rounded down to whole mebibytes, so 1,048,575 bytes reads as 0 MB. An
// unknown amount or a throwing function gives no warning either, and Init carries on.
TEST(SternwaldFileLoggerTest, LowSpaceWarningFromHundredMebibytesDown)
{
    struct Geval {
        std::optional<std::int64_t> vrij;
        bool gooit;
        std::string verwacht; // empty: no warning line
    };
    const Geval gevallen[] = {
        {104'857'600, false, " 100 MB vrij op "},
        {104'857'601, false, ""},
        {1'048'575, false, " 0 MB vrij op "},
        {std::nullopt, false, ""},
        {0, true, ""},
    };
    for (const auto& g : gevallen) {
        Logger t;
        // The reference to g is valid for as long as t lives, since t is made anew inside each
        // pass of the loop.
        t.log.ZetSchijfRuimteFunctie([&g](const std::string&) -> std::optional<std::int64_t> {
            if (g.gooit) throw std::runtime_error("statvfs");
            return g.vrij;
        });
        t.log.Init();
        const auto regels = Regels(Lees(t.pad));
        ASSERT_GE(regels.size(), 7u);
        if (g.verwacht.empty()) {
            // Seven lines is the bare header, so nothing was added below it.
            EXPECT_EQ(regels.size(), 7u) << regels.back();
            continue;
        }
        ASSERT_EQ(regels.size(), 8u);
        EXPECT_EQ(regels[7].rfind("!!! WAARSCHUWING: Weinig schijfruimte \u2014", 0), 0u) << regels[7];
        EXPECT_NE(regels[7].find(g.verwacht), std::string::npos) << regels[7];
        EXPECT_NE(regels[7].find(" \u2014 risico op databasecorruptie !!!"), std::string::npos) << regels[7];
    }
}

TEST(SternwaldFileLoggerTest, RotatesAtOneMebibyteKeepingFourOlderFiles)
{
    {
        Logger t;
        fs::create_directories(t.pad.parent_path());
        // One byte under the limit: the file is not rotated and the header is appended. That takes
        // it past the limit, but its size was judged before the header was written.
        SchrijfBestand(t.pad, 1'048'575);
        t.log.Init();
        EXPECT_FALSE(fs::exists(t.pad.parent_path() / "debug.1.log"));
        EXPECT_GT(fs::file_size(t.pad), 1'048'575u);
    }
    Logger t;
    const auto map = t.pad.parent_path();
    fs::create_directories(map);
    // Each file gets its own fill character, so the content shows afterwards which file went
    // where: n for the current log, 1 to 4 for the older ones.
    SchrijfBestand(t.pad, 1'048'576, 'n');
    for (int n = 1; n <= 4; ++n) SchrijfBestand(map / ("debug." + std::to_string(n) + ".log"), 10, char('0' + n));
    // Each file moves up one number: the log becomes 1, 1 becomes 2, 2 becomes 3 and 3 becomes 4.
    // The old number 4 is dropped and no number 5 appears.
    t.log.Init();
    EXPECT_EQ(Lees(map / "debug.1.log"), std::string(1'048'576, 'n'));
    EXPECT_EQ(Lees(map / "debug.2.log"), std::string(10, '1'));
    EXPECT_EQ(Lees(map / "debug.3.log"), std::string(10, '2'));
    EXPECT_EQ(Lees(map / "debug.4.log"), std::string(10, '3'));
    EXPECT_FALSE(fs::exists(map / "debug.5.log"));
    // The log is a new file after the rotation, so its header stands at the very start, without
    // the two empty lines used between sessions.
    EXPECT_EQ(Lees(t.pad).rfind("=== Nieuwe sessie gestart: ", 0), 0u);
}

// A log that cannot be written drops its messages without failing, and keeps the system's
// reason for the start to tell: its folder cannot be made (a file stands in the way), the
// file cannot be opened (a folder has its name).
TEST(SternwaldFileLoggerTest, ALogThatCannotBeWrittenDropsMessagesAndKeepsTheReason)
{
    TijdelijkeMap map;
    // A regular file where the path needs a folder: making Sternwald below it fails with ENOTDIR.
    const fs::path blokkade = map.Pad() / "bestand";
    SchrijfBestand(blokkade, 1);
    // Here the log's own name is taken by a folder, so opening it for writing fails with EISDIR.
    fs::create_directories(map.Pad() / "map" / "debug.log");
    const struct {
        fs::path Pad;
        int Reden;
    } gevallen[] = {{blokkade / "Sternwald" / "debug.log", ENOTDIR}, {map.Pad() / "map" / "debug.log", EISDIR}};
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.Pad);
        SternwaldFileLogger log(g.Pad.string());
        EXPECT_NO_THROW(log.Init());
        EXPECT_FALSE(log.IsGeinitialiseerd());
        EXPECT_EQ(log.SchrijfFout(), std::optional<int>(g.Reden));
        EXPECT_NO_THROW(log.Info("[DB] weg"));
        // Close must also be harmless on a log that never opened.
        EXPECT_NO_THROW(log.Close());
    }
    // The counterpart: the missing folder goed is made, the log opens and no error is kept.
    SternwaldFileLogger goed((map.Pad() / "goed" / "debug.log").string());
    goed.Init();
    EXPECT_TRUE(goed.IsGeinitialiseerd());
    EXPECT_EQ(goed.SchrijfFout(), std::nullopt);
}

// The text of each thread is its number followed by 200 times its own letter, so a piece of
// another thread's line shows up as a wrong letter.
TEST(SternwaldFileLoggerTest, LinesOfConcurrentThreadsNeverInterleave)
{
    Logger t;
    t.log.Init();
    // The number of threads must stay at 10 or below, because the check reads the thread number as
    // a single digit.
    constexpr int draden = 8, perDraad = 500;
    std::vector<std::thread> werk;
    for (int d = 0; d < draden; ++d) {
        // d is copied because it changes in the next pass. t is shared by reference and outlives
        // the threads, which are joined before the test ends.
        werk.emplace_back([&t, d] {
            const std::string tekst = "[T] draad " + std::to_string(d) + " " + std::string(200, char('a' + d));
            for (int i = 0; i < perDraad; ++i) t.log.Info(tekst);
        });
    }
    for (auto& w : werk) w.join();
    int berichten = 0;
    for (const auto& r : Regels(Lees(t.pad))) {
        if (r.find("[T] draad ") == std::string::npos) continue;
        ++berichten;
        // The marker is 10 characters long, so the digit is at pos + 10 and the letters begin
        // after the space, at pos + 12.
        const auto pos = r.find("[T] draad ");
        const char d = r[pos + 10];
        EXPECT_EQ(r.substr(pos + 12), std::string(200, char('a' + (d - '0'))));
    }
    // Counting finds lost lines too. At about 268 bytes each, the 4000 lines together pass one
    // mebibyte, so the count also relies on the log not rotating while it is open.
    EXPECT_EQ(berichten, draden * perDraad);
}

// The inputs have the form in which compilers spell a function's signature. Cutting at the first
// parenthesis is not enough: in the std::function case that falls inside the return type. A lambda
// is reported under the function that contains it, and a "[with ...]" part at the end is ignored.
TEST(SternwaldFileLoggerTest, MemberNameIsTheFunctionsOwnName)
{
    const std::pair<const char*, const char*> gevallen[] = {
        {"int vdv::Program::Main(int, char**)", "Main"},
        {"vdv::App::App()", "App"},
        {"void vdv::App::OnFrameworkInitializationCompleted()::<lambda()>", "OnFrameworkInitializationCompleted"},
        {"std::function<void()> vdv::X::Maak(std::vector<int>)", "Maak"},
        {"std::shared_ptr<_Tp> vdv::ServiceContainer::Geef() [with T = vdv::IBackupService]", "Geef"},
        {"main", "main"},
        {"", ""},
    };
    for (const auto& [in, uit] : gevallen) EXPECT_EQ(SternwaldFileLogger::MemberNaam(in), uit) << in;
    EXPECT_EQ(SternwaldFileLogger::BronNaam("/a/b/Program.cpp"), "Program");
    EXPECT_EQ(SternwaldFileLogger::BronNaam(""), "");
}

TEST(SternwaldLogTest, BeforeInitMessagesAreDroppedAndTheInstanceIsRefused)
{
    // SternwaldLog keeps its state for the whole process. It is reset here and again at the end,
    // so the result does not depend on which tests ran before or come after.
    SternwaldLog::ZetTerugVoorToets();
    EXPECT_NO_THROW(SternwaldLog::Info("[X] niets"));
    EXPECT_EQ(SternwaldLog::LogPad(), "");
    // Logging before Init is silently dropped, but asking for the instance itself is an error and
    // throws.
    try {
        SternwaldLog::Instance();
        FAIL() << "Instance before Init";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "SternwaldLog.Init() moet aangeroepen zijn vóór SternwaldLog.Instance.");
    }

    TijdelijkeMap map;
    const auto pad = map.Pad() / "debug.log";
    SternwaldLog::Init(pad.string());
    SternwaldLog::Warn("[Acc] een");
    // The reason is stored until Close writes it in the closing line, so it has to be set first.
    SternwaldLog::SetAfsluitReden("UnhandledException");
    SternwaldLog::Close();
    const auto regels = Regels(Lees(pad));
    EXPECT_NE(regels.at(7).find("[WARN] SternwaldFileLoggerTest.TestBody: [Acc] een"), std::string::npos);
    EXPECT_NE(regels.back().find(", reden: UnhandledException ==="), std::string::npos) << regels.back();
    SternwaldLog::ZetTerugVoorToets();
}

} // namespace
} // namespace vdv
