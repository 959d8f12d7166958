// The life line of a chart over 90 years on the ephemeris service, as the screen first asks
// for it (the core cycles, the mean node's cycle and the progressed lunation), on one worker
// and on all; and with every block switched on (quarters, solar and lunar returns,
// firdaria) on one worker.
//
//   build/<preset>/bench/vdv_bench --benchmark_filter=Levenslijn
//
// Target: below 500 ms on one worker. Each benchmark reports per life line:
//   mijlpalen          the milestones found;
//   bibliotheek        the library's position calls (swe_calc_ut and the Sun's and Moon's
//                      crossing functions);
//   posities, returns  the ephemeris service's CalculatePositions and FindReturn calls,
//   progressies        and CalculateSecundaireProgressies calls;
//   ms_mediaan         the median time of one life line.
// The charts: 1950-06-15 14:20 UT Amsterdam and 1985-03-21 10:30 UT Utrecht. The ephemeris
// path is bench::EphemerisPad() (VDV_BENCH_EPHE).
#include "klassiek/TellendeEfemeride.h"
#include "services/ephemeris/EphemerisService.h"
#include "services/ephemeris/SweAanroep.h"
#include "services/levenslijn/AstrologischeLevenslijn.h"
#include "support/EphemerisPad.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>
#include <vector>

namespace vdv {
namespace {

std::shared_ptr<EphemerisService> Service()
{
    static const auto service = std::make_shared<EphemerisService>(bench::EphemerisPad());
    return service;
}

Radix Kaart(int jaar)
{
    Radix r;
    if (jaar == 1950) {
        r.GeboorteTijdUtc = DateTimeOffset(1950, 6, 15, 14, 20, 0, TimeSpan::Zero());
        r.Latitude = 52.37;
        r.Longitude = 4.90;
    } else {
        r.GeboorteTijdUtc = DateTimeOffset(1985, 3, 21, 10, 30, 0, TimeSpan::Zero());
        r.Latitude = 52.09;
        r.Longitude = 5.12;
    }
    return r;
}

void Levenslijn(benchmark::State& state, int jaar, int werkers, bool alles)
{
    const auto teller = std::make_shared<bench::TellendeEfemeride>(Service());
    const AstrologischeLevenslijn levenslijn(teller);
    const Radix radix = Kaart(jaar);
    LevenslijnVerzoek v;
    v.AantalJaren = 90;
    v.MaxParallelisme = werkers;
    if (alles) {
        v.InclVierkanten = true;
        v.InclZonneReturns = true;
        v.InclMaanReturns = true;
        v.ToonFirdaria = true;
    }
    // Once before the timed runs, for the counts (the files are open after it).
    teller->Wis();
    const std::int64_t voor = SweAanroepRegistratie::Aantal();
    const std::size_t mijlpalen = levenslijn.Bereken(radix, v).size();
    const std::int64_t bibliotheek = SweAanroepRegistratie::Aantal() - voor;
    const auto aanroepen = teller->Aanroepen();
    const auto aantal = [&](const char* naam) {
        const auto it = aanroepen.find(naam);
        return it == aanroepen.end() ? 0.0 : static_cast<double>(it->second);
    };

    std::vector<double> ms;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(levenslijn.Bereken(radix, v));
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(ms.begin(), ms.end());
    state.counters["mijlpalen"] = static_cast<double>(mijlpalen);
    state.counters["bibliotheek"] = static_cast<double>(bibliotheek);
    state.counters["posities"] = aantal("CalculatePositions");
    state.counters["returns"] = aantal("FindReturn");
    state.counters["progressies"] = aantal("CalculateSecundaireProgressies");
    state.counters["ms_mediaan"] = ms.empty() ? 0.0 : ms[ms.size() / 2];
}

void BM_Levenslijn_1950_EenWerker(benchmark::State& s)
{
    Levenslijn(s, 1950, 1, false);
}
void BM_Levenslijn_1985_EenWerker(benchmark::State& s)
{
    Levenslijn(s, 1985, 1, false);
}
void BM_Levenslijn_1985_AlleWerkers(benchmark::State& s)
{
    Levenslijn(s, 1985, -1, false);
}
void BM_Levenslijn_1985_AllesAan_EenWerker(benchmark::State& s)
{
    Levenslijn(s, 1985, 1, true);
}

BENCHMARK(BM_Levenslijn_1950_EenWerker)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Levenslijn_1985_EenWerker)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Levenslijn_1985_AlleWerkers)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Levenslijn_1985_AllesAan_EenWerker)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
} // namespace vdv
