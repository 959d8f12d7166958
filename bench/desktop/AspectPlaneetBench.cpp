// Opening the aspect and the planet settings from the chart screen of a real chart, as the
// Settings menu does, until the screen is drawn: the view model read from the settings, its
// rows, and the layout's first frame (18 colour rows and the first tab's lists). Styled, as
// the program runs.
//   build/ci/bench/vdv_desktop_bench --benchmark_filter=Instellingen

#include "KaartMetMenu.h"
#include "desktop/instellingen/AspectInstellingenViewModel.h"
#include "desktop/instellingen/PlaneetInstellingenViewModel.h"

#include <benchmark/benchmark.h>

namespace vdv {
namespace {

template <class Scherm> void Openen(benchmark::State& state, const char* commando)
{
    KaartMetMenu k;
    if (!k.Vereist(state)) return;
    for (auto _ : state) {
        k.Omgeving.Vm->Commando(commando)->execute({});
        auto* scherm = qobject_cast<Scherm*>(k.Huidig());
        if (scherm == nullptr) {
            state.SkipWithError("scherm niet geopend");
            return;
        }
        if (!k.Frame(state)) break;
        state.PauseTiming();
        scherm->TerugCommand()->execute({});
        if (!KaartMetMenu::WachtTot(
                state, "terug naar de kaart",
                [&] { return qobject_cast<Scherm*>(k.Huidig()) == nullptr && !k.Omgeving.Vm->isBezig(); }) ||
            !k.Frame(state))
            break;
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
