// Measures what the program's start screen costs while it stands idle (the live chart
// following the clock) against the least a window that follows the clock draws: the
// controls window of bench/opstart/LeegVenster.cpp whose label shows the time of day,
// changed every second ("leegklok"). Each runs in a process of its own, in turns, the
// program as a first start does (an empty database in a temporary home). From a few
// seconds after its window was exposed on (VDV_RUST_OPWARMEN, default 5), it reports the
// processor time of all its threads per second of the clock, its frames per second, and the
// processor time per thread (by name, digits dropped: the llvmpipe threads of the software
// GL driver together), over `seconds`, and the machine's load average when it ended; then the
// medians and the program's ratio to the window, with the range of the rounds' own ratios, the
// window's own processor time per second beside it and the load averages over the run.
// Processor time is less swayed by a loaded machine than the time on the clock, but not free
// of it: a load average well above zero, or a window that costs more than it does on a quiet
// machine, says the ratio is that of a loaded run. Compare figures of one run.
//
//   vdv_rust_proef [rounds] [seconds] [WxH]
//   (default 3 rounds of 60 seconds, the window at 1280x800; under Xvfb:
//   xvfb-run -a -s "-screen 0 1280x800x24" build/ci/tests/vdv_rust_proef 3 60 1280x800)
//
// The window runs in build/<preset>/bench/vdv_leeg_venster when it is there (else in this
// program). The program reads its resources beside its executable: a link "resources"
// beside this one to the build's bin/resources is made when it is missing.
#include "desktop/proef/OpstartMeten.h"
#include "desktop/shell/Program.h"
#include "desktop/stijl/Vensterstijl.h"

#include <QtQml/QQmlExtensionPlugin>
#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>
#include <sys/wait.h>
#include <vector>

Q_IMPORT_QML_PLUGIN(VededuveziPlugin)

