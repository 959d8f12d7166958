// The period searches on the ephemeris service, single-threaded and with 8 workers:
// transits of the ten planets to a 40-point natal chart over one year, stations and
// sign ingresses of the ten planets over ten years, and one solar return. Besides the
// time, each reports the results found, the library evaluations per result (one
// evaluation is one swe_calc_ut call for a body, or one crossing-function call), and
// per search the ephemeris files opened and the thread states that set their path
// (each such thread opens its files anew). The first iteration of a benchmark warms up
// and is not counted in those two.
//
//   build/<dir>/bench/vdv_bench --benchmark_filter=Zoeken
#include "core/calculation/PointCatalog.h"
#include "services/ephemeris/EphemerisService.h"
#include "services/ephemeris/SwissEphInstantie.h"
#include "services/ephemeris/zoeken/ZoekPrimitieven.h"
#include "support/BestandsOpeningen.h"

#include <algorithm>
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

// The files opened and the paths set from the second iteration on.
class Openingen {
public:
    void NaIteratie()
    {
        if (++iteraties_ != 1) return;
        bestanden_ = bench::EphemerisBestandsOpeningen();
        paden_ = SwissEphInstantie::PadWisselingenTotaal();
    }
    void Rapporteer(benchmark::State& state) const
    {
        const double n = static_cast<double>(std::max<std::int64_t>(1, iteraties_ - 1));
        state.counters["se1_openingen_per_zoektocht"] =
            static_cast<double>(bench::EphemerisBestandsOpeningen() - bestanden_) / n;
        state.counters["padzettingen_per_zoektocht"] =
            static_cast<double>(SwissEphInstantie::PadWisselingenTotaal() - paden_) / n;
    }

private:
    std::int64_t iteraties_ = 0;
    std::int64_t bestanden_ = 0;
    long paden_ = 0;
};

void Rapporteer(benchmark::State& state, std::int64_t resultaten, std::int64_t evaluaties, const Openingen& open)
{
    const double iteraties = static_cast<double>(state.iterations());
    state.counters["resultaten"] = static_cast<double>(resultaten) / iteraties;
    state.counters["aanroepen_per_resultaat"] =
        resultaten > 0 ? static_cast<double>(evaluaties) / static_cast<double>(resultaten) : 0.0;
    open.Rapporteer(state);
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
    Openingen open;
    for (auto _ : state) {
        const auto t = service.CalculateTransits(radix, TienPlaneten(), Utc(2024, 1, 1), Utc(2025, 1, 1), aspecten, {},
                                                 nullptr, werkers);
        resultaten += static_cast<std::int64_t>(t.size());
        open.NaIteratie();
    }
    Rapporteer(state, resultaten, ZoekPrimitieven::AantalEvaluaties() - voor, open);
}
BENCHMARK(BM_Zoeken_TransitsEenJaar)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

void BM_Zoeken_StatiesEnIngressenTienJaar(benchmark::State& state)
{
    EphemerisService service(Ephe);
    const int werkers = static_cast<int>(state.range(0));
    std::int64_t resultaten = 0;
    const std::int64_t voor = ZoekPrimitieven::AantalEvaluaties();
    Openingen open;
    for (auto _ : state) {
        const auto s =
            service.CalculateStations(TienPlaneten(), Utc(2020, 1, 1), Utc(2030, 1, 1), {}, nullptr, werkers);
        const auto i =
            service.CalculateIngressen(TienPlaneten(), Utc(2020, 1, 1), Utc(2030, 1, 1), {}, nullptr, werkers);
        resultaten += static_cast<std::int64_t>(s.size() + i.size());
        open.NaIteratie();
    }
    Rapporteer(state, resultaten, ZoekPrimitieven::AantalEvaluaties() - voor, open);
}
BENCHMARK(BM_Zoeken_StatiesEnIngressenTienJaar)
    ->Arg(1)
    ->Arg(8)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseRealTime();

// A short search, where starting workers and opening their files weigh most: the sign
// ingresses of the ten planets in one month.
void BM_Zoeken_IngressenEenMaand(benchmark::State& state)
{
    EphemerisService service(Ephe);
    const int werkers = static_cast<int>(state.range(0));
    std::int64_t resultaten = 0;
    const std::int64_t voor = ZoekPrimitieven::AantalEvaluaties();
    Openingen open;
    for (auto _ : state) {
        const auto i =
            service.CalculateIngressen(TienPlaneten(), Utc(2024, 3, 1), Utc(2024, 4, 1), {}, nullptr, werkers);
        resultaten += static_cast<std::int64_t>(i.size());
        open.NaIteratie();
    }
    Rapporteer(state, resultaten, ZoekPrimitieven::AantalEvaluaties() - voor, open);
}
BENCHMARK(BM_Zoeken_IngressenEenMaand)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Zoeken_SolarReturn(benchmark::State& state)
{
    EphemerisService service(Ephe);
    const DateTimeOffset geboorte = Utc(1990, 3, 10);
    const double zon = service.CalculatePositions(geboorte, std::vector<AstroPoint>{AstroPoint::Zon}).front().Longitude;
    std::int64_t resultaten = 0;
    const std::int64_t voor = ZoekPrimitieven::AantalEvaluaties();
    int jaar = 0;
    Openingen open;
    for (auto _ : state) {
        const auto r = service.FindReturn(AstroPoint::Zon, zon, geboorte.AddYears(1 + jaar++ % 50));
        resultaten += r ? 1 : 0;
        open.NaIteratie();
    }
    Rapporteer(state, resultaten, ZoekPrimitieven::AantalEvaluaties() - voor, open);
}
BENCHMARK(BM_Zoeken_SolarReturn)->Unit(benchmark::kMicrosecond);

// The same return found by the scan, as for a body without a crossing function.
void BM_Zoeken_MarsReturnScan(benchmark::State& state)
{
    EphemerisService service(Ephe);
    const DateTimeOffset start = Utc(2024, 1, 1);
    std::int64_t resultaten = 0;
    const std::int64_t voor = ZoekPrimitieven::AantalEvaluaties();
    Openingen open;
    for (auto _ : state) {
        const auto r = service.FindReturn(AstroPoint::Mars, 100.0, start);
        resultaten += r ? 1 : 0;
        open.NaIteratie();
    }
    Rapporteer(state, resultaten, ZoekPrimitieven::AantalEvaluaties() - voor, open);
}
BENCHMARK(BM_Zoeken_MarsReturnScan)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace vdv
