// The solar-return location finder over the whole places database (every place, no
// population threshold), on one thread, as the finder screen runs it on one worker:
//
//   build/<preset>/bench/vdv_bench --benchmark_filter=LocatieZoeker
//
// Target: under 10 s. Reported beside the time: the places judged, the service calls per
// member (each CalculateHouses makes three swe_houses_ex2 calls: the houses and the two
// steps of their speeds) and the library's position calls (swe_calc_ut).
#include "infrastructure/places/PlacesDatabase.h"
#include "infrastructure/places/PlacesGeoService.h"
#include "klassiek/TellendeEfemeride.h"
#include "places/GeonamesBouwPad.h"
#include "services/ephemeris/EphemerisService.h"
#include "services/ephemeris/SweAanroep.h"
#include "services/locatiezoeker/LocatieEvaluatoren.h"
#include "support/EphemerisPad.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <memory>
#include <stop_token>

namespace vdv {
namespace {

void BM_LocatieZoekerSolaarAllePlaatsen(benchmark::State& state)
{
    if (!std::filesystem::exists(VDV_GEONAMES_BOUWPAD)) {
        state.SkipWithError("geonames.db is not built");
        return;
    }
    auto geo = std::make_shared<PlacesGeoService>(PlacesDatabase::OpenBestand(VDV_GEONAMES_BOUWPAD));
    auto teller = std::make_shared<bench::TellendeEfemeride>(std::make_shared<EphemerisService>(bench::EphemerisPad()));
    const SolaarLocatieEvaluator evaluator(teller, geo, nullptr);

    Radix radix;
    radix.GeboorteTijdUtc = DateTimeOffset(1987, 6, 14, 7, 30, 0, TimeSpan::Zero());
    radix.Latitude = 52.37;
    radix.Longitude = 4.89;

    LocatieZoekVerloop verloop;
    std::int64_t posities = 0;
    for (auto _ : state) {
        teller->Wis();
        const auto voor = SweAanroepRegistratie::Aantal();
        std::stop_source stop;
        BesteLocaties beste(25);
        int gemeld = 0;
        verloop = evaluator.Zoek(
            radix, 2026, SolaarThema::Carriere, HouseSystem::Placidus, 0, [&](int, int) { ++gemeld; },
            [&](const LocatieScore& s) { beste.Voeg(s); }, ZodiacSystem::Tropisch, Ayanamsa::Lahiri, 0.0,
            stop.get_token());
        posities = SweAanroepRegistratie::Aantal() - voor;
        benchmark::DoNotOptimize(gemeld);
        benchmark::DoNotOptimize(beste.Scores().data());
    }
    state.counters["plaatsen"] = verloop.Verwerkt;
    for (const auto& [lid, n] : teller->Aanroepen()) state.counters[lid] = static_cast<double>(n);
    state.counters["swe_calc_ut"] = static_cast<double>(posities);
}
BENCHMARK(BM_LocatieZoekerSolaarAllePlaatsen)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace
} // namespace vdv
