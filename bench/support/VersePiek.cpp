/*
 * Measures peak memory by running the program again as a child and reading one line of its output.
 * The parent sends the child's stdout into a pipe, and the child looks the work up by name in its
 * own registry, filled by the same registrations. The work must therefore be registered before
 * main asks for it.
 */
#include "support/VersePiek.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <mutex>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace vdv::bench {
namespace {

// Built on first use, so registrations from other files' static initialisers find it ready in
// whatever order they run.
std::map<std::string, PiekWerk>& Werken()
{
    static std::map<std::string, PiekWerk> werken;
    return werken;
}

std::mutex& WerkenSlot()
{
    static std::mutex slot;
    return slot;
}

// A line of /proc/self/status in KiB ("VmRSS", "VmHWM").
long StatusKiB(const char* veld)
{
    std::ifstream status("/proc/self/status");
    std::string regel;
    const std::string kop = std::string(veld) + ":";
    while (std::getline(status, regel))
        if (regel.rfind(kop, 0) == 0) return std::strtol(regel.c_str() + kop.size(), nullptr, 10);
    return -1;
}

constexpr const char* Vlag = "--verse-piek";
constexpr const char* Uitslag = "verse_piek_kib=";

} // namespace

void RegistreerPiekWerk(const std::string& naam, PiekWerk werk)
{
    std::lock_guard slot(WerkenSlot());
    Werken()[naam] = std::move(werk);
}

double VersePiekMiB(const std::string& naam, const std::string& argument)
{
    int buis[2];
    if (::pipe(buis) != 0) return -1.0;
    const pid_t kind = ::fork();
    if (kind == 0) {
        ::dup2(buis[1], 1);
        ::close(buis[0]);
        ::execl("/proc/self/exe", "vdv_bench", Vlag, naam.c_str(), argument.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(buis[1]);
    // Reading ends only once every write end is closed, hence the close above; draining before
    // waitpid keeps a child with much output from blocking on a full pipe.
    std::string uit;
    char blok[256];
    for (ssize_t n; (n = ::read(buis[0], blok, sizeof blok)) > 0;) uit.append(blok, static_cast<std::size_t>(n));
    ::close(buis[0]);
    int toestand = 0;
    ::waitpid(kind, &toestand, 0);
    // The last match counts, since the work may print to stdout too.
    const auto plek = uit.rfind(Uitslag);
    if (!WIFEXITED(toestand) || WEXITSTATUS(toestand) != 0 || plek == std::string::npos) return -1.0;
    return static_cast<double>(std::strtol(uit.c_str() + plek + std::strlen(Uitslag), nullptr, 10)) / 1024.0;
}

std::optional<int> VoerVersePiekUit(int argc, char** argv)
{
    if (argc < 4 || std::strcmp(argv[1], Vlag) != 0) return std::nullopt;
    PiekWerk werk;
    {
        std::lock_guard slot(WerkenSlot());
        const auto w = Werken().find(argv[2]);
        if (w == Werken().end()) {
            std::fprintf(stderr, "no peak measure named %s\n", argv[2]);
            return 2;
        }
        // Copied so that the lock is released before the work runs.
        werk = w->second;
    }
    // Read before the work: 12000 KiB here and a peak of 52960 report 40960, which the parent
    // returns as 40.0 MiB.
    const long voor = StatusKiB("VmRSS");
    werk(argv[3]);
    const long piek = StatusKiB("VmHWM") - voor;
    std::printf("%s%ld\n", Uitslag, piek);
    std::fflush(stdout);
    return 0;
}

} // namespace vdv::bench
