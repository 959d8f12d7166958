// The aspect patterns and the aspect grid screens as the user meets them, offscreen in the
// main window at 1280 × 800 on the ephemeris files the program ships and the program's worker
// pool: the chart of 21 June 1990 12:00 in Amsterdam, each from its menu command to the first
// frame with its content (the patterns once they are found):
//   AspectSchermenOpenen/0 (patterns), /1 (grid).
//   build/ci/bench/vdv_desktop_bench --benchmark_filter=AspectSchermenOpenen

#include "KaartMetMenu.h"
#include "desktop/aspectpatronen/AspectPatronenViewModel.h"
#include "desktop/aspectraster/AspectGridViewModel.h"
#include "desktop/kit/Command.h"

namespace vdv {
namespace {

bool PatronenGetoond(const QObject* huidig)
{
    const auto* scherm = qobject_cast<const AspectPatronenViewModel*>(huidig);
    return scherm != nullptr && !scherm->IsBezig();
}

bool GridGetoond(const QObject* huidig)
{
    return qobject_cast<const AspectGridViewModel*>(huidig) != nullptr;
}

struct Scherm {
    const char* Commando;
    bool (*Getoond)(const QObject* huidig);
};

const Scherm schermen[] = {
    {"toonAspectPatronenCommand", &PatronenGetoond},
    {"toonAspectenCommand", &GridGetoond},
};

void BM_AspectSchermenOpenen(benchmark::State& state)
{
    const Scherm& s = schermen[state.range(0)];
    state.SetLabel(s.Commando);
    KaartMetMenu k;
    if (!k.Venster) {
        state.SkipWithError("hoofdvenster niet gemaakt");
        return;
    }
    const auto getoond = [&] { return !k.Omgeving.Vm->isBezig() && s.Getoond(k.Huidig()); };
    const auto open = [&] {
        k.Omgeving.Vm->Commando(s.Commando)->execute({});
        KaartMetMenu::WachtTot(getoond);
    };
    open();
    if (!getoond()) {
        state.SkipWithError("scherm niet geopend");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        k.Omgeving.Vm->Commando("toonChartCommand")->execute({});
        KaartMetMenu::WachtTot([&] { return !s.Getoond(k.Huidig()) && !k.Omgeving.Vm->isBezig(); });
        benchmark::DoNotOptimize(k.Venster->grabWindow());
        state.ResumeTiming();
        open();
        benchmark::DoNotOptimize(k.Venster->grabWindow());
    }
}
BENCHMARK(BM_AspectSchermenOpenen)->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace
} // namespace vdv
