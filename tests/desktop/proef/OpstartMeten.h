#pragma once

// What the start-up measuring programs share: the clock since the parent started the
// process, the memory figures of /proc/self, the watcher that notes the first frame and
// reports the memory a second after the last window is exposed, and the empty windows the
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
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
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
                };
                QObject::connect(quick, &QQuickWindow::frameSwapped, quick, getekend, Qt::DirectConnection);
            }
        }
        if (!klaarGezien_ && event->type() == QEvent::Expose && venster->isExposed() &&
            (klaar_.isEmpty() || venster->objectName() == klaar_)) {
            klaarGezien_ = true;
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
    void Meld() const
    {
        // VDV_SMAPS=<folder>: each process leaves its mappings there, to see what holds the memory.
        if (const char* map = std::getenv("VDV_SMAPS"); map != nullptr) {
            std::ifstream in("/proc/self/smaps");
            std::ofstream(std::filesystem::path(map) / ("smaps-" + std::to_string(::getpid()))) << in.rdbuf();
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
    // The frames are noted on the render thread.
    std::atomic<double> eersteFrame_ = -1.0, klaarFrame_ = -1.0;
    double eersteFrameProcessor_ = -1.0, gereedMoment_ = -1.0;
};

inline void Bewaak(const QString& eerste, const QString& klaar, FrameHaak haak = {}, GereedToets gereed = {})
{
    auto* bewaker = new Bewaker(eerste, klaar, std::move(haak), std::move(gereed));
    bewaker->setParent(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(bewaker);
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
// text's glyphs and shaders, which the empty window never loads, are in it too).
inline int LeegQmlVenster(int argc, char** argv, const std::function<void()>& voorApp = {},
                          const std::string& bouw = "leegqml")
{
    if (voorApp) voorApp();
    QGuiApplication app(argc, argv);
    QQmlApplicationEngine engine;
    Bewaak(QString(), QString());
    const QSize maat = LeegMaat();
    const QString qml =
        bouw == "leegcontrols"
            ? QStringLiteral("import QtQuick\nimport QtQuick.Controls\nimport QtQuick.Layouts\n"
                             "ApplicationWindow { width: %1; height: %2; visible: true\n"
                             "  menuBar: MenuBar { Menu { title: \"Bestand\"; MenuItem { text: \"Open\" } }\n"
                             "                     Menu { title: \"Help\"; MenuItem { text: \"Over\" } } }\n"
                             "  ColumnLayout { anchors.centerIn: parent\n"
                             "    Label { text: \"Vededuvezi 0123456789\" }\n"
                             "    Button { text: \"Nieuwe radix\" }\n"
                             "    TextField { placeholderText: \"Zoeken\" } } }\n")
            : QStringLiteral("import QtQuick\nWindow { width: %1; height: %2; color: \"white\"; visible: true }\n");
    engine.loadData(qml.arg(maat.width()).arg(maat.height()).toUtf8());
    if (engine.rootObjects().isEmpty()) return 1;
    return QGuiApplication::exec();
}

} // namespace vdv::opstartmeten
