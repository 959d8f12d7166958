// The two-wheel screen as the program opens it (styled, in the main window at
// 1280 × 800 on the shipped ephemeris files): from the menu command to both wheels of the
// 1990 chart computed and drawn (the positions once, the houses in Placidus and Porphyry),
// and a new house system on one side until its wheel is drawn again.
//   build/ci/bench/vdv_desktop_bench --benchmark_filter=TweeWielen

#include "KaartMetMenu.h"
#include "desktop/tweewielen/TweeWielenViewModel.h"

namespace vdv {
namespace {

struct Wielen : KaartMetMenu {
    TweeWielenViewModel* Scherm() const { return qobject_cast<TweeWielenViewModel*>(Huidig()); }

    // The menu command until the screen is shown with both wheels; null, the benchmark
    // failed, when they do not come within the bound of the waits.
    TweeWielenViewModel* Open(benchmark::State& state)
    {
        Omgeving.Vm->Commando("toonTweeWielenCommand")->execute({});
        if (!WachtTot(state, "toonTweeWielenCommand", [&] {
                return Scherm() != nullptr && !Omgeving.Vm->isBezig() && !Scherm()->IsBezig() &&
                       Scherm()->RenderDataRechts() != nullptr;
            }))
            return nullptr;
        return Scherm();
    }
};

void BM_TweeWielenOpenen(benchmark::State& state)
{
    Wielen w;
    if (!w.Vereist(state)) return;
    if (w.Open(state) == nullptr) {
        state.SkipWithError("twee wielen niet geopend");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        w.Scherm()->terugCommand()->execute({});
        if (!KaartMetMenu::WachtTot(state, "terug naar de kaart",
                                    [&] { return w.Scherm() == nullptr && !w.Omgeving.Vm->isBezig(); }))
            return;
        state.ResumeTiming();
        if (w.Open(state) == nullptr) return;
        if (!w.Frame(state)) break;
    }
    state.counters["huisverschillen"] = w.Scherm()->huisVerschillen()->count();
}
BENCHMARK(BM_TweeWielenOpenen)->Unit(benchmark::kMillisecond)->MinTime(3.0);

void BM_TweeWielenHuisSysteemWisselen(benchmark::State& state)
{
    Wielen w;
    if (!w.Vereist(state)) return;
    TweeWielenViewModel* vm = w.Open(state);
    if (vm == nullptr) {
        state.SkipWithError("twee wielen niet geopend");
        return;
    }
    bool koch = false;
    for (auto _ : state) {
        koch = !koch;
        const ChartRenderDataPtr voor = vm->RenderDataRechts();
        vm->setHuisSysteemRechts(static_cast<int>(koch ? HouseSystem::Koch : HouseSystem::Porphyry));
        if (!KaartMetMenu::WachtTot(state, "het rechterwiel in het andere huizenstelsel",
                                    [&] { return !vm->IsBezig() && vm->RenderDataRechts() != voor; }) ||
            !w.Frame(state))
            break;
    }
}
BENCHMARK(BM_TweeWielenHuisSysteemWisselen)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace
} // namespace vdv
