// The planet screens as the user meets them, offscreen in the main window at 1280 × 800, on
// the ephemeris files the program ships and the program's worker pool: the chart of 21 June
// 1990 12:00 in Amsterdam. Each from its menu command to the first frame that shows it, back
// to the chart screen between openings:
//   PlanetenOpenen/Planeetpatronen, /Planeetverdeling, /Planeetwaardering.
//   build/ci/bench/vdv_desktop_bench --benchmark_filter=PlanetenOpenen

#include "KaartMetMenu.h"
#include "desktop/kit/Command.h"
#include "desktop/planeten/PlaneetPatronenViewModel.h"
#include "desktop/planeten/PlaneetverdelingViewModel.h"
#include "desktop/planeten/PlaneetwaarderingViewModel.h"

namespace vdv {
namespace {

struct Scherm {
    const char* Commando;
    const QMetaObject* Type;
};

const Scherm schermen[] = {
    {"toonPlaneetPatronenCommand", &PlaneetPatronenViewModel::staticMetaObject},
    {"toonPlaneetverdelingCommand", &PlaneetverdelingViewModel::staticMetaObject},
    {"toonPlaneetwaarderingCommand", &PlaneetwaarderingViewModel::staticMetaObject},
};

bool Getoond(const KaartMetMenu& k, const QMetaObject* type)
{
    const QObject* huidig = k.Huidig();
    return huidig != nullptr && huidig->metaObject() == type && !k.Omgeving.Vm->isBezig();
}

void BM_PlanetenOpenen(benchmark::State& state)
{
    const Scherm& s = schermen[state.range(0)];
    state.SetLabel(s.Commando);
    KaartMetMenu k;
    if (!k.Venster) {
        state.SkipWithError("hoofdvenster niet gemaakt");
        return;
    }
    const auto open = [&] {
        k.Omgeving.Vm->Commando(s.Commando)->execute({});
        KaartMetMenu::WachtTot([&] { return Getoond(k, s.Type); });
        KaartMetMenu::RuimOp();
    };
    open();
    if (!Getoond(k, s.Type)) {
        state.SkipWithError("scherm niet geopend");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        k.Huidig()->property("terugCommand").value<Command*>()->execute({});
        KaartMetMenu::WachtTot([&] { return k.Huidig()->metaObject() != s.Type && !k.Omgeving.Vm->isBezig(); });
        KaartMetMenu::RuimOp();
        benchmark::DoNotOptimize(k.Venster->grabWindow());
        state.ResumeTiming();
        open();
        benchmark::DoNotOptimize(k.Venster->grabWindow());
    }
}
BENCHMARK(BM_PlanetenOpenen)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace
} // namespace vdv