namespace {

namespace fs = std::filesystem;
using namespace vdv::opstartmeten;

bool programmaBewaakt = false;
void BewaakProgramma()
{
    if (programmaBewaakt) Bewaak(QStringLiteral("hoofdvenster"), QStringLiteral("hoofdvenster"));
}
Q_COREAPP_STARTUP_FUNCTION(BewaakProgramma)

struct Meting {
    double ms = -1, frames = -1;
    std::map<std::string, double> draden;
};

// "rust_ms_per_s=12.3 frames_per_s=1.0 [naam]=4.5 [andere]=0.7"
Meting Lees(const std::string& uit)
{
    Meting m;
    const auto regel = uit.rfind("rust_ms_per_s=");
    if (regel == std::string::npos) return m;
    std::sscanf(uit.c_str() + regel, "rust_ms_per_s=%lf frames_per_s=%lf", &m.ms, &m.frames);
    for (auto open = uit.find('[', regel); open != std::string::npos; open = uit.find('[', open + 1)) {
        const auto dicht = uit.find("]=", open);
        if (dicht == std::string::npos) break;
        m.draden[uit.substr(open + 1, dicht - open - 1)] = std::strtod(uit.c_str() + dicht + 2, nullptr);
    }
    return m;
}

Meting Start(const std::string& exe, const char* soort, const fs::path& home, int seconden)
{
    int buis[2];
    if (::pipe(buis) != 0) return {};
    const pid_t kind = ::fork();
    if (kind == 0) {
        ::dup2(buis[1], 1);
        ::close(buis[0]);
        ::setenv("HOME", home.c_str(), 1);
        ::setenv("XDG_RUNTIME_DIR", home.c_str(), 1);
        for (const char* v : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"}) ::unsetenv(v);
        ::setenv("VDV_RUST_S", std::to_string(seconden).c_str(), 1);
        ::execl(exe.c_str(), exe.c_str(), soort, static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(buis[1]);
    std::string uit;
    char blok[512];
    for (ssize_t n; (n = ::read(buis[0], blok, sizeof blok)) > 0;) uit.append(blok, static_cast<std::size_t>(n));
    ::close(buis[0]);
    int toestand = 0;
    ::waitpid(kind, &toestand, 0);
    return Lees(uit);
}

double Mediaan(std::vector<double> v)
{
    if (v.empty()) return -1;
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

// The machine's load averages over 1, 5 and 15 minutes ("1.02 0.87 0.55"), or "?".
std::string Belasting()
{
    double g[3];
    if (::getloadavg(g, 3) != 3) return "?";
    char tekst[64];
    std::snprintf(tekst, sizeof tekst, "%.2f %.2f %.2f", g[0], g[1], g[2]);
    return tekst;
}

void Toon(const char* naam, const Meting& m)
{
    std::printf("%-10s %7.2f ms processor per second  %5.2f frames per second  threads:", naam, m.ms, m.frames);
    std::vector<std::pair<double, std::string>> draden;
    for (const auto& [draad, ms] : m.draden) draden.emplace_back(ms, draad);
    std::sort(draden.rbegin(), draden.rend());
    for (const auto& [ms, draad] : draden)
        if (ms >= 0.05) std::printf(" %s %.2f", draad.c_str(), ms);
    std::printf("\n");
}

} // namespace

int main(int argc, char** argv)
{
    const std::string soort = argc > 1 ? argv[1] : "";
    if (soort == "leegklok")
        return LeegQmlVenster(
            argc, argv, [] { vdv::Vensterstijl::Kies(); }, soort);
    if (soort == "programma") {
        programmaBewaakt = true;
        return vdv::Program::Main(1, argv);
    }

    const fs::path exe = fs::read_symlink("/proc/self/exe");
    const fs::path leeg = LeegVensterProgramma();
    std::error_code ec;
    std::printf("window in %s\n", leeg.c_str());

    const int rondes = soort.empty() ? 3 : std::max(1, std::atoi(soort.c_str()));
    const int seconden = argc > 2 ? std::max(1, std::atoi(argv[2])) : 60;
    ::setenv("VDV_LEEG_MAAT", argc > 3 ? argv[3] : "1280x800", 1);

    const std::string belastingVooraf = Belasting();
    const char* soorten[2] = {"leegklok", "programma"};
    std::vector<double> ms[2], frames[2];
    std::map<std::string, std::vector<double>> draden[2];
    for (int r = 0; r < rondes; ++r) {
        for (int s = 0; s < 2; ++s) {
            std::string sjabloon = (fs::temp_directory_path() / "vdv-rustproef-XXXXXX").string();
            if (::mkdtemp(sjabloon.data()) == nullptr) return 1;
            const Meting m = Start((s == 0 ? leeg : exe).string(), soorten[s], sjabloon, seconden);
            fs::remove_all(sjabloon, ec);
            Toon(soorten[s], m);
            std::printf("           load average %s\n", Belasting().c_str());
            if (m.ms < 0) return 1;
            ms[s].push_back(m.ms);
            frames[s].push_back(m.frames);
            for (const auto& [draad, t] : m.draden) draden[s][draad].push_back(t);
        }
    }
    std::printf("medians:\n");
    for (int s = 0; s < 2; ++s) {
        Meting m{Mediaan(ms[s]), Mediaan(frames[s]), {}};
        for (const auto& [draad, t] : draden[s]) {
            std::vector<double> alle = t;
            alle.resize(static_cast<std::size_t>(rondes), 0.0); // a round without the thread took nothing there
            m.draden[draad] = Mediaan(alle);
        }
        std::printf("  ");
        Toon(soorten[s], m);
    }
    // The ratio of each round (the program against the window that ran just before it).
    std::vector<double> verhoudingen;
    for (int r = 0; r < rondes; ++r) verhoudingen.push_back(ms[1][r] / ms[0][r]);
    std::printf("program against leegklok: %.2f x [%.2f..%.2f] the processor time per second (leegklok itself %.2f ms "
                "per second), %.2f x the frames\n",
                Mediaan(ms[1]) / Mediaan(ms[0]), *std::min_element(verhoudingen.begin(), verhoudingen.end()),
                *std::max_element(verhoudingen.begin(), verhoudingen.end()), Mediaan(ms[0]),
                Mediaan(frames[1]) / Mediaan(frames[0]));
    std::printf("load average (1, 5, 15 minutes): %s before, %s after\n", belastingVooraf.c_str(), Belasting().c_str());
    return 0;
}
