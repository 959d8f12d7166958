// Measures the program's start against an empty Qt Quick window, each in a process of its
// own, in turns: the time from starting the process to the first frame of its first window
// (the splash; the empty window), and the resident memory once the program's main window
// (the empty window) has been on screen for a second, with the peak (VmRSS, VmHWM of
// /proc/self/status), and the processor time the process had used by its first frame. The
// program starts as a first start does, on an empty user database in a temporary home.
//
//   vdv_opstart_proef [rounds] [WxH]
//   (default 5 rounds and the empty window at the splash's size, 734x550; 1280x800, the main
//   window's size, compares the memory at an equal size; under Xvfb:
//   QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1600x1000x24" build/ci/tests/vdv_opstart_proef)
//
// It prints a line per process and the medians. The program reads its resources beside its
// executable: a link "resources" beside this one to the build's bin/resources is made when
// it is missing.
#include "desktop/shell/Program.h"
#include "desktop/shell/SplashWindow.h"

#include <QEvent>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QTimer>
#include <QtQml/QQmlExtensionPlugin>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

Q_IMPORT_QML_PLUGIN(VededuveziPlugin)

namespace {

namespace fs = std::filesystem;

long long NuNs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

// Milliseconds since the parent started this process (VDV_START_NS).
double SindsStart()
{
    const char* start = std::getenv("VDV_START_NS");
    return start != nullptr ? static_cast<double>(NuNs() - std::atoll(start)) / 1e6 : -1.0;
}

double StatusMiB(const char* veld)
{
    std::ifstream status("/proc/self/status");
    std::string regel;
    const std::string kop = std::string(veld) + ":";
    while (std::getline(status, regel))
        if (regel.rfind(kop, 0) == 0) return std::strtod(regel.c_str() + kop.size(), nullptr) / 1024.0;
    return -1.0;
}

// The processor time of the whole process so far (all its threads), in milliseconds: less
// swayed by a loaded machine than the time on the clock.
double ProcessorMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

double eersteFrame = -1.0, eersteFrameProcessor = -1.0;

// Sees every window before it is first drawn: the first frame of the window `eerste` (or of
// any window) gives the time; a second after the window `klaar` (or any window) is exposed,
// the memory is read and the process ends.
class Bewaker final : public QObject {
public:
    Bewaker(QString eerste, QString klaar) : eerste_(std::move(eerste)), klaar_(std::move(klaar)) {}

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        auto* venster = qobject_cast<QWindow*>(object);
        if (venster == nullptr) return false;
        if (!venster->property("vdvBewaakt").toBool()) {
            venster->setProperty("vdvBewaakt", true);
            if (eerste_.isEmpty() || venster->objectName() == eerste_) {
                const auto getekend = [] {
                    if (eersteFrame < 0) {
                        eersteFrame = SindsStart();
                        eersteFrameProcessor = ProcessorMs();
                    }
                };
                // A Qt Quick window's frame is swapped on its render thread; the splash
                // paints on the processor and says when its frame is on screen.
                if (auto* quick = qobject_cast<QQuickWindow*>(venster))
                    QObject::connect(quick, &QQuickWindow::frameSwapped, quick, getekend, Qt::DirectConnection);
                else if (auto* splash = qobject_cast<vdv::SplashWindow*>(venster))
                    QObject::connect(splash, &vdv::SplashWindow::getekend, splash, getekend, Qt::DirectConnection);
            }
        }
        if (!klaarGezien_ && event->type() == QEvent::Expose && venster->isExposed() &&
            (klaar_.isEmpty() || venster->objectName() == klaar_)) {
            klaarGezien_ = true;
            QTimer::singleShot(1000, [] {
                // VDV_SMAPS=<folder>: each process leaves its mappings there, to see what holds the memory.
                if (const char* map = std::getenv("VDV_SMAPS"); map != nullptr) {
                    std::ifstream in("/proc/self/smaps");
                    std::ofstream(fs::path(map) / ("smaps-" + std::to_string(::getpid()))) << in.rdbuf();
                }
                std::printf("eerste_frame_ms=%.1f rss_mib=%.1f piek_mib=%.1f processor_ms=%.1f\n", eersteFrame,
                            StatusMiB("VmRSS"), StatusMiB("VmHWM"), eersteFrameProcessor);
                std::fflush(stdout);
                std::_Exit(0);
            });
        }
        return false;
    }

private:
    QString eerste_, klaar_;
    bool klaarGezien_ = false;
};

