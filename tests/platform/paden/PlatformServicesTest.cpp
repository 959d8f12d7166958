// The path, cloud and language rules of the platform services, on real folders in a
// temporary tree (symbolic links included) with injected environments.
#include "core/base/Fouten.h"
#include "platform/linux/LinuxPlatformService.h"
#include "platform/macos/MacOSContainerPlatformService.h"
#include "platform/macos/MacOSPlatformService.h"
#include "platform/paden/PadRegels.h"
#include "platform/paden/TaalRegels.h"
#include "platform/windows/WindowsPlatformService.h"
#include "support/TijdelijkeMap.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>

namespace vdv {
namespace {

namespace fs = std::filesystem;
using test::TijdelijkeMap;

// Gives a lookup function that owns its copy of the values, so the real environment of the process
// is neither read nor changed. A name that is absent gives nullopt, while a name set to an empty
// string gives that empty string; the rules are tested on both.
PadRegels::Omgeving Omgeving(std::map<std::string, std::string> waarden)
{
    return [waarden = std::move(waarden)](std::string_view naam) -> std::optional<std::string> {
        auto it = waarden.find(std::string(naam));
        if (it == waarden.end()) return std::nullopt;
        return it->second;
    };
}

TEST(PadRegelsTest, ComparisonFormMatchesWholeFolderNamesOnly)
{
    // The comparison form ends in exactly one slash, with dots resolved and relative paths
    // completed from the current folder. The slash is what makes prefix matching stop at whole
    // names: "/h/OneDrive2/Docs/" does not begin with "/h/OneDrive/".
    EXPECT_EQ(PadRegels::PadVoorVergelijking("/a/b//"), "/a/b/");
    EXPECT_EQ(PadRegels::PadVoorVergelijking("/a/./c/../b"), "/a/b/");
    EXPECT_EQ(PadRegels::PadVoorVergelijking("rel"), (fs::current_path() / "rel").string() + "/");
    EXPECT_TRUE(PadRegels::LigtOnder("/h/OneDrive/Docs", "/h/OneDrive"));
    EXPECT_TRUE(PadRegels::LigtOnder("/h/onedrive/Docs", "/h/OneDrive"));
    // The third argument asks for case-sensitive comparison; without it, upper and lower case are
    // equal.
    EXPECT_FALSE(PadRegels::LigtOnder("/h/onedrive/Docs", "/h/OneDrive", true));
    EXPECT_FALSE(PadRegels::LigtOnder("/h/OneDrive2/Docs", "/h/OneDrive"));
    // A folder counts as lying under itself, with or without a slash at the end.
    EXPECT_TRUE(PadRegels::LigtOnder("/h/OneDrive", "/h/OneDrive/"));
}

TEST(WindowsPlatformTest, DocumentsOnOneDriveMoveTheDataFolderToTheProfile)
{
    TijdelijkeMap t;
    const auto profiel = t.Pad() / "profiel";
    const auto onedrive = profiel / "OneDrive";
    fs::create_directories(onedrive / "Documenten");
    fs::create_directories(profiel / "LokaleDocs");
    // The folders that Windows would report, replaced by folders in the temporary tree. Roaming
    // and local data get different roots so that a mix-up shows.
    std::map<WindowsMapSoort, std::string> mappen = {{WindowsMapSoort::RoamingAppData, (t.Pad() / "roaming").string()},
                                                     {WindowsMapSoort::LokaleAppData, (t.Pad() / "lokaal").string()},
                                                     {WindowsMapSoort::Documenten, (onedrive / "Documenten").string()},
                                                     {WindowsMapSoort::Profiel, profiel.string()}};
    // Reads mappen by reference, so the change to the documents folder further down reaches the
    // service built after it. A kind that is not in the map makes at() throw.
    auto bron = [&](WindowsMapSoort s) { return mappen.at(s); };
    // The environment, and whether the documents folder then counts as synchronised. An empty
    // OneDrive variable is passed over in favour of OneDriveCommercial and is no root by itself.
    // The last case, OneDr, is only the beginning of the folder's name and must not match.
    struct Geval {
        std::map<std::string, std::string> omgeving;
        bool cloud;
    };
    for (const auto& g :
         {Geval{{{"OneDrive", onedrive.string()}}, true},
          Geval{{{"OneDrive", ""}, {"OneDriveCommercial", onedrive.string()}}, true}, Geval{{{"OneDrive", ""}}, false},
          Geval{{}, false}, Geval{{{"OneDrive", (profiel / "OneDr").string()}}, false}}) {
        WindowsPlatformService w(bron, "Vededuvezi", "Sternwald", {.Omgeving = Omgeving(g.omgeving)});
        // On OneDrive the data moves to Documents in the profile; otherwise it stays in the
        // documents folder as reported.
        const auto verwacht = g.cloud ? profiel / "Documents" / "Sternwald" : onedrive / "Documenten" / "Sternwald";
        EXPECT_EQ(w.GetUserDocumentsPath(), verwacht.string());
        EXPECT_EQ(w.GetDatabasePath(), (verwacht / "vededuvezi.db").string());
        EXPECT_EQ(w.GetBackupsPath(), (verwacht / "backups").string());
        // The backups folder must exist on disk, not just be named.
        EXPECT_TRUE(fs::is_directory(verwacht / "backups"));
    }

    // A documents folder that links into OneDrive is on OneDrive too.
    fs::create_symlink(onedrive / "Documenten", profiel / "Koppeling");
    // As text this path lies beside OneDrive, not in it. Only following the link shows where the
    // files would really end up.
    mappen[WindowsMapSoort::Documenten] = (profiel / "Koppeling").string();
    WindowsPlatformService w(bron, "Vededuvezi", "Sternwald",
                             {.Omgeving = Omgeving({{"OneDrive", onedrive.string()}})});
    EXPECT_TRUE(w.IsPathOnCloudSync((profiel / "Koppeling").string()));
    // The application name is used below the two data roots, the data name below the documents
    // folder.
    EXPECT_EQ(w.GetUserDataPath(), (t.Pad() / "roaming" / "Vededuvezi").string());
    EXPECT_EQ(w.GetLokaleDataPath(), (t.Pad() / "lokaal" / "Vededuvezi").string());
    // The pickers answer with no value here instead of throwing.
    EXPECT_FALSE(w.PickFile("t", {"db"}).has_value());
    EXPECT_FALSE(w.PickFolder("t").has_value());
    EXPECT_FALSE(w.PickSaveFile("t", "x.csv", {"csv"}).has_value());
    EXPECT_FALSE(w.GetHerstelVangnetPath().has_value());
}

TEST(WindowsPlatformTest, ResourcesLanguageAndConstructorChecks)
{
    auto bron = [](WindowsMapSoort) { return std::string("/tmp"); };
    // All three sources are filled in, so this shows which goes first: the program's path, then
    // the main module, then the base folder. For the first two the file name is removed before
    // resources is added.
    WindowsPlatformService metProgramma(bron, "a", "b",
                                        {.ProgrammaPad = [] { return std::optional<std::string>("/prog/bin/app.exe"); },
                                         .HoofdModule = [] { return std::optional<std::string>("/module/app.exe"); },
                                         .BasisMap = "/basis"});
    EXPECT_EQ(metProgramma.GetResourcesPath(), "/prog/bin/resources");
    WindowsPlatformService metModule(
        bron, "a", "b",
        {.HoofdModule = [] { return std::optional<std::string>("/module/app.exe"); }, .BasisMap = "/basis"});
    EXPECT_EQ(metModule.GetResourcesPath(), "/module/resources");
    WindowsPlatformService metBasis(bron, "a", "b", {.BasisMap = "/basis"});
    EXPECT_EQ(metBasis.GetResourcesPath(), "/basis/resources");

    // aantal follows the Windows convention for locale names: the length including the closing
    // null, so 6 for "nl-NL", and 0 for failure. With 0 the text in naam is ignored. The language
    // is the part before the dash, in lower case; a dash in first position does not cut, so "-abc"
    // stays whole.
    struct Taal {
        int aantal;
        const char* naam;
        const char* verwacht;
    };
    for (const auto& g : {Taal{6, "nl-NL", "nl"}, Taal{3, "EN", "en"}, Taal{5, "-abc", "-abc"}, Taal{1, "", ""},
                          Taal{0, "nl-NL", ""}}) {
        SCOPED_TRACE(g.naam);
        EXPECT_EQ(TaalRegels::UitWindowsLocale(g.aantal, g.naam), g.verwacht);
    }
    // A locale function that throws counts as no known language; the exception does not leave the
    // service.
    WindowsPlatformService gooit(bron, "a", "b", {.Locale = [](std::string&) -> int { throw IoFout("geen"); }});
    EXPECT_EQ(gooit.GetUserPreferredUiLanguage(), "");

    // FAIL is reached only when the constructor accepts the argument. The parameter name is
    // checked as well, so that the error points to the right argument.
    try {
        WindowsPlatformService w(nullptr, "a", "b");
        FAIL();
    } catch (const ArgumentNullFout& e) {
        EXPECT_EQ(e.ParamNaam(), "mapBron");
    }
    // A name of nothing but spaces is refused just like an empty one.
    for (const auto& [app, data, naam] : {std::tuple{"", "b", "appNaam"}, std::tuple{"a", "  ", "dataNaam"}}) {
        try {
            WindowsPlatformService w(bron, app, data);
            FAIL();
        } catch (const ArgumentFout& e) {
            EXPECT_EQ(e.ParamNaam(), naam);
        }
    }
}

TEST(MacOSPlatformTest, DocumentsInICloudMoveTheDataFolderToApplicationSupport)
{
    TijdelijkeMap t;
    const auto home = t.Pad().string();
    auto bron = [home] { return home; };
    // One service is used throughout while the folders change around it, so it has to look at the
    // disk again on each call. Keeping the first answer would fail the checks below.
    MacOSPlatformService mac(bron, "Vededuvezi", "Sternwald");
    // No cloud roots: the documents folder.
    EXPECT_EQ(mac.GetDatabasePath(), home + "/Documents/Sternwald/vededuvezi.db");

    // Documents links into iCloud Drive, which exists.
    const auto icloud = t.Pad() / "Library" / "Mobile Documents" / "com~apple~CloudDocs";
    fs::create_directories(icloud / "Documents");
    // The name must be free before the link can be made.
    fs::remove_all(t.Pad() / "Documents");
    fs::create_symlink(icloud / "Documents", t.Pad() / "Documents");
    // The path still begins with the home folder's Documents as text; following the link puts it
    // in iCloud Drive, so the data goes to Application Support.
    EXPECT_EQ(mac.GetDatabasePath(), home + "/Library/Application Support/Sternwald/vededuvezi.db");
    EXPECT_EQ(mac.GetUserDataPath(), home + "/Library/Application Support/Vededuvezi");
    EXPECT_EQ(mac.GetLokaleDataPath(), mac.GetUserDataPath());

    // A cloud-storage provider folder counts the same.
    fs::remove(t.Pad() / "Documents");
    // Without this folder only CloudStorage is left as a cloud root, so the next checks rest on
    // that alone.
    fs::remove_all(t.Pad() / "Library" / "Mobile Documents");
    fs::create_directories(t.Pad() / "Library" / "CloudStorage" / "Dropbox");
    EXPECT_TRUE(mac.IsPathOnCloudSync(home + "/Library/CloudStorage/Dropbox/x"));
    // CloudStorageX merely begins with the same letters, so whole folder names must be compared
    // here too.
    EXPECT_FALSE(mac.IsPathOnCloudSync(home + "/Library/CloudStorageX/x"));
    // Documents no longer links into a cloud folder, so the data folder is back at its normal
    // place.
    EXPECT_EQ(mac.GetDatabasePath(), home + "/Documents/Sternwald/vededuvezi.db");
}

TEST(MacOSPlatformTest, LanguageFromPreferencesThenEnvironment)
{
    struct Geval {
        std::optional<std::string> voorkeur;
        const char* verwacht;
    };
    // The language is what stands before a dash or underscore, in lower case. C and POSIX are
    // locale names without a language, and a single letter such as x is too short to be one.
    for (const auto& g : {Geval{"nl-NL", "nl"}, Geval{"en_GB", "en"}, Geval{"de", "de"}, Geval{"C", ""},
                          Geval{"POSIX", ""}, Geval{"x", ""}, Geval{std::nullopt, ""}, Geval{"FR-ca", "fr"}}) {
        EXPECT_EQ(TaalRegels::NormaliseerVoorkeurstaal(g.voorkeur), g.verwacht);
    }
    const auto frans = Omgeving({{"LANG", "fr_FR.UTF-8"}});
    // No preference and a preference source that throws both fall back to the environment. A
    // usable preference wins over LANG, as the third call shows.
    EXPECT_EQ(TaalRegels::MacOS([] { return std::optional<std::string>(); }, frans), "fr");
    EXPECT_EQ(TaalRegels::MacOS([]() -> std::optional<std::string> { throw IoFout("CF"); }, frans), "fr");
    EXPECT_EQ(TaalRegels::MacOS([] { return std::optional<std::string>("de-DE"); }, frans), "de");
    // The order is LC_ALL, LC_MESSAGES, LANG. A value without a usable language is skipped and
    // does not end the search: C and x are passed over and LANG gives nl.
    EXPECT_EQ(TaalRegels::UitOmgeving(Omgeving({{"LC_ALL", "C"}, {"LC_MESSAGES", "x"}, {"LANG", "nl_NL.UTF-8"}})),
              "nl");
    EXPECT_EQ(TaalRegels::UitOmgeving(Omgeving({{"LC_ALL", "POSIX"}, {"LANG", ""}})), "");
    // The first usable value decides, so LANG is not reached here.
    EXPECT_EQ(TaalRegels::UitOmgeving(Omgeving({{"LC_ALL", "EN_us"}, {"LANG", "nl_NL"}})), "en");
}

TEST(MacOSPlatformTest, ResourcesFollowTheBundleRule)
{
    TijdelijkeMap t;
    // The three checks build on one another: first no Resources folder, then Resources, then a
    // resources folder inside it. Each step adds one folder, and the most specific one that exists
    // is chosen.
    const auto macos = t.Pad() / "App.app" / "Contents" / "MacOS";
    const auto resources = t.Pad() / "App.app" / "Contents" / "Resources";
    fs::create_directories(macos);
    // Outside a bundle (no ../Resources): the program's folder + resources, as given.
    EXPECT_EQ(MacOSPlatformService::ResourcesMapVanaf(macos.string()), (macos / "resources").string());
    // Now the folder beside MacOS exists, so it replaces the fallback.
    fs::create_directories(resources);
    EXPECT_EQ(MacOSPlatformService::ResourcesMapVanaf(macos.string()), resources.string());
    fs::create_directories(resources / "resources");
    EXPECT_EQ(MacOSPlatformService::ResourcesMapVanaf(macos.string()), (resources / "resources").string());
}

TEST(MacOSContainerPlatformTest, OneBaseFolderForAllData)
{
    TijdelijkeMap t;
    // Maak works out the base folder from a home folder and an application name, whereas the
    // constructor used further down takes the base folder itself.
    auto c = MacOSContainerPlatformService::Maak(t.Pad().string(), "Vededuvezi");
    const auto basis = (t.Pad() / "Library" / "Application Support" / "Vededuvezi").string();
    EXPECT_EQ(c.BasisMap(), basis);
    EXPECT_EQ(c.GetUserDataPath(), basis);
    EXPECT_EQ(c.GetLokaleDataPath(), basis);
    // Documents, database and backups share the base folder as well; there is no separate data
    // name as on the other platforms.
    EXPECT_EQ(c.GetUserDocumentsPath(), basis);
    EXPECT_EQ(c.GetDatabasePath(), basis + "/vededuvezi.db");
    EXPECT_EQ(c.GetBackupsPath(), basis + "/backups");
    EXPECT_TRUE(fs::is_directory(basis + "/backups"));
    try {
        // A base folder of only spaces is refused, as it would otherwise become part of every
        // path.
        MacOSContainerPlatformService x(" ", "a");
        FAIL();
    } catch (const ArgumentFout& e) {
        EXPECT_EQ(e.ParamNaam(), "basisMap");
    }
}

TEST(LinuxPlatformTest, XdgFoldersUserDirsAndLanguage)
{
    TijdelijkeMap t;
    const auto home = t.Pad().string();
    // Defaults under the home folder.
    LinuxPlatformService standaard(
        "vededuvezi", "Sternwald",
        {.Omgeving = Omgeving({{"LANG", "de_DE.UTF-8"}}), .Home = home, .ProgrammaMap = "/opt/v"});
    EXPECT_EQ(standaard.GetUserDataPath(), home + "/.config/vededuvezi");
    EXPECT_EQ(standaard.GetLokaleDataPath(), home + "/.local/share/vededuvezi");
    EXPECT_EQ(standaard.GetDatabasePath(), home + "/Documents/Sternwald/vededuvezi.db");
    EXPECT_EQ(standaard.GetBackupsPath(), home + "/Documents/Sternwald/backups");
    EXPECT_TRUE(fs::is_directory(home + "/Documents/Sternwald/backups"));
    // No resources folder exists at either place, so the answer is the folder beside the program,
    // existing or not.
    EXPECT_EQ(standaard.GetResourcesPath(), "/opt/v/resources");
    // Installed: the program in <prefix>/bin, its resources in <prefix>/share/vededuvezi; a
    // "resources" folder beside the program (the build tree) comes first.
    fs::create_directories(home + "/usr/bin");
    fs::create_directories(home + "/usr/share/vededuvezi");
    // Builds a new service for each program folder, with an empty environment, so only the folders
    // on disk decide.
    const auto bron = [&](const std::string& programmaMap) {
        return LinuxPlatformService("vededuvezi", "Sternwald",
                                    {.Omgeving = Omgeving({}), .Home = home, .ProgrammaMap = programmaMap})
            .GetResourcesPath();
    };
    EXPECT_EQ(bron(home + "/usr/bin"), home + "/usr/share/vededuvezi");
    // Both candidates exist from here on, which shows that the folder beside the program comes
    // first.
    fs::create_directories(home + "/usr/bin/resources");
    EXPECT_EQ(bron(home + "/usr/bin"), home + "/usr/bin/resources");
    // For a program in usr/lib, the folder ../share/vededuvezi exists from the step above, and
    // this adds one below lib itself. Neither may be used, because the program's folder is not
    // called bin.
    fs::create_directories(home + "/usr/lib/share/vededuvezi");
    EXPECT_EQ(bron(home + "/usr/lib"), home + "/usr/lib/resources") << "only a program in a bin folder";
    EXPECT_EQ(standaard.GetUserPreferredUiLanguage(), "de");
    EXPECT_FALSE(standaard.IsPathOnCloudSync(home + "/Documents"));

    // The user's documents folder from user-dirs.dirs, with $HOME expanded.
    fs::create_directories(home + "/cfg");
    // The comment and the desktop entry must be skipped. $HOME is literal text in the file and
    // stands for the injected home folder. The temporary stream closes at the end of the
    // statement, so the file is complete before the service reads it.
    std::ofstream(home + "/cfg/user-dirs.dirs") << "# commentaar\nXDG_DESKTOP_DIR=\"$HOME/Bureaublad\"\n"
                                                   "XDG_DOCUMENTS_DIR=\"$HOME/Documenten\"\n";
    // XDG_CONFIG_HOME is used twice: as the root of the user data and as the place of
    // user-dirs.dirs. LC_ALL is C and so names no language, which leaves the choice to
    // LC_MESSAGES.
    LinuxPlatformService metDirs("vededuvezi", "Sternwald",
                                 {.Omgeving = Omgeving({{"XDG_CONFIG_HOME", home + "/cfg"},
                                                        {"XDG_DATA_HOME", "relatief/pad"},
                                                        {"LC_ALL", "C"},
                                                        {"LC_MESSAGES", "fr_FR"}}),
                                  .Home = home,
                                  .ProgrammaMap = "/opt/v"});
    EXPECT_EQ(metDirs.GetUserDataPath(), home + "/cfg/vededuvezi");
    EXPECT_EQ(metDirs.GetLokaleDataPath(), home + "/.local/share/vededuvezi"); // a relative XDG value is ignored
    EXPECT_EQ(metDirs.GetDatabasePath(), home + "/Documenten/Sternwald/vededuvezi.db");
    EXPECT_EQ(metDirs.GetUserPreferredUiLanguage(), "fr");

    // Here the documents folder comes from the environment variable, as this home has no
    // user-dirs.dirs in its .config folder. No language variable is set either, so the language is
    // empty.
    LinuxPlatformService metVariabele(
        "vededuvezi", "Sternwald",
        {.Omgeving = Omgeving({{"XDG_DOCUMENTS_DIR", home + "/Docs"}}), .Home = home, .ProgrammaMap = "/opt/v"});
    EXPECT_EQ(metVariabele.GetUserDocumentsPath(), home + "/Docs/Sternwald");
    EXPECT_EQ(metVariabele.GetUserPreferredUiLanguage(), "");
}

} // namespace
} // namespace vdv
