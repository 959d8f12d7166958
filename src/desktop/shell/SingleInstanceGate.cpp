#include "desktop/shell/SingleInstanceGate.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <poll.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace vdv {

std::atomic<int> SingleInstanceGate::slot_{-1};
std::atomic<int> SingleInstanceGate::databaseSlot_{-1};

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

// Makes `map` with mode 0700 when it is missing and says whether it is then private.
bool PriveGemaakt(const std::string& map, unsigned gebruiker)
{
    if (map.empty() || map.front() != '/') return false;
    if (::mkdir(map.c_str(), 0700) != 0 && errno != EEXIST) return false;
    return SingleInstanceGate::IsPriveMap(map, gebruiker);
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

bool SingleInstanceGate::IsPriveMap(const std::string& map, unsigned gebruiker)
{
    struct stat st {};
    if (map.empty() || ::lstat(map.c_str(), &st) != 0) return false;
    // Anyone else who may write in the folder, or who owns it, could put a socket or a link
    // of his own where a second start would talk to it, or keep the lock from being made.
    return S_ISDIR(st.st_mode) && st.st_uid == gebruiker && (st.st_mode & 07777) == 0700;
}

SingleInstanceGate::RuntimeBronnen SingleInstanceGate::RuntimeBronnen::VanProces()
{
    RuntimeBronnen b;
    if (const char* xdg = std::getenv("XDG_RUNTIME_DIR"); xdg != nullptr) b.XdgRuntimeDir = xdg;
    if (const char* tmp = std::getenv("TMPDIR"); tmp != nullptr && *tmp == '/') b.TijdelijkeMap = tmp;
    if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache != nullptr && *cache == '/') {
        b.CacheMap = cache;
    } else if (const char* home = std::getenv("HOME"); home != nullptr && *home == '/') {
        b.CacheMap = std::string(home) + "/.cache";
    } else if (const passwd* pw = ::getpwuid(::geteuid()); pw != nullptr && pw->pw_dir != nullptr) {
        b.CacheMap = std::string(pw->pw_dir) + "/.cache";
    }
    b.Gebruiker = ::geteuid();
    return b;
}

std::string SingleInstanceGate::RuntimeMap()
{
    return RuntimeMap(RuntimeBronnen::VanProces());
}

std::string SingleInstanceGate::RuntimeMap(const RuntimeBronnen& b)
{
    if (b.XdgRuntimeDir && b.XdgRuntimeDir->starts_with('/') && IsPriveMap(*b.XdgRuntimeDir, b.Gebruiker)) {
        return *b.XdgRuntimeDir;
    }
    const std::string naam = "Sternwald-" + std::to_string(b.Gebruiker);
    const std::string tijdelijk = b.TijdelijkeMap + "/" + naam;
    if (PriveGemaakt(tijdelijk, b.Gebruiker)) return tijdelijk;
    if (!b.CacheMap.empty()) {
        // The cache folder itself is made as the base-directory rules ask: for this user only.
        if (::mkdir(b.CacheMap.c_str(), 0700) == 0 || errno == EEXIST) {
            const std::string eigen = b.CacheMap + "/" + naam;
            if (PriveGemaakt(eigen, b.Gebruiker)) return eigen;
        }
    }
    // Nowhere a folder that every start of this user finds: one for this process alone,
    // which keeps strangers out of the channel but guards against nothing.
    std::string sjabloon = tijdelijk + "-XXXXXX";
    if (::mkdtemp(sjabloon.data()) != nullptr && IsPriveMap(sjabloon, b.Gebruiker)) return sjabloon;
    return {};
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

bool SingleInstanceGate::NeemDatabaseSlot(const std::string& map)
{
    if (map.empty()) return true;
    if (::mkdir(map.c_str(), 0700) != 0 && errno != EEXIST) return true;
    const int fd = ::open(map.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return true;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        const int oud = databaseSlot_.exchange(fd);
        if (oud >= 0) ::close(oud);
        return true;
    }
    const int fout = errno;
    ::close(fd);
    return fout != EWOULDBLOCK;
}

void SingleInstanceGate::Release()
{
    // Closing a descriptor drops its lock.
    for (std::atomic<int>* slot : {&slot_, &databaseSlot_}) {
        const int fd = slot->exchange(-1);
        if (fd >= 0) ::close(fd);
    }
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
