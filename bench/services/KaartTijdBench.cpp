// The chart-time conversions every screen makes for every time it shows: a universal moment
// to the chart's wall clock and back, and the time of a stored chart, through the program's
// time-zone service over the system's zone database.
//
//   build/<preset>/bench/vdv_bench --benchmark_filter=KaartTijd
//
// Each runs over one moment before the zone's first standard time (Ulm, 1879, in the zone
// Europe/Berlin, whose early period is Berlin's mean time) and one after it (Amsterdam, 1980).
#include "core/kaarttijd/KaartTijdzone.h"
#include "core/models/entiteiten/Radix.h"
#include "services/timezone/TimezoneService.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace vdv {
namespace {

struct Geval {
    const char* Zone;
    double Lengtegraad;
    DateTime Wandklok;
};

const Geval& GevalVan(const benchmark::State& state)
{
    static const Geval gevallen[] = {
        {"Europe/Berlin", 9.9833, DateTime(1879, 3, 14, 11, 30, 0)},
        {"Europe/Amsterdam", 4.9041, DateTime(1980, 3, 5, 14, 30, 0)},
    };
    return gevallen[state.range(0)];
}

std::shared_ptr<ITimezoneService> Dienst()
{
    static const auto dienst = std::make_shared<TimezoneService>();
    return dienst;
}

void BM_KaartTijdNaarKaartTijd(benchmark::State& state)
{
    const Geval& g = GevalVan(state);
    const auto zone = KaartTijdzone::VoorZone(g.Zone, Dienst(), g.Lengtegraad);
    const DateTimeOffset moment = zone.NaarUtc(g.Wandklok);
    for (auto _ : state) benchmark::DoNotOptimize(zone.NaarKaartTijd(moment));
}
BENCHMARK(BM_KaartTijdNaarKaartTijd)->Arg(0)->Arg(1)->Unit(benchmark::kNanosecond);

void BM_KaartTijdNaarUtc(benchmark::State& state)
{
    const Geval& g = GevalVan(state);
    const auto zone = KaartTijdzone::VoorZone(g.Zone, Dienst(), g.Lengtegraad);
    for (auto _ : state) benchmark::DoNotOptimize(zone.NaarUtc(g.Wandklok));
}
BENCHMARK(BM_KaartTijdNaarUtc)->Arg(0)->Arg(1)->Unit(benchmark::kNanosecond);

void BM_KaartTijdVanRadix(benchmark::State& state)
{
    const Geval& g = GevalVan(state);
    const auto zone = KaartTijdzone::VoorZone(g.Zone, Dienst(), g.Lengtegraad);
    Radix kaart;
    kaart.TijdzoneId = g.Zone;
    kaart.Longitude = g.Lengtegraad;
    kaart.GeboorteTijdUtc = zone.NaarLokaleTijd(zone.NaarUtc(g.Wandklok));
    for (auto _ : state) benchmark::DoNotOptimize(KaartTijdzone::KaartTijdVanRadix(kaart, Dienst()));
}
BENCHMARK(BM_KaartTijdVanRadix)->Arg(0)->Arg(1)->Unit(benchmark::kNanosecond);

} // namespace
} // namespace vdv
