// The interpretation report and the narrative of one natal chart.
//
//   build/<preset>/bench/vdv_bench --benchmark_filter=Duiding
//
// BM_Duiding_Rapport: the full report with all its sections (target below 5 ms);
// BM_Duiding_Verhaal: the full narrative of all chapters from that report (target below 5 ms).
// Each runs on the compiled tables as they stand ("tabellen": the share of Dutch cells written)
// and on tables with every cell written (/1): a 300-character text in each, so the time does not
// depend on how far the writing has come.
#include "core/calculation/PointCatalog.h"
#include "services/aspects/AspectEngine.h"
#include "services/duiding/DuidingService.h"
#include "services/ephemeris/EphemerisService.h"

#include <benchmark/benchmark.h>
#include <string>
#include <vector>

namespace vdv {
namespace {

constexpr const char* Ephe = "/usr/share/libswe/ephe";

struct Kaart {
    std::vector<PuntPositie> Posities;
    std::vector<HuisCusp> Cusps;
    std::vector<Aspect> Aspecten;
};

// The chart as the interpretation screen holds it: the standard points with angles and lots,
// Placidus cusps, and the aspects of every kind the report tells.
const Kaart& DeKaart()
{
    static const Kaart k = [] {
        EphemerisService s(Ephe);
        const DateTimeOffset geboorte(1990, 6, 15, 10, 30, 0, TimeSpan::Zero());
        const GeoLocation amsterdam{52.3676, 4.9041, 0.0, std::string("Amsterdam")};
        Kaart uit;
        uit.Posities = s.CalculatePositions(geboorte, PointCatalog::StandaardPunten());
        const auto huizen = s.CalculateHouses(geboorte, amsterdam, HouseSystem::Placidus);
        uit.Cusps = huizen.Huizen.Vector();
        for (const auto& p :
             s.BerekenHoekpuntenEnArabischeDelen(huizen.Asc, huizen.Mc, huizen.Vertex, huizen.EastPoint, uit.Posities,
                                                 KaartHorizon{amsterdam.Latitude, huizen.Armc}))
            uit.Posities.push_back(p);
        AspectConfiguration config;
        for (AspectType t : DuidingService::MineureAspecten) config.EnabledAspects.insert(t);
        for (AspectType t : DuidingService::HarmonischeAspecten) {
            config.EnabledAspects.insert(t);
            config.Orbs[t] = 1.0;
        }
        AspectEngine engine;
        uit.Aspecten = engine.CalculateAspects(uit.Posities, uit.Cusps, huizen.Asc, huizen.Mc, config);
        return uit;
    }();
    return k;
}

// Every cell of every table written, in every language.
DuidingCellen VolleTabellen()
{
    static const std::string tekst(300, 'a');
    return [](DuidingTabel, int, int, int) -> std::string_view { return tekst; };
}

double Geschreven()
{
    int geschreven = 0;
    int alle = 0;
    for (int t = 0; t < kDuidingTabellen; ++t) {
        const auto tabel = static_cast<DuidingTabel>(t);
        const int delen = tabel == DuidingTabel::SabianSymbols ? 2 : 1;
        for (int i = 0; i < DuidingTabelSleutels::Aantal(tabel); ++i)
            for (int d = 0; d < delen; ++d, ++alle)
                if (!DuidingTekstCel(tabel, 0, i, d).empty()) ++geschreven;
    }
    return static_cast<double>(geschreven) / alle;
}

void BM_Duiding_Rapport(benchmark::State& state)
{
    const Kaart& k = DeKaart();
    DuidingService service(nullptr, state.range(0) ? VolleTabellen() : nullptr);
    std::size_t secties = 0;
    for (auto _ : state) {
        const auto r = service.GenereerDuiding(k.Posities, k.Cusps, k.Aspecten, ChartType::Geboortekaart,
                                               ZodiacSystem::Tropisch, "nl");
        secties = r.Secties.size();
        benchmark::DoNotOptimize(r);
    }
    state.counters["secties"] = static_cast<double>(secties);
    state.counters["aspecten"] = static_cast<double>(k.Aspecten.size());
    state.counters["tabellen"] = state.range(0) ? 1.0 : Geschreven();
}
BENCHMARK(BM_Duiding_Rapport)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_Duiding_Verhaal(benchmark::State& state)
{
    const Kaart& k = DeKaart();
    DuidingService service(nullptr, state.range(0) ? VolleTabellen() : nullptr);
    const auto rapport = service.GenereerDuiding(k.Posities, k.Cusps, k.Aspecten, ChartType::Geboortekaart,
                                                 ZodiacSystem::Tropisch, "nl");
    std::size_t alineas = 0;
    for (auto _ : state) {
        const auto v =
            service.GenereerVerhaal(rapport, k.Posities, k.Cusps, k.Aspecten, DuidingThema::Volledig, true, "nl");
        alineas = v.Alineas.size();
        benchmark::DoNotOptimize(v);
    }
    state.counters["alineas"] = static_cast<double>(alineas);
}
BENCHMARK(BM_Duiding_Verhaal)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace vdv
