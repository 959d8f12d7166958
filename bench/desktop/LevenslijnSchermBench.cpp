// The life-line screen as the user meets it, in the main window at 1280 × 800 on
// the ephemeris files the program ships and the program's worker pool, for the natal chart
// of 21 June 1990 12:00 in Amsterdam (a 90-year line: the core cycles, the nodal cycle and
// the progressed lunation):
//   - LevenslijnOpenen: from the menu command to the frame that shows the first rows (the
//     counter `eerste_rijen_ms`) and on to the frame of the whole line (the time measured);
//   - LevenslijnLeeftijdLager: the age lowered from 90 to 60 and back on the open screen, one
//     frame each (the kept blocks cut anew, no search).
//   build/default/bench/vdv_desktop_bench --benchmark_filter=Levenslijn

#include "KaartMetMenu.h"
#include "desktop/kit/WaardeLijst.h"
#include "desktop/levenslijn/LevenslijnViewModel.h"

#include <QElapsedTimer>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <vector>

namespace vdv {
namespace {

LevenslijnViewModel* Scherm(const KaartMetMenu& k)
{
    return qobject_cast<LevenslijnViewModel*>(k.Huidig());
}

// The event loop until the screen's run ends, woken by its busy flag alone; false, the
// benchmark failed, when it does not end within the bound of the waits.
bool WachtOpEinde(benchmark::State& state, const LevenslijnViewModel& vm)
{
    return benchwacht::OpSignaal(vm, &LevenslijnViewModel::isBezigChanged, [&vm] { return !vm.IsBezig(); }) ||
           benchwacht::Verlopen(state, "het einde van de levenslijnberekening");
}

void BM_LevenslijnOpenen(benchmark::State& state)
{
    KaartMetMenu k;
    if (!k.Vereist(state)) return;
    std::vector<double> eerste;
    int rijen = 0;
    for (auto _ : state) {
        QElapsedTimer klok;
        klok.start();
        k.Omgeving.Vm->Commando("toonLevenslijnCommand")->execute({});
        LevenslijnViewModel* vm = Scherm(k);
        if (vm == nullptr) {
            state.SkipWithError("levenslijnscherm niet geopend");
            return;
        }
        // The frame that shows the first rows, while the search still runs.
        if (!KaartMetMenu::WachtTot(state, "de eerste rijen",
                                    [vm] { return vm->Mijlpalen()->count() > 0 || !vm->IsBezig(); }) ||
            !k.Frame(state))
            break;
        eerste.push_back(static_cast<double>(klok.nsecsElapsed()) / 1e6);
        if (!WachtOpEinde(state, *vm) || !k.Frame(state)) break;
        state.PauseTiming();
        rijen = vm->Mijlpalen()->count();
        if (!KaartMetMenu::WachtTot(state, "het hoofdvenster", [&k] { return !k.Omgeving.Vm->isBezig(); }) ||
            !k.TerugNaarKaart<LevenslijnViewModel>(state))
            break;
        KaartMetMenu::RuimOp();
        state.ResumeTiming();
    }
    std::sort(eerste.begin(), eerste.end());
    state.counters["eerste_rijen_ms"] = eerste.empty() ? 0.0 : eerste[eerste.size() / 2];
    state.counters["mijlpalen"] = rijen;
}
BENCHMARK(BM_LevenslijnOpenen)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_LevenslijnLeeftijdLager(benchmark::State& state)
{
    KaartMetMenu k;
    if (!k.Vereist(state)) return;
    k.Omgeving.Vm->Commando("toonLevenslijnCommand")->execute({});
    LevenslijnViewModel* vm = Scherm(k);
    if (vm == nullptr) {
        state.SkipWithError("levenslijnscherm niet geopend");
        return;
    }
    if (!WachtOpEinde(state, *vm)) return;
    bool laag = false;
    for (auto _ : state) {
        laag = !laag;
        vm->SetAantalJaren(laag ? 60 : 90);
        if (!k.Frame(state)) break;
    }
    state.counters["berekeningen"] = vm->AantalBerekeningen();
}
BENCHMARK(BM_LevenslijnLeeftijdLager)->Unit(benchmark::kMillisecond)->MinTime(1.0);

} // namespace
} // namespace vdv
