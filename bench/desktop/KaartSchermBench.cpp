// The chart screen as the user meets it, offscreen: from choosing a chart (computed with the
// system's ephemeris files) to the main window's first frame with the wheel drawn, and one
// frame of the window at 1280 × 800 while it is resized (the wheel and its canvas drawn anew).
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
    testhulp::HoofdvensterOmgeving Omgeving{[](MainWindowViewModel::Diensten& d) {
        // The ephemeris files the program ships, where the build puts them beside the program.
        const QString ephe = QCoreApplication::applicationDirPath() + QStringLiteral("/../bin/resources/ephe");
        d.Fabriek.Ephemeris = std::make_shared<EphemerisService>(ephe.toStdString());
        d.Fabriek.Aspects = std::make_shared<AspectEngine>();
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

void BM_KaartSchermOpenen(benchmark::State& state)
{
    KaartScherm s;
    if (!s.Venster) {
        state.SkipWithError("MainWindow niet geladen");
        return;
    }
    const std::shared_ptr<Radix> kaarten[] = {s.Kaart("Anna", 8), s.Kaart("Bram", 17)};
    int i = 0;
    for (auto _ : state) {
        s.Omgeving.Open(kaarten[i++ % 2]);
        benchmark::DoNotOptimize(s.Venster->grabWindow());
    }
}
BENCHMARK(BM_KaartSchermOpenen)->Unit(benchmark::kMillisecond);

void BM_KaartSchermFrameBijVergroten(benchmark::State& state)
{
    KaartScherm s;
    if (!s.Venster) {
        state.SkipWithError("MainWindow niet geladen");
        return;
    }
    s.Omgeving.Open(s.Kaart("Anna", 8));
    int stap = 0;
    for (auto _ : state) {
        const int d = (stap++ % 2) * 8;
        s.Venster->resize(1280 - d, 800 - d);
        benchmark::DoNotOptimize(s.Venster->grabWindow());
    }
}
BENCHMARK(BM_KaartSchermFrameBijVergroten)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace vdv
