#pragma once

// What the start-up measuring programs share: the clock since the parent started the
// process, the memory figures of /proc/self, the watcher that notes the first frame and
// reports the memory a second after the last window is exposed (or, with VDV_RUST_S, the
// processor time the process takes while it stands idle), and the empty windows the
// program is compared with. Header only, so that the empty windows can be built into a
// program that links nothing but Qt Quick.

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QSize>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <dirent.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <unistd.h>

namespace vdv::opstartmeten {

inline long long NuNs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

// Milliseconds since the parent started this process (VDV_START_NS).
inline double SindsStart()
{
    const char* start = std::getenv("VDV_START_NS");
    return start != nullptr ? static_cast<double>(NuNs() - std::atoll(start)) / 1e6 : -1.0;
}

// A field in kB of a /proc file of this process, in MiB.
inline double VeldMiB(const char* bestand, const char* veld)
{
    std::ifstream in(bestand);
    std::string regel;
    const std::string kop = std::string(veld) + ":";
    while (std::getline(in, regel))
        if (regel.rfind(kop, 0) == 0) return std::strtod(regel.c_str() + kop.size(), nullptr) / 1024.0;
    return -1.0;
}

// The processor time of the whole process so far (all its threads), in milliseconds: less
// swayed by a loaded machine than the time on the clock.
inline double ProcessorMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// The processor time of each thread of this process so far, in milliseconds, summed by the
// thread's name with its digits dropped ("llvmpipe-3" counts as "llvmpipe-").
inline std::map<std::string, double> DraadProcessorMs()
{
    std::map<std::string, double> per;
    const double tik = static_cast<double>(::sysconf(_SC_CLK_TCK));
    DIR* map = ::opendir("/proc/self/task");
    if (map == nullptr) return per;
    while (const dirent* d = ::readdir(map)) {
        if (d->d_name[0] == '.') continue;
        std::ifstream in(std::string("/proc/self/task/") + d->d_name + "/stat");
        std::string regel;
        std::getline(in, regel);
        // "tid (name) state ppid ... utime stime": utime and stime are fields 14 and 15.
        const auto open = regel.find('('), dicht = regel.rfind(')');
        if (open == std::string::npos || dicht == std::string::npos) continue;
        std::string naam = regel.substr(open + 1, dicht - open - 1);
        naam.erase(std::remove_if(naam.begin(), naam.end(), [](char c) { return c >= '0' && c <= '9'; }), naam.end());
        const char* p = regel.c_str() + dicht + 2;
        double velden[13] = {};
        for (int i = 0; i < 13 && *p != '\0'; ++i) {
            while (*p == ' ') ++p;
            if (i >= 11) velden[i] = std::strtod(p, nullptr);
            while (*p != ' ' && *p != '\0') ++p;
        }
        per[naam] += (velden[11] + velden[12]) * 1000.0 / tik;
    }
    ::closedir(map);
    return per;
}

// Connects `getekend` to the signal a window of the program gives once its first frame is
// on screen; false for a window it does not know.
using FrameHaak = std::function<bool(QWindow*, std::function<void()> getekend)>;

// Whether the window `klaar` shows all it was started to show (a list filled behind it);
// asked every 20 ms once it is exposed.
using GereedToets = std::function<bool(QWindow*)>;

// Sees every window before it is first drawn: the first frame of the window `eerste` (or of
// any window) gives the time; a second after the window `klaar` (or any window) is exposed,
// and `gereed` holds for it when it is given, the memory is printed and the process ends.
// Besides the first frame it reports the first frame of the window `klaar` and the moment
// `gereed` held (-1 without one).
//
// With VDV_RUST_S=<seconds> it measures the process standing idle instead: from
// VDV_RUST_OPWARMEN seconds (default 5) after that moment on, the processor time of all its
// threads and the frames of the window `klaar` over the given seconds, printed per second
// ("rust_ms_per_s=… frames_per_s=…", then the threads by name), and the process ends.
class Bewaker final : public QObject {
public:
    Bewaker(QString eerste, QString klaar, FrameHaak haak, GereedToets gereed = {})
        : eerste_(std::move(eerste)), klaar_(std::move(klaar)), haak_(std::move(haak)), gereed_(std::move(gereed))
    {
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        auto* venster = qobject_cast<QWindow*>(object);
        if (venster == nullptr) return false;
        if (!venster->property("vdvBewaakt").toBool()) {
            venster->setProperty("vdvBewaakt", true);
            if (eerste_.isEmpty() || venster->objectName() == eerste_) {
                auto getekend = [this] {
                    if (eersteFrame_ < 0) {
                        eersteFrame_ = SindsStart();
                        eersteFrameProcessor_ = ProcessorMs();
                    }
                };
                // A Qt Quick window's frame is swapped on its render thread.
                if (auto* quick = qobject_cast<QQuickWindow*>(venster))
                    QObject::connect(quick, &QQuickWindow::frameSwapped, quick, getekend, Qt::DirectConnection);
                else if (haak_)
                    haak_(venster, getekend);
            }
        }
        // Named once it is made, before it is shown.
        if (!klaar_.isEmpty() && venster->objectName() == klaar_ && !venster->property("vdvKlaarBewaakt").toBool()) {
            venster->setProperty("vdvKlaarBewaakt", true);
            if (auto* quick = qobject_cast<QQuickWindow*>(venster)) {
                auto getekend = [this] {
                    if (klaarFrame_ < 0) klaarFrame_ = SindsStart();
                    frames_.fetch_add(1, std::memory_order_relaxed);
                };
                QObject::connect(quick, &QQuickWindow::frameSwapped, quick, getekend, Qt::DirectConnection);
            }
        }
        if (!klaarGezien_ && event->type() == QEvent::Expose && venster->isExposed() &&
            (klaar_.isEmpty() || venster->objectName() == klaar_)) {
            klaarGezien_ = true;
            // The empty windows name no window: their frames are counted from here.
            if (auto* quick = qobject_cast<QQuickWindow*>(venster); quick != nullptr && klaar_.isEmpty())
                QObject::connect(
                    quick, &QQuickWindow::frameSwapped, quick,
                    [this] { frames_.fetch_add(1, std::memory_order_relaxed); }, Qt::DirectConnection);
            if (!gereed_) {
                QTimer::singleShot(1000, this, [this] { Meld(); });
            } else {
                auto* toets = new QTimer(this);
                QObject::connect(toets, &QTimer::timeout, this, [this, toets, venster] {
                    if (!gereed_(venster)) return;
                    toets->stop();
                    gereedMoment_ = SindsStart();
                    QTimer::singleShot(1000, this, [this] { Meld(); });
                });
                toets->start(20);
            }
        }
        return false;
    }

private:
    void Meld()
    {
        if (const char* rust = std::getenv("VDV_RUST_S"); rust != nullptr && !rustBegonnen_) {
            rustBegonnen_ = true;
            const char* opwarmen = std::getenv("VDV_RUST_OPWARMEN");
            const double wacht = opwarmen != nullptr ? std::atof(opwarmen) : 5.0;
            const double duur = std::max(1.0, std::atof(rust));
            QTimer::singleShot(static_cast<int>(wacht * 1000) - 1000, this, [this, duur] {
                const double begin = ProcessorMs();
                const long beginFrames = frames_.load();
                const auto beginDraden = DraadProcessorMs();
                const long long beginKlok = NuNs();
                QTimer::singleShot(static_cast<int>(duur * 1000), this, [=, this] {
                    const double seconden = static_cast<double>(NuNs() - beginKlok) / 1e9;
                    std::printf("rust_ms_per_s=%.3f frames_per_s=%.3f", (ProcessorMs() - begin) / seconden,
                                static_cast<double>(frames_.load() - beginFrames) / seconden);
                    for (const auto& [naam, ms] : DraadProcessorMs()) {
                        const auto was = beginDraden.find(naam);
                        const double eigen = ms - (was != beginDraden.end() ? was->second : 0.0);
                        if (eigen > 0) std::printf(" [%s]=%.3f", naam.c_str(), eigen / seconden);
                    }
                    std::printf("\n");
                    std::fflush(stdout);
                    std::_Exit(0);
                });
            });
            return;
        }
        // VDV_SMAPS=<folder>: each process leaves its mappings there, to see what holds the memory:
        // "smaps-<pid>", and "pages-<pid>", each line of /proc/self/maps followed by a line of
        // one digit per page of it, 1 for a page that is resident (which functions and which
        // data of the program's file a start has brought in).
        if (const char* map = std::getenv("VDV_SMAPS"); map != nullptr) {
            std::ifstream in("/proc/self/smaps");
            std::ofstream(std::filesystem::path(map) / ("smaps-" + std::to_string(::getpid()))) << in.rdbuf();
            std::ifstream maps("/proc/self/maps");
            std::ofstream uit(std::filesystem::path(map) / ("pages-" + std::to_string(::getpid())));
            std::FILE* pm = std::fopen("/proc/self/pagemap", "rb");
            for (std::string regel; pm != nullptr && std::getline(maps, regel);) {
                unsigned long long a = 0, b = 0, off = 0;
                if (std::sscanf(regel.c_str(), "%llx-%llx %*s %llx", &a, &b, &off) != 3) continue;
                uit << regel << "\n";
                std::string bits;
                for (unsigned long long q = a; q < b; q += 4096) {
                    unsigned long long e = 0;
                    std::fseek(pm, static_cast<long>(q / 4096 * 8), SEEK_SET);
                    if (std::fread(&e, 8, 1, pm) != 1) e = 0;
                    bits += (e >> 63) ? '1' : '0';
                }
                uit << bits << "\n";
            }
            if (pm != nullptr) std::fclose(pm);
        }
        std::printf("eerste_frame_ms=%.1f rss_mib=%.1f piek_mib=%.1f processor_ms=%.1f pss_mib=%.1f venster_ms=%.1f "
                    "gereed_ms=%.1f\n",
                    eersteFrame_.load(), VeldMiB("/proc/self/status", "VmRSS"), VeldMiB("/proc/self/status", "VmHWM"),
                    eersteFrameProcessor_, VeldMiB("/proc/self/smaps_rollup", "Pss"), klaarFrame_.load(),
                    gereedMoment_);
        std::fflush(stdout);
        std::_Exit(0);
    }

