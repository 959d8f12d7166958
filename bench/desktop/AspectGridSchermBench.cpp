// The aspect grid as the user meets it, offscreen in the main window at 1280 × 800 on the
// ephemeris files the program ships: the chart of 21 June 1990 12:00 in Amsterdam, from the
// menu command to the first frame with the grid:
//   build/ci/bench/vdv_desktop_bench --benchmark_filter=AspectGridOpenen

#include "KaartMetMenu.h"
#include "desktop/aspectraster/AspectGridViewModel.h"
#include "desktop/kit/Command.h"

namespace vdv {
namespace {

bool Getoond(const KaartMetMenu& k)
{
    return qobject_cast<const AspectGridViewModel*>(k.Huidig()) != nullptr && !k.Omgeving.Vm->isBezig();
}

void BM_AspectGridOpenen(benchmark::State& state)
{
    KaartMetMenu k;
    if (!k.Venster) {
        state.SkipWithError("hoofdvenster niet gemaakt");
        return;
    }
    const auto open = [&] {
        k.Omgeving.Vm->Commando("toonAspectenCommand")->execute({});
        KaartMetMenu::WachtTot([&] { return Getoond(k); });
    };
    open();
    if (!Getoond(k)) {
        state.SkipWithError("scherm niet geopend");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        k.TerugNaarKaart<AspectGridViewModel>();
        state.ResumeTiming();
        open();
        benchmark::DoNotOptimize(k.Venster->grabWindow());
    }
}
BENCHMARK(BM_AspectGridOpenen)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace
} // namespace vdv
