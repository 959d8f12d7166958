// The chart screen as the user meets it, offscreen: from choosing a chart (computed with the
// system's ephemeris files) to the main window's next frame with the wheel drawn, the same
// for the first chart of a new window, and one frame of the window at 1280 × 800 while it
// is resized (the wheel and its canvas drawn anew).
//   build/default/bench/vdv_desktop_bench --benchmark_filter=KaartScherm

#include "desktop/controls/WielOmgeving.h"
#include "desktop/hoofdvenster/HoofdvensterOmgeving.h"
#include "desktop/shell/VensterFabriek.h"
#include "rendering/GlyphLettertypen.h"
#include "rendering/WielContext.h"
#include "services/aspects/AspectEngine.h"
#include "services/ephemeris/EphemerisService.h"

#include <QCoreApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickWindow>
#include <benchmark/benchmark.h>
#include <memory>

namespace vdv {
namespace {

struct KaartScherm {
    testhulp::HoofdvensterOmgeving Omgeving{[](ServiceContainer& c) {
        // The ephemeris files the program ships, where the build puts them beside the program.
        const QString ephe = QCoreApplication::applicationDirPath() + QStringLiteral("/../bin/resources/ephe");
        c.RegistreerInstantie<IEphemerisService>(std::make_shared<EphemerisService>(ephe.toStdString()));
        c.RegistreerInstantie<IAspectEngine>(std::make_shared<AspectEngine>());
    }};
    QQmlApplicationEngine Engine;
    std::unique_ptr<WielOmgeving> Wiel;
    std::unique_ptr<QQuickWindow> Venster;

    KaartScherm()
    {
        Engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        auto context = std::make_shared<WielContext>();
        test::VastleggendeLogger log;
        context->Lettertypen = GlyphLettertypen::LaadIngebedde(log);
        Wiel = std::make_unique<WielOmgeving>(context);
        Engine.rootContext()->setContextProperty(QStringLiteral("wielOmgeving"), Wiel.get());
        Venster.reset(VensterFabriek::Maak(Engine, QStringLiteral("hoofdvenster/MainWindow.qml"), Omgeving.Vm.get()));
        if (Venster) {
            Venster->resize(1280, 800);
            Venster->show();
        }
    }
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
    if (!s.Venster) {
        state.SkipWithError("MainWindow niet geladen");
        return;
    }
    const std::shared_ptr<Radix> kaarten[] = {s.Kaart("Anna", 8), s.Kaart("Bram", 17)};
    for (const auto& kaart : kaarten) {
        s.Omgeving.Open(kaart);
        benchmark::DoNotOptimize(s.Venster->grabWindow());
    }
    int i = 0;
    for (auto _ : state) {
        s.Omgeving.Open(kaarten[i++ % 2]);
        benchmark::DoNotOptimize(s.Venster->grabWindow());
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
        if (!s->Venster) {
            state.SkipWithError("MainWindow niet geladen");
            return;
        }
        const auto kaart = s->Kaart("Anna", 8);
        state.ResumeTiming();
        s->Omgeving.Open(kaart);
        benchmark::DoNotOptimize(s->Venster->grabWindow());
        state.PauseTiming();
        s.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_KaartSchermEersteOpening)->Unit(benchmark::kMillisecond)->Iterations(5);

// One frame while the window is resized by 8 pixels back and forth, after the first frames
// of the chart.
void BM_KaartSchermFrameBijVergroten(benchmark::State& state)
{
    KaartScherm s;
    if (!s.Venster) {
        state.SkipWithError("MainWindow niet geladen");
        return;
    }
    s.Omgeving.Open(s.Kaart("Anna", 8));
    int stap = 0;
    const auto frame = [&] {
        const int d = (stap++ % 2) * 8;
        s.Venster->resize(1280 - d, 800 - d);
        benchmark::DoNotOptimize(s.Venster->grabWindow());
    };
    for (int i = 0; i < 4; ++i) frame();
    for (auto _ : state) frame();
}
BENCHMARK(BM_KaartSchermFrameBijVergroten)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace
} // namespace vdv
