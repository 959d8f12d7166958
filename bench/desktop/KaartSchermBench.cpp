// The chart screen as the user meets it, on the program's renderer (Frame.h): from choosing a
// chart (computed with the ephemeris files the program ships) to the main window's next frame with the
// wheel drawn, the same for the first chart of a new window, and the frames of the window
// while it is resized, against an empty Qt Quick window of the same size in the same run (and
// in turns with it, BM_VensterFrameBijVergrotenVerhouding, for the start screen and a chart).
//   xvfb-run -a -s "-screen 0 1600x1000x24" build/ci/bench/vdv_desktop_bench --benchmark_filter=KaartScherm
//   xvfb-run -a -s "-screen 0 1600x1000x24" build/ci/bench/vdv_desktop_bench --benchmark_filter=VensterFrame

#include "Frame.h"
#include "Vergroten.h"
#include "desktop/controls/WielOmgeving.h"
#include "desktop/hoofdvenster/HoofdvensterOmgeving.h"
#include "desktop/shell/VensterFabriek.h"
#include "desktop/support/ProgrammaDiensten.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickWindow>
#include <QTimer>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

namespace vdv {
namespace {

struct KaartScherm {
    testhulp::HoofdvensterOmgeving Omgeving{[](ServiceContainer& c) { testhulp::VoegProgrammaDienstenToe(c); }};
    QQmlApplicationEngine Engine;
    std::unique_ptr<QQuickWindow> Venster;

    KaartScherm()
    {
        Engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        Engine.rootContext()->setContextProperty(QStringLiteral("wielOmgeving"),
                                                 Omgeving.Programma->Geef<WielOmgevingPerTaal>()->Huidig());
        Venster.reset(VensterFabriek::Maak(Engine, QStringLiteral("hoofdvenster/MainWindow.qml"), Omgeving.Vm.get()));
        if (Venster) {
            Venster->resize(1280, 800);
            Venster->show();
        }
    }
    // The window is there and draws as the program does; otherwise the benchmark is skipped.
    bool Vereist(benchmark::State& state)
    {
        if (Venster) return benchframe::VereisProgrammaRenderer(state, *Venster);
        state.SkipWithError("MainWindow niet geladen");
        return false;
    }
    // The window's next frame on screen; false, the benchmark failed naming the wait, when
    // none comes (the caller leaves its loop).
    [[nodiscard]] bool Frame(benchmark::State& state) const { return benchframe::Frame(state, *Venster); }
    std::shared_ptr<Radix> Kaart(const std::string& naam, int uur)
    {
        auto kaart = Omgeving.Kaarten.Kaart(naam);
        kaart->GeboorteTijdUtc = DateTimeOffset(1985, 3, 21, uur, 42, 0, TimeSpan::FromHours(1));
        return kaart;
    }
};

// Choosing one of two charts in turn in a window that has shown both already: the steady
// state. The window's first chart costs far more (its layouts are made, glyphs rasterised,
// ephemeris files opened): that is BM_KaartSchermEersteOpening.
void BM_KaartSchermOpenen(benchmark::State& state)
{
    KaartScherm s;
    if (!s.Vereist(state)) return;
    const std::shared_ptr<Radix> kaarten[] = {s.Kaart("Anna", 8), s.Kaart("Bram", 17)};
    for (const auto& kaart : kaarten) {
        s.Omgeving.Open(kaart);
        if (!s.Frame(state)) return;
    }
    int i = 0;
    for (auto _ : state) {
        s.Omgeving.Open(kaarten[i++ % 2]);
        if (!s.Frame(state)) break;
    }
}
BENCHMARK(BM_KaartSchermOpenen)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The first chart of a new main window (a new engine and a new ephemeris service) until
// its first frame; the window itself is made outside the time.
void BM_KaartSchermEersteOpening(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto s = std::make_unique<KaartScherm>();
        if (!s->Vereist(state)) return;
        const auto kaart = s->Kaart("Anna", 8);
        state.ResumeTiming();
        s->Omgeving.Open(kaart);
        if (!s->Frame(state)) break;
        state.PauseTiming();
        s.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_KaartSchermEersteOpening)->Unit(benchmark::kMillisecond)->Iterations(5);

void FramesBijVergroten(benchmark::State& state, QQuickWindow& venster)
{
    benchframe::Vergroter vergroter(venster);
    if (!vergroter.Begin(state)) return;
    for (auto _ : state) {
        if (!vergroter.Stap()) {
            state.SkipWithError("no frame after a resize");
            return;
        }
    }
}

void BM_VensterFrameBijVergrotenLeeg(benchmark::State& state)
{
    QQuickWindow venster;
    FramesBijVergroten(state, venster);
}
BENCHMARK(BM_VensterFrameBijVergrotenLeeg)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

void BM_VensterFrameBijVergrotenMetKaart(benchmark::State& state)
{
    KaartScherm s;
    if (!s.Vereist(state)) return;
    s.Omgeving.Open(s.Kaart("Anna", 8));
    FramesBijVergroten(state, *s.Venster);
}
BENCHMARK(BM_VensterFrameBijVergrotenMetKaart)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

// The two above in turns, a step of the main window with the chart and a step of the empty
// window, each alone on the screen, so that both meet the same load: the medians of their
// frames (ms) and the ratio of those medians ("verhouding"). The live chart (the start screen):
// BM_LiveHoroscoopVergroten.
void BM_VensterFrameBijVergrotenVerhouding(benchmark::State& state)
{
    KaartScherm s;
    if (!s.Vereist(state)) return;
    s.Omgeving.Open(s.Kaart("Anna", 8));
    benchframe::VergrotenInBeurten(state, *s.Venster);
}
BENCHMARK(BM_VensterFrameBijVergrotenVerhouding)->Unit(benchmark::kMillisecond)->Iterations(60)->UseRealTime();

} // namespace
} // namespace vdv
