// The aspect patterns and the aspect grid screens as the user meets them, in the
// main window at 1280 × 800 on the ephemeris files the program ships and the program's worker
// pool: the chart of 21 June 1990 12:00 in Amsterdam, each from its menu command to the first
// frame with its content (the patterns once they are found):
//   AspectSchermenOpenen/0 (patterns), /1 (grid).
//   build/ci/bench/vdv_desktop_bench --benchmark_filter=AspectSchermenOpenen

#include "KaartMetMenu.h"
#include "desktop/aspectpatronen/AspectPatronenViewModel.h"
#include "desktop/aspectraster/AspectGridViewModel.h"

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

const SchermVanMenu schermen[] = {
    {"toonAspectPatronenCommand", &PatronenGetoond},
    {"toonAspectenCommand", &GridGetoond},
};

void BM_AspectSchermenOpenen(benchmark::State& state)
{
    OpenVanafKaart(state, schermen[state.range(0)]);
}
BENCHMARK(BM_AspectSchermenOpenen)->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace
} // namespace vdv