    QString eerste_, klaar_;
    FrameHaak haak_;
    GereedToets gereed_;
    bool klaarGezien_ = false;
    bool rustBegonnen_ = false;
    // The frames are noted on the render thread.
    std::atomic<double> eersteFrame_ = -1.0, klaarFrame_ = -1.0;
    std::atomic<long> frames_ = 0;
    double eersteFrameProcessor_ = -1.0, gereedMoment_ = -1.0;
};

inline void Bewaak(const QString& eerste, const QString& klaar, FrameHaak haak = {}, GereedToets gereed = {})
{
    auto* bewaker = new Bewaker(eerste, klaar, std::move(haak), std::move(gereed));
    bewaker->setParent(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(bewaker);
}

// The program a measuring program compares with, the empty windows: the bench's
// vdv_leeg_venster beside the build when it is there, else the measuring program itself.
// The program reads its resources beside its executable: a link "resources" to the
// build's bin/resources is made when it is missing.
inline std::filesystem::path LeegVensterProgramma()
{
    namespace fs = std::filesystem;
    const fs::path exe = fs::read_symlink("/proc/self/exe");
    const fs::path bouw = exe.parent_path().parent_path();
    const fs::path resources = exe.parent_path() / "resources";
    std::error_code ec;
    if (!fs::exists(resources, ec) && fs::exists(bouw / "bin" / "resources", ec))
        fs::create_directory_symlink(bouw / "bin" / "resources", resources, ec);
    const fs::path kaal = bouw / "bench" / "vdv_leeg_venster";
    return fs::exists(kaal, ec) ? kaal : exe;
}

// The splash's size, unless VDV_LEEG_MAAT ("1280x800") says otherwise.
inline QSize LeegMaat()
{
    int breedte = 734, hoogte = 550;
    if (const char* maat = std::getenv("VDV_LEEG_MAAT"); maat != nullptr) std::sscanf(maat, "%dx%d", &breedte, &hoogte);
    return {breedte, hoogte};
}

// A bare QQuickWindow, white.
inline int LeegVenster(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    QQuickWindow venster;
    venster.setColor(Qt::white);
    venster.resize(LeegMaat());
    Bewaak(QString(), QString());
    venster.show();
    return QGuiApplication::exec();
}

// A white QML window loaded by a QQmlApplicationEngine; `voorApp` runs before the
// application object is made (to select a controls style). `bouw` is "leegqml", an empty
// Window, or "leegcontrols", the least a program of Qt Quick Controls shows: an
// ApplicationWindow with a menu bar of two menus, a label, a button and a text field (so the
// text's glyphs and shaders, which the empty window never loads, are in it too), or
// "leegklok", that window with the label showing the time of day to the second, the least
// a window that follows the clock draws.
inline int LeegQmlVenster(int argc, char** argv, const std::function<void()>& voorApp = {},
                          const std::string& bouw = "leegqml")
{
    if (voorApp) voorApp();
    QGuiApplication app(argc, argv);
    QQmlApplicationEngine engine;
    Bewaak(QString(), QString());
    const QSize maat = LeegMaat();
    const bool klok = bouw == "leegklok";
    const QString timer =
        klok ? QStringLiteral("  Timer { running: true; repeat: true; interval: 1000\n"
                              "    onTriggered: label.text = Qt.formatTime(new Date(), \"hh:mm:ss\") }\n")
             : QString();
    const QString qml =
        bouw == "leegcontrols" || klok
            ? QStringLiteral("import QtQuick\nimport QtQuick.Controls\nimport QtQuick.Layouts\n"
                             "ApplicationWindow { width: %1; height: %2; visible: true\n"
                             "  menuBar: MenuBar { Menu { title: \"Bestand\"; MenuItem { text: \"Open\" } }\n"
                             "                     Menu { title: \"Help\"; MenuItem { text: \"Over\" } } }\n"
                             "  ColumnLayout { anchors.centerIn: parent\n"
                             "    Label { id: label; text: \"Vededuvezi 0123456789\" }\n"
                             "    Button { text: \"Nieuwe radix\" }\n"
                             "    TextField { placeholderText: \"Zoeken\" } }\n") +
                  timer + QStringLiteral("}\n")
            : QStringLiteral("import QtQuick\nWindow { width: %1; height: %2; color: \"white\"; visible: true }\n");
    engine.loadData(qml.arg(maat.width()).arg(maat.height()).toUtf8());
    if (engine.rootObjects().isEmpty()) return 1;
    return QGuiApplication::exec();
}

} // namespace vdv::opstartmeten
