#include "desktop/export/PdfBestand.h"

#include "core/base/BestandOpslaanFout.h"
#include "core/bestanden/TijdelijkeBestanden.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vdv {

namespace fs = std::filesystem;

namespace {

// The file a chosen path stands for: a symbolic link (or a chain of them, at most 40 as the
// system allows) followed to its target, which need not exist yet.
fs::path Doelbestand(const fs::path& gekozen, const std::string& naam)
{
    fs::path pad = gekozen;
    for (int stap = 0; stap < 40; ++stap) {
        std::error_code ec;
        const fs::file_status status = fs::symlink_status(pad, ec);
        if (ec || !fs::is_symlink(status)) return pad;
        const fs::path doel = fs::read_symlink(pad, ec);
        if (ec) throw BestandOpslaanFout(naam, ec.value());
        pad = doel.is_absolute() ? doel : pad.parent_path() / doel;
    }
    throw BestandOpslaanFout(naam, ELOOP);
}

// Closes a descriptor once.
struct Descriptor {
    int fd = -1;
    ~Descriptor()
    {
        if (fd >= 0) ::close(fd);
    }
    int Sluit()
    {
        const int rc = ::close(fd);
        fd = -1;
        return rc;
    }
};

} // namespace

void PdfBestand::SchrijfAtomisch(const fs::path& gekozen, const pdf::PdfBytes& bytes)
{
    const std::string naam = gekozen.string();
    const fs::path doel = Doelbestand(gekozen, naam);
    const auto mislukt = [&naam](int code) { return BestandOpslaanFout(naam, code); };

    // The permission bits of the file that is replaced; none for a new file.
    struct stat bestaand {};
    const bool vervangt = ::stat(doel.c_str(), &bestaand) == 0;
    if (vervangt && S_ISDIR(bestaand.st_mode)) throw mislukt(EISDIR);

    // A temporary name of our own: an existing file of that name (the user's) is never taken.
    fs::path tmp;
    Descriptor uit;
    for (int poging = 0; poging < 100 && uit.fd < 0; ++poging) {
        tmp = doel.string() + (poging == 0 ? std::string() : "." + std::to_string(poging)) + ".tmp";
        uit.fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (uit.fd < 0 && errno != EEXIST) throw mislukt(errno);
    }
    if (uit.fd < 0) throw mislukt(EEXIST);
    // Listed only once it is ours, so that a start after a kill never removes a file of the user's.
    const TijdelijkeBestanden::Aanmelding aanmelding(tmp);
    try {
        if (vervangt && ::fchmod(uit.fd, bestaand.st_mode & 07777) != 0) throw mislukt(errno);
        const auto* p = bytes.data();
        std::size_t over = bytes.size();
        while (over > 0) {
            const ssize_t n = ::write(uit.fd, p, over);
            if (n < 0) {
                if (errno == EINTR) continue;
                throw mislukt(errno);
            }
            p += n;
            over -= static_cast<std::size_t>(n);
        }
        if (::fsync(uit.fd) != 0) throw mislukt(errno);
        struct stat geschreven {};
        if (::fstat(uit.fd, &geschreven) != 0) throw mislukt(errno);
        if (static_cast<std::uintmax_t>(geschreven.st_size) != bytes.size()) throw mislukt(EIO);
        if (uit.Sluit() != 0) throw mislukt(errno);
        if (::rename(tmp.c_str(), doel.c_str()) != 0) throw mislukt(errno);
    } catch (...) {
        ::unlink(tmp.c_str());
        throw;
    }
    // The rename itself reaches the disk with its folder.
    const fs::path map = doel.has_parent_path() ? doel.parent_path() : fs::path(".");
    if (Descriptor m{::open(map.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)}; m.fd >= 0) ::fsync(m.fd);
}

} // namespace vdv
