// The dignities screen as the user meets it, offscreen in the main window at 1280 × 800, on
// the ephemeris files the program ships and the program's worker pool: the chart of 21 June
// 1990 12:00 in Amsterdam.
//   - DigniteitenOpenen: from the menu command to the first frame with every tab's rows
//     computed (the tables, the almuten, the Lord of the Geniture, the planetary hours of
//     today, the trees);
//   - DigniteitenPresetWisselen: a built-in preset loaded on the open screen (classical and
//     Vazud in turn) until the frame that shows the new rows.
//   build/ci/bench/vdv_desktop_bench --benchmark_filter=Digniteiten

#include "desktop/controls/WielOmgeving.h"
#include "desktop/heerschap/DigniteitenViewModel.h"
#include "desktop/hoofdvenster/HoofdvensterOmgeving.h"
#include "desktop/kit/Command.h"
#include "desktop/kit/WerkPool.h"
#include "desktop/shell/VensterFabriek.h"
#include "rendering/GlyphLettertypen.h"
#include "rendering/WielContext.h"
#include "services/aspects/AspectEngine.h"
#include "services/ephemeris/EphemerisService.h"
#include "services/klassiek/PlaneetPatroonAnalyzer.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickWindow>
#include <benchmark/benchmark.h>
#include <functional>
#include <memory>

namespace vdv {
namespace {

struct DigniteitenScherm {
    testhulp::HoofdvensterOmgeving Omgeving{
        [](ServiceContainer& c) {
            const QString ephe = QCoreApplication::applicationDirPath() + QStringLiteral("/../bin/resources/ephe");
            c.RegistreerInstantie<IEphemerisService>(std::make_shared<EphemerisService>(ephe.toStdString()));
            c.RegistreerInstantie<IAspectEngine>(std::make_shared<AspectEngine>());
            c.RegistreerInstantie<IPlaneetPatroonAnalyzer>(std::make_shared<PlaneetPatroonAnalyzer>());
        },
        [](MainWindowViewModel::Diensten& d) { d.Uitvoerder = &WerkPool::Gedeeld(); }};
    QQmlApplicationEngine Engine;
    std::unique_ptr<WielOmgeving> Wiel;
    std::unique_ptr<QQuickWindow> Venster;

    DigniteitenScherm()
    {
        Engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        auto context = std::make_shared<WielContext>();
        test::VastleggendeLogger log;
        context->Lettertypen = GlyphLettertypen::LaadIngebedde(log);
        Wiel = std::make_unique<WielOmgeving>(context);
        Engine.rootContext()->setContextProperty(QStringLiteral("wielOmgeving"), Wiel.get());
        Venster.reset(VensterFabriek::Maak(Engine, QStringLiteral("hoofdvenster/MainWindow.qml"), Omgeving.Vm.get()));
        if (!Venster) return;
        Venster->resize(1280, 800);
        Venster->show();
        auto kaart = Omgeving.Kaarten.Kaart("Anna");
        kaart->GeboorteTijdUtc = DateTimeOffset(1990, 6, 21, 12, 0, 0, TimeSpan::FromHours(2));
        bool geopend = false;
        Omgeving.Vm->NavigateToChart(kaart, false, [&geopend](bool) { geopend = true; });
        WachtTot([&geopend] { return geopend; });
        benchmark::DoNotOptimize(Venster->grabWindow());
    }

    // Events handled until `klaar` holds, sleeping until one comes.
    static void WachtTot(const std::function<bool()>& klaar)
    {
        while (!klaar()) QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }

    DigniteitenViewModel* Scherm() const
    {
        return qobject_cast<DigniteitenViewModel*>(Omgeving.Navigatie->CurrentView().get());
    }

    // The menu command until the screen is shown with its rows.
    DigniteitenViewModel* Open()
    {
        Omgeving.Vm->Commando("toonDigniteitenCommand")->execute({});
        WachtTot([&] { return Scherm() != nullptr && !Omgeving.Vm->isBezig() && !Scherm()->IsBezig(); });
        return Scherm();
    }
};

void BM_DigniteitenOpenen(benchmark::State& state)
{
    DigniteitenScherm s;
    if (!s.Venster || s.Open() == nullptr) {
        state.SkipWithError("digniteitenscherm niet geopend");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        s.Scherm()->TerugCommand()->execute({});
        DigniteitenScherm::WachtTot([&] { return s.Scherm() == nullptr && !s.Omgeving.Vm->isBezig(); });
        state.ResumeTiming();
        s.Open();
        benchmark::DoNotOptimize(s.Venster->grabWindow());
    }
}
BENCHMARK(BM_DigniteitenOpenen)->Unit(benchmark::kMillisecond)->MinTime(3.0);

void BM_DigniteitenPresetWisselen(benchmark::State& state)
{
    DigniteitenScherm s;
    DigniteitenViewModel* vm = s.Venster ? s.Open() : nullptr;
    if (vm == nullptr) {
        state.SkipWithError("digniteitenscherm niet geopend");
        return;
    }
    int i = 0;
    for (auto _ : state) {
        vm->LaadPresetCommand()->execute(i++ % 2 == 0 ? 2 : 1);
        DigniteitenScherm::WachtTot([&] { return !vm->IsBezig(); });
        benchmark::DoNotOptimize(s.Venster->grabWindow());
    }
}
BENCHMARK(BM_DigniteitenPresetWisselen)->Unit(benchmark::kMillisecond)->MinTime(3.0);

} // namespace
} // namespace vdv
