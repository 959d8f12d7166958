// Starting the program creates the user database in the user's data folder.
#include "desktop/shell/Opstart.h"

#include "core/interfaces/NullSternwaldLogger.h"
#include "platform/linux/LinuxPlatformService.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <unistd.h>

namespace vdv {
namespace {

namespace fs = std::filesystem;

TEST(Opstart, CreatesTheUserDatabaseInTheDataFolder)
{
    // The process id in the name keeps test runs that overlap in time out of each other's folder.
    // Ids come round again, so a folder left behind by an older run is removed first; otherwise
    // its database could pass for one this start created.
    const fs::path home = fs::temp_directory_path() / ("vdv-opstart-" + std::to_string(::getpid()));
    fs::remove_all(home);
    fs::create_directories(home);

    LinuxPlatformService::Systeem systeem;
    systeem.Home = home.string();
    // Each lookup answers that the variable is not set, so the environment of the machine running
    // the test cannot move the data folder away from this home.
    systeem.Omgeving = [](std::string_view) -> std::optional<std::string> { return std::nullopt; };
    systeem.ProgrammaMap = (home / "bin").string();
    auto platform = std::make_shared<LinuxPlatformService>("Vededuvezi", "Sternwald", systeem);

    // The logger is one shared instance that this pointer does not own, hence the deleter that
    // does nothing.
    std::shared_ptr<ISternwaldLogger> logger(&NullSternwaldLogger::Instance(), [](ISternwaldLogger*) {});
    const auto opstart = Opstart::Start(platform, logger);

    EXPECT_EQ(opstart.Database.Status, DatabaseStatus::Ok);
    const fs::path db = opstart.Platform->GetDatabasePath();
    EXPECT_TRUE(fs::exists(db)) << db;
    // Two steps up from the database file: it lies in a folder of its own directly under
    // Documents.
    EXPECT_EQ(db.parent_path().parent_path(), home / "Documents");
    EXPECT_TRUE(opstart.Diensten->IsGeregistreerd<IGeoService>());
    // Without geonames.db beside the program the do-nothing place search serves.
    EXPECT_FALSE(opstart.Diensten->Geef<IGeoService>()->IsBeschikbaar());

    fs::remove_all(home);
}

} // namespace
} // namespace vdv
