// The aspect patterns screen as the user meets it, offscreen in the main window at
// 1280 × 800 on the ephemeris files the program ships and the program's worker pool: the
// chart of 21 June 1990 12:00 in Amsterdam, from the menu command to the first frame with
// the figures found:
//   build/ci/bench/vdv_desktop_bench --benchmark_filter=AspectPatronenOpenen

#include "KaartMetMenu.h"
#include "desktop/aspectpatronen/AspectPatronenViewModel.h"
#include "desktop/kit/Command.h"

namespace vdv {
namespace {

bool Getoond(const KaartMetMenu& k)
{
    const auto* scherm = qobject_cast<const AspectPatronenViewModel*>(k.Huidig());
    return scherm != nullptr && !k.Omgeving.Vm->isBezig() && !scherm->IsBezig();
}

void BM_AspectPatronenOpenen(benchmark::State& state)
{
    KaartMetMenu k;
    if (!k.Venster) {
        state.SkipWithError("hoofdvenster niet gemaakt");
        return;
    }
    const auto open = [&] {
        k.Omgeving.Vm->Commando("toonAspectPatronenCommand")->execute({});
        KaartMetMenu::WachtTot([&] { return Getoond(k); });
    };
    open();
    if (!Getoond(k)) {
        state.SkipWithError("scherm niet geopend");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        k.TerugNaarKaart<AspectPatronenViewModel>();
        state.ResumeTiming();
        open();
        benchmark::DoNotOptimize(k.Venster->grabWindow());
    }
}
BENCHMARK(BM_AspectPatronenOpenen)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace
} // namespace vdv
