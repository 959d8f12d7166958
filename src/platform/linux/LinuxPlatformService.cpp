/*
 * Works out the folders the program uses on Linux from three inputs that the constructor settles
 * once: an environment lookup, a home folder and the program's own folder. The user-folder methods
 * ask that lookup again at each call, fall back to a place under the home folder, and join the
 * application or data name to the result. The database and backup paths build on the documents
 * path, which builds on DocumentenMap. Since the three inputs can be handed in, the same rules
 * also run against another environment or folder tree.
 */
#include "platform/linux/LinuxPlatformService.h"

#include "core/base/Fouten.h"
#include "platform/paden/TaalRegels.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <pwd.h>
#include <system_error>
#include <unistd.h>

namespace vdv {

namespace fs = std::filesystem;

namespace {

std::optional<std::string> ProcesOmgeving(std::string_view naam)
{
    // getenv needs a terminated string, which a string_view does not promise. A variable that is
    // set but empty comes back as an empty string, not as none.
    const std::string n(naam);
    const char* w = std::getenv(n.c_str());
    if (w == nullptr) return std::nullopt;
    return std::string(w);
}

std::string EigenHome(const PadRegels::Omgeving& omgeving)
{
    // An empty HOME counts as unset; the temporary folder is the last resort when the user has no
    // password entry either.
    if (auto h = omgeving("HOME"); h && !h->empty()) return *h;
    if (const passwd* pw = ::getpwuid(::getuid()); pw != nullptr && pw->pw_dir != nullptr) return pw->pw_dir;
    return fs::temp_directory_path().string();
}

std::string ProgrammaMapVanProces()
{
    std::error_code ec;
    const auto exe = fs::read_symlink("/proc/self/exe", ec);
    // When the link cannot be read, the working folder stands in for the program's folder.
    if (ec) return fs::current_path(ec).string();
    return exe.parent_path().string();
}

bool IsAbsoluut(const std::optional<std::string>& w)
{
    return w && !w->empty() && fs::path(*w).is_absolute();
}

// The value of one line KEY="..." of user-dirs.dirs, with $HOME expanded; none when the
// line is missing or not of that form.
std::optional<std::string> UitUserDirs(const std::string& bestand, std::string_view sleutel, const std::string& home)
{
    std::ifstream in(bestand);
    std::string regel;
    while (std::getline(in, regel)) {
        const auto begin = regel.find_first_not_of(" \t");
        if (begin == std::string::npos || regel[begin] == '#') continue;
        std::string_view r(regel);
        r.remove_prefix(begin);
        // Checking for =" right after the key passes over a longer key that merely begins the
        // same. The first matching line decides: without a closing quote or an absolute path the
        // search ends with none.
        if (!r.starts_with(sleutel) || r.substr(sleutel.size(), 2) != "=\"") continue;
        r.remove_prefix(sleutel.size() + 2);
        const auto eind = r.find('"');
        if (eind == std::string_view::npos) return std::nullopt;
        std::string waarde(r.substr(0, eind));
        // With home "/home/a", "$HOME/Documenten" becomes "/home/a/Documenten"; 5 is the length of
        // "$HOME".
        if (waarde.starts_with("$HOME")) waarde = home + waarde.substr(5);
        if (!fs::path(waarde).is_absolute()) return std::nullopt;
        return waarde;
    }
    return std::nullopt;
}

} // namespace

LinuxPlatformService::LinuxPlatformService(std::string appNaam, std::string dataNaam, Systeem systeem)
    : appNaam_(std::move(appNaam)), dataNaam_(std::move(dataNaam)), systeem_(std::move(systeem))
{
    if (PadRegels::IsLeeg(appNaam_)) throw ArgumentFout("Leeg pad.", "appNaam");
    if (PadRegels::IsLeeg(dataNaam_)) throw ArgumentFout("Leeg pad.", "dataNaam");
    // The lookup must be filled in before Home, because EigenHome calls it and calling an empty
    // std::function throws.
    if (!systeem_.Omgeving) systeem_.Omgeving = ProcesOmgeving;
    if (systeem_.Home.empty()) systeem_.Home = EigenHome(systeem_.Omgeving);
    if (systeem_.ProgrammaMap.empty()) systeem_.ProgrammaMap = ProgrammaMapVanProces();
}

std::string LinuxPlatformService::XdgMap(const char* variabele, const char* standaardOnderHome)
{
    const auto w = systeem_.Omgeving(variabele);
    if (IsAbsoluut(w)) return *w;
    return PadRegels::Voeg(systeem_.Home, standaardOnderHome);
}

std::string LinuxPlatformService::GetUserDataPath()
{
    return PadRegels::Gemaakt(PadRegels::Voeg(XdgMap("XDG_CONFIG_HOME", ".config"), appNaam_));
}

std::string LinuxPlatformService::GetLokaleDataPath()
{
    return PadRegels::Gemaakt(PadRegels::Voeg(XdgMap("XDG_DATA_HOME", ".local/share"), appNaam_));
}

std::string LinuxPlatformService::DocumentenMap()
{
    if (const auto w = systeem_.Omgeving("XDG_DOCUMENTS_DIR"); IsAbsoluut(w)) return *w;
    // The file is looked for through XdgMap, so a moved configuration folder moves this lookup
    // too.
    const auto userDirs = PadRegels::Voeg(XdgMap("XDG_CONFIG_HOME", ".config"), "user-dirs.dirs");
    if (auto w = UitUserDirs(userDirs, "XDG_DOCUMENTS_DIR", systeem_.Home)) return *w;
    return PadRegels::Voeg(systeem_.Home, "Documents");
}

std::string LinuxPlatformService::GetUserDocumentsPath()
{
    return PadRegels::Gemaakt(PadRegels::Voeg(DocumentenMap(), dataNaam_));
}

std::string LinuxPlatformService::GetDatabasePath()
{
    // Asking for the documents path also makes the data folder; the database file itself is only
    // named here.
    return PadRegels::Voeg(GetUserDocumentsPath(), "vededuvezi.db");
}

std::string LinuxPlatformService::GetBackupsPath()
{
    return PadRegels::Gemaakt(PadRegels::Voeg(GetUserDocumentsPath(), "backups"));
}

bool LinuxPlatformService::IsPathOnCloudSync(std::string_view)
{
    return false;
}

std::string LinuxPlatformService::GetResourcesPath()
{
    const std::string naastProgramma = PadRegels::Voeg(systeem_.ProgrammaMap, "resources");
    std::error_code ec;
    if (fs::is_directory(naastProgramma, ec)) return naastProgramma;
    const fs::path programma(systeem_.ProgrammaMap);
    // A program in "/usr/bin" gets "/usr/share/vededuvezi", provided that folder exists.
    if (programma.filename() == "bin") {
        const fs::path geinstalleerd = programma.parent_path() / "share" / std::string(InstallatieMap);
        if (fs::is_directory(geinstalleerd, ec)) return geinstalleerd.string();
    }
    // With neither folder present the caller still gets the path beside the program, so a later
    // error can name it.
    return naastProgramma;
}

std::string LinuxPlatformService::GetUserPreferredUiLanguage()
{
    return TaalRegels::UitOmgeving(systeem_.Omgeving);
}

} // namespace vdv
