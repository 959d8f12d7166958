// The archetypes and soul-evolution screen as the user meets it, in the main window at
// 1280 × 800 on the program's renderer (Frame.h), on the ephemeris files the program ships
// and the program's worker pool: the chart of 21 June 1990 12:00 in Amsterdam. From its menu
// command on the chart screen, back to the chart between openings (not timed), until every
// part of its work has been delivered and shown: the chart's reading with the house rulers
// and the hierarchy, the generational layers with the Pluto milestones, and the world cycles
// (this window has no planetary-node service), up to the window's next frame, which shows
// the last of them.
//   xvfb-run -a -s "-screen 0 1600x1000x24" build/ci/bench/vdv_desktop_bench
//   --benchmark_filter=ArchetypenOpenen

#include "KaartMetMenu.h"
#include "desktop/heerschap/ArchetypenZielsevolutieViewModel.h"
#include "desktop/kit/WaardeLijst.h"

namespace vdv {
namespace {

ArchetypenZielsevolutieViewModel* OpenArchetypen(benchmark::State& state, KaartMetMenu& k)
{
    auto* vm = k.Open<ArchetypenZielsevolutieViewModel>(state, "toonArchetypenZielsevolutieCommand");
    if (vm == nullptr) return nullptr;
    if (!KaartMetMenu::WachtTot(state, "de lagen en de wereldcycli",
                                [vm] { return !vm->IsBezig() && !vm->IsBezigLagen() && !vm->IsBezigZudozi(); }))
        return nullptr;
    return vm;
}

void BM_ArchetypenOpenen(benchmark::State& state)
{
    KaartMetMenu k;
    if (!k.Vereist(state)) return;
    const ArchetypenZielsevolutieViewModel* vm = OpenArchetypen(state, k);
    if (vm == nullptr || vm->ZudoziLijst()->count() == 0 || vm->GenerationeleLagenLijst()->count() == 0) {
        state.SkipWithError("archetypenscherm niet geopend");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        if (!k.TerugNaarKaart<ArchetypenZielsevolutieViewModel>(state)) break;
        state.ResumeTiming();
        vm = OpenArchetypen(state, k);
        if (vm == nullptr || !k.Frame(state)) break;
    }
    state.counters["cycli"] = vm != nullptr ? vm->ZudoziLijst()->count() : 0;
}
BENCHMARK(BM_ArchetypenOpenen)->Unit(benchmark::kMillisecond)->MinTime(3.0);

} // namespace
} // namespace vdv
