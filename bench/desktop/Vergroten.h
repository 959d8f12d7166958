#pragma once

// Frames on screen while a window is resized, as the resize benchmarks time them
// (KaartSchermBench.cpp, MaandatumsLiveBench.cpp): from the resize to the frame of the new
// size, on the program's renderer (Frame.h).

#include "Frame.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>
#include <vector>

namespace vdv::benchframe {

// Waits until the window has drawn a frame at `breedte` × `hoogte` (at most 5 s).
inline bool WachtOpFrame(QQuickWindow& venster, int breedte, int hoogte)
{
    QEventLoop lus;
    bool klaar = false;
    const auto verbinding = QObject::connect(&venster, &QQuickWindow::frameSwapped, &lus, [&] {
        if (venster.width() != breedte || venster.height() != hoogte) return;
        klaar = true;
        lus.quit();
    });
    QTimer::singleShot(5000, &lus, &QEventLoop::quit);
    venster.requestUpdate();
    lus.exec();
    QObject::disconnect(verbinding);
    return klaar;
}

// Frames on screen while a window is resized by 8 pixels back and forth around 1280 × 800:
// from the resize to the frame of the new size, after a few first frames.
class Vergroter {
public:
    explicit Vergroter(QQuickWindow& venster) : venster_(venster) {}

    // The first frame at the size, then the renderer it was drawn with (an empty window draws
    // no further frame of its own when nothing changed) and a few first steps; false, the
    // benchmark skipped, when the window cannot be timed.
    bool Begin(benchmark::State& state)
    {
        if (QGuiApplication::platformName() == QStringLiteral("offscreen"))
            return benchframe::VereisProgrammaRenderer(state, venster_);
        venster_.resize(1280, 800);
        venster_.show();
        if (!WachtOpFrame(venster_, 1280, 800)) {
            state.SkipWithError("the window drew no frame");
            return false;
        }
        if (const QSGRendererInterface* r = venster_.rendererInterface();
            r == nullptr || r->graphicsApi() != QSGRendererInterface::OpenGL) {
            state.SkipWithError("frames are timed on the program's renderer (OpenGL)");
            return false;
        }
        for (int i = 0; i < 4; ++i) Stap();
        return true;
    }
    // One resize step until its frame; false when no frame came.
    bool Stap()
    {
        const int d = (++stap_ % 2) * 8;
        venster_.resize(1280 - d, 800 - d);
        return WachtOpFrame(venster_, 1280 - d, 800 - d);
    }

private:
    QQuickWindow& venster_;
    int stap_ = 0;
};

// Waits until the window has begun no frame for `stil` (a frame it still draws after the one a
// benchmark waited for, such as the wheel drawn anew at its new size, is over), at most 5 s.
inline void WachtOpRust(QQuickWindow& venster, std::chrono::milliseconds stil = std::chrono::milliseconds(100))
{
    const auto laatste = std::make_shared<std::atomic<qint64>>(0);
    QElapsedTimer klok;
    klok.start();
    const auto begin = QObject::connect(
        &venster, &QQuickWindow::beforeSynchronizing, &venster,
        [laatste, klok] { laatste->store(klok.nsecsElapsed()); }, Qt::DirectConnection);
    const qint64 grens = std::chrono::nanoseconds(stil).count();
    while (klok.nsecsElapsed() - laatste->load() < grens && klok.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QObject::disconnect(begin);
}

inline double Mediaan(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

// Hides `ander` and shows `venster` alone, then waits for its frame and its rest; false when no
// frame came.
inline bool ToonAlleen(QQuickWindow& venster, QQuickWindow& ander)
{
    ander.hide();
    venster.show();
    if (!WachtOpFrame(venster, venster.width(), venster.height())) return false;
    WachtOpRust(venster);
    return true;
}

// A step of `scherm` and a step of an empty window in turns, so that both meet the same load:
// the medians of their frames (ms) and the ratio of those medians ("verhouding"). Each window
// is alone on the screen while it is timed, as in a benchmark of its own: the other one is
// hidden, shown again only for its own step (once shown, and drawn, it rests before its
// step). Two windows on the screen at once draw for each other: a resized window uncovers a
// part of the one beneath, which draws it anew at the same time (the empty window's frame took
// 10.95 ms there against 8.17 ms alone).
inline void VergrotenInBeurten(benchmark::State& state, QQuickWindow& scherm)
{
    QQuickWindow leeg;
    Vergroter metScherm(scherm);
    Vergroter zonder(leeg);
    if (!metScherm.Begin(state)) return;
    scherm.hide();
    if (!zonder.Begin(state)) return;
    std::vector<double> schermTijden, leegTijden;
    QElapsedTimer klok;
    for (auto _ : state) {
        state.PauseTiming();
        const bool schermGetoond = ToonAlleen(scherm, leeg);
        state.ResumeTiming();
        klok.start();
        const bool a = schermGetoond && metScherm.Stap();
        schermTijden.push_back(static_cast<double>(klok.nsecsElapsed()) / 1e6);
        state.PauseTiming();
        const bool leegGetoond = ToonAlleen(leeg, scherm);
        state.ResumeTiming();
        klok.start();
        const bool b = leegGetoond && zonder.Stap();
        leegTijden.push_back(static_cast<double>(klok.nsecsElapsed()) / 1e6);
        if (!a || !b) {
            state.SkipWithError("no frame after showing or resizing a window");
            return;
        }
    }
    leeg.hide();
    scherm.show();
    state.counters["scherm_ms_mediaan"] = Mediaan(schermTijden);
    state.counters["leeg_ms_mediaan"] = Mediaan(leegTijden);
    state.counters["verhouding"] = Mediaan(schermTijden) / Mediaan(leegTijden);
}

} // namespace vdv::benchframe
