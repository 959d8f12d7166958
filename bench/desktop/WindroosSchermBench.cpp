// The wind rose as the user meets it, in the main window at 1280 × 800, on the
// ephemeris files the program ships and the program's worker pool: the chart of 21 June 1990
// 12:00 in Amsterdam. From the menu command to the first frame with the rose drawn, opened
// from the chart screen:
//   WindroosOpenen
//   build/ci/bench/vdv_desktop_bench --benchmark_filter=WindroosOpenen

#include "KaartMetMenu.h"
#include "desktop/windroos/WindroosViewModel.h"

namespace vdv {
namespace {

bool RoosGetoond(const QObject* huidig)
{
    const auto* scherm = qobject_cast<const WindroosViewModel*>(huidig);
    return scherm != nullptr && !scherm->IsBezig() && scherm->RenderData() != nullptr;
}

void BM_WindroosOpenen(benchmark::State& state)
{
    OpenVanafKaart(state, SchermVanMenu{"toonWindroosCommand", &RoosGetoond});
}
BENCHMARK(BM_WindroosOpenen)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace
} // namespace vdv
