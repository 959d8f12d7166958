/*
 * Moves a file through a second hard link rather than a rename, and flushes a folder through a
 * descriptor of its own; the move throws on failure, the flush stays silent.
 */
#include "core/bestanden/Bestandsbewerking.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <system_error>
#include <unistd.h>

namespace vdv {

void Bestandsbewerking::VerplaatsZonderOverschrijven(const std::string& van, const std::string& naar)
{
    namespace fs = std::filesystem;
    if (::link(van.c_str(), naar.c_str()) != 0) {
        throw fs::filesystem_error("Verplaatsen mislukt", van, naar, std::error_code(errno, std::generic_category()));
    }
    if (::unlink(van.c_str()) != 0) {
        // Kept before the second unlink, which takes the new name away again and may overwrite
        // errno.
        const int fout = errno;
        ::unlink(naar.c_str());
        throw fs::filesystem_error("Verplaatsen mislukt", van, naar, std::error_code(fout, std::generic_category()));
    }
}

void Bestandsbewerking::SynchroniseerMap(const std::string& map) noexcept
{
    const int fd = ::open(map.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace vdv
