#include "desktop/shell/SingleInstanceGate.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace vdv {

std::atomic<int> SingleInstanceGate::slot_{-1};

namespace {

std::mutex& LocatieSlot()
{
    static std::mutex slot;
    return slot;
}

InstantieLocatie& Locatie()
{
    static InstantieLocatie locatie;
    return locatie;
}

// A folder that belongs to this user and that nobody else may write in: otherwise another
// user could put a socket or link of his own where a second start would talk to it.
bool IsEigenPriveMap(const std::string& map)
{
    struct stat st {};
    if (map.empty() || ::lstat(map.c_str(), &st) != 0) return false;
    return S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() && (st.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

} // namespace

std::string SingleInstanceGate::MutexNaam()
{
    std::string naam = "Sternwald";
    for (char& c : naam) {
        if (c == ' ') c = '-';
    }
    return naam + "-Singleton-" + std::to_string(::geteuid());
}

std::string SingleInstanceGate::RuntimeMap()
{
    if (const char* xdg = std::getenv("XDG_RUNTIME_DIR"); xdg != nullptr && *xdg == '/' && IsEigenPriveMap(xdg)) {
        return xdg;
    }
    const std::string map = "/tmp/Sternwald-" + std::to_string(::geteuid());
    if (::mkdir(map.c_str(), 0700) != 0 && errno != EEXIST) return {};
    return IsEigenPriveMap(map) ? map : std::string();
}

InstantieLocatie SingleInstanceGate::StandaardLocatie()
{
    const std::string map = RuntimeMap();
    if (map.empty()) return {};
    const std::string basis = map + "/" + MutexNaam();
    return {basis + ".lock", basis + ".sock"};
}

bool SingleInstanceGate::TryAcquire()
{
    return TryAcquire(StandaardLocatie());
}

bool SingleInstanceGate::TryAcquire(const InstantieLocatie& locatie)
{
    {
        std::lock_guard slot(LocatieSlot());
        Locatie() = locatie;
    }
    if (locatie.SlotPad.empty()) return true; // no place for a lock: run unguarded
    const int fd = ::open(locatie.SlotPad.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return true;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        const int oud = slot_.exchange(fd);
        if (oud >= 0) ::close(oud);
        return true;
    }
    const int fout = errno;
    ::close(fd);
    if (fout != EWOULDBLOCK) return true; // locks unsupported here: unguarded
    ActiveerBestaandeInstantie(locatie);
    return false;
}

bool SingleInstanceGate::IsVastgehouden()
{
    return slot_.load() >= 0;
}

void SingleInstanceGate::Release()
{
    const int fd = slot_.exchange(-1);
    if (fd >= 0) ::close(fd); // closing the descriptor drops the lock
}

const InstantieLocatie& SingleInstanceGate::HuidigeLocatie()
{
    std::lock_guard slot(LocatieSlot());
    return Locatie();
}

bool SingleInstanceGate::ActiveerBestaandeInstantie(const InstantieLocatie& locatie)
{
    sockaddr_un adres{};
    adres.sun_family = AF_UNIX;
    if (locatie.KanaalPad.empty() || locatie.KanaalPad.size() >= sizeof adres.sun_path) return false;
    std::memcpy(adres.sun_path, locatie.KanaalPad.c_str(), locatie.KanaalPad.size() + 1);

    const int s = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (s < 0) return false;
    bool gelukt = false;
    if (::connect(s, reinterpret_cast<const sockaddr*>(&adres), sizeof adres) == 0) {
        const auto* data = ActivatieBericht.data();
        std::size_t rest = ActivatieBericht.size();
        while (rest > 0) {
            const ssize_t n = ::send(s, data, rest, MSG_NOSIGNAL);
            if (n <= 0) break;
            data += n;
            rest -= static_cast<std::size_t>(n);
        }
        if (rest == 0) {
            // Wait briefly for the listener to take the message and hang up, so the message
            // is not lost when this process ends at once.
            ::shutdown(s, SHUT_WR);
            pollfd p{s, POLLIN, 0};
            ::poll(&p, 1, 1000);
            gelukt = true;
        }
    }
    ::close(s);
    return gelukt;
}

} // namespace vdv
