// The period searches on the ephemeris service, single-threaded and with 8 workers:
// transits of the ten planets to a 40-point natal chart over one year, stations and
// sign ingresses of the ten planets over ten years, and one solar return. Besides the
// time, each reports the results found and the library evaluations per result (one
// evaluation is one swe_calc_ut call for a body, or one crossing-function call).
//
//   build/<dir>/bench/vdv_bench --benchmark_filter=Zoeken
#include "core/calculation/PointCatalog.h"
#include "services/ephemeris/EphemerisService.h"
#include "services/ephemeris/zoeken/ZoekPrimitieven.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <vector>

namespace vdv {
namespace {

constexpr const char* Ephe = "/usr/share/libswe/ephe";

const std::vector<AstroPoint>& TienPlaneten()
{
    static const std::vector<AstroPoint> p = {
        AstroPoint::Zon,     AstroPoint::Maan,     AstroPoint::Mercurius, AstroPoint::Venus,    AstroPoint::Mars,
        AstroPoint::Jupiter, AstroPoint::Saturnus, AstroPoint::Uranus,    AstroPoint::Neptunus, AstroPoint::Pluto};
    return p;
}

DateTimeOffset Utc(int j, int m, int d)
{
    return DateTimeOffset(j, m, d, 0, 0, 0, TimeSpan::Zero());
}

void Rapporteer(benchmark::State& state, std::int64_t resultaten, std::int64_t evaluaties)
{
    const double iteraties = static_cast<double>(state.iterations());
    state.counters["resultaten"] = static_cast<double>(resultaten) / iteraties;
    state.counters["aanroepen_per_resultaat"] =
        resultaten > 0 ? static_cast<double>(evaluaties) / static_cast<double>(resultaten) : 0.0;
}

void BM_Zoeken_TransitsEenJaar(benchmark::State& state)
{
    EphemerisService service(Ephe);
    // The 40 points a chart computes, spread over the zodiac at 9° apart.
    std::vector<PuntPositie> radix;
    double lengte = 3.7;
    for (AstroPoint p : PointCatalog::StandaardPunten()) {
        radix.push_back(PuntPositie{p, lengte});
        lengte += 9.0;
    }
    const std::vector<IEphemerisService::AspectMetOrb> aspecten = {{AspectType::Conjunctie, 1.0},
                                                                   {AspectType::Sextiel, 1.0},
                                                                   {AspectType::Kwadrant, 1.0},
                                                                   {AspectType::Trigon, 1.0},
                                                                   {AspectType::Oppositie, 1.0}};
    const int werkers = static_cast<int>(state.range(0));
    std::int64_t resultaten = 0;
    const std::int64_t voor = ZoekPrimitieven::AantalEvaluaties();
    for (auto _ : state) {
        const auto t = service.CalculateTransits(radix, TienPlaneten(), Utc(2024, 1, 1), Utc(2025, 1, 1), aspecten, {},
                                                 nullptr, werkers);
        resultaten += static_cast<std::int64_t>(t.size());
    }
    Rapporteer(state, resultaten, ZoekPrimitieven::AantalEvaluaties() - voor);
}
BENCHMARK(BM_Zoeken_TransitsEenJaar)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

void BM_Zoeken_StatiesEnIngressenTienJaar(benchmark::State& state)
{
    EphemerisService service(Ephe);
    const int werkers = static_cast<int>(state.range(0));
    std::int64_t resultaten = 0;
    const std::int64_t voor = ZoekPrimitieven::AantalEvaluaties();
    for (auto _ : state) {
        const auto s =
            service.CalculateStations(TienPlaneten(), Utc(2020, 1, 1), Utc(2030, 1, 1), {}, nullptr, werkers);
        const auto i =
            service.CalculateIngressen(TienPlaneten(), Utc(2020, 1, 1), Utc(2030, 1, 1), {}, nullptr, werkers);
        resultaten += static_cast<std::int64_t>(s.size() + i.size());
    }
    Rapporteer(state, resultaten, ZoekPrimitieven::AantalEvaluaties() - voor);
}
BENCHMARK(BM_Zoeken_StatiesEnIngressenTienJaar)
    ->Arg(1)
    ->Arg(8)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseRealTime();

void BM_Zoeken_SolarReturn(benchmark::State& state)
{
    EphemerisService service(Ephe);
    const DateTimeOffset geboorte = Utc(1990, 3, 10);
    const double zon = service.CalculatePositions(geboorte, std::vector<AstroPoint>{AstroPoint::Zon}).front().Longitude;
    std::int64_t resultaten = 0;
    const std::int64_t voor = ZoekPrimitieven::AantalEvaluaties();
    int jaar = 0;
    for (auto _ : state) {
        const auto r = service.FindReturn(AstroPoint::Zon, zon, geboorte.AddYears(1 + jaar++ % 50));
        resultaten += r ? 1 : 0;
    }
    Rapporteer(state, resultaten, ZoekPrimitieven::AantalEvaluaties() - voor);
}
BENCHMARK(BM_Zoeken_SolarReturn)->Unit(benchmark::kMicrosecond);

// The same return found by the scan, as for a body without a crossing function.
void BM_Zoeken_MarsReturnScan(benchmark::State& state)
{
    EphemerisService service(Ephe);
    const DateTimeOffset start = Utc(2024, 1, 1);
    std::int64_t resultaten = 0;
    const std::int64_t voor = ZoekPrimitieven::AantalEvaluaties();
    for (auto _ : state) {
        const auto r = service.FindReturn(AstroPoint::Mars, 100.0, start);
        resultaten += r ? 1 : 0;
    }
    Rapporteer(state, resultaten, ZoekPrimitieven::AantalEvaluaties() - voor);
}
BENCHMARK(BM_Zoeken_MarsReturnScan)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace vdv
