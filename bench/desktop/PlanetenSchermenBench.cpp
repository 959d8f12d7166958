// The planet screens as the user meets them, in the main window at 1280 × 800, on
// the ephemeris files the program ships and the program's worker pool: the chart of 21 June
// 1990 12:00 in Amsterdam. Each from its menu command to the first frame that shows it, back
// to the chart screen between openings:
//   PlanetenOpenen/0, /1, /2 (patterns, distribution, rating), each labelled with its command.
//   build/ci/bench/vdv_desktop_bench --benchmark_filter=PlanetenOpenen

#include "KaartMetMenu.h"
#include "desktop/planeten/PlaneetPatronenViewModel.h"
#include "desktop/planeten/PlaneetverdelingViewModel.h"
#include "desktop/planeten/PlaneetwaarderingViewModel.h"

namespace vdv {
namespace {

const SchermVanMenu schermen[] = {
    {"toonPlaneetPatronenCommand", VanType(PlaneetPatronenViewModel::staticMetaObject)},
    {"toonPlaneetverdelingCommand", VanType(PlaneetverdelingViewModel::staticMetaObject)},
    {"toonPlaneetwaarderingCommand", VanType(PlaneetwaarderingViewModel::staticMetaObject)},
};

void BM_PlanetenOpenen(benchmark::State& state)
{
    OpenVanafKaart(state, schermen[state.range(0)]);
}
BENCHMARK(BM_PlanetenOpenen)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace
} // namespace vdv
