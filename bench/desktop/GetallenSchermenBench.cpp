// The four number screens as the user meets them, in the main window at 1280 × 800,
// on the ephemeris files the program ships and the program's worker pool: the chart of 21 June
// 1990 12:00 in Amsterdam. Each from its menu command to the first frame with its rows
// (the harmonics screen after its birth chart has been read), opened from the chart screen
// as the user opens it:
//   GetallenOpenen/Antiscionen, /Decanaten, /Halfsommen, /Harmonics.
//   build/ci/bench/vdv_desktop_bench --benchmark_filter=GetallenOpenen

#include "KaartMetMenu.h"
#include "desktop/getallen/AntiscionenViewModel.h"
#include "desktop/getallen/DecanatenViewModel.h"
#include "desktop/getallen/HalfsommenViewModel.h"
#include "desktop/getallen/HarmonicsViewModel.h"

namespace vdv {
namespace {

const SchermVanMenu schermen[] = {
    {"toonAntiscionenCommand", VanType(AntiscionenViewModel::staticMetaObject)},
    {"toonDecanatenCommand", VanType(DecanatenViewModel::staticMetaObject)},
    {"toonHalfsommenCommand", VanType(HalfsommenViewModel::staticMetaObject)},
    {"toonHarmonicsCommand", VanType(HarmonicsViewModel::staticMetaObject)},
};

void BM_GetallenOpenen(benchmark::State& state)
{
    OpenVanafKaart(state, schermen[state.range(0)]);
}
BENCHMARK(BM_GetallenOpenen)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace
} // namespace vdv
