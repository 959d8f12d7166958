// Aspect pattern detection over a chart of 40 points with every aspect type enabled,
// the minor ones included, and every optional point taking part (21 of the 40 can).
//
//   build/<preset>/bench/vdv_bench --benchmark_filter=AspectPatronen
//
// BM_AspectPatronenVerspreid spreads the points by the golden angle, as an ordinary
// chart; BM_AspectPatronenDicht puts them all on multiples of 30 degrees, so that
// nearly every pair aspects and the figures pile up (the worst case). The target for
// both is under 5 ms a detection.
#include "core/base/Enum.h"
#include "services/aspects/AspectEngine.h"
#include "services/aspects/AspectPatroonZoeker.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <vector>

namespace vdv {
namespace {

std::vector<PuntPositie> Punten(double stap)
{
    std::vector<PuntPositie> v;
    for (const auto& lid : LedenVan<AstroPoint>()) {
        if (v.size() == 40) break;
        v.push_back(PuntPositie{lid.Waarde, std::fmod(static_cast<double>(v.size()) * stap, 360.0), 0.0, 1.0, 1.0});
    }
    return v;
}

AspectConfiguration AlleTypen()
{
    AspectConfiguration c;
    c.IncludeAscMc = false;
    for (const auto& lid : LedenVan<AspectType>())
        if (lid.Waarde != AspectType::Antiscion && lid.Waarde != AspectType::ContraAntiscion)
            c.EnabledAspects.insert(lid.Waarde);
    return c;
}

void Detectie(benchmark::State& state, double stap)
{
    const auto posities = Punten(stap);
    AspectEngine engine;
    const auto aspecten = engine.CalculateAspects(posities, {}, 0.0, 0.0, AlleTypen());
    const PatroonPuntKeuze alles{true, true, true, true};
    std::size_t rijen = 0;
    for (auto _ : state) {
        auto r = AspectPatroonZoeker::Detecteer(aspecten, posities, alles);
        rijen = r.size();
        benchmark::DoNotOptimize(r);
    }
    state.counters["aspecten"] = static_cast<double>(aspecten.size());
    state.counters["patronen"] = static_cast<double>(rijen);
}

void BM_AspectPatronenVerspreid(benchmark::State& state)
{
    Detectie(state, 137.50776405);
}
void BM_AspectPatronenDicht(benchmark::State& state)
{
    Detectie(state, 30.0);
}

BENCHMARK(BM_AspectPatronenVerspreid)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AspectPatronenDicht)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace vdv
