/*
 * Creates folders and files with owner-only modes and narrows the modes of existing ones. Creation
 * sets the mode on what it has just made and leaves existing entries alone; narrowing goes through
 * one helper that checks link, owner and current mode first.
 */
#include "core/bestanden/PriveOpslag.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace vdv {

namespace fs = std::filesystem;

namespace {

// Takes away the access of others from one file or folder of this user; true when it did.
bool Aangescherpt(const std::string& pad, unsigned modus) noexcept
{
    struct stat st {};
    // lstat looks at the link itself, so a link is refused here instead of being judged by its
    // target.
    if (::lstat(pad.c_str(), &st) != 0 || S_ISLNK(st.st_mode) || st.st_uid != ::geteuid()) return false;
    // 0644 & 077 leaves 044 and goes on to chmod; 0600 leaves 0, so nothing changes and nothing is
    // counted.
    if ((st.st_mode & 077) == 0) return false;
    return ::chmod(pad.c_str(), modus) == 0;
}

} // namespace

std::string PriveOpslag::MaakMap(const std::string& map)
{
    const fs::path p = fs::path(map).lexically_normal();
    std::error_code ec;
    if (fs::is_directory(p, ec)) return map;
    // A path ending in a slash has no filename: "a/b/" first becomes "a/b", and its parent "a" is
    // what gets created here.
    const auto ouder = (p.has_filename() ? p : p.parent_path()).parent_path();
    if (!ouder.empty()) fs::create_directories(ouder);
    // mkdir honours the umask, which can only take bits away; chmod sets the mode exactly.
    if (::mkdir(p.c_str(), MapModus) != 0) {
        const int fout = errno;
        // EEXIST with a folder in place means another process made it after the check above, which
        // counts as success.
        if (fout != EEXIST || !fs::is_directory(p, ec)) {
            throw fs::filesystem_error("Map kon niet worden gemaakt", p,
                                       std::error_code(fout, std::generic_category()));
        }
        return map;
    }
    ::chmod(p.c_str(), MapModus);
    return map;
}

void PriveOpslag::MaakBestand(const std::string& pad)
{
    const int fd = ::open(pad.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, BestandModus);
    if (fd < 0) {
        const int fout = errno;
        if (fout == EEXIST) return;
        throw fs::filesystem_error("Bestand kon niet worden gemaakt", pad,
                                   std::error_code(fout, std::generic_category()));
    }
    ::fchmod(fd, BestandModus);
    ::close(fd);
}

bool PriveOpslag::MaakPrive(const std::string& pad) noexcept
{
    return Aangescherpt(pad, BestandModus);
}

PriveOpslag::Aanscherping PriveOpslag::ScherpAan(const std::string& map,
                                                 const std::function<bool(std::string_view naam)>& vanOns)
{
    Aanscherping a;
    std::error_code ec;
    if (!fs::is_directory(map, ec)) return a;
    if (Aangescherpt(map, MapModus)) ++a.Mappen;
    for (const auto& e : fs::directory_iterator(map, ec)) {
        const auto naam = e.path().filename().string();
        // is_regular_file follows links, hence the separate link test. An empty `vanOns` accepts
        // every name.
        if (!e.is_regular_file(ec) || e.is_symlink(ec) || (vanOns && !vanOns(naam))) continue;
        if (Aangescherpt(e.path().string(), BestandModus)) ++a.Bestanden;
    }
    return a;
}

} // namespace vdv
