// The rulership screen and the progressions screen's directions as the user meets them, in
// the main window at 1280 × 800 on the program's renderer (Frame.h), on the ephemeris files
// the program ships and the program's worker pool: the chart of 21 June 1990 12:00 in
// Amsterdam. Each from its menu command on the chart screen, back to the chart between
// openings (not timed):
//   - HeerschapOpenen: to the first frame of the rulership screen with its run ended (the
//     rulers, dispositors, receptions and lots its first tabs show);
//   - ProgressiesDirectiesOpenen: the progressions screen opened, primary directions chosen
//     and the directions tab shown, to the first frame with the table of directions (0 to
//     120 years) in it.
//   xvfb-run -a -s "-screen 0 1600x1000x24" build/ci/bench/vdv_desktop_bench
//   --benchmark_filter='HeerschapOpenen|DirectiesOpenen'

#include "KaartMetMenu.h"
#include "desktop/heerschap/HeerschapViewModel.h"
#include "desktop/progressies/ProgressiesViewModel.h"

namespace vdv {
namespace {

void BM_HeerschapOpenen(benchmark::State& state)
{
    KaartMetMenu k;
    if (!k.Vereist(state)) return;
    if (k.Open<HeerschapViewModel>(state, "toonHeerschapCommand") == nullptr) {
        state.SkipWithError("heerschapscherm niet geopend");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        if (!k.TerugNaarKaart<HeerschapViewModel>(state)) break;
        state.ResumeTiming();
        if (k.Open<HeerschapViewModel>(state, "toonHeerschapCommand") == nullptr || !k.Frame(state)) break;
    }
}
BENCHMARK(BM_HeerschapOpenen)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// The progressions from the menu, then primary directions and their tab, as the user picks
// them; the screen's own run and the table's have both ended.
ProgressiesViewModel* OpenDirecties(benchmark::State& state, KaartMetMenu& k)
{
    auto* vm = k.Open<ProgressiesViewModel>(state, "toonProgressiesCommand");
    if (vm == nullptr) return nullptr;
    vm->SetType(ProgressieType::Primair);
    vm->SetGeselecteerdTabIndex(ProgressiesViewModel::DirectieTabIndex);
    if (!KaartMetMenu::WachtTot(state, "de richtingen", [vm] { return !vm->IsBezig() && !vm->IsDirectieTabelBezig(); }))
        return nullptr;
    return vm;
}

void BM_ProgressiesDirectiesOpenen(benchmark::State& state)
{
    KaartMetMenu k;
    if (!k.Vereist(state)) return;
    const ProgressiesViewModel* vm = OpenDirecties(state, k);
    if (vm == nullptr || vm->DirectieRijenLijst()->count() == 0) {
        state.SkipWithError("richtingen niet getoond");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        if (!k.TerugNaarKaart<ProgressiesViewModel>(state)) break;
        state.ResumeTiming();
        vm = OpenDirecties(state, k);
        if (vm == nullptr || !k.Frame(state)) break;
    }
    state.counters["rijen"] = vm != nullptr ? vm->DirectieRijenLijst()->count() : 0;
}
BENCHMARK(BM_ProgressiesDirectiesOpenen)->Unit(benchmark::kMillisecond)->MinTime(3.0);

} // namespace
} // namespace vdv
