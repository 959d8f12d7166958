// The chart data screen as the user meets it, offscreen in the main window at 1280 × 800, on
// the ephemeris files the program ships and the program's worker pool: the chart of 21 June
// 1990 12:00 in Amsterdam. From the menu command (the astronomy worked out on the pool, the
// rows and the distributions made) to the first frame of the screen with its data tab.
//   build/ci/bench/vdv_desktop_bench --benchmark_filter=Horoscoopgegevens

#include "KaartMetMenu.h"
#include "desktop/kaartgegevens/HoroscoopgegevensViewModel.h"
#include "desktop/kit/Command.h"

namespace vdv {
namespace {

HoroscoopgegevensViewModel* Scherm(const KaartMetMenu& k)
{
    return qobject_cast<HoroscoopgegevensViewModel*>(k.Huidig());
}

HoroscoopgegevensViewModel* Open(KaartMetMenu& k)
{
    k.Omgeving.Vm->Commando("toonHoroscoopgegevensCommand")->execute({});
    KaartMetMenu::WachtTot([&] { return Scherm(k) != nullptr && !k.Omgeving.Vm->isBezig(); });
    return Scherm(k);
}

void BM_HoroscoopgegevensOpenen(benchmark::State& state)
{
    KaartMetMenu k;
    if (!k.Venster || Open(k) == nullptr) {
        state.SkipWithError("horoscoopgegevens niet geopend");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        Scherm(k)->TerugCommand()->execute({});
        KaartMetMenu::WachtTot([&] { return Scherm(k) == nullptr && !k.Omgeving.Vm->isBezig(); });
        state.ResumeTiming();
        Open(k);
        benchmark::DoNotOptimize(k.Venster->grabWindow());
    }
}
BENCHMARK(BM_HoroscoopgegevensOpenen)->Unit(benchmark::kMillisecond)->MinTime(3.0);

} // namespace
} // namespace vdv
