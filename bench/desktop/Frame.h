#pragma once

// The frames the desktop benchmarks time are drawn as the program draws them: with OpenGL,
// in a window on a platform that shows windows (xcb; under Xvfb on Mesa's llvmpipe), on the
// program's threaded render loop (DesktopBenchMain.cpp). Offscreen, Qt Quick draws with its
// software renderer, whose frames cost something else: a benchmark that times a frame
// refuses to run there.
//   xvfb-run -a -s "-screen 0 1600x1000x24" build/ci/bench/vdv_desktop_bench

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QObject>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTimer>
#include <atomic>
#include <benchmark/benchmark.h>
#include <memory>

namespace vdv::benchframe {

// Watches for the window's next frame on screen whose scene was taken after Vraag() (a frame
// already under way does not count). The sync that takes the scene and the swap that shows
// it come on the render thread (or on this one, with the basic render loop); the swap wakes
// this thread's loop with an empty event, so a loop that sleeps until an event comes sees it.
class FrameWachter {
public:
    explicit FrameWachter(QQuickWindow& venster) : venster_(venster)
    {
        auto staat = staat_;
        sync_ = QObject::connect(
            &venster, &QQuickWindow::beforeSynchronizing, &venster,
            [staat] {
                if (staat->gevraagd) staat->gesynchroniseerd = true;
            },
            Qt::DirectConnection);
        swap_ = QObject::connect(
            &venster, &QQuickWindow::frameSwapped, &venster,
            [staat] {
                if (!staat->gesynchroniseerd || staat->getoond.exchange(true)) return;
                QMetaObject::invokeMethod(
                    QCoreApplication::instance(), [] {}, Qt::QueuedConnection);
            },
            Qt::DirectConnection);
    }
    ~FrameWachter()
    {
        QObject::disconnect(sync_);
        QObject::disconnect(swap_);
    }
    FrameWachter(const FrameWachter&) = delete;
    FrameWachter& operator=(const FrameWachter&) = delete;

    // Asks the render loop for a frame (QQuickWindow::update), so one comes whether or not
    // anything in the scene changed; the first sync after it takes the scene that counts.
    void Vraag()
    {
        staat_->gevraagd = true;
        venster_.update();
    }
    bool IsGevraagd() const { return staat_->gevraagd; }
    bool IsGetoond() const { return staat_->getoond; }

private:
    struct Staat {
        std::atomic<bool> gevraagd{false};
        std::atomic<bool> gesynchroniseerd{false};
        std::atomic<bool> getoond{false};
    };
    QQuickWindow& venster_;
    std::shared_ptr<Staat> staat_ = std::make_shared<Staat>();
    QMetaObject::Connection sync_;
    QMetaObject::Connection swap_;
};

// Waits for the window's next frame on screen whose scene was taken after this call (a
// frame already under way does not count); false after 5 s without one. The frame is asked
// of the render loop (QQuickWindow::update), so it comes whether or not anything in the
// scene changed: a bare update request (QWindow::requestUpdate) makes the basic loop draw
// the scene without presenting it unless an item asked for a frame too, and a change whose
// frame was already drawn while the benchmark waited for its condition, or one the screen
// does not show, would leave the wait to run out instead of timing a frame.
inline bool VolgendFrame(QQuickWindow& venster)
{
    // What the step before let go of goes first, as the program's event loop deletes it
    // before the next frame.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    FrameWachter wachter(venster);
    bool verlopen = false;
    QTimer klok;
    klok.setSingleShot(true);
    QObject::connect(&klok, &QTimer::timeout, [&verlopen] { verlopen = true; });
    klok.start(5000);
    wachter.Vraag();
    while (!wachter.IsGetoond() && !verlopen)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    return wachter.IsGetoond();
}

// The window's next frame (VolgendFrame); when none comes the benchmark fails, naming the
// wait, and the caller leaves its loop (break or return) without timing anything more.
[[nodiscard]] inline bool Frame(benchmark::State& state, QQuickWindow& venster)
{
    if (VolgendFrame(venster)) return true;
    state.SkipWithError("benchframe::VolgendFrame: geen frame op het scherm binnen 5 s");
    return false;
}

// The window draws as the program does: OpenGL, on a platform that shows it (asked after
// its first frame).
inline bool OpProgrammaRenderer(QQuickWindow& venster)
{
    if (QGuiApplication::platformName() == QStringLiteral("offscreen")) return false;
    if (!venster.isVisible()) venster.show();
    VolgendFrame(venster);
    const QSGRendererInterface* renderer = venster.rendererInterface();
    return renderer != nullptr && renderer->graphicsApi() == QSGRendererInterface::OpenGL;
}

// Skips the benchmark unless the window draws as the program does; whether it may go on.
inline bool VereisProgrammaRenderer(benchmark::State& state, QQuickWindow& venster)
{
    if (OpProgrammaRenderer(venster)) return true;
    state.SkipWithError("frames are timed on the program's renderer (OpenGL): run under Xvfb with a display, "
                        "not offscreen");
    return false;
}

} // namespace vdv::benchframe