void Bewaak(const QString& eerste, const QString& klaar)
{
    auto* bewaker = new Bewaker(eerste, klaar);
    bewaker->setParent(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(bewaker);
}

int Leeg(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    QQuickWindow venster;
    venster.setColor(Qt::white);
    int breedte = 734, hoogte = 550; // the splash's size, unless VDV_LEEG_MAAT says otherwise
    if (const char* maat = std::getenv("VDV_LEEG_MAAT"); maat != nullptr) std::sscanf(maat, "%dx%d", &breedte, &hoogte);
    venster.resize(breedte, hoogte);
    Bewaak(QString(), QString());
    venster.show();
    return QGuiApplication::exec();
}

// Started inside the program's own QGuiApplication.
bool programmaBewaakt = false;
void BewaakProgramma()
{
    if (programmaBewaakt) Bewaak(QStringLiteral("splash"), QStringLiteral("hoofdvenster"));
}
Q_COREAPP_STARTUP_FUNCTION(BewaakProgramma)

int Programma(int argc, char** argv)
{
    programmaBewaakt = true;
    return vdv::Program::Main(argc, argv);
}

struct Meting {
    double frame = -1, rss = -1, piek = -1, processor = -1;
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
        std::sscanf(uit.c_str() + regel, "eerste_frame_ms=%lf rss_mib=%lf piek_mib=%lf processor_ms=%lf", &m.frame,
                    &m.rss, &m.piek, &m.processor);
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
    if (soort == "leeg") return Leeg(argc, argv);
    if (soort == "programma") return Programma(1, argv);

    const fs::path exe = fs::read_symlink("/proc/self/exe");
    const fs::path resources = exe.parent_path() / "resources";
    std::error_code ec;
    if (!fs::exists(resources, ec) && fs::exists(exe.parent_path().parent_path() / "bin" / "resources", ec))
        fs::create_directory_symlink(exe.parent_path().parent_path() / "bin" / "resources", resources, ec);

    const int rondes = soort.empty() ? 5 : std::max(1, std::atoi(soort.c_str()));
    if (argc > 2) ::setenv("VDV_LEEG_MAAT", argv[2], 1);
    std::vector<double> frames[2], rss[2], piek[2], processor[2];
    const char* soorten[] = {"leeg", "programma"};
    for (int r = 0; r < rondes; ++r) {
        for (int s = 0; s < 2; ++s) {
            std::string sjabloon = (fs::temp_directory_path() / "vdv-opstartproef-XXXXXX").string();
            if (::mkdtemp(sjabloon.data()) == nullptr) return 1;
            const Meting m = Start(exe.string(), soorten[s], sjabloon);
            fs::remove_all(sjabloon, ec);
            std::printf("%-9s first frame %7.1f ms (processor %6.1f ms)  resident %6.1f MiB  peak %6.1f MiB\n",
                        soorten[s], m.frame, m.processor, m.rss, m.piek);
            if (m.frame < 0) return 1;
            frames[s].push_back(m.frame);
            processor[s].push_back(m.processor);
            rss[s].push_back(m.rss);
            piek[s].push_back(m.piek);
        }
    }
    const double f0 = Mediaan(frames[0]), f1 = Mediaan(frames[1]);
    std::printf("medians: empty window %.1f ms %.1f MiB (peak %.1f); program %.1f ms %.1f MiB (peak %.1f)\n", f0,
                Mediaan(rss[0]), Mediaan(piek[0]), f1, Mediaan(rss[1]), Mediaan(piek[1]));
    std::printf("first frame %.2f x the empty window's (processor time %.1f against %.1f ms: %.2f x), memory "
                "after start %+.1f MiB over it\n",
                f1 / f0, Mediaan(processor[1]), Mediaan(processor[0]), Mediaan(processor[1]) / Mediaan(processor[0]),
                Mediaan(rss[1]) - Mediaan(rss[0]));
    return 0;
}
