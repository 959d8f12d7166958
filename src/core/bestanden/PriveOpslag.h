#pragma once

// The user's data is for the user alone: the folders of the database, its backups, the
// settings and the log are made with mode 0700, their files with mode 0600, whatever the
// process's umask. Files SQLite makes beside a database ("-wal", "-shm", "-journal") take
// the database file's mode, so a database that starts as a private empty file stays so.
// What older versions made open to others is tightened once at start-up.

#include <functional>
#include <string>
#include <string_view>

namespace vdv {

class PriveOpslag {
public:
    PriveOpslag() = delete;

    static constexpr unsigned MapModus = 0700;
    static constexpr unsigned BestandModus = 0600;

    // Makes the folder when it is missing: missing parents as usual, the folder itself
    // with mode 0700. An existing folder is left as it is. Returns the folder;
    // std::filesystem::filesystem_error when it cannot be made.
    static std::string MaakMap(const std::string& map);

    // Makes the file empty with mode 0600 when it is missing, so whatever opens it next
    // (SQLite, a stream) writes into a private file; an existing file is not touched.
    // std::filesystem::filesystem_error when it cannot be made.
    static void MaakBestand(const std::string& pad);

    // Sets mode 0600 on an existing file of this user that others had access to (for a
    // file moved in from elsewhere); true when it did. Best effort.
    static bool MaakPrive(const std::string& pad) noexcept;

    struct Aanscherping {
        int Mappen = 0;
        int Bestanden = 0;
        bool operator==(const Aanscherping&) const = default;
    };
    // Takes away every access of others: the folder to 0700 and each regular file directly
    // in it whose name `vanOns` accepts to 0600, where they belong to this user and others
    // had any access. Links and the folder's subfolders are left alone. Counts what changed.
    static Aanscherping ScherpAan(const std::string& map, const std::function<bool(std::string_view naam)>& vanOns);
};

} // namespace vdv
