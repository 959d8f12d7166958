// Opening the aspect and the planet settings from the chart screen of a real chart, as the
// Settings menu does, until the screen is drawn: the view model read from the settings, its
// rows, and the layout's first frame (18 colour rows and the first tab's lists). Styled, as
// the program runs.
//   build/ci/bench/vdv_desktop_bench --benchmark_filter=Instellingen

#include "desktop/hoofdvenster/HoofdvensterOmgeving.h"
#include "desktop/instellingen/AspectInstellingenViewModel.h"
#include "desktop/instellingen/PlaneetInstellingenViewModel.h"
#include "desktop/kit/WerkPool.h"
#include "desktop/localization/WielOmgevingPerTaal.h"
#include "desktop/shell/VensterFabriek.h"
#include "rendering/GlyphLettertypen.h"
#include "rendering/WielContext.h"
#include "services/aspects/AspectEngine.h"
#include "services/ephemeris/EphemerisService.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <benchmark/benchmark.h>
#include <functional>
#include <memory>

namespace vdv {
namespace {

struct KaartMetMenu {
    std::shared_ptr<WielOmgevingPerTaal> Wiel = [] {
        auto context = std::make_shared<WielContext>();
        test::VastleggendeLogger log;
        context->Lettertypen = GlyphLettertypen::LaadIngebedde(log);
        return std::make_shared<WielOmgevingPerTaal>(std::move(context));
    }();
    testhulp::HoofdvensterOmgeving Omgeving{
        [this](ServiceContainer& c) {
            c.RegistreerInstantie(Wiel);
            const QString ephe = QCoreApplication::applicationDirPath() + QStringLiteral("/../bin/resources/ephe");
            c.RegistreerInstantie<IEphemerisService>(std::make_shared<EphemerisService>(ephe.toStdString()));
            c.RegistreerInstantie<IAspectEngine>(std::make_shared<AspectEngine>());
        },
        [](MainWindowViewModel::Diensten& d) { d.Uitvoerder = &WerkPool::Gedeeld(); }};
    QQmlApplicationEngine Engine;
    std::unique_ptr<QQuickWindow> Venster;

    KaartMetMenu()
    {
        Engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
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

    static void WachtTot(const std::function<bool()>& klaar)
    {
        while (!klaar()) QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }

    QObject* Huidig() const { return Omgeving.Navigatie->CurrentView().get(); }
};

template <class Scherm> void Openen(benchmark::State& state, const char* commando)
{
    KaartMetMenu k;
    if (!k.Venster) {
        state.SkipWithError("hoofdvenster niet gemaakt");
        return;
    }
    for (auto _ : state) {
        k.Omgeving.Vm->Commando(commando)->execute({});
        auto* scherm = qobject_cast<Scherm*>(k.Huidig());
        if (scherm == nullptr) {
            state.SkipWithError("scherm niet geopend");
            return;
        }
        benchmark::DoNotOptimize(k.Venster->grabWindow());
        state.PauseTiming();
        scherm->TerugCommand()->execute({});
        KaartMetMenu::WachtTot(
            [&] { return qobject_cast<Scherm*>(k.Huidig()) == nullptr && !k.Omgeving.Vm->isBezig(); });
        benchmark::DoNotOptimize(k.Venster->grabWindow());
        state.ResumeTiming();
    }
}

void BM_AspectInstellingenOpenen(benchmark::State& state)
{
    Openen<AspectInstellingenViewModel>(state, "openAspectInstellingenCommand");
}
BENCHMARK(BM_AspectInstellingenOpenen)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_PlaneetInstellingenOpenen(benchmark::State& state)
{
    Openen<PlaneetInstellingenViewModel>(state, "openPlaneetInstellingenCommand");
}
BENCHMARK(BM_PlaneetInstellingenOpenen)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace
} // namespace vdv
