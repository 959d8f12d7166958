// The local-space screen as the user meets it, in the main window at 1280 × 800, on the
// ephemeris files the program ships: the chart of 21 June 1990 12:00 in Amsterdam. From the
// menu command to the first frame with the compass and its directions, opened from the
// chart screen:
//   LocalSpaceOpenen
//   xvfb-run -a -s "-screen 0 1600x1000x24" build/ci/bench/vdv_desktop_bench --benchmark_filter=LocalSpaceOpenen

#include "KaartMetMenu.h"
#include "desktop/localspace/LocalSpaceViewModel.h"

namespace vdv {
namespace {

bool KompasGetoond(const QObject* huidig)
{
    const auto* scherm = qobject_cast<const LocalSpaceViewModel*>(huidig);
    return scherm != nullptr && !scherm->IsBezig() && !scherm->Azimuten().empty();
}

void BM_LocalSpaceOpenen(benchmark::State& state)
{
    OpenVanafKaart(state, SchermVanMenu{"toonLocalSpaceCommand", &KompasGetoond});
}
BENCHMARK(BM_LocalSpaceOpenen)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace
} // namespace vdv
