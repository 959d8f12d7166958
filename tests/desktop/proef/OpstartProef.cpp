// Measures the program's start against empty Qt Quick windows, each in a process of its own,
// in turns: a bare QQuickWindow ("leeg") and an empty QML Window loaded by a
// QQmlApplicationEngine ("leegqml", the peer of a program that loads QML) and the least a
// program of Qt Quick Controls shows, a menu bar, a label, a button and a text field
// ("leegcontrols", the peer that draws text), each in a QGuiApplication with the program's
// controls style selected. Of each it reports the time
// from starting the process to the first frame of its first window (the splash; the empty
// window), the processor time the process had used by then, and the memory once the
// program's main window (the empty window) has been on screen for a second: resident
// (VmRSS) and its peak (VmHWM) from /proc/self/status, and the proportional set size (Pss,
// shared pages divided among the processes that map them) from /proc/self/smaps_rollup. The
// program starts as a first start does, on an empty user database in a temporary home.
//
// The empty windows run in build/<preset>/bench/vdv_leeg_venster, a program that links Qt
// Quick alone, when it is there (else in this program, which carries all of the program's
// libraries and is then no bare Qt Quick process).
//
//   vdv_opstart_proef [rounds] [WxH]
//   (default 5 rounds and the empty windows at the splash's size, 734x550; 1280x800, the main
//   window's size, compares the memory at an equal size; under Xvfb:
//   xvfb-run -a -s "-screen 0 1280x800x24" build/ci/tests/vdv_opstart_proef)
//
// It prints a line per process and the medians. The program reads its resources beside its
// executable: a link "resources" beside this one to the build's bin/resources is made when
// it is missing.
#include "desktop/proef/OpstartMeten.h"
#include "desktop/shell/Program.h"
#include "desktop/shell/SplashWindow.h"
#include "desktop/stijl/Vensterstijl.h"

#include <QtQml/QQmlExtensionPlugin>
#include <algorithm>
#include <sys/wait.h>
#include <vector>

Q_IMPORT_QML_PLUGIN(VededuveziPlugin)

namespace {

namespace fs = std::filesystem;
using namespace vdv::opstartmeten;

// Started inside the program's own application object: the splash paints on the processor
// and says when its frame is on screen.
bool programmaBewaakt = false;
void BewaakProgramma()
{
    if (!programmaBewaakt) return;
    Bewaak(QStringLiteral("splash"), QStringLiteral("hoofdvenster"), [](QWindow* venster, std::function<void()> f) {
        auto* splash = qobject_cast<vdv::SplashWindow*>(venster);
        if (splash != nullptr) QObject::connect(splash, &vdv::SplashWindow::getekend, splash, f, Qt::DirectConnection);
        return splash != nullptr;
    });
}
Q_COREAPP_STARTUP_FUNCTION(BewaakProgramma)

int Programma(int argc, char** argv)
{
    programmaBewaakt = true;
    return vdv::Program::Main(argc, argv);
}

struct Meting {
    double frame = -1, rss = -1, piek = -1, processor = -1, pss = -1;
};

Meting Start(const std::string& exe, const char* soort, const fs::path& home)
{
    int buis[2];
    if (::pipe(buis) != 0) return {};
    const std::string start = std::to_string(NuNs());
    const pid_t kind = ::fork();
    if (kind == 0) {
        ::dup2(buis[1], 1);
        ::close(buis[0]);
        ::setenv("VDV_START_NS", start.c_str(), 1);
        ::setenv("HOME", home.c_str(), 1);
        ::setenv("XDG_RUNTIME_DIR", home.c_str(), 1);
        for (const char* v : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"}) ::unsetenv(v);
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
    Meting m;
    const auto regel = uit.rfind("eerste_frame_ms=");
    if (regel != std::string::npos)
        std::sscanf(uit.c_str() + regel, "eerste_frame_ms=%lf rss_mib=%lf piek_mib=%lf processor_ms=%lf pss_mib=%lf",
                    &m.frame, &m.rss, &m.piek, &m.processor, &m.pss);
    return m;
}

double Mediaan(std::vector<double> v)
{
    if (v.empty()) return -1;
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string soort = argc > 1 ? argv[1] : "";
    if (soort == "leeg") return LeegVenster(argc, argv);
    if (soort == "leegqml" || soort == "leegcontrols")
        return LeegQmlVenster(
            argc, argv, [] { vdv::Vensterstijl::Kies(); }, soort);
    if (soort == "programma") return Programma(1, argv);

    const fs::path exe = fs::read_symlink("/proc/self/exe");
    const fs::path bouw = exe.parent_path().parent_path();
    const fs::path resources = exe.parent_path() / "resources";
    std::error_code ec;
    if (!fs::exists(resources, ec) && fs::exists(bouw / "bin" / "resources", ec))
        fs::create_directory_symlink(bouw / "bin" / "resources", resources, ec);
    const fs::path kaal = bouw / "bench" / "vdv_leeg_venster";
    const fs::path leeg = fs::exists(kaal, ec) ? kaal : exe;
    std::printf("empty windows in %s\n", leeg.c_str());

    const int rondes = soort.empty() ? 5 : std::max(1, std::atoi(soort.c_str()));
    if (argc > 2) ::setenv("VDV_LEEG_MAAT", argv[2], 1);
    constexpr int soortAantal = 4;
    const char* soorten[soortAantal] = {"leeg", "leegqml", "leegcontrols", "programma"};
    std::vector<double> frames[soortAantal], rss[soortAantal], piek[soortAantal], processor[soortAantal],
        pss[soortAantal];
    for (int r = 0; r < rondes; ++r) {
        for (int s = 0; s < soortAantal; ++s) {
            std::string sjabloon = (fs::temp_directory_path() / "vdv-opstartproef-XXXXXX").string();
            if (::mkdtemp(sjabloon.data()) == nullptr) return 1;
            const Meting m = Start((s + 1 < soortAantal ? leeg : exe).string(), soorten[s], sjabloon);
            fs::remove_all(sjabloon, ec);
            std::printf("%-12s first frame %7.1f ms (processor %6.1f ms)  resident %6.1f MiB  peak %6.1f MiB  "
                        "pss %6.1f MiB\n",
                        soorten[s], m.frame, m.processor, m.rss, m.piek, m.pss);
            if (m.frame < 0) return 1;
            frames[s].push_back(m.frame);
            processor[s].push_back(m.processor);
            rss[s].push_back(m.rss);
            piek[s].push_back(m.piek);
            pss[s].push_back(m.pss);
        }
    }
    std::printf("medians:\n");
    for (int s = 0; s < soortAantal; ++s)
        std::printf(
            "  %-12s first frame %7.1f ms (processor %6.1f ms)  resident %6.1f MiB (peak %6.1f)  pss %6.1f MiB\n",
            soorten[s], Mediaan(frames[s]), Mediaan(processor[s]), Mediaan(rss[s]), Mediaan(piek[s]), Mediaan(pss[s]));
    const int p = soortAantal - 1;
    for (int s = 0; s < p; ++s)
        std::printf("program against %s: first frame %.2f x (processor time %.2f x), memory after start %+.1f MiB "
                    "resident, %+.1f MiB pss\n",
                    soorten[s], Mediaan(frames[p]) / Mediaan(frames[s]), Mediaan(processor[p]) / Mediaan(processor[s]),
                    Mediaan(rss[p]) - Mediaan(rss[s]), Mediaan(pss[p]) - Mediaan(pss[s]));
    return 0;
}
