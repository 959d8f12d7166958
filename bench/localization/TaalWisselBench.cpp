// The language switch in the engine: texts, culture and events, with a listener that reads
// every text of the interface again, as all screens together do after a switch.
//   build/default/bench/vdv_bench --benchmark_filter=TaalWissel

#include "localization/LocalizationService.h"

#include <benchmark/benchmark.h>

namespace vdv {
namespace {

void BM_TaalWisselLeestAlleTeksten(benchmark::State& state)
{
    LocalizationService& service = LocalizationService::Instance();
    std::size_t gelezen = 0;
    const auto id = service.AbonneerGewijzigd([&](std::string_view eigenschap) {
        if (eigenschap != "Strings") return;
        const IAppStrings& t = service.Strings();
        for (const auto& lid : AppTekstLedenLijst()) gelezen += (t.*lid.Lees)().size();
    });
    bool engels = false;
    for (auto _ : state) {
        engels = !engels;
        service.SetLanguage(engels ? "en" : "nl");
    }
    benchmark::DoNotOptimize(gelezen);
    service.ZegGewijzigdOp(id);
    service.SetLanguage("nl");
    state.counters["teksten"] = static_cast<double>(AppTekstLedenLijst().size());
}
BENCHMARK(BM_TaalWisselLeestAlleTeksten)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace vdv
