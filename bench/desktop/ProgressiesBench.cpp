// The progressions screen on the 1990 chart, as the program runs it (styled): the table of
// primary directions from 0 to 120 years with the default filter (0 to 100 years) and its
// rows, the same after a filter change, and the positions and aspects of secondary
// progressions for each of 100 years of age. Each run is one screen computation from the
// request to the rows shown; the work runs on the calling thread and its result is delivered
// as the program delivers it.
//   build/ci/bench/vdv_desktop_bench --benchmark_filter=Progressies

#include "desktop/kit/ITaakUitvoerder.h"
#include "desktop/progressies/ProgressiesViewModel.h"
#include "desktop/support/Progressies1990.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <memory>

namespace vdv {
namespace {

class DirecteUitvoerder final : public ITaakUitvoerder {
public:
    void Voer(std::function<void()> werk) override { werk(); }
};

struct Scherm {
    testhulp::KaartOmgeving Omgeving;
    DirecteUitvoerder Uitvoerder;
    std::unique_ptr<ProgressiesViewModel> Vm;

    Scherm()
    {
        ProgressiesViewModel::Argumenten a = testhulp::Progressies1990(Omgeving, "Vera");
        Vm = std::make_unique<ProgressiesViewModel>(std::move(a), Uitvoerder);
    }
    void Lever() { QCoreApplication::sendPostedEvents(); }
};

void BM_ProgressiesDirectieTabel(benchmark::State& state)
{
    Scherm s;
    s.Vm->SetType(ProgressieType::Primair);
    s.Lever();
    s.Vm->SetGeselecteerdTabIndex(ProgressiesViewModel::DirectieTabIndex);
    for (auto _ : state) {
        s.Vm->BerekenDirectieTabel();
        s.Lever();
        benchmark::DoNotOptimize(s.Vm->DirectieRijenLijst()->count());
    }
    state.counters["rijen"] = s.Vm->DirectieRijenLijst()->count();
}
BENCHMARK(BM_ProgressiesDirectieTabel)->Unit(benchmark::kMillisecond);

void BM_ProgressiesDirectieFilter(benchmark::State& state)
{
    Scherm s;
    s.Vm->SetType(ProgressieType::Primair);
    s.Lever();
    bool aan = false;
    for (auto _ : state) {
        aan = !aan;
        s.Vm->SetDirectieOokPlaneten(aan);
        benchmark::DoNotOptimize(s.Vm->DirectieRijenLijst()->count());
    }
}
BENCHMARK(BM_ProgressiesDirectieFilter)->Unit(benchmark::kMicrosecond);

// Secondary progressions at each whole age from 0 to 99: positions, aspects and rows.
void BM_ProgressiesHonderdJaar(benchmark::State& state)
{
    Scherm s;
    for (auto _ : state) {
        for (int jaar = 0; jaar < 100; ++jaar) {
            s.Vm->SetLeeftijdJaren(jaar + 0.5);
            s.Vm->HerberekenTik();
            s.Lever();
        }
        benchmark::DoNotOptimize(s.Vm->PositiesLijst()->count());
    }
}
BENCHMARK(BM_ProgressiesHonderdJaar)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace vdv
