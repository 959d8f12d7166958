// The process entry: its switches, the wait for a restarted predecessor, and the services
// it builds on a fresh machine.
#include "desktop/shell/Program.h"

#include "core/interfaces/IDatabaseStatusService.h"
#include "core/interfaces/IGeoService.h"
#include "core/interfaces/NullSternwaldLogger.h"
#include "platform/linux/LinuxPlatformService.h"
#include "support/TijdelijkeMap.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vdv {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Calls the functions of Program directly, without starting the program: the reading of its
// arguments, the wait for another process, and the building of the services. The parsing tests run
// tables of cases, the waiting test uses real child processes, and the last test lets the services
// create a database under a temporary home folder. In the table here the first flag stands for the
// slangendrager switch and the second for diagnose; a word without its exact prefix sets neither.
TEST(ProgramTest, SwitchesAnywhereInAnyCase)
{
    struct Geval {
        std::vector<std::string> argumenten;
        Program::Vlaggen verwacht;
    };
    const Geval gevallen[] = {
        {{}, {false, false}},
        {{"/slangendrager"}, {true, false}},
        {{"/SLANGENDRAGER"}, {true, false}},
        {{"x", "--diagnose", "y"}, {false, true}},
        {{"--Diagnose", "/Slangendrager"}, {true, true}},
        {{"slangendrager", "-diagnose"}, {false, false}},
    };
    for (const auto& g : gevallen) EXPECT_EQ(Program::LeesVlaggen(g.argumenten), g.verwacht) << g.argumenten.size();
}

// Blanks around the number and a sign are accepted: " 77 " gives 77 and "+5" gives 5. A negative
// number is passed on as it is, and WachtOpProces has to cope with it.
TEST(ProgramTest, ProcessIdToWaitFor)
{
    struct Geval {
        std::vector<std::string> argumenten;
        std::optional<long long> verwacht;
    };
    const Geval gevallen[] = {
        {{"--wacht-op-pid", "4242"}, 4242},
        {{"--WACHT-OP-PID", " 77 "}, 77},
        {{"--wacht-op-pid", "+5"}, 5},
        {{"--wacht-op-pid", "-3"}, -3},
        {{"--wacht-op-pid"}, std::nullopt},        // the last argument: nothing follows
        {{"--wacht-op-pid", "abc"}, std::nullopt}, // not a number
        {{"--wacht-op-pid", "12x"}, std::nullopt}, // not wholly a number
        {{"--wacht-op-pid", ""}, std::nullopt},
        {{"x", "--wacht-op-pid", "9", "--wacht-op-pid", "8"}, 9}, // the first one counts
    };
    for (const auto& g : gevallen) EXPECT_EQ(Program::WachtOpPid(g.argumenten), g.verwacht) << g.argumenten.size();
}

TEST(ProgramTest, WaitsForARunningProcessOnlyUntilItEndsOrTheLimit)
{
    // A process that has ended already: no wait, no error.
    const pid_t klaar = ::fork();
    // _exit ends the child at once, without the exit handlers and unflushed output it copied from
    // the test process.
    if (klaar == 0) ::_exit(0);
    ::waitpid(klaar, nullptr, 0);
    // The waitpid above has reaped the child. Unreaped, it would stay in the process table as a
    // zombie and its id would still exist.
    EXPECT_TRUE(Program::WachtOpProces(klaar, 30s));

    // One that runs past the limit.
    const pid_t loopt = ::fork();
    if (loopt == 0) {
        ::pause();
        ::_exit(0);
    }
    // False means the limit passed first: the child sleeps in pause until the SIGKILL below.
    EXPECT_FALSE(Program::WachtOpProces(loopt, 50ms));
    ::kill(loopt, SIGKILL);
    ::waitpid(loopt, nullptr, 0);

    EXPECT_TRUE(Program::WachtOpProces(-1, 30s));
    EXPECT_TRUE(Program::WachtOpProces(::getpid(), 30s)) << "never waits for itself";
}

TEST(ProgramTest, ServicesOnAFreshMachineCreateTheDatabaseInTheDocumentsFolder)
{
    test::TijdelijkeMap home;
    LinuxPlatformService::Systeem systeem;
    systeem.Home = home.Pad().string();
    // Reports each variable as unset, so the environment of the test run cannot move the paths
    // expected below.
    systeem.Omgeving = [](std::string_view) -> std::optional<std::string> { return std::nullopt; };
    systeem.ProgrammaMap = (home.Pad() / "bin").string();
    auto platform = std::make_shared<LinuxPlatformService>("Vededuvezi", "Sternwald", systeem);
    // The logger is a shared instance this pointer does not own, so the deleter does nothing.
    std::shared_ptr<ISternwaldLogger> logger(&NullSternwaldLogger::Instance(), [](ISternwaldLogger*) {});

    const auto opstart = Program::ConfigureServices(platform, logger);
    EXPECT_EQ(opstart.Diensten->Geef<IDatabaseStatusService>()->Status(), DatabaseStatus::Ok);
    const fs::path db = opstart.Platform->GetDatabasePath();
    EXPECT_EQ(db, home.Pad() / "Documents" / "Sternwald" / "vededuvezi.db");
    EXPECT_TRUE(fs::exists(db));
    // No geonames.db beside the program: the do-nothing place search.
    EXPECT_FALSE(opstart.Diensten->Geef<IGeoService>()->IsBeschikbaar());
    EXPECT_NO_THROW(Program::Initialiseren(*opstart.Diensten, true));
}

} // namespace
} // namespace vdv
