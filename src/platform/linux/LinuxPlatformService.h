#pragma once

// The platform service of Linux, after the XDG base-directory and user-dirs rules:
//   user data (settings, the old database place)  $XDG_CONFIG_HOME/<app>, default ~/.config/<app>
//   local data                                     $XDG_DATA_HOME/<app>, default ~/.local/share/<app>
//   data folder                                    <documents>/<data folder name>, where documents
//                                                  is $XDG_DOCUMENTS_DIR, else the XDG_DOCUMENTS_DIR
//                                                  line of $XDG_CONFIG_HOME/user-dirs.dirs, else
//                                                  ~/Documents
//   database, backups                              data folder + "vededuvezi.db", + "backups"
//   resources                                      the program's folder + "resources" (the
//                                                  build tree); for a program installed in
//                                                  <prefix>/bin without that folder,
//                                                  <prefix>/share/vededuvezi when it exists
//   language                                       LC_ALL, LC_MESSAGES, LANG ("nl_NL.UTF-8" -> "nl")
// An XDG variable that is empty or not an absolute path is ignored, as the XDG rules
// say. Linux desktops have no cloud-synchronised documents folder the system could
// recognise, so nothing counts as cloud-synced. Every folder it returns is created when
// missing; nothing is cached. The pickers come from the desktop layer.

#include "platform/paden/GeenKiezers.h"
#include "platform/paden/PadRegels.h"

#include <string>
#include <string_view>

namespace vdv {

class LinuxPlatformService final : public GeenKiezers {
public:
    struct Systeem {
        PadRegels::Omgeving Omgeving; // default: the process environment
        std::string Home;             // default: $HOME, else the password database
        std::string ProgrammaMap;     // default: the folder of /proc/self/exe
    };

    // A blank name is an ArgumentFout "appNaam" or "dataNaam".
    explicit LinuxPlatformService(std::string appNaam, std::string dataNaam = "Sternwald", Systeem systeem = {});

    std::string GetUserDataPath() override;
    std::string GetLokaleDataPath() override;
    std::string GetUserDocumentsPath() override;
    std::string GetDatabasePath() override;
    std::string GetBackupsPath() override;
    bool IsPathOnCloudSync(std::string_view path) override;
    std::string GetResourcesPath() override;
    std::string GetUserPreferredUiLanguage() override;

    // The folder of the installed resources under <prefix>/share.
    static constexpr std::string_view InstallatieMap = "vededuvezi";

    // The documents folder by the rules above (not created).
    std::string DocumentenMap();

private:
    std::string XdgMap(const char* variabele, const char* standaardOnderHome);

    std::string appNaam_;
    std::string dataNaam_;
    Systeem systeem_;
};

} // namespace vdv
