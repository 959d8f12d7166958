// The dignities screen as the user meets it, in the main window at 1280 × 800, on
// the ephemeris files the program ships and the program's worker pool: the chart of 21 June
// 1990 12:00 in Amsterdam.
//   - DigniteitenOpenen: from the menu command to the first frame with every tab's rows
//     computed (the tables, the almuten, the Lord of the Geniture, the planetary hours of
//     today, the trees);
//   - DigniteitenPresetWisselen: a built-in preset loaded on the open screen (classical and
//     Vazud in turn) until the frame that shows the new rows.
//   build/ci/bench/vdv_desktop_bench --benchmark_filter=Digniteiten

#include "KaartMetMenu.h"
#include "desktop/heerschap/DigniteitenViewModel.h"

namespace vdv {
namespace {

void BM_DigniteitenOpenen(benchmark::State& state)
{
    KaartMetMenu k;
    if (!k.Vereist(state)) return;
    if (k.Open<DigniteitenViewModel>(state, "toonDigniteitenCommand") == nullptr) {
        state.SkipWithError("digniteitenscherm niet geopend");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        if (!k.TerugNaarKaart<DigniteitenViewModel>(state)) break;
        state.ResumeTiming();
        if (k.Open<DigniteitenViewModel>(state, "toonDigniteitenCommand") == nullptr || !k.Frame(state)) break;
    }
}
BENCHMARK(BM_DigniteitenOpenen)->Unit(benchmark::kMillisecond)->MinTime(3.0);

void BM_DigniteitenPresetWisselen(benchmark::State& state)
{
    KaartMetMenu k;
    if (!k.Vereist(state)) return;
    DigniteitenViewModel* vm = k.Open<DigniteitenViewModel>(state, "toonDigniteitenCommand");
    if (vm == nullptr) {
        state.SkipWithError("digniteitenscherm niet geopend");
        return;
    }
    int i = 0;
    for (auto _ : state) {
        vm->LaadPresetCommand()->execute(i++ % 2 == 0 ? 2 : 1);
        if (!KaartMetMenu::WachtTot(state, "de preset", [&] { return !vm->IsBezig(); }) || !k.Frame(state)) break;
    }
}
BENCHMARK(BM_DigniteitenPresetWisselen)->Unit(benchmark::kMillisecond)->MinTime(3.0);

} // namespace
} // namespace vdv
